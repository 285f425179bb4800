/*
 * Keeps the help file's path in a function-local static and installs an application-wide event
 * filter. The filter turns an unmodified F1 press on any widget into a call to the platform help
 * viewer with that path. The filter is a child of `owner`, so it lives only as long as `owner`
 * does.
 */
#include "shell/help.h"

#include "platform/services.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace shell {
namespace {

std::string& theHelpFile() {
    static std::string file;
    return file;
}

class HelpKey : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true consumes F1 even when no viewer is registered; every other event passes
    // through untouched.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Shift+F1 or Ctrl+F1 do not match, because the modifiers must be exactly none.
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
            return false;
        if (platform::HelpViewer* viewer = platform::services().help)
            viewer->open(helpFile());
        return true;
    }
};

} // namespace

void setHelpFile(const std::string& path) {
    theHelpFile() = path;
}

const std::string& helpFile() {
    return theHelpFile();
}

void installHelpKey(QObject* owner) {
    // Without an application object no filter is installed, and F1 does nothing.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(new HelpKey(owner));
}

} // namespace shell
