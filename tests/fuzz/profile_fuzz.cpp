// Feeds arbitrary bytes to the settings-file reader and writer as the file's
// text. Besides crashes and sanitizer reports it checks that every key the
// program uses reads back exactly what was written into that text (any value
// without line breaks, blanks and double quotes included), and that writing
// one key leaves the values of the other keys as they were.
#include "shell/core/profile.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "profile_fuzz: %s\n", what);
        std::abort();
    }
}

struct Key {
    const char* section;
    const char* key;
};

constexpr std::array<Key, 8> keys{{{"Sounds", "TurnOff"},
                                   {"OldFile", "File1"},
                                   {"OldFile", "File2"},
                                   {"OldFile", "File3"},
                                   {"OldFile", "File4"},
                                   {"Save", "SaveTemp"},
                                   {"TheBrowserPath", "BrowserPath"},
                                   {"ShowSplash", "ShowSplash"}}};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    // The first byte picks the key to write; the text is the rest.
    const Key& written = keys[data[0] % keys.size()];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    std::array<std::string, keys.size()> before;
    for (std::size_t i = 0; i < keys.size(); ++i)
        before[i] = shell::readProfileValue(text, keys[i].section, keys[i].key);

    // The value is the text's first line, so that any bytes are tried as a value.
    const std::string value = text.substr(0, std::min<std::size_t>(text.find_first_of("\r\n"), 64));
    const std::string after = shell::writeProfileValue(text, written.section, written.key, value);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string now = shell::readProfileValue(after, keys[i].section, keys[i].key);
        if (&keys[i] == &written)
            check(now == value, "a written value does not read back");
        else if (std::string(keys[i].section) != written.section ||
                 std::string(keys[i].key) != written.key)
            check(now == before[i], "writing one key changed another");
    }
    return 0;
}
