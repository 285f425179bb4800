#include "platform/helpviewer.h"

#include "platform/controls/centre.h"
#include "platform/files.h"
#include "platform/pictures.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFileInfo>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace platform {

namespace {

// Makes `help` belong to the modal window in use, if any, so that the modal
// window does not block it. The window manager is not told: the help window
// keeps its own place among the windows.
void joinModalWindow(QWidget& help) {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == &help)
        return;
    help.winId(); // the native windows, which hold what belongs to what
    modal->winId();
    help.windowHandle()->setTransientParent(modal->windowHandle());
}

class HelpWindow : public QDialog {
public:
    HelpWindow() : QDialog(nullptr, Qt::Window) {
        setWindowTitle(QStringLiteral("Korvu Help"));
        setModal(false);
        setWindowIcon(programIcon());
        resize(560, 480);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new QTextBrowser(this));
    }

protected:
    bool event(QEvent* event) override {
        // A modal window shown while help is open blocks it; help joins that
        // window once the toolkit has finished showing it.
        if (event->type() == QEvent::WindowBlocked)
            QTimer::singleShot(0, this, [this] { joinModalWindow(*this); });
        return QDialog::event(event);
    }
};

} // namespace

HelpWindowViewer::~HelpWindowViewer() {
    // Widgets may only go while the application lives; at the very end of
    // the program the window goes with the process.
    if (QCoreApplication::instance())
        delete window_.data();
}

void HelpWindowViewer::open(const std::string& helpFile) {
    if (!window_) {
        window_ = new HelpWindow;
        // Centred on the screen when it first opens, like the other windows.
        centreOnScreen(*window_);
    }
    auto* browser = window_->findChild<QTextBrowser*>();

    const QString path = toQt(helpFile);
    if (const FileRead text = readFile(helpFile)) {
        browser->setSearchPaths({QFileInfo(path).absolutePath()});
        browser->setHtml(QString::fromStdString(text.bytes));
    } else {
        browser->setPlainText(QStringLiteral("The help file ") + path +
                              QStringLiteral(" could not be found."));
    }
    joinModalWindow(*window_);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

} // namespace platform
