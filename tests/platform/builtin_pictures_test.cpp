// The built-in pictures compiled into the program, and the data files of the program
// directory: the style backgrounds, the sound effects and the help file.
#include "platform/pictures.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QString>
#include <QTransform>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

namespace {

// Builds the path of a data file in the program directory by joining KORVU_PROGRAM_DIR, a slash
// and the bare file name.
QString programFile(const char* name) {
    return QString::fromUtf8(KORVU_PROGRAM_DIR) + QStringLiteral("/") + QString::fromUtf8(name);
}

// Loads a PNG from the Qt resource tree, so "Face" becomes ":/pictures/Face.png"; a missing
// resource gives a null image, not an error.
QImage picture(const char* name) {
    return QImage(QStringLiteral(":/pictures/") + QString::fromUtf8(name) + QStringLiteral(".png"));
}

struct PictureSize {
    const char* name;
    int width;
    int height;
};

// Each built-in picture with the exact size in pixels it must have; the first two tests walk this
// table, so a picture added here is checked by both.
const PictureSize kPictures[] = {
    {"AppIcon", 32, 32},
    {"PreviewButton", 32, 32},
    {"OpenButton", 32, 32},
    {"NewButton", 32, 32},
    {"SaveButton", 32, 32},
    {"BundleButton", 32, 32},
    {"OptionsButton", 32, 32},
    {"HelpButton", 32, 32},
    {"QuitButton", 32, 32},
    {"ClickUsualPic", 169, 55},
    {"ClickColumnsPic", 161, 61},
    {"ClickBulletedPic", 165, 105},
    {"ClickMultiPic", 161, 51},
    {"ClickMultiPicLink", 89, 43},
    {"HighLiteUsualPic", 169, 55},
    {"HighLiteColumnsPic", 161, 61},
    {"HighLiteBulletedPic", 165, 105},
    {"HighLiteMultiPic", 161, 51},
    {"HighLiteMultiPicLink", 89, 43},
    {"Classic", 445, 351},
    {"Modern", 445, 351},
    {"Cool", 445, 351},
    {"Splash1", 270, 355},
    {"Splash2", 165, 181},
    {"Face", 165, 181},
    {"Pupil", 32, 32},
    {"Banner", 395, 40},
    {"Photo", 160, 120},
    {"Hand", 32, 32},
};

TEST(BuiltinPictures, EveryPictureLoadsWithItsSize) {
    for (const PictureSize& p : kPictures) {
        const QImage image = picture(p.name);
        // ASSERT ends the test at the first missing picture, before any width or height is read
        // from a null image.
        ASSERT_FALSE(image.isNull()) << p.name;
        EXPECT_EQ(image.width(), p.width) << p.name;
        EXPECT_EQ(image.height(), p.height) << p.name;
    }
}

// The program reads them as PNG without letting Qt guess: the same pictures.
TEST(BuiltinPictures, ReadAsPngTheyAreTheSamePictures) {
    for (const PictureSize& p : kPictures) {
        const QString path =
            QStringLiteral(":/pictures/") + QString::fromUtf8(p.name) + QStringLiteral(".png");
        const QPixmap read = platform::readPicture(path);
        ASSERT_FALSE(read.isNull()) << p.name;
        EXPECT_EQ(read.toImage(), QPixmap(path).toImage()) << p.name;
    }
    // The program icon is only checked to load, not compared with any picture in the table.
    EXPECT_FALSE(platform::programIcon().isNull());
}

TEST(BuiltinPictures, PlaceholdersAndHighlightsAreDifferentDrawingsOnMidGrey) {
    // Each slot is joined with both prefixes, so "UsualPic" compares ClickUsualPic with
    // HighLiteUsualPic.
    for (const char* slot : {"UsualPic", "ColumnsPic", "BulletedPic", "MultiPic", "MultiPicLink"}) {
        const QImage click = picture((std::string("Click") + slot).c_str());
        const QImage high = picture((std::string("HighLite") + slot).c_str());
        EXPECT_NE(click, high) << slot;
        for (const QImage& image : {click, high}) {
            // Two sample points, the bottom-left corner and the middle of the right edge, must be
            // exactly mid grey in both drawings.
            EXPECT_EQ(image.pixel(0, image.height() - 1), qRgb(128, 128, 128)) << slot;
            EXPECT_EQ(image.pixel(image.width() - 1, image.height() / 2), qRgb(128, 128, 128))
                << slot;
        }
    }
}

TEST(BuiltinPictures, PupilAndHandAreTransparentOutsideTheirShape) {
    for (const char* name : {"Pupil", "Hand"}) {
        // Converted to ARGB32 so qAlpha reads a real alpha channel whatever format the PNG was
        // stored in.
        const QImage image = picture(name).convertToFormat(QImage::Format_ARGB32);
        // Both top corners must be fully transparent and (16, 20) fully opaque; the table fixes
        // both pictures at 32 x 32, so all three points lie inside.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << name;
        EXPECT_EQ(qAlpha(image.pixel(31, 0)), 0) << name;
        EXPECT_EQ(qAlpha(image.pixel(16, 20)), 255) << name;
    }
}

// The second pose is shown over the first at (55, 8): its edge must meet the picture around it.
TEST(BuiltinPictures, SecondSplashPoseFitsTheFirstAtTheHead) {
    const QImage whole = picture("Splash1").convertToFormat(QImage::Format_RGB32);
    const QImage head = picture("Splash2").convertToFormat(QImage::Format_RGB32);
    // The area of Splash1 that Splash2 covers, from (55, 8) with Splash2's own size.
    const QImage under = whole.copy(55, 8, head.width(), head.height());
    // The poses must differ somewhere inside, or showing the second would change nothing; only the
    // border rows and columns must match.
    EXPECT_NE(under, head);
    for (int x = 0; x < head.width(); ++x) {
        EXPECT_EQ(head.pixel(x, 0), under.pixel(x, 0)) << x;
        EXPECT_EQ(head.pixel(x, head.height() - 1), under.pixel(x, head.height() - 1)) << x;
    }
    for (int y = 0; y < head.height(); ++y) {
        EXPECT_EQ(head.pixel(0, y), under.pixel(0, y)) << y;
        EXPECT_EQ(head.pixel(head.width() - 1, y), under.pixel(head.width() - 1, y)) << y;
    }
}

// The pupils move within 95 twips (about 6.3 pixels) of the eye centres (816.5, 937.5) and
// (1209.5, 877.5) twips; the whites round those centres must be empty where a pupil can go.
TEST(BuiltinPictures, FaceHasEmptyEyeWhitesWhereThePupilsMove) {
    const QImage face = picture("Face").convertToFormat(QImage::Format_RGB32);
    // Twips are divided by 15 to give pixels, so the first centre is about (54.43, 62.5).
    for (const auto& [cx, cy] : {std::pair{816.5 / 15, 937.5 / 15}, {1209.5 / 15, 877.5 / 15}}) {
        for (int step = 0; step < 16; ++step) {
            // Sixteen directions 22.5 degrees apart, each sampled at radii 0, 5 and 10 and rounded
            // to a pixel: step 4 at r 10 gives a of pi/2, so (54, 73), since lround takes 72.5 up.
            for (const double r : {0.0, 5.0, 10.0}) {
                const double a = step * 3.14159265 / 8;
                const QRgb c = face.pixel(static_cast<int>(std::lround(cx + r * std::cos(a))),
                                          static_cast<int>(std::lround(cy + r * std::sin(a))));
                EXPECT_GT(qRed(c), 230) << cx << " " << r << " " << step;
                EXPECT_GT(qBlue(c), 230) << cx << " " << r << " " << step;
            }
        }
    }
}

// Mean over all rows of the summed red, green and blue differences between two columns, so the
// result lies between 0 and 765.
double columnStep(const QImage& image, int left, int right) {
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb a = image.pixel(left, y);
        const QRgb b = image.pixel(right, y);
        sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
               std::abs(qBlue(a) - qBlue(b));
    }
    return sum / image.height();
}

