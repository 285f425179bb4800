/*
 * Runs the common dialogs with Qt's own non-native colour and file dialogs: run sends colour
 * requests to runColour and every other kind to runFile. runFile turns the request's filter string
 * into Qt name filters through parseFilter and anyCasePattern. When an entry lists *.exe, runFile
 * puts an ExecutableFilter proxy in front of the file list, switched on and off as the user picks
 * filters. The folder of the last accepted file is kept between calls and used when the request
 * names no folder.
 */
#include "platform/dialogs.h"

#include "platform/files.h"
#include "platform/windowrules.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QSortFilterProxyModel>

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

// Strips spaces only, not tabs: "  *.txt " gives "*.txt", and a text of nothing but spaces gives
// an empty string.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// Always gives at least one part, empty ones included: "a||b" gives a, empty, b, and an empty text
// gives one empty part; for the last part, substr with npos - start takes the rest.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

// Case-insensitive and exact: *.EXE matches, *.exes does not, which is why parseFilter calls it on
// each trimmed piece.
bool isExePattern(const std::string& pattern) {
    if (pattern.size() != 5)
        return false;
    std::string lower;
    for (const char c : pattern)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == "*.exe";
}

// Lets through folders and, while it is switched on, only executable files.
class ExecutableFilter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // Refilters only on a real change, since invalidateFilter makes the view filter all its rows
    // again.
    void setActive(bool active) {
        if (active == active_)
            return;
        active_ = active;
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        if (!active_)
            return true;
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!files)
            return true;
        const QModelIndex index = files->index(row, 0, parent);
        return files->isDir(index) || files->fileInfo(index).isExecutable();
    }

private:
    bool active_ = false;
};

DialogAnswer runColour(const DialogRequest& request) {
    QColorDialog dialog(ownerWindow());
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (!request.title.empty())
        dialog.setWindowTitle(QString::fromUtf8(request.title));
    DialogAnswer answer;
    if (dialog.exec() != QDialog::Accepted)
        return answer;
    const QColor colour = dialog.selectedColor();
    answer.cancelled = false;
    // Packs the colour as 0x00BBGGRR: red 255, green 128, blue 0 gives 0x0080FF. A dialog that is
    // not accepted returns the answer as constructed.
    answer.color = colour.red() | (colour.green() << 8) | (colour.blue() << 16);
    return answer;
}

DialogAnswer runFile(const DialogRequest& request, QString& lastFolder) {
    QFileDialog dialog(ownerWindow(), QString::fromUtf8(request.title));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    if (request.kind == DialogKind::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // Overwrite confirmation is asked only when bit 0x2 of the flags is set; when opening, bit
        // 0x1000 makes the dialog take only existing files.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, (request.flags & 0x2) == 0);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode((request.flags & 0x1000) ? QFileDialog::ExistingFile
                                                    : QFileDialog::AnyFile);
    }

    const std::vector<FilterEntry> entries = parseFilter(request.filter);
    QStringList nameFilters;
    QStringList descriptions;
    std::vector<bool> executables;
    for (const FilterEntry& entry : entries) {
        QStringList patterns;
        for (const std::string& pattern : entry.patterns)
            patterns << QString::fromUtf8(entry.executables ? "*" : anyCasePattern(pattern));
        nameFilters << QString::fromUtf8(entry.description) + QStringLiteral(" (") +
                           patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
        descriptions << QString::fromUtf8(entry.description).trimmed();
        executables.push_back(entry.executables);
    }
    // The proxy is added only when some entry is for executables, so front() is never read from an
    // empty vector; it starts in the state of the first entry, which is selected below.
    if (std::find(executables.begin(), executables.end(), true) != executables.end()) {
        auto* filter = new ExecutableFilter(&dialog);
        dialog.setProxyModel(filter);
        filter->setActive(executables.front());
        // With the details hidden, the dialog names the chosen entry by its
        // description alone.
        QObject::connect(&dialog, &QFileDialog::filterSelected, filter,
                         [&dialog, filter, descriptions, executables] {
                             const auto i =
                                 descriptions.indexOf(dialog.selectedNameFilter().trimmed());
                             // A reported name that matches no description gives -1 and switches
                             // the filter off.
                             filter->setActive(i >= 0 && executables[std::size_t(i)]);
                         });
    }
    if (!nameFilters.isEmpty()) {
        dialog.setNameFilters(nameFilters);
        dialog.selectNameFilter(nameFilters.front());
    }

    const QString name = toQt(request.fileName);
    // A name with a slash sets both the folder and the file; otherwise the remembered folder is
    // used only if it is still a directory.
    if (name.contains(QLatin1Char('/'))) {
        const QFileInfo info(name);
        dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.fileName());
    } else {
        if (!lastFolder.isEmpty() && QFileInfo(lastFolder).isDir())
            dialog.setDirectory(lastFolder);
        if (!name.isEmpty())
            dialog.selectFile(name);
    }

    DialogAnswer answer;
    if (dialog.exec() != QDialog::Accepted)
        return answer;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return answer;
    answer.cancelled = false;
    answer.fileName = fromQt(chosen.front());
    answer.fileTitle = fromQt(QFileInfo(chosen.front()).fileName());
    // Updated only when a file is accepted, so a cancelled dialog leaves the starting folder as it
    // was.
    lastFolder = QFileInfo(chosen.front()).absolutePath();
    return answer;
}

} // namespace

// Reads description|patterns pairs: "Text|*.txt; *.TXT|All|" gives Text with two patterns and All
// with *, since an empty pattern list becomes *; a last part left without a partner is dropped.
std::vector<FilterEntry> parseFilter(const std::string& filter) {
    std::vector<FilterEntry> entries;
    if (filter.empty())
        return entries;
    const std::vector<std::string> parts = split(filter, '|');
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        FilterEntry entry;
        entry.description = parts[i];
        for (const std::string& piece : split(parts[i + 1], ';')) {
            std::string pattern = trimmed(piece);
            if (pattern.empty())
                continue;
            entry.executables = entry.executables || isExePattern(pattern);
            entry.patterns.push_back(std::move(pattern));
        }
        if (entry.patterns.empty())
            entry.patterns.push_back("*");
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Turns each ASCII letter outside brackets into a bracket of both cases: "*.Txt" gives
// "*.[tT][xX][tT]"; text inside an existing [...] is copied unchanged, and bytes at or above 0x80
// pass through, so UTF-8 sequences stay whole.
std::string anyCasePattern(const std::string& pattern) {
    std::string result;
    bool inBrackets = false;
    for (const char c : pattern) {
        const auto u = static_cast<unsigned char>(c);
        if (inBrackets) {
            result += c;
            inBrackets = c != ']';
        } else if (c == '[') {
            result += c;
            inBrackets = true;
        } else if (std::isalpha(u) && u < 0x80) {
            result += '[';
            result += static_cast<char>(std::tolower(u));
            result += static_cast<char>(std::toupper(u));
            result += ']';
        } else {
            result += c;
        }
    }
    return result;
}

DialogAnswer QtCommonDialogs::run(const DialogRequest& request) {
    if (request.kind == DialogKind::Color)
        return runColour(request);
    return runFile(request, lastFolder_);
}

} // namespace platform
