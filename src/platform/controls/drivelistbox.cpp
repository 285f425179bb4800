/*
 * Keeps each place's bytes as item data and its decoded path as the shown text, so Drive, setDrive
 * and places work on exact bytes. Rows come from a PlaceSource. They are read by setPlaceSource
 * and again by showPopup, both through Refresh and setPlaces, which reselects the old place by its
 * bytes. The closed box paints its text shortened in the middle, while the tool tip follows the
 * selection whole.
 */
#include "platform/controls/drivelistbox.h"

#include "platform/files.h"
#include "platform/windowroom.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <algorithm>
#include <utility>

namespace platform {

DriveListBox::DriveListBox(QWidget* parent) : QComboBox(parent) {
    setInsertPolicy(NoInsert);
    connect(this, &QComboBox::currentIndexChanged, this,
            [this] { setToolTip(currentIndex() < 0 ? QString() : currentText()); });
}

std::string DriveListBox::Drive() const {
    const int row = currentIndex();
    return row < 0 ? std::string() : itemData(row).toByteArray().toStdString();
}

bool DriveListBox::setDrive(const std::string& place) {
    // findData compares the stored bytes exactly; with repeated places the first row is taken.
    const int row = findData(QByteArray::fromStdString(place));
    if (row < 0)
        return false;
    setCurrentIndex(row);
    return true;
}

std::vector<std::string> DriveListBox::places() const {
    std::vector<std::string> result;
    for (int row = 0; row < count(); ++row)
        result.push_back(itemData(row).toByteArray().toStdString());
    return result;
}

void DriveListBox::setPlaces(const std::vector<std::string>& places) {
    // Saved before clear() drops the selection.
    const std::string selected = Drive();
    clear();
    int widest = 0;
    const QFontMetrics metrics(font());
    for (const std::string& place : places) {
        const QString shown = toQt(place);
        addItem(shown, QByteArray::fromStdString(place));
        widest = std::max(widest, metrics.horizontalAdvance(shown));
    }
    // The list is narrower than most paths; its drop-down shows them whole.
    view()->setMinimumWidth(widest + 2 * metrics.averageCharWidth());
    if (selected.empty() || !setDrive(selected))
        setCurrentIndex(count() > 0 ? 0 : -1);
}

void DriveListBox::setPlaceSource(PlaceSource source) {
    source_ = std::move(source);
    Refresh();
}

void DriveListBox::Refresh() {
    if (source_)
        setPlaces(source_());
}

void DriveListBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect text =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // Only the option's copy is shortened; currentText() and the tool tip keep the whole path.
    option.currentText =
        option.fontMetrics.elidedText(option.currentText, Qt::ElideMiddle, text.width());
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void DriveListBox::showPopup() {
    // Without room the places are not read again either.
    if (!roomForWindow(kListRoom))
        return;
    // Reading again before opening drops places that are gone; if the selected one went, the first
    // row is selected.
    Refresh();
    QComboBox::showPopup();
}

} // namespace platform
