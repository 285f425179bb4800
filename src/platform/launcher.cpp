#include "platform/launcher.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace platform {

bool ProcessLauncher::start(const std::string& program, const std::string& argument) {
    if (program.empty())
        return false;
    const QFileInfo info(QFile::decodeName(program.c_str()));
    if (!info.isFile() || !info.isExecutable())
        return false;
    return QProcess::startDetached(info.absoluteFilePath(), {QFile::decodeName(argument.c_str())});
}

} // namespace platform
