#pragma once
// What the tests of Save, Open, New and the recent files share: a loaded main
// window with scripted dialogs, a temporary folder, and a few helpers.
#include "platform/controls/controls.h"
#include "shell/frmmain.h"
#include "support/fakes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSaveFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace docs_test {

inline QString qt(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

inline bool exists(const std::string& path) {
    return QFile::exists(qt(path));
}

// A JPEG picture of the given size, filled with one colour.
inline void writePicture(const std::string& path, int width, int height,
                         Qt::GlobalColor colour = Qt::red) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(qt(path), "JPEG")) << path;
}

// The program directory as the program sees it, with its "/".
inline std::string programDir() {
    return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString() + "/";
}

// The style images lie in the program directory; these tests run from the
// test directory, so one is put there when it is missing (atomically, with the
// same bytes by every test, so tests running side by side agree).
inline std::string styleImageInProgramDir(const std::string& name) {
    const std::string path = programDir() + name;
    if (!exists(path)) {
        QSaveFile file(qt(path));
        if (file.open(QIODevice::WriteOnly)) {
            file.write("GIF89a style image stand-in");
            file.commit();
        }
    }
    return path;
}

// The rows of a drop-down list.
inline std::vector<std::string> rows(const platform::ComboBox* list) {
    std::vector<std::string> result;
    for (int i = 0; i < list->ListCount(); ++i)
        result.push_back(list->List(i));
    return result;
}

class DocumentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        dir = QFile::encodeName(tmp.path()).toStdString() + "/";
        window.Form_Load();
    }

    // The messages shown, as "title|text|style".
    std::vector<std::string> messages() const {
        std::vector<std::string> result;
        for (const fakes::MessageCall& call : platform.messageBoxes.calls)
            result.push_back(call.title + "|" + call.text + "|" + std::to_string(call.style));
        return result;
    }

    fakes::Platform platform;
    frmMain window;
    QTemporaryDir tmp;
    std::string dir; // the temporary folder, with its "/"
};

} // namespace docs_test
