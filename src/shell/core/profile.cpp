#include "shell/core/profile.h"

#include <string_view>
#include <vector>

namespace shell {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    return true;
}

// The lines of `text` without their line breaks; CR LF, LF and CR all end a line.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(pos));
            break;
        }
        lines.push_back(text.substr(pos, end - pos));
        pos = end + 1;
        if (text[end] == '\r' && pos < text.size() && text[pos] == '\n')
            ++pos;
    }
    return lines;
}

enum class LineKind { Other, Section, Key };

struct ParsedLine {
    LineKind kind = LineKind::Other;
    std::string_view name;  // section or key name, trimmed
    std::string_view value; // key value, trimmed
};

ParsedLine parseLine(std::string_view line, bool first) {
    static constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (first && line.starts_with(bom))
        line.remove_prefix(bom.size());
    const std::string_view body = trimBlanks(line);
    ParsedLine parsed;
    if (body.empty() || body.front() == ';')
        return parsed;
    if (body.front() == '[') {
        const std::size_t close = body.find(']');
        if (close != std::string_view::npos) {
            parsed.kind = LineKind::Section;
            parsed.name = trimBlanks(body.substr(1, close - 1));
            return parsed;
        }
    }
    const std::size_t equals = body.find('=');
    if (equals != std::string_view::npos) {
        parsed.kind = LineKind::Key;
        parsed.name = trimBlanks(body.substr(0, equals));
        parsed.value = trimBlanks(body.substr(equals + 1));
    }
    return parsed;
}

bool isQuoted(std::string_view value) {
    return value.size() >= 2 && value.front() == '"' && value.back() == '"';
}

// A value as it is read: without its blanks and without one pair of enclosing
// double quotes, as profile files of this format are read.
std::string_view unquoted(std::string_view value) {
    return isQuoted(value) ? value.substr(1, value.size() - 2) : value;
}

// A value as it is written, so that it reads back exactly: in double quotes
// when it begins or ends with a blank (which reading would trim), or is itself
// enclosed in double quotes (which reading would take off); as it is otherwise.
std::string quotedIfNeeded(const std::string& value) {
    const bool blankAtEdge = !value.empty() && (isBlank(value.front()) || isBlank(value.back()));
    if (blankAtEdge || isQuoted(value))
        return '"' + value + '"';
    return value;
}

} // namespace

std::string readProfileValue(const std::string& text, const std::string& section,
                             const std::string& key) {
    const std::vector<std::string_view> lines = splitLines(text);
    bool inSection = false;
    bool seenSection = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ParsedLine line = parseLine(lines[i], i == 0);
        if (line.kind == LineKind::Section) {
            if (seenSection)
                break; // only the first section of that name counts
            inSection = sameName(line.name, section);
            seenSection = inSection;
        } else if (inSection && line.kind == LineKind::Key && sameName(line.name, key)) {
            return std::string(unquoted(line.value));
        }
    }
    return std::string();
}

std::string writeProfileValue(const std::string& text, const std::string& section,
                              const std::string& key, const std::string& value) {
    const std::string kept = quotedIfNeeded(value.substr(0, value.find_first_of("\r\n")));
    const std::vector<std::string_view> lines = splitLines(text);

    std::vector<std::string> out;
    out.reserve(lines.size() + 2);
    for (std::string_view line : lines)
        out.emplace_back(line);

    // Find the first section of that name, then the key in it or the place for it.
    std::size_t sectionLine = lines.size();
    for (std::size_t i = 0; i < lines.size() && sectionLine == lines.size(); ++i) {
        const ParsedLine line = parseLine(lines[i], i == 0);
        if (line.kind == LineKind::Section && sameName(line.name, section))
            sectionLine = i;
    }
    if (sectionLine == lines.size()) {
        out.push_back("[" + section + "]");
        out.push_back(key + "=" + kept);
    } else {
        std::size_t insertAfter = sectionLine;
        bool replaced = false;
        for (std::size_t i = sectionLine + 1; i < lines.size(); ++i) {
            const ParsedLine line = parseLine(lines[i], false);
            if (line.kind == LineKind::Section)
                break;
            if (line.kind != LineKind::Key)
                continue;
            if (sameName(line.name, key)) {
                out[i] = std::string(line.name) + "=" + kept;
                replaced = true;
                break;
            }
            insertAfter = i;
        }
        if (!replaced)
            out.insert(out.begin() + static_cast<std::ptrdiff_t>(insertAfter + 1),
                       key + "=" + kept);
    }

    std::string result;
    std::size_t size = 0;
    for (const std::string& line : out)
        size += line.size() + 2;
    result.reserve(size);
    for (const std::string& line : out) {
        result += line;
        result += "\r\n";
    }
    return result;
}

std::string withTrailingSlash(const std::string& directory) {
    if (directory.empty())
        return directory;
    std::size_t end = directory.size();
    while (end > 0 && directory[end - 1] == '/')
        --end;
    return directory.substr(0, end) + "/";
}

} // namespace shell
