/*
 * Keeps each row's exact bytes in its item data and an editable combo's text in editText_, apart
 * from what the widget shows. Changes the program makes run inside a Changing guard that raises
 * changing_. While it is raised, the editTextChanged handler ignores the widget's echoes, so only
 * the user's typing updates editText_. Click comes from the user's activation, and from setText or
 * setListIndex choosing a row, emitted after the guard ends.
 */
#include "platform/controls/combobox.h"

#include "platform/windowroom.h"

#include <QAbstractItemView>
#include <QLineEdit>

namespace platform {

namespace {
// Counts a change the program makes to the list for the guard's lifetime, and
// stops counting it on every way out.
class Changing {
public:
    // Being a count, guards can nest; changing_ returns to zero only when the outermost guard
    // ends.
    explicit Changing(int& count) : count_(count) { ++count_; }
    ~Changing() { --count_; }
    Changing(const Changing&) = delete;
    Changing& operator=(const Changing&) = delete;

private:
    int& count_;
};
} // namespace

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    setInsertPolicy(NoInsert);
    // The list's own window and its view are made now, while there is memory:
    // Qt makes them on the first click into the list, after showPopup, also
    // when showPopup opened nothing.
    view();
    connect(this, &QComboBox::activated, this, [this](int row) {
        // The chosen row's stored bytes replace editText_, so Text() gives the row exactly rather
        // than its decoded display text.
        if (isEditable())
            editText_ = List(row);
        emit Click();
    });
    connect(this, &QComboBox::editTextChanged, this, [this](const QString& text) {
        // Only edits made outside a guard reach editText_, stored as UTF-8.
        if (!changing_)
            editText_ = text.toStdString();
    });
}

void ComboBox::showPopup() {
    // When roomForWindow refuses, the base showPopup is not called and the list stays closed.
    if (roomForWindow(kListRoom))
        QComboBox::showPopup();
}

void ComboBox::setDesignText(const QString& text) {
    if (!isEditable())
        return;
    const Changing changing(changing_);
    setEditText(text);
    editText_ = text.toStdString();
}

void ComboBox::showEditText() {
    if (isEditable())
        setEditText(QString::fromStdString(editText_));
}

void ComboBox::AddItem(const std::string& item) {
    const Changing changing(changing_);
    const int before = currentIndex();
    addItem(QString::fromStdString(item), QByteArray::fromStdString(item));
    // QComboBox selects the first row added to an empty list. This is undone here and editText_ is
    // shown again, so adding never selects.
    if (before < 0 && currentIndex() >= 0) {
        setCurrentIndex(-1);
        showEditText();
    }
}

void ComboBox::RemoveItem(int index) {
    if (index < 0 || index >= count())
        return;
    const Changing changing(changing_);
    // Read before removeItem shifts the indexes. Removing the selected row leaves no selection,
    // not whichever row the base class would pick.
    const bool wasSelected = index == currentIndex();
    removeItem(index);
    if (wasSelected) {
        setCurrentIndex(-1);
        showEditText();
    }
}

void ComboBox::Clear() {
    const Changing changing(changing_);
    clear();
    editText_.clear();
    if (isEditable())
        setEditText(QString());
}

std::string ComboBox::List(int index) const {
    if (index < 0 || index >= count())
        return {};
    return itemData(index).toByteArray().toStdString();
}

void ComboBox::setListIndex(int index) {
    if (index < -1 || index >= count())
        return;
    {
        const Changing changing(changing_);
        setCurrentIndex(index);
        if (isEditable()) {
            if (index >= 0)
                editText_ = List(index);
            showEditText();
        }
    }
    // Emitted only for a real row, and after the guard has ended.
    if (index >= 0)
        emit Click();
}

std::string ComboBox::Text() const {
    if (isEditable())
        return editText_;
    return List(currentIndex());
}

int ComboBox::findRow(const std::string& text) const {
    const QByteArray wanted = QByteArray::fromStdString(text);
    for (int row = 0; row < count(); ++row) {
        // Bytes are compared exactly; with repeated rows the first one wins.
        if (itemData(row).toByteArray() == wanted)
            return row;
    }
    return -1;
}

bool ComboBox::setText(const std::string& text) {
    const int row = findRow(text);
    // An editable combo keeps a text that names no row: no row is selected and no Click is raised.
    if (row < 0) {
        if (!isEditable())
            return false;
        const Changing changing(changing_);
        setCurrentIndex(-1);
        editText_ = text;
        showEditText();
        return true;
    }
    {
        const Changing changing(changing_);
        setCurrentIndex(row);
        if (isEditable()) {
            editText_ = text;
            showEditText();
        }
    }
    emit Click();
    return true;
}

} // namespace platform
