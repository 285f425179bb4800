#pragma once
// A drive list: the places where the user can create a folder, one row each
// showing its path. The rows are the user's home directory first, then every
// mounted file system of a real device that the user can write to; as created,
// the home directory is selected. The rows are read again each time the list
// drops down, so that a device mounted meanwhile shows up; the selected place
// stays selected while it is still there.
//
// Paths are bytes, kept exactly; the widget shows them decoded. The list is
// narrow: it shows the selected path shortened in the middle when it does not
// fit, and whole in its tool tip and in the drop-down.

#include <QComboBox>

#include <string>
#include <vector>

namespace platform {

class DriveListBox : public QComboBox {
    Q_OBJECT

public:
    explicit DriveListBox(QWidget* parent = nullptr);

    // The selected place's path; "" when there is none.
    std::string Drive() const;
    // Selects the row of this place; false (and nothing changes) when there is none.
    bool setDrive(const std::string& place);

    // The rows, in order.
    std::vector<std::string> places() const;
    // Replaces the rows, keeping the selected place when it is among them and
    // selecting the first row otherwise.
    void setPlaces(const std::vector<std::string>& places);
    // Reads this machine's places again.
    void Refresh();

protected:
    void showPopup() override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace platform
