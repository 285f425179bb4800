// Feeds arbitrary bytes to the field-file parser of every format. Besides
// crashes and sanitizer reports it checks two properties:
//  - a result always fits its layout;
//  - a file that reads without failure, written again from what was read,
//    reads back to the same values and colours, and to the same boxes except
//    that a box ending with CR LF comes back without that one CR LF.
#include "documents/core/fieldfile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using documents::FieldFormat;

void check(bool condition) {
    if (!condition)
        std::abort();
}

// The field file that the state read from a file gives when it is saved again.
std::string rewrite(FieldFormat format, const documents::FieldReadResult& r) {
    const auto& layout = documents::fieldLayout(format);
    std::vector<documents::FieldValue> values;
    for (std::size_t i = 0; i < layout.values.size(); ++i) {
        const auto& line = layout.values[i];
        if (line.kind == documents::ValueKind::ColourNumber)
            values.emplace_back(line.role == documents::ColourRole::Text ? *r.textColour
                                                                         : *r.backColour);
        else
            values.emplace_back(r.values[i]);
    }
    std::vector<std::string> boxes = r.boxes;
    std::string file;
    check(documents::appendFieldFile(file, format, boxes, values));
    documents::cutSingleLineBoxes(format, boxes);
    return file;
}

void parseAs(FieldFormat format, std::string_view bytes, const std::vector<std::string>& current) {
    const auto& layout = documents::fieldLayout(format);
    const auto r = documents::parseFieldFile(format, bytes, current);
    check(r.boxes.size() == layout.fields.size());
    check(r.boxesReached <= r.boxes.size());
    check(r.values.size() <= layout.values.size());
    if (r.failure) {
        check(!r.failure->description.empty());
        return;
    }
    check(r.values.size() == layout.values.size() && r.textColour && r.backColour);

    const auto again = documents::parseFieldFile(format, rewrite(format, r), {});
    check(!again.failure);
    for (std::size_t i = 0; i < r.boxes.size(); ++i) {
        std::string_view box = r.boxes[i];
        if (box.ends_with("\r\n"))
            box.remove_suffix(2);
        check(again.boxes[i] == box);
    }
    check(again.values.size() == r.values.size());
    for (std::size_t i = 0; i < r.values.size(); ++i)
        check(layout.values[i].kind == documents::ValueKind::ColourNumber ||
              again.values[i] == r.values[i]);
    check(again.textColour == r.textColour && again.backColour == r.backColour);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    (void)documents::fieldFileFormat(bytes);
    (void)documents::parseNumberLine(bytes);

    const std::vector<std::string> boxesWithText = {"\xc3\xa9", "a", "\xff\xfe\x80",
                                                    "ab\r\n",   "",  "\xf0\x9f\x98"};
    for (FieldFormat format :
         {FieldFormat::Usual, FieldFormat::Columns, FieldFormat::Bulleted, FieldFormat::Multi}) {
        parseAs(format, bytes, {});
        parseAs(format, bytes, boxesWithText);

        // The cut after saving takes characters, never parts of one, off arbitrary texts.
        std::vector<std::string> boxes(documents::fieldLayout(format).fields.size(),
                                       std::string(bytes.substr(0, 64)));
        documents::cutSingleLineBoxes(format, boxes);
    }
    return 0;
}
