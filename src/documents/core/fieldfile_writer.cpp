// Writes a format's boxes and values as a field file.
#include "documents/core/fieldfile.h"
#include "documents/core/text_chars.h"

#include <vector>

namespace documents {
namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kSeparator = "*****";

bool endsWithLineBreak(std::string_view text) {
    return text.size() >= 2 && text.substr(text.size() - 2) == kLineBreak;
}

bool fitsLayout(const FieldLayout& layout, std::span<std::string> boxes,
                std::span<const FieldValue> values) {
    if (boxes.size() != layout.fields.size() || values.size() != layout.values.size())
        return false;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const bool wantsNumber = layout.values[i].kind == ValueKind::ColourNumber;
        if (std::holds_alternative<std::int32_t>(values[i]) != wantsNumber)
            return false;
    }
    return true;
}

} // namespace

std::string colourNumberText(std::int32_t value) {
    // Non-negative numbers get a leading blank where a minus sign would stand.
    return value >= 0 ? " " + std::to_string(value) : std::to_string(value);
}

std::size_t fieldFileSize(FieldFormat format, std::span<const std::size_t> boxSizes,
                          std::span<const FieldValue> values) {
    constexpr std::size_t kLongestNumber = 11; // "-2147483648"
    std::size_t size =
        fieldLayout(format).keyword.size() + kSeparator.size() + 2 * kLineBreak.size();
    // Each box may get a CR LF of its own before its separator line.
    for (const std::size_t box : boxSizes)
        size += box + kSeparator.size() + 2 * kLineBreak.size();
    for (const FieldValue& value : values) {
        const auto* text = std::get_if<std::string>(&value);
        size += (text ? text->size() : kLongestNumber) + kLineBreak.size();
    }
    return size;
}

bool appendFieldFile(std::string& buffer, FieldFormat format, std::span<std::string> boxes,
                     std::span<const FieldValue> values, ReserveText reserve) {
    const FieldLayout& layout = fieldLayout(format);
    if (!fitsLayout(layout, boxes, values))
        return false;

    // The whole file at once: a large file would otherwise be moved to a
    // larger buffer again and again as it grows.
    std::vector<std::size_t> boxSizes;
    boxSizes.reserve(boxes.size());
    for (const std::string& box : boxes)
        boxSizes.push_back(box.size());
    const std::size_t size = fieldFileSize(format, boxSizes, values);
    // A box that gets its CR LF here may have to move to a larger room: that
    // is made first as well.
    for (std::string& box : boxes)
        if (!endsWithLineBreak(box))
            box.reserve(box.size() + kLineBreak.size());
    page::reserveText(reserve, buffer, buffer.size() + size);

    buffer += layout.keyword;
    buffer += kLineBreak;
    buffer += kSeparator;
    buffer += kLineBreak;

    for (std::string& box : boxes) {
        if (!endsWithLineBreak(box))
            box += kLineBreak; // the box keeps it
        buffer += box;
        buffer += kSeparator;
        buffer += kLineBreak;
    }

    for (const FieldValue& value : values) {
        if (const auto* number = std::get_if<std::int32_t>(&value))
            buffer += colourNumberText(*number);
        else
            buffer += std::get<std::string>(value);
        buffer += kLineBreak;
    }
    return true;
}

void cutSingleLineBoxes(FieldFormat format, std::span<std::string> boxes) {
    const FieldLayout& layout = fieldLayout(format);
    for (std::size_t i = 0; i < boxes.size() && i < layout.fields.size(); ++i)
        if (layout.fields[i].singleLine)
            dropTrailingCharacters(boxes[i], 2);
}

} // namespace documents
