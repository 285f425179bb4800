#include "platform/helpviewer.h"

#include "platform/controls/centre.h"
#include "platform/files.h"
#include "platform/pictures.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace platform {

HelpWindowViewer::~HelpWindowViewer() {
    // Widgets may only go while the application lives; at the very end of
    // the program the window goes with the process.
    if (QCoreApplication::instance())
        delete window_.data();
}

void HelpWindowViewer::open(const std::string& helpFile) {
    if (!window_) {
        window_ = new QDialog;
        window_->setWindowTitle(QStringLiteral("Korvu Help"));
        window_->setModal(false);
        window_->setWindowIcon(programIcon());
        window_->resize(560, 480);
        auto* layout = new QVBoxLayout(window_);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new QTextBrowser(window_));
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
    window_->show();
    window_->raise();
    window_->activateWindow();
}

} // namespace platform
