#pragma once
// The program directory: where the executable lies beside its data files (the
// style images, the sound effects, the help file, the settings file and the
// preview folder "temp").

#include <string>

// The program directory with exactly one trailing "/".
std::string AppDirectory();

// Makes AppDirectory() answer `directory` (with one trailing "/" added) until it
// is called again; "" goes back to the executable's directory. Tests use it to
// give each test a program directory of its own.
void overrideAppDirectory(const std::string& directory);
