// Save and Open of large pages, timed inside the program's own main window on
// Qt's offscreen platform, with the dialogs and messages answered by the
// scripted stand-ins of the window tests.
//
// For each case the editor is filled (not timed), then Save is timed from the
// click to the end of the command (generator, page, field file), then `cp` of
// the page and its field file (the same bytes), then Open of the page from its
// field file. Each figure is the median of RUNS runs (default 3). CASES=<text>
// measures only the cases whose name holds that text.
//
// Output, one line per case, for bench/run.sh to read:
//   case <name> <input bytes> save_ms <ms> cp_ms <ms> open_ms <ms>
#include "platform/controls/controls.h"
#include "platform/windowrules.h"
#include "shell/frmmain.h"
#include "support/fakes.h"

#include <QApplication>
#include <QTemporaryDir>

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// `lines` lines of `width` bytes each, CR LF included.
std::string text(std::size_t lines, std::size_t width) {
    std::string result;
    result.reserve(lines * width);
    std::string line(width - 2, 'x');
    for (std::size_t i = 0; i < lines; ++i) {
        const std::string number = std::to_string(i);
        line.replace(0, number.size(), number);
        result += line;
        result += "\r\n";
    }
    return result;
}

bool run(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct Case {
    std::string name;
    std::size_t inputBytes;
    std::function<void(frmMain&)> fill; // selects the format and fills its editor
};

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::setUpApplicationWindows();
    const int runs =
        std::max(1, std::atoi(qgetenv("RUNS").isEmpty() ? "3" : qgetenv("RUNS").constData()));

    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "bench: no temporary folder\n");
        return 1;
    }
    const std::string dir = folder.path().toStdString() + "/";

    const auto standard = [](std::size_t bytes) {
        return Case{"standard-" + std::to_string(bytes / 1000000) + "MB", bytes,
                    [bytes](frmMain& w) {
                        w.RadioUsual->setValue(true);
                        w.usualtxt[0]->setText("Large page");
                        w.usualtxt[1]->setText(text(bytes / 100, 100));
                    }};
    };
    const auto columns = [](std::size_t lines) {
        return Case{"columns-" + std::to_string(lines / 1000) + "k-lines", 2 * lines * 40,
                    [lines](frmMain& w) {
                        w.RadioColumns->setValue(true);
                        w.coltxt[0]->setText("Columns");
                        w.coltxt[1]->setText(text(lines, 40));
                        w.coltxt[2]->setText(text(lines, 40));
                    }};
    };
    const auto bulleted = [](std::size_t bytes) {
        return Case{"bulleted-5x" + std::to_string(bytes / 1000000) + "MB", 5 * bytes,
                    [bytes](frmMain& w) {
                        w.RadioBulleted->setValue(true);
                        w.BulletedTxt[0]->setText("Bulleted");
                        for (std::size_t i = 1; i <= 5; ++i)
                            w.BulletedTxt[i]->setText(text(bytes / 100, 100));
                    }};
    };
    const std::vector<Case> cases = {
        standard(1000000),  standard(2000000),  standard(10000000), standard(20000000),
        standard(40000000), standard(80000000), columns(100000),    columns(200000),
        columns(400000),    columns(800000),    bulleted(2000000),  bulleted(4000000),
        bulleted(8000000),  bulleted(16000000),
    };

    // CASES=<text> measures only the cases whose name holds the text.
    const std::string only = qgetenv("CASES").toStdString();
    for (const Case& c : cases) {
        if (c.name.find(only) == std::string::npos)
            continue;
        std::vector<double> save, copy, open;
        for (int r = 0; r < runs; ++r) {
            fakes::Platform platform;
            frmMain window;
            window.Form_Load();
            c.fill(window);
            const std::string page = dir + c.name + ".htm";

            platform.dialogs.choose(page);
            auto start = Clock::now();
            window.SaveButton_Click();
            save.push_back(msSince(start));
            if (!platform.messageBoxes.calls.empty()) {
                std::fprintf(stderr, "bench: %s was not saved: %s\n", page.c_str(),
                             platform.messageBoxes.calls.front().text.c_str());
                return 1;
            }

            start = Clock::now();
            const bool copied =
                run({"cp", page, page + ".copy"}) && run({"cp", page + ".fld", page + ".fld.copy"});
            copy.push_back(msSince(start));
            if (!copied) {
                std::fprintf(stderr, "bench: cp failed\n");
                return 1;
            }

            platform.messageBoxes.answers.push_back(platform::MbNo);
            start = Clock::now();
            window.OpenOldFile(page);
            open.push_back(msSince(start));
        }
        std::printf("case %s %zu save_ms %.1f cp_ms %.1f open_ms %.1f\n", c.name.c_str(),
                    c.inputBytes, median(save), median(copy), median(open));
        std::fflush(stdout);
    }
    return 0;
}
