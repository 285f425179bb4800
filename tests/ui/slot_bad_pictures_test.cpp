// Pictures that cannot be shown: a slot given one keeps its path and name, and
// neither crashes, freezes nor runs out of memory, whatever the file declares.
#include "media/options.h"
#include "platform/controls/image.h"
#include "platform/imaging.h"
#include "shell/frmmain.h"
#include "support/diskfiles.h"
#include "support/fakes.h"
#include "support/picture_dialog.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <time.h>

#include <fstream>
#include <string>

namespace {

// A GIF of one pixel on a logical screen of the given size; the image
// descriptor may declare a larger frame than the data it holds.
QByteArray gif(int screenWidth, int screenHeight, int frameWidth = 1, int frameHeight = 1) {
    QByteArray bytes("GIF89a");
    const auto word = [&bytes](int v) {
        bytes.append(static_cast<char>(v & 0xFF));
        bytes.append(static_cast<char>((v >> 8) & 0xFF));
    };
    word(screenWidth);
    word(screenHeight);
    bytes.append("\x80\x00\x00", 3);             // a global colour table of two entries
    bytes.append("\xFF\xFF\xFF\x00\x00\x00", 6); // white, black
    bytes.append('\x2C');                        // image descriptor
    word(0);
    word(0);
    word(frameWidth);
    word(frameHeight);
    bytes.append('\x00');
    bytes.append("\x02\x02\x44\x01\x00", 5); // LZW data of one pixel
    bytes.append('\x3B');
    return bytes;
}

// A small real JPEG whose frame header is rewritten to declare width x height:
// a few hundred bytes on disk for a picture of any size.
QByteArray jpegDeclaring(int width, int height, bool progressive) {
    QImage small(16, 16, QImage::Format_RGB32);
    small.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(small));
    const qsizetype frame = bytes.indexOf(progressive ? "\xFF\xC2" : "\xFF\xC0");
    EXPECT_GT(frame, 0);
    bytes[frame + 5] = static_cast<char>(height >> 8);
    bytes[frame + 6] = static_cast<char>(height & 0xFF);
    bytes[frame + 7] = static_cast<char>(width >> 8);
    bytes[frame + 8] = static_cast<char>(width & 0xFF);
    return bytes;
}

QByteArray jpeg(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(picture.save(&buffer, "JPEG"));
    return bytes;
}

// Resident memory in kilobytes: now, or the peak since the last reset.
long memoryKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(std::string(field).size()));
    }
    return -1;
}

// Processor time of this process in milliseconds: the work done, however busy
// the machine is with other programs.
long long processorMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

void resetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

class BadPictures : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        window.Form_Load();
    }

    std::string write(const char* name, const QByteArray& bytes) {
        const std::string path = dir.filePath(QString::fromUtf8(name)).toStdString();
        diskfiles::writeBytes(path, bytes.toStdString());
        return path;
    }

    // Gives the Standard heading picture the file through the dialog.
    void choose(const std::string& path) {
        support::withPicturesDialog(
            window, [&] { window.UsualPic_Click(); },
            [&](Options& dialog) {
                platform.dialogs.choose(path);
                dialog.AddPictureButton_Click();
                dialog.FinishedButton_Click();
            });
    }

    QTemporaryDir dir;
    fakes::Platform platform;
    frmMain window;
};

