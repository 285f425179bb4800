#pragma once
// What a text box shows for the bytes it holds, and back again.
//
// The program's texts are bytes (UTF-8, but any byte may occur); the widget
// shows QString. The mapping is one to one, so a text that the user has not
// edited reads back byte for byte, and an edit changes only what was edited:
//   CR LF            -> paragraph break (U+2029), what Enter inserts
//   LF alone         -> line separator (U+2028), shown as a line break
//   any other byte that is not part of valid UTF-8, CR alone, NUL, and the
//   bytes of characters the editor would reinterpret (U+2028, U+2029,
//   U+FDD0, U+FDD1, U+FFFC, U+F700..U+F7FF) -> U+F700 + byte
// Everything else is decoded as UTF-8.

#include <QString>

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

QString toDisplayText(std::string_view bytes);

// The reverse; a paragraph break becomes CR LF. A '\n' or '\r' (which the
// editor never holds, but pasted text may) counts as a paragraph break.
std::string fromDisplayText(const QString& shown);
// The number of bytes fromDisplayText makes of `shown`. A text cut in two
// counts at least as many as it does whole: a pair of units cut apart counts
// more.
std::size_t fromDisplayTextSize(QStringView shown);

} // namespace platform