// How much a picture changes, on average, from one column to the next, and across the seam
// from its last column back to its first (where a browser puts the next copy).
void expectSeamlessAcross(const QImage& image, const char* name) {
    // Average step between neighbouring columns; a picture 10 columns wide has 9 such steps.
    double inside = 0;
    for (int x = 0; x + 1 < image.width(); ++x)
        inside += columnStep(image, x, x + 1);
    inside /= image.width() - 1;
    // The wrap-around step may be at most 1.5 times the average plus 2: with an average of 4, up
    // to 8.
    EXPECT_LE(columnStep(image, image.width() - 1, 0), 1.5 * inside + 2) << name;
}

TEST(ProgramFiles, StyleBackgroundsAreGifsThatTileAndMatchTheEditorPictures) {
    const std::pair<const char*, const char*> styles[] = {
        {"classic.gif", "Classic"}, {"modern.gif", "Modern"}, {"cool.gif", "Cool"}};
    for (const auto& [file, pictureName] : styles) {
        QImageReader reader(programFile(file));
        EXPECT_EQ(reader.format(), QByteArray("gif")) << file;
        // Read through QImageReader so the detected format can be checked as gif, not just that
        // the file decodes.
        const QImage tile = reader.read().convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(tile.isNull()) << file << ": " << reader.errorString().toStdString();
        expectSeamlessAcross(tile, file);
        // A quarter turn makes rows into columns, so the same check tests the seam from the bottom
        // row back to the top.
        QTransform turn;
        turn.rotate(90);
        expectSeamlessAcross(tile.transformed(turn), file);
        const QImage editor = picture(pictureName).convertToFormat(QImage::Format_RGB32);
        ASSERT_GE(editor.width(), tile.width()) << file;
        ASSERT_GE(editor.height(), tile.height()) << file;
        // The editor picture's top-left corner, cut to the tile's size, must equal the tile pixel
        // for pixel.
        EXPECT_EQ(editor.copy(0, 0, tile.width(), tile.height()), tile) << file;
    }
}

