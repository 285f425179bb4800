#pragma once
// The help window: a small window of ours, "Korvu Help", that shows the help
// file (HTML text). It is not modal; opening help again brings the same
// window to the front with the file read afresh.
//
// It is a window of its own beside the program's others, as a desktop's help
// viewer is, and stays usable while a modal dialog is open: it belongs to the
// modal window in use, which therefore never blocks it.

#include "platform/services.h"

#include <QDialog>
#include <QPointer>

namespace platform {

class HelpWindowViewer : public HelpViewer {
public:
    HelpWindowViewer() = default;
    ~HelpWindowViewer() override;
    HelpWindowViewer(const HelpWindowViewer&) = delete;
    HelpWindowViewer& operator=(const HelpWindowViewer&) = delete;

    // Shows the file, in front of the window in use; a file that is missing or
    // cannot be read is reported in the window: "The help file <path> could
    // not be found."
    void open(const std::string& helpFile) override;

    // The window, once help has been opened.
    QDialog* window() const { return window_; }

private:
    QPointer<QDialog> window_;
};

} // namespace platform
