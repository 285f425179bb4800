// Parses a field file into what the window code applies: box texts, value
// lines, colour numbers, and where and why the read stopped.
#include "documents/core/fieldfile.h"
#include "documents/core/text_chars.h"

#include <algorithm>

namespace documents {
namespace {

constexpr std::string_view kSeparator = "*****";

std::string_view describe(ReadFailureKind kind) {
    switch (kind) {
    case ReadFailureKind::PastEndOfFile:
        return "Input past end of file";
    case ReadFailureKind::EmptyTextField:
        return "Invalid procedure call or argument";
    case ReadFailureKind::InvalidLinkType:
        return "Invalid property value";
    case ReadFailureKind::Overflow:
        return "Overflow";
    }
    return "Unknown error";
}

void fail(FieldReadResult& result, ReadFailureKind kind, ReadStage stage, std::size_t index) {
    result.failure = ReadFailure{kind, stage, index, std::string(describe(kind))};
}

bool isLinkTypeItem(std::string_view line, std::span<const std::string_view> items) {
    return std::find(items.begin(), items.end(), line) != items.end();
}

// The bytes that the field at the reader's position adds to its box: its lines
// and a CR LF before each. The reader itself does not move.
std::size_t fieldSize(LineReader in) {
    std::size_t size = 0;
    while (!in.atEnd()) {
        const std::string_view line = in.next();
        if (line == kSeparator)
            break;
        size += 2 + line.size();
    }
    return size;
}

// Step 3: each field is added to what its box holds. Returns false on failure.
bool readTextFields(LineReader& in, FieldReadResult& result, ReserveText reserve) {
    for (std::size_t i = 0; i < result.boxes.size(); ++i) {
        if (in.atEnd())
            return true; // this box and the later ones stay as they are
        std::string& box = result.boxes[i];
        result.boxesReached = i + 1;
        // Room for the whole field at once: a large field would otherwise be
        // moved to a larger buffer again and again as it grows.
        const std::size_t room = box.size() + fieldSize(in);
        page::reserveText(reserve, box, room);
        // Every line is added with a CR LF before it, and the first two
        // characters of the result are taken off again. An empty box would
        // lose just that first CR LF, so it is not added there at all.
        const bool wasEmpty = box.empty();
        bool anyLine = false;
        for (;;) {
            if (in.atEnd()) {
                // A field cut short keeps every CR LF that was put before its lines.
                if (wasEmpty && anyLine)
                    box.insert(0, "\r\n");
                fail(result, ReadFailureKind::PastEndOfFile, ReadStage::TextField, i);
                return false;
            }
            const std::string_view line = in.next();
            if (line == kSeparator)
                break;
            if (anyLine || !wasEmpty)
                box += "\r\n";
            box += line;
            anyLine = true;
        }
        if (wasEmpty) {
            if (!anyLine) {
                fail(result, ReadFailureKind::EmptyTextField, ReadStage::TextField, i);
                return false;
            }
            continue;
        }
        // Take off the CR LF put before the field's first line.
        if (!hasCharacters(box, 2)) {
            fail(result, ReadFailureKind::EmptyTextField, ReadStage::TextField, i);
            return false;
        }
        dropLeadingCharacters(box, 2);
    }
    return true;
}

// Step 4: the value lines, checked as they are read. Returns false on failure.
bool readValues(LineReader& in, const FieldLayout& layout,
                std::span<const std::string_view> linkTypeItems, FieldReadResult& result) {
    result.values.reserve(layout.values.size());
    for (std::size_t i = 0; i < layout.values.size(); ++i) {
        if (in.atEnd()) {
            fail(result, ReadFailureKind::PastEndOfFile, ReadStage::Value, i);
            return false;
        }
        const std::string_view line = in.next();
        const ValueLine& value = layout.values[i];
        if (value.kind == ValueKind::LinkType && !value.anyText &&
            !isLinkTypeItem(line, linkTypeItems)) {
            fail(result, ReadFailureKind::InvalidLinkType, ReadStage::Value, i);
            return false;
        }
        result.values.emplace_back(line);
    }
    return true;
}

// Step 6: the held colour numbers go into their members, text colour first.
void readColours(const FieldLayout& layout, FieldReadResult& result) {
    for (const ColourRole role : {ColourRole::Text, ColourRole::Back}) {
        for (std::size_t i = 0; i < layout.values.size(); ++i) {
            const ValueLine& value = layout.values[i];
            if (value.kind != ValueKind::ColourNumber || value.role != role)
                continue;
            const auto number = parseNumberLine(result.values[i]);
            if (!number) {
                fail(result, ReadFailureKind::Overflow, ReadStage::Colour, i);
                return;
            }
            (role == ColourRole::Text ? result.textColour : result.backColour) = *number;
        }
    }
}

} // namespace

std::string_view LineReader::next() {
    const std::size_t end = rest_.find('\r');
    if (end == std::string_view::npos) {
        const std::string_view line = rest_;
        rest_ = {};
        return line;
    }
    const std::string_view line = rest_.substr(0, end);
    std::size_t skip = end + 1;
    if (skip < rest_.size() && rest_[skip] == '\n')
        ++skip;
    rest_.remove_prefix(skip);
    return line;
}

std::string_view keywordLine(std::string_view bytes) {
    LineReader in(bytes);
    return in.atEnd() ? std::string_view() : in.next();
}

std::optional<FieldFormat> formatForKeyword(std::string_view line) {
    for (const FieldFormat format : kFormats)
        if (fieldLayout(format).keyword == line)
            return format;
    return std::nullopt;
}

std::optional<FieldFormat> fieldFileFormat(std::string_view bytes) {
    return formatForKeyword(keywordLine(bytes));
}

std::optional<std::int32_t> parseNumberLine(std::string_view line) {
    std::size_t pos = 0;
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t'))
        ++pos;
    const bool negative = pos < line.size() && line[pos] == '-';
    if (negative)
        ++pos;
    // Accumulate the magnitude; past 2^31 nothing fits any more.
    constexpr std::int64_t limit = std::int64_t{1} << 31;
    std::int64_t magnitude = 0;
    for (; pos < line.size() && line[pos] >= '0' && line[pos] <= '9'; ++pos) {
        magnitude = magnitude * 10 + (line[pos] - '0');
        if (magnitude > limit)
            return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value >= limit)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

FieldReadResult parseFieldFile(FieldFormat format, std::string_view bytes,
                               std::span<const std::string> currentBoxes,
                               std::span<const std::string_view> linkTypeItems,
                               ReserveText reserve) {
    const FieldLayout& layout = fieldLayout(format);
    FieldReadResult result;
    result.boxes.resize(layout.fields.size());
    std::copy_n(currentBoxes.begin(), std::min(currentBoxes.size(), result.boxes.size()),
                result.boxes.begin());

    LineReader in(bytes);
    // The keyword line and the separator line are skipped unread.
    for (std::size_t i = 0; i < 2; ++i) {
        if (in.atEnd()) {
            fail(result, ReadFailureKind::PastEndOfFile, ReadStage::Header, i);
            return result;
        }
        in.next();
    }
    if (!readTextFields(in, result, reserve))
        return result;
    if (!readValues(in, layout, linkTypeItems, result))
        return result;
    // Lines after the last value are ignored.
    readColours(layout, result);
    return result;
}

std::string readFailureMessage(std::string_view description) {
    std::string text = "An error was generated attempting to load your HTML file.\r"
                       "Consequently, some data may have been lost.\r";
    text += description;
    text += '.';
    return text;
}

} // namespace documents