TEST_F(BadPictures, TheSlotKeepsTheFileAndGoesOn) {
    const QByteArray classic =
        QByteArray::fromStdString(diskfiles::readBytes(KORVU_PROGRAM_DIR "/classic.gif"));
    const QByteArray photo = jpeg(200, 150);
    QImage png(20, 20, QImage::Format_RGB32);
    png.fill(Qt::yellow);
    ASSERT_TRUE(png.save(dir.filePath(QStringLiteral("png.gif")), "PNG"));
    const std::string fifo = dir.filePath(QStringLiteral("fifo.gif")).toStdString();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);

    struct Case {
        const char* name;
        std::string path;
    };
    const Case cases[] = {
        {"not a picture", write("text.gif", "GIF? no, just some text\n")},
        {"a picture of another kind", dir.filePath(QStringLiteral("png.gif")).toStdString()},
        {"zero bytes", write("empty.jpg", QByteArray())},
        {"truncated GIF", write("half.gif", classic.left(classic.size() / 2))},
        {"GIF header only", write("header.gif", classic.left(13))},
        {"truncated JPEG", write("half.jpg", photo.left(photo.size() / 2))},
        {"JPEG start only", write("start.jpg", photo.left(4))},
        {"JPEG of 30000 x 30000", write("huge.jpg", jpegDeclaring(30000, 30000, false))},
        {"JPEG of 65000 x 65000", write("huger.jpg", jpegDeclaring(65000, 65000, false))},
        {"progressive JPEG of 8000 x 8000",
         write("progressive.jpg", jpegDeclaring(8000, 8000, true))},
        {"GIF with a screen of 8000 x 8000", write("screen.gif", gif(8000, 8000))},
        {"GIF with a screen of 65535 x 65535", write("screen2.gif", gif(65535, 65535))},
        {"GIF frame of 30000 x 30000 on a small screen",
         write("frame.gif", gif(1, 1, 30000, 30000))},
        {"missing file", dir.filePath(QStringLiteral("gone.gif")).toStdString()},
        {"a folder", dir.path().toStdString()},
        {"a pipe", fifo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const long before = memoryKb("VmRSS:");
        resetPeakMemory();
        QElapsedTimer clock;
        clock.start();
        choose(c.path);
        // Loose enough for a busy machine; a decoder that freezes the window
        // takes far longer.
        EXPECT_LT(clock.elapsed(), 3000);
        EXPECT_LT(memoryKb("VmHWM:") - before, 64 * 1024) << "kB more at the peak";

        EXPECT_EQ(window.UsualPicPath, c.path);
        EXPECT_EQ(window.UsualPicName, c.path.substr(c.path.rfind('/') + 1));
        // Whatever could be decoded is kept small.
        const QPixmap shown = window.UsualPic->picture();
        EXPECT_LE(shown.width(), 2 * window.UsualPic->width());
        EXPECT_LE(shown.height(), 2 * window.UsualPic->height());
    }
}

TEST_F(BadPictures, AFailedLoadLeavesNoPictureBehind) {
    platform::ImagingControl lead;
    lead.setDisplaySize({169, 57});
    ASSERT_TRUE(lead.Load(write("good.jpg", jpeg(60, 40)), 0, 0));
    EXPECT_EQ(lead.Picture().size(), QSize(60, 40));
    EXPECT_FALSE(lead.Load(write("bad.gif", "not a picture"), 0, 0));
    EXPECT_TRUE(lead.Picture().isNull());

    // The slot shows what the control holds: no picture rather than an older one.
    choose(write("first.jpg", jpeg(60, 40)));
    EXPECT_FALSE(window.UsualPic->picture().isNull());
    choose(write("broken.jpg", "\xFF\xD8 broken"));
    EXPECT_EQ(window.UsualPicName, "broken.jpg");
    EXPECT_TRUE(window.UsualPic->picture().isNull());
}

TEST_F(BadPictures, LargePicturesAreDecodedSmallAndQuickly) {
    struct Case {
        const char* name;
        std::string path;
    };
    const Case cases[] = {
        {"photo of 4000 x 3000", write("photo.jpg", jpeg(4000, 3000))},
        {"GIF with a screen of 2000 x 2000 and a small frame", write("wide.gif", gif(2000, 2000))},
        // The largest pictures taken, declared by small files.
        {"GIF with a screen of 4096 x 2048", write("largest.gif", gif(4096, 2048))},
        {"JPEG of 8192 x 8192", write("largest.jpg", jpegDeclaring(8192, 8192, false))},
        {"progressive JPEG of 4096 x 4096",
         write("largest-progressive.jpg", jpegDeclaring(4096, 4096, true))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ImagingControl lead;
        lead.setDisplaySize({169, 57});
        const long before = memoryKb("VmRSS:");
        resetPeakMemory();
        const long long work = processorMs();
        EXPECT_TRUE(lead.Load(c.path, 0, 0));
        EXPECT_LT(processorMs() - work, 1000);
        EXPECT_LT(memoryKb("VmHWM:") - before, 128 * 1024) << "kB more at the peak";
        EXPECT_FALSE(lead.Picture().isNull());
        EXPECT_LE(lead.Picture().width(), 338);
        EXPECT_LE(lead.Picture().height(), 114);
    }
}

} // namespace
