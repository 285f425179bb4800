// Every caption of every window can be read in full: each label, command
// button, option button, check box and frame shows its whole text inside its
// rectangle at the fonts the program draws with (a wrapped caption: all of its
// lines within the height).
#include "extras/ombrix.h"
#include "media/options.h"
#include "platform/controls/controls.h"
#include "publish/bundle.h"
#include "shell/frmmain.h"
#include "shell/optionsb.h"
#include "shell/splash.h"
#include "support/fakes.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QtMath>

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

// The room a caption has and the room it needs, in pixels.
struct Fit {
    QRect room;
    QSize needed;
};

QSize textSize(const QWidget& w, int flags, int width, const QString& text) {
    const QFontMetrics metrics(w.font());
    if (flags & Qt::TextWordWrap)
        return metrics.boundingRect(QRect(0, 0, width, INT_MAX), flags, text).size();
    return metrics.size(flags, text);
}

// Where a label draws its text: inside its border and margin, and inside the
// indent that a label with a border keeps on the sides it is aligned to.
Fit labelFit(const QLabel& label) {
    QRect room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(),
                                               -label.margin());
    int indent = label.indent();
    if (indent < 0 && label.frameWidth() > 0)
        indent = label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - label.margin();
    if (indent > 0) {
        const Qt::Alignment align = label.alignment();
        room.adjust(align & Qt::AlignLeft ? indent : 0, align & Qt::AlignTop ? indent : 0,
                    align & Qt::AlignRight ? -indent : 0, align & Qt::AlignBottom ? -indent : 0);
    }
    const int flags = label.wordWrap() ? Qt::TextWordWrap : 0;
    return {room, textSize(label, flags, room.width(), label.text())};
}

Fit buttonFit(const QAbstractButton& button, QStyle::SubElement contents) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect room = button.style()->subElementRect(contents, &option, &button);
    return {room, textSize(button, Qt::TextShowMnemonic, room.width(), button.text())};
}

// A wrapping option button draws its caption beside the indicator, over the
// button's whole height.
Fit wrappedOptionFit(const platform::OptionButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    const QRect indicator =
        button.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, &button);
    const int spacing =
        button.style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, &button);
    const QRect room(indicator.right() + 1 + spacing, 0,
                     button.width() - indicator.right() - 1 - spacing, button.height());
    return {room,
            textSize(button, Qt::TextWordWrap | Qt::TextShowMnemonic, room.width(), button.text())};
}

Fit frameFit(const QGroupBox& frame) {
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    option.textAlignment = frame.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect label = frame.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                      QStyle::SC_GroupBoxLabel, &frame);
    // The style makes the label's rectangle to the caption's size, from the frame's left.
    return {frame.rect(), QSize(label.right() + 1, label.height())};
}

// "Name: needs W x H in W x H" for every caption of the window that does not fit.
std::string captionsCutIn(const QWidget& window) {
    std::string cut;
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        QString text;
        Fit fit;
        if (auto* bullet = qobject_cast<platform::BulletLabel*>(w)) {
            // It draws its bullet, not its caption.
            const QRectF drawn = bullet->bulletRect();
            text = bullet->text();
            fit = {bullet->rect(), drawn.left() < 0 || drawn.top() < 0
                                       ? QSize(INT_MAX, INT_MAX)
                                       : QSize(qCeil(drawn.right()), qCeil(drawn.bottom()))};
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            text = label->text();
            fit = labelFit(*label);
        } else if (auto* option = qobject_cast<platform::OptionButton*>(w)) {
            text = option->text();
            fit = option->wordWrap() ? wrappedOptionFit(*option)
                                     : buttonFit(*option, QStyle::SE_RadioButtonContents);
        } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
            text = check->text();
            fit = buttonFit(*check, QStyle::SE_CheckBoxContents);
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            text = button->text();
            fit = buttonFit(*button, QStyle::SE_PushButtonContents);
        } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
            text = frame->title();
            fit = frameFit(*frame);
        } else {
            continue;
        }
        if (text.isEmpty())
            continue;
        if (fit.needed.width() <= fit.room.width() && fit.needed.height() <= fit.room.height())
            continue;
        cut += w->objectName().toStdString() + " \"" + text.toStdString() + "\": needs " +
               std::to_string(fit.needed.width()) + " x " + std::to_string(fit.needed.height()) +
               " in " + std::to_string(fit.room.width()) + " x " +
               std::to_string(fit.room.height()) + "\n";
    }
    return cut;
}

class CaptionFit : public ::testing::Test {
protected:
    fakes::Platform platform;
    frmMain main;
};

TEST_F(CaptionFit, MainWindow) {
    const std::string cut = captionsCutIn(main);
    EXPECT_TRUE(cut.empty()) << cut;
}

TEST_F(CaptionFit, SettingsDialog) {
    OptionsB settings;
    const std::string cut = captionsCutIn(settings);
    EXPECT_TRUE(cut.empty()) << cut;
}

TEST_F(CaptionFit, PicturesDialog) {
    const std::string cut = captionsCutIn(main.PicturesDialog());
    EXPECT_TRUE(cut.empty()) << cut;
}

TEST_F(CaptionFit, BundleDialog) {
    const std::string cut = captionsCutIn(main.BundleForm());
    EXPECT_TRUE(cut.empty()) << cut;
}

TEST_F(CaptionFit, Splash) {
    Splash splash;
    const std::string cut = captionsCutIn(splash);
    EXPECT_TRUE(cut.empty()) << cut;
}

TEST_F(CaptionFit, CreditsWindow) {
    Ombrix credits;
    const std::string cut = captionsCutIn(credits);
    EXPECT_TRUE(cut.empty()) << cut;
}

} // namespace
