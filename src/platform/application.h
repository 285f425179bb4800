#pragma once
// The program's application object: Qt's, with one guard around every event
// it delivers.
//
// Every command that needs memory in proportion to a page makes sure first
// that the memory is there (platform/largememory.h). Should any other handler
// still find none, the failure ends that handler and not the program: the
// user is told, and the program goes on with what it had.

#include <QApplication>

namespace platform {

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace platform
