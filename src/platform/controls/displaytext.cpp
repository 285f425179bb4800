#include "platform/controls/displaytext.h"

namespace platform {
namespace {

constexpr char16_t ParagraphBreak = 0x2029;
constexpr char16_t LineBreak = 0x2028;
constexpr char16_t EscapeBase = 0xF700;

// Characters that must not reach the editor as themselves.
bool needsEscape(char32_t cp) {
    return cp == 0x2028 || cp == 0x2029 || cp == 0xFDD0 || cp == 0xFDD1 || cp == 0xFFFC ||
           (cp >= 0xF700 && cp <= 0xF7FF);
}

// Length of the valid UTF-8 sequence at s[i], 0 when there is none; its code point in cp.
std::size_t decodeUtf8(std::string_view s, std::size_t i, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t len = 0;
    char32_t min = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        cp = b0 & 0x1Fu;
        min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        cp = b0 & 0x0Fu;
        min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        cp = b0 & 0x07u;
        min = 0x10000;
    } else {
        return 0;
    }
    if (i + len > s.size())
        return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0u) != 0x80u)
            return 0;
        cp = (cp << 6) | (b & 0x3Fu);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

} // namespace

QString toDisplayText(std::string_view s) {
    // At most one UTF-16 unit per byte: write into a buffer of that size, then cut.
    QString out(static_cast<qsizetype>(s.size()), Qt::Uninitialized);
    char16_t* o = reinterpret_cast<char16_t*>(out.data());
    char16_t* const begin = o;
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b >= 0x20 && b < 0x80) {
            *o++ = b;
            ++i;
            continue;
        }
        if (b == '\r') {
            if (i + 1 < n && s[i + 1] == '\n') {
                *o++ = ParagraphBreak;
                i += 2;
            } else {
                *o++ = static_cast<char16_t>(EscapeBase + b);
                ++i;
            }
            continue;
        }
        if (b == '\n') {
            *o++ = LineBreak;
            ++i;
            continue;
        }
        if (b < 0x80) {
            *o++ = b == 0 ? EscapeBase : b;
            ++i;
            continue;
        }
        char32_t cp = 0;
        const std::size_t len = decodeUtf8(s, i, cp);
        if (len == 0) {
            *o++ = static_cast<char16_t>(EscapeBase + b);
            ++i;
        } else if (needsEscape(cp)) {
            for (std::size_t k = 0; k < len; ++k)
                *o++ = static_cast<char16_t>(EscapeBase + static_cast<unsigned char>(s[i + k]));
            i += len;
        } else {
            if (cp >= 0x10000) {
                *o++ = QChar::highSurrogate(cp);
                *o++ = QChar::lowSurrogate(cp);
            } else {
                *o++ = static_cast<char16_t>(cp);
            }
            i += len;
        }
    }
    out.truncate(o - begin);
    return out;
}

namespace {

// Gives `out` the bytes of `shown` one at a time (out.put): a counter of them
// or their writer.
template <typename Out> void convertBack(QStringView shown, Out& out) {
    const qsizetype n = shown.size();
    const char16_t* d = shown.utf16();
    const auto put = [&out](char32_t cp) {
        if (cp < 0x80) {
            out.put(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.put(static_cast<char>(0xC0 | (cp >> 6)));
            out.put(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.put(static_cast<char>(0xE0 | (cp >> 12)));
            out.put(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.put(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.put(static_cast<char>(0xF0 | (cp >> 18)));
            out.put(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.put(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.put(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    };
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = d[i];
        if (u < 0x80 && u != u'\n' && u != u'\r') {
            out.put(static_cast<char>(u));
        } else if (u == ParagraphBreak || u == u'\n') {
            out.put('\r');
            out.put('\n');
        } else if (u == u'\r') {
            out.put('\r');
            out.put('\n');
            if (i + 1 < n && d[i + 1] == u'\n')
                ++i;
        } else if (u == LineBreak) {
            out.put('\n');
        } else if (u >= EscapeBase && u <= EscapeBase + 0xFF) {
            out.put(static_cast<char>(u - EscapeBase));
        } else if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(d[i + 1])) {
            put(QChar::surrogateToUcs4(u, d[i + 1]));
            ++i;
        } else if (QChar::isSurrogate(u)) {
            put(0xFFFD);
        } else {
            put(u);
        }
    }
}

struct ByteCounter {
    std::size_t bytes = 0;
    void put(char) { ++bytes; }
};

struct ByteWriter {
    char* at;
    void put(char c) { *at++ = c; }
};

} // namespace

std::size_t fromDisplayTextSize(QStringView shown) {
    ByteCounter counter;
    convertBack(shown, counter);
    return counter.bytes;
}

std::string fromDisplayText(const QString& shown) {
    // Counted first, so that only the bytes made are ever written: the text
    // of a large box, at up to three bytes a unit, would take three times its
    // units if it were made in room for the most it could need.
    std::string out(fromDisplayTextSize(shown), '\0');
    ByteWriter writer{out.data()};
    convertBack(shown, writer);
    return out;
}

} // namespace platform
