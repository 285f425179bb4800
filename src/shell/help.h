#pragma once
// The application's help file. F1 pressed in any window of the program opens it
// in the help viewer; start-up sets which file that is.

#include <string>

class QObject;

namespace shell {

void setHelpFile(const std::string& path);
const std::string& helpFile();

// Makes F1 open the help file while `owner` exists.
void installHelpKey(QObject* owner);

} // namespace shell
