/*
 * Forwards Qt's clicked as Click, draws a wrapped caption when asked, and keeps Tab on the group's
 * selected button. It does this by resetting focus policies whenever a button is turned on or
 * takes the focus. A group is the direct OptionButton children of one parent.
 */
#include "platform/controls/optionbutton.h"

#include <QList>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace platform {

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent) {
    connect(this, &QAbstractButton::clicked, this, &OptionButton::Click);
    // toggled fires for the button turned on and for the one turned off; only the one turned on
    // redoes the Tab stops.
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            makeSelectedTheTabStop();
    });
}

void OptionButton::setValue(bool on) {
    // setChecked(true) emits no clicked, so Click is raised here directly, each time, once the
    // group has cleared its other buttons.
    if (on) {
        setChecked(true);
        emit Click();
        return;
    }
    if (!isChecked())
        return;
    // Qt keeps the checked button of an exclusive group checked; code may clear it.
    const bool exclusive = autoExclusive();
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(exclusive);
}

void OptionButton::setWordWrap(bool on) {
    wordWrap_ = on;
    update();
}

void OptionButton::paintEvent(QPaintEvent* event) {
    if (!wordWrap_) {
        QRadioButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();

    const QRect indicator = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    QStyleOptionButton indicatorOption = option;
    indicatorOption.rect = indicator;
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicatorOption);

    const int spacing = style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, this);
    // The caption takes all the width right of the indicator and its spacing, and the full height,
    // in which it is centred vertically.
    const QRect textArea(indicator.right() + 1 + spacing, 0,
                         width() - indicator.right() - 1 - spacing, height());
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    painter.drawItemText(textArea, flags, palette(), isEnabled(), caption, QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus rectangle fits the laid-out caption, one pixel wider on each side, not the
        // whole text area.
        focus.rect = fontMetrics().boundingRect(textArea, flags, caption).adjusted(-1, 0, 1, 0);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void OptionButton::focusInEvent(QFocusEvent* event) {
    // Qt makes the focused button of a group its Tab stop; a button that took
    // the focus without being selected (a press let go outside it) must not
    // keep Tab from entering at the selected one.
    QRadioButton::focusInEvent(event);
    makeSelectedTheTabStop();
}

void OptionButton::makeSelectedTheTabStop() {
    QWidget* frame = parentWidget();
    if (!frame || !autoExclusive())
        return;
    const QList<OptionButton*> group =
        frame->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly);
    const auto selected = std::find_if(group.begin(), group.end(), [](const OptionButton* button) {
        return button->autoExclusive() && button->isChecked();
    });
    if (selected == group.end())
        return; // with none selected, Tab enters where it did before
    for (OptionButton* button : group) {
        if (!button->autoExclusive())
            continue;
        // Only the TabFocus bit moves; click and other focus bits stay as they were.
        const int policy = button == *selected ? button->focusPolicy() | Qt::TabFocus
                                               : button->focusPolicy() & ~Qt::TabFocus;
        button->setFocusPolicy(static_cast<Qt::FocusPolicy>(policy));
    }
}

bool OptionButton::hitButton(const QPoint& pos) const {
    // A wrapped caption can reach past the area Qt tests, so the whole rectangle counts.
    return wordWrap_ ? rect().contains(pos) : QRadioButton::hitButton(pos);
}

} // namespace platform