// Reads size bytes from offset at as an unsigned little-endian number, walking from the highest
// byte down: bytes 22 56 00 00 give 0x5622, which is 22050.
std::uint32_t little(const QByteArray& bytes, qsizetype at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

TEST(ProgramFiles, SoundEffectsAreShortMonoWaves) {
    for (const char* name : {"Burp.wav", "Babe.wav", "!suckcop.wav"}) {
        QFile file(programFile(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const QByteArray bytes = file.readAll();
        // The offsets below assume a 44-byte header, with the fmt chunk at 12 and the data chunk
        // header right after it at 36.
        ASSERT_GE(bytes.size(), 44) << name;
        EXPECT_EQ(bytes.left(4), QByteArray("RIFF")) << name;
        // The RIFF size field counts everything after its own first 8 bytes.
        EXPECT_EQ(little(bytes, 4, 4), static_cast<std::uint32_t>(bytes.size() - 8)) << name;
        EXPECT_EQ(bytes.mid(8, 4), QByteArray("WAVE")) << name;
        EXPECT_EQ(bytes.mid(12, 4), QByteArray("fmt ")) << name;
        EXPECT_EQ(little(bytes, 20, 2), 1u) << name;     // PCM
        EXPECT_EQ(little(bytes, 22, 2), 1u) << name;     // mono
        EXPECT_EQ(little(bytes, 24, 4), 22050u) << name; // samples a second
        EXPECT_EQ(little(bytes, 34, 2), 16u) << name;    // bits a sample
        EXPECT_EQ(bytes.mid(36, 4), QByteArray("data")) << name;
        const std::uint32_t data = little(bytes, 40, 4);
        EXPECT_EQ(data, static_cast<std::uint32_t>(bytes.size() - 44)) << name;
        // Each mono sample takes 2 bytes, so 22050 data bytes last 0.5 seconds.
        const double seconds = data / 2.0 / 22050;
        EXPECT_GE(seconds, 0.3) << name;
        EXPECT_LE(seconds, 1.5) << name;
    }
}

TEST(ProgramFiles, HelpFileIsAnHtmlDocument) {
    QFile file(programFile("Korvu.hlp"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // Only the opening doctype and a closing html tag are checked, whatever the file's extension
    // suggests.
    EXPECT_TRUE(text.startsWith("<!DOCTYPE html>"));
    EXPECT_TRUE(text.contains("</html>"));
}

} // namespace
