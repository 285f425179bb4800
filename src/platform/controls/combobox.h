#pragma once
// A drop-down list (not editable: the user picks a row) or, with `editable`, a
// drop-down combo whose text the user can also type.
//
// Rows and the text are bytes, kept exactly; the widget shows them decoded.
// Click is raised when the user chooses a row, and when code sets the text to a
// row's text: the row is selected and Click runs at once, nested, also when that
// row was selected already. Adding and removing rows raise nothing and never
// select a row by themselves.

#include <QComboBox>

#include <string>

namespace platform {

class ComboBox : public QComboBox {
    Q_OBJECT
    // The text an editable combo shows before code sets another.
    Q_PROPERTY(QString designText READ designText WRITE setDesignText)

public:
    explicit ComboBox(QWidget* parent = nullptr);

    void AddItem(const std::string& item);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return count(); }
    // The row's text; "" for an index that is no row.
    std::string List(int index) const;
    // The selected row, -1 for none.
    int ListIndex() const { return currentIndex(); }
    // Selects the row (-1: none). Selecting a row raises Click.
    void setListIndex(int index);

    // The selected row's text ("" for none); for an editable combo the text in its box.
    std::string Text() const;
    // Selects the row with this text and raises Click. A text that is no row of a
    // drop-down list is refused: nothing changes and the result is false. An
    // editable combo takes any text (raising Click only when it names a row).
    bool setText(const std::string& text);

    QString designText() const { return currentText(); }
    void setDesignText(const QString& text);

    // Opens the list only when the memory its window needs is there; else the
    // user is told "Out of memory." and the list stays closed
    // (platform/windowroom.h).
    void showPopup() override;

signals:
    void Click();

private:
    int findRow(const std::string& text) const;
    void showEditText();

    std::string editText_;
    int changing_ = 0;
};

} // namespace platform
