/*
 * Checks that the program is an existing executable file, then starts it detached, its argument
 * passed as one list element rather than through a shell.
 */
#include "platform/launcher.h"

#include "platform/files.h"

#include <QFileInfo>
#include <QProcess>

namespace platform {

bool ProcessLauncher::start(const std::string& program, const std::string& argument) {
    if (program.empty())
        return false;
    const QFileInfo info(toQt(program));
    if (!info.isFile() || !info.isExecutable())
        return false;
    // The absolute path resolves a relative name against the current directory, so no PATH lookup
    // happens.
    return QProcess::startDetached(info.absoluteFilePath(), {toQt(argument)});
}

} // namespace platform
