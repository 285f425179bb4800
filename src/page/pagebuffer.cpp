#include "page/pagebuffer.h"

#include <QFile>
#include <QSaveFile>

namespace page {

bool PageBuffer::SaveFile(const std::string& path) const {
    if (path.empty())
        return false;
    QSaveFile file(QFile::decodeName(QByteArray::fromStdString(path)));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const auto size = static_cast<qint64>(text_.size());
    if (file.write(text_.data(), size) != size) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace page
