// Feeds arbitrary field values to the four page generators. The first byte
// chooses the format (its value modulo 4: '0' Standard, '1' Columns,
// '2' Bulleted, '3' Multi-Link); the remaining bytes are cut at each NUL into
// that format's texts, in the order of its struct, missing texts left empty.
// Besides crashes and sanitizer reports it checks that:
//  - the page runs from "<HTML>" CR LF to "</HTML>";
//  - every multi-line box ends with CR LF afterwards;
//  - a second run appends the same page again after the first.
#include "page/core/generators.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "generators_fuzz: %s\n", what);
        std::abort();
    }
}

// Hands out the NUL-separated texts of the input one by one; empty once the
// input has run out.
class Texts {
public:
    explicit Texts(std::string_view bytes) : rest_(bytes), done_(false) {}

    std::string next() {
        if (done_)
            return {};
        const std::size_t end = rest_.find('\0');
        std::string text(rest_.substr(0, end));
        if (end == std::string_view::npos)
            done_ = true;
        else
            rest_.remove_prefix(end + 1);
        return text;
    }

private:
    std::string_view rest_;
    bool done_;
};

// Runs the generator twice on one page and checks both results. `boxes` lists
// the multi-line boxes the generator completes in place.
template <typename Page>
void checkGenerator(Page& page, void (*compile)(Page&, std::string&, page::ReserveText),
                    const std::vector<const std::string*>& boxes) {
    std::string buffer;
    compile(page, buffer, nullptr);
    check(buffer.starts_with("<HTML>\r\n"), "the page does not start with <HTML> CR LF");
    check(buffer.ends_with("</HTML>"), "the page does not end with </HTML>");
    for (const std::string* box : boxes)
        check(box->ends_with("\r\n"), "a multi-line box is not completed with CR LF");

    const std::string first = buffer;
    compile(page, buffer, nullptr);
    check(buffer.size() == 2 * first.size() &&
              std::string_view(buffer).substr(first.size()) == first,
          "a second run does not append the same page again");
}

void fuzzStandard(Texts& texts) {
    page::StandardPage p;
    for (std::string* field :
         {&p.heading, &p.mainText, &p.linkText, &p.linkDestination, &p.linkType, &p.style,
          &p.backColorHex, &p.textColorHex, &p.picName, &p.soundName})
        *field = texts.next();
    checkGenerator(p, page::compileUsual, {&p.mainText});
}

void fuzzColumns(Texts& texts) {
    page::ColumnsPage p;
    for (std::string* field :
         {&p.heading, &p.leftColumn, &p.rightColumn, &p.linkText, &p.linkDestination, &p.linkType,
          &p.style, &p.backColorHex, &p.textColorHex, &p.picName, &p.soundName})
        *field = texts.next();
    checkGenerator(p, page::compileColumns, {&p.leftColumn, &p.rightColumn});
}

void fuzzBulleted(Texts& texts) {
    page::BulletedPage p;
    p.heading = texts.next();
    for (std::string& paragraph : p.paragraphs)
        paragraph = texts.next();
    for (std::string* field : {&p.linkText, &p.linkDestination, &p.linkType, &p.style,
                               &p.backColorHex, &p.textColorHex, &p.picName, &p.soundName})
        *field = texts.next();
    std::vector<const std::string*> boxes;
    for (const std::string& paragraph : p.paragraphs)
        boxes.push_back(&paragraph);
    checkGenerator(p, page::compileBulleted, boxes);
}

void fuzzMulti(Texts& texts) {
    page::MultiPage p;
    p.heading = texts.next();
    p.mainText = texts.next();
    for (page::LinkedPicture& linked : p.linked)
        for (std::string* field :
             {&linked.destination, &linked.linkType, &linked.picName, &linked.soundName})
            *field = texts.next();
    for (std::string* field :
         {&p.style, &p.backColorHex, &p.textColorHex, &p.picName, &p.soundName})
        *field = texts.next();
    checkGenerator(p, page::compileMulti, {&p.mainText});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const unsigned format = bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]) % 4;
    Texts texts(bytes.empty() ? bytes : bytes.substr(1));
    switch (format) {
    case 0:
        fuzzStandard(texts);
        break;
    case 1:
        fuzzColumns(texts);
        break;
    case 2:
        fuzzBulleted(texts);
        break;
    default:
        fuzzMulti(texts);
        break;
    }
    return 0;
}
