#include "platform/windowrules.h"

#include "platform/controls/fonts.h"
#include "platform/pictures.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>
#include <QWidget>

namespace platform {

namespace {

// Room in a title bar beside the title: the window's icon, the minimise,
// maximise and close buttons, and the gaps around them and the title. (A
// common desktop theme takes 112 pixels.)
constexpr int titleBarButtons = 120;

QPointer<QWidget>& theMainWindow() {
    static QPointer<QWidget> window;
    return window;
}

// The empty row under a message box's buttons that keeps the box as wide as
// its title bar needs.
class TitleWidth : public QSpacerItem {
public:
    explicit TitleWidth(int width)
        : QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed) {}
};

// A message box sizes itself to its text and buttons as it is shown; the row
// is there by then. The box lays itself out anew when its text or buttons
// change, and then gets the row again.
void keepTitleWidth(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const QMargins margins = grid->contentsMargins();
    const int width = titleBarWidth(box.windowTitle()) - margins.left() - margins.right();
    for (int i = 0; i < grid->count(); ++i) {
        if (auto* row = dynamic_cast<TitleWidth*>(grid->itemAt(i))) {
            row->changeSize(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
            grid->invalidate();
            return;
        }
    }
    grid->addItem(new TitleWidth(width), grid->rowCount(), 0, 1, grid->columnCount());
}

class MessageBoxTitles : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched))
                keepTitleWidth(*box);
        }
        return false;
    }
};

} // namespace

void setUpApplicationWindows() {
    useFontStandIns();
    static QPointer<QObject> titles;
    if (titles)
        return;
    QApplication::setWindowIcon(programIcon());
    titles = new MessageBoxTitles(qApp);
    qApp->installEventFilter(titles);
}

void setMainWindow(QWidget* window) {
    theMainWindow() = window;
}

QWidget* mainWindow() {
    return theMainWindow().data();
}

QWidget* ownerWindow(const QWidget* shown) {
    // The active window is null just after a modal window has closed, so it
    // comes last.
    for (QWidget* candidate :
         {QApplication::activeModalWidget(), mainWindow(), QApplication::activeWindow()}) {
        if (candidate && candidate->window() != shown)
            return candidate->window();
    }
    return nullptr;
}

int titleBarWidth(const QString& title) {
    QFont font(QStringLiteral("Sans Serif"));
    font.setBold(true);
    font.setPixelSize(11);
    return QFontMetrics(font).horizontalAdvance(title) + titleBarButtons;
}

} // namespace platform
