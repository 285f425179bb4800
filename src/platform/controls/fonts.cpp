#include "platform/controls/fonts.h"

#include <QFont>
#include <QStringList>

namespace platform {

void useFontStandIns() {
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"),
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Sans Serif")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("Serif")});
}

} // namespace platform
