// One command of the main window under an address-space limit, in a process of
// its own, for tests/outofmemory/out_of_memory_test.cpp.
//
//   korvu_memory_child open|open-then-save|save|save-opened|heading|new|preview|bundle|
//                      bundledialog|type|paste|drop|fail|shown <extra bytes> <folder>
//
// Loads the main window on Qt's offscreen platform with the scripted dialogs,
// puts a text into a box of every format but Standard, and for save and
// preview a large Standard text (<folder>/size holds its size). Then limits
// its address space to what it uses now plus <extra bytes> (an extra of 0 sets
// no limit), runs the command, lets the events run, and prints what came of it.
//   open            reads <folder>/page.htm and its field file
//   open-then-save  the same, then saves the Columns page as <folder>/columns.htm
//   save            writes the large Standard page as <folder>/page.htm
//   save-opened     opens <folder>/page.htm before the limit, and saves it as
//                   <folder>/saved.htm while its boxes still show their texts
//   heading         saves as <folder>/page.htm a Standard page whose heading holds
//                   <folder>/size bytes of lines without a final CR LF, filling
//                   its room, and whose main text is empty
//   new             answers Yes to New's question and saves the large Standard
//                   page as <folder>/page.htm
//   bundle          writes it as the Bundle dialog has it written
//   bundledialog    has the Bundle dialog make <folder>/site and write page.htm
//                   into it
//   preview         writes the preview page under <folder>/program
//   type            types one letter into the Standard main text
//   paste           pastes <folder>/size bytes of text there from the clipboard
//   drop            pastes as paste does, then drops the same text there, as
//                   another program would (through the application object)
//   fail            runs a handler that finds no memory at all
//   shown           opens as open does, but with the program's memory set aside
//                   as at start-up and the real message boxes, each painted and
//                   then closed by a key: No to the question, Return to the others
//   windows         the same, then Save (its file dialog) and a click that opens
//                   the recent files' list
// What it prints:
//   message <title> <text>   each message shown, in order (CR as "|")
//   painted <count>          with shown: the boxes painted before they closed
//   answering 0|1            a timer set after the command still fired
//   intact 0|1               the other formats' boxes hold their texts
//   standard <bytes>         the size of the Standard main text
//   grown <bytes>            resident memory gained by an open (open commands)
//   dialogs <count>          file dialogs shown (open-then-save, windows)
//   list 0|1                 with windows: the recent files' list is open
//   text <bytes>             the size of each Columns and Bulleted text, once
//                            all are shown or cut (save-opened)
#include "platform/application.h"
#include "platform/controls/combobox.h"
#include "platform/controls/drivelistbox.h"
#include "platform/controls/optionbutton.h"
#include "platform/controls/textbox.h"
#include "platform/dde.h"
#include "platform/messageboxes.h"
#include "platform/messagereserve.h"
#include "platform/windowrules.h"
#include "publish/bundle.h"
#include "shell/frmmain.h"
#include "shell/settingsfile.h"
#include "support/fakes.h"
#include "support/largetext.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// A figure of this process's /proc/self/status ("VmSize", "VmRSS"), in bytes.
std::size_t statusBytes(std::string_view name) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.size() > name.size() && line.compare(0, name.size(), name) == 0 &&
            line[name.size()] == ':')
            return std::strtoull(line.c_str() + name.size() + 1, nullptr, 10) * 1024;
    return 0;
}

// The process's address space and resident memory now, in bytes.
std::size_t addressSpace() {
    return statusBytes("VmSize");
}
std::size_t resident() {
    return statusBytes("VmRSS");
}

// The real message boxes, recorded as the scripted ones are. Each box is
// closed by a key once it has been painted: N answers No to a question, and
// Return the default button of any other box.
class ShownBoxes : public platform::MessageBoxes, public QObject {
public:
    explicit ShownBoxes(std::vector<fakes::MessageCall>& calls) : calls_(calls) {
        qApp->installEventFilter(this);
        closer_.setInterval(10);
        QObject::connect(&closer_, &QTimer::timeout, [this] { closePainted(); });
    }

