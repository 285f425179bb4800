#pragma once
// Starts a program with one argument, without a shell.

#include "platform/services.h"

namespace platform {

// `program` must name an existing executable file (a relative name is taken
// from the current directory, never looked up on PATH). It is started
// detached with `argument` as its one argument, exactly as given: blanks,
// quotes and other characters cannot change what is run. False when the
// program is empty, missing, not an executable file, or cannot be started.
class ProcessLauncher : public Launcher {
public:
    bool start(const std::string& program, const std::string& argument) override;
};

} // namespace platform
