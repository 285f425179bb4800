#pragma once
// A drive list: the places where the user can create a folder, one row each
// showing its path. The window that holds the list says where its rows come
// from (setPlaceSource); they are read from there at once, the first row
// selected, and again each time the list drops down, so that a device mounted
// meanwhile shows up; the selected place stays selected while it is still there.
//
// Paths are bytes, kept exactly; the widget shows them decoded. The list is
// narrow: it shows the selected path shortened in the middle when it does not
// fit, and whole in its tool tip and in the drop-down.

#include <QComboBox>

#include <functional>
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
    // Where the rows come from: read at once and each time the list drops down.
    using PlaceSource = std::function<std::vector<std::string>()>;
    void setPlaceSource(PlaceSource source);
    // Reads the places again from their source (without one, nothing changes).
    void Refresh();

protected:
    void showPopup() override;
    void paintEvent(QPaintEvent* event) override;

private:
    PlaceSource source_;
};

} // namespace platform