    int show(const std::string& text, int style, const std::string& title) override {
        calls_.push_back({text, style, title});
        painted_ = false;
        closer_.start();
        const int answer = boxes_.show(text, style, title);
        closer_.stop();
        return answer;
    }

    int painted = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && qobject_cast<QMessageBox*>(watched) != nullptr)
            painted_ = true;
        return false;
    }

private:
    void closePainted() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !painted_)
            return;
        closer_.stop();
        ++painted;
        const bool question = box->button(QMessageBox::No) != nullptr;
        QKeyEvent key(QEvent::KeyPress, question ? Qt::Key_N : Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &key);
    }

    std::vector<fakes::MessageCall>& calls_;
    platform::QtMessageBoxes boxes_;
    QTimer closer_;
    bool painted_ = false;
};

std::string oneLine(std::string text) {
    for (char& c : text)
        if (c == '\r' || c == '\n')
            c = '|';
    return text;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4)
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the program starts.
    const bool shown = std::strcmp(argv[1], "shown") == 0 || std::strcmp(argv[1], "windows") == 0;
    if (shown && !platform::roomToStart())
        return 3;
    platform::Application app(argc, argv);
    platform::setUpApplicationWindows();
    if (shown && !platform::setAsideForMessages())
        return 3;
    const std::string action = argv[1];
    const std::size_t extra = std::strtoull(argv[2], nullptr, 10);
    const std::string folder = argv[3];
    const std::string page = folder + "/page.htm";

    fakes::Platform platform;
    platform::SocketDdeClient dde{folder + "/dde"};
    platform::ScopedServices ddeGuard{{.dde = &dde}};
    shell::setProgramDirectory(folder + "/program");
    shell::IniFile = folder + "/program/Korvus.ini";
    shell::BrowserPath = "/opt/web/viewer.bin";

    frmMain window;
    window.Form_Load();
    window.show();
    const std::vector<std::pair<platform::TextBox*, std::string>> others = {
        {window.coltxt[1], "Left column\r\n"},
        {window.BulletedTxt[2], "Second paragraph\r\n"},
        {window.Multitxt[1], "Main text of the links\r\n"},
    };
    for (const auto& [box, text] : others)
        box->setText(text);
    window.RadioUsual->setValue(true);
    std::size_t size = 0;
    std::ifstream(folder + "/size") >> size;
    if (action == "type" || action == "paste" || action == "drop") {
        window.usualtxt[1]->setText("Main text");
        if (action != "type") {
            auto* data = new QMimeData;
            data->setText(QString(static_cast<qsizetype>(size), QChar(u'y')));
            QGuiApplication::clipboard()->setMimeData(data);
        }
    } else if (action == "save-opened") {
        // A page opened from the recent files, whose boxes are still showing
        // their texts when it is saved.
        platform.messageBoxes.answers.push_back(platform::MbNo);
        window.OpenOldFile(page);
        for (int i = 0; i < 8; ++i)
            QApplication::processEvents();
    } else if (action == "heading") {
        std::string heading = largetext::lines(size);
        heading.resize(heading.size() - 2);
        heading.shrink_to_fit(); // the text fills its room, as one read back from the box does
        window.usualtxt[0]->setText(std::move(heading));
    } else if (action != "open" && action != "open-then-save" && !shown) {
        window.usualtxt[1]->setText(largetext::lines(size));
    }
    QApplication::processEvents();
    std::optional<ShownBoxes> boxes;
    if (shown) {
        boxes.emplace(platform.messageBoxes.calls);
        // A user who pauses before the command: the pool threads that Qt
        // paints with end after they have waited this long for work.
        if (const int expiry = QThreadPool::globalInstance()->expiryTimeout(); expiry >= 0)
            QThread::msleep(static_cast<unsigned long>(expiry) + 1000);
    }

    const std::size_t residentBefore = resident();
    const rlimit limit{addressSpace() + extra, RLIM_INFINITY};
    if (extra != 0 && setrlimit(RLIMIT_AS, &limit) != 0)
        return 3;

    if (action == "open" || action == "open-then-save") {
        platform.messageBoxes.answers.push_back(platform::MbNo);
        window.OpenOldFile(page);
        std::printf("grown %zu\n", resident() - std::min(resident(), residentBefore));
    } else if (action == "save") {
        platform.dialogs.choose(page);
        window.SaveButton_Click();
    } else if (action == "save-opened") {
        platform.dialogs.choose(folder + "/saved.htm");
        window.SaveButton_Click();
    } else if (action == "heading") {
        platform.dialogs.choose(page);
        window.SaveButton_Click();
    } else if (action == "new") {
        platform.messageBoxes.answers.push_back(platform::MbYes);
        platform.dialogs.choose(page);
        window.NewButton_Click();
    } else if (action == "bundledialog") {
        Bundle& bundle = window.BundleForm();
        bundle.Drive1->setPlaces({folder});
        bundle.DirNameText->setText("site");
        bundle.FileNameText->setText("page.htm");
        bundle.FinishedButton_Click();
    } else if (action == "preview") {
        window.PreviewButton_Click();
    } else if (action == "bundle") {
        window.SaveFileName = page;
        window.BundleSave();
    } else if (action == "type") {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("A"));
        QApplication::sendEvent(window.usualtxt[1], &key);
    } else if (action == "paste") {
        window.usualtxt[1]->paste();
    } else if (action == "drop") {
        window.usualtxt[1]->paste();
        const QMimeData* dropped = QGuiApplication::clipboard()->mimeData();
        QWidget* target = window.usualtxt[1]->viewport();
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, dropped, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
    } else if (action == "shown") {
        const platform::ScopedServices real{{.messageBoxes = &*boxes}};
        window.OpenOldFile(page);
    } else if (action == "windows") {
        const platform::ScopedServices real{{.messageBoxes = &*boxes}};
        window.OpenOldFile(page);
        platform.dialogs.choose(folder + "/saved.htm");
        window.SaveButton_Click();
        // A click into the recent files, as the user opens the list.
        const QPointF middle = window.FileDisplayCombo->rect().center();
        QMouseEvent click(QEvent::MouseButtonPress, middle,
                          window.FileDisplayCombo->mapToGlobal(middle), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.FileDisplayCombo, &click);
        std::printf("dialogs %zu\nlist %d\n", platform.dialogs.requests.size(),
                    window.FileDisplayCombo->view()->isVisible() ? 1 : 0);
        window.FileDisplayCombo->hidePopup();
    } else if (action == "fail") {
        QTimer::singleShot(0, &window, [] { throw std::bad_alloc(); });
    } else {
        return 2;
    }

    if (action == "open-then-save") {
        // Then a small page typed in another format is saved under the same
        // limit, through the file dialog.
        window.RadioColumns->setValue(true);
        platform.dialogs.choose(folder + "/columns.htm");
        window.SaveButton_Click();
        std::printf("dialogs %zu\n", platform.dialogs.requests.size());
    }

    bool answering = false;
    QTimer::singleShot(0, [&answering] { answering = true; });
    for (int i = 0; i < 4; ++i)
        QApplication::processEvents();
    if (action == "save-opened") {
        // Every box goes on until it has shown its text or found no memory.
        std::vector<platform::TextBox*> large(window.coltxt.begin(), window.coltxt.end());
        large.insert(large.end(), window.BulletedTxt.begin(), window.BulletedTxt.end());
        for (platform::TextBox* box : large)
            for (int i = 0; i < 100000 && box->isReadOnly(); ++i)
                QApplication::processEvents();
        for (platform::TextBox* box : large)
            std::printf("text %zu\n", box->Text().size());
    }

    for (const fakes::MessageCall& call : platform.messageBoxes.calls)
        std::printf("message %s %s\n", call.title.c_str(), oneLine(call.text).c_str());
    bool intact = true;
    for (const auto& [box, text] : others)
        intact = intact && box->Text() == text;
    std::printf("answering %d\nintact %d\nstandard %zu\n", answering ? 1 : 0, intact ? 1 : 0,
                window.usualtxt[1]->Text().size());
    if (shown)
        std::printf("painted %d\n", boxes->painted);
    std::fflush(stdout);
    // The windows and their texts go with the process.
    std::_Exit(0);
}
