#include "platform/controls/fonts.h"

#include <QApplication>
#include <QFont>
#include <QStringList>
#include <QWidget>

#include <cmath>

namespace platform {

namespace {

const QString sans = QStringLiteral("MS Sans Serif");

} // namespace

int sansPixelSize(double pointSize) {
    // Points times 10/8, rounded half away from zero: 8 points gives 10 pixels, 10 points gives
    // 12.5, which rounds to 13.
    return static_cast<int>(std::lround(pointSize * 10 / 8));
}

void useFontStandIns() {
    QFont::insertSubstitutions(sans, {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                      QStringLiteral("Sans Serif")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("Serif")});
    QFont windowFont(sans);
    windowFont.setPixelSize(sansPixelSize(8));
    // Setting the font only when it differs keeps repeated calls from changing it again.
    if (QApplication::font() != windowFont)
        QApplication::setFont(windowFont);
}

void useFontStandIns(QWidget& window) {
    useFontStandIns();
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    // Parents come before their children: a control that only inherits its
    // font has its pixel size by the time it is reached.
    for (QWidget* widget : widgets) {
        QFont font = widget->font();
        // Other families, and fonts already in pixels (pointSizeF is then -1), are skipped, so a
        // second call on the same window changes nothing.
        if (font.family() != sans || font.pointSizeF() <= 0)
            continue;
        font.setPixelSize(sansPixelSize(font.pointSizeF()));
        widget->setFont(font);
    }
}

} // namespace platform
