#include "page/pagebuffer.h"
#include "support/diskfiles.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

using diskfiles::readBytes;

TEST(PageBuffer, AppendsAndSavesExactlyItsBytes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath(QStringLiteral("page.htm")).toStdString();
    diskfiles::writeBytes(path, "a much longer former page that must go entirely");

    page::PageBuffer buffer;
    buffer.Append("<HTML>\r\n");
    buffer.Append(std::string("caf\xE9\0\r", 6));
    buffer.Append("</HTML>");
    EXPECT_TRUE(buffer.SaveFile(path));
    EXPECT_EQ(readBytes(path), std::string("<HTML>\r\ncaf\xE9\0\r</HTML>", 21));

    buffer.Empty();
    EXPECT_EQ(buffer.Text(), "");
    EXPECT_TRUE(buffer.SaveFile(path));
    EXPECT_EQ(readBytes(path), "");
}

TEST(PageBuffer, SavingWhereNoFileCanBeMadeFails) {
    QTemporaryDir dir;
    page::PageBuffer buffer;
    buffer.Append("x");
    EXPECT_FALSE(buffer.SaveFile(dir.filePath(QStringLiteral("missing/page.htm")).toStdString()));
    const platform::FileResult unnamed = buffer.SaveFile("");
    EXPECT_FALSE(unnamed);
    EXPECT_EQ(unnamed.error, "No file name was given.");
    EXPECT_FALSE(buffer.SaveFile(dir.path().toStdString())); // a directory
    EXPECT_TRUE(QFileInfo(dir.path()).isDir());
}

// The buffer's room grows with the pages written into it, by half again at
// least, and is kept when the buffer is emptied, so that a page a little
// larger than the last is not moved to fresh memory at every save.
TEST(PageBuffer, RoomGrowsByHalfAgainAtLeastAndIsKept) {
    constexpr std::size_t kMegabyte = 1024 * 1024;
    page::PageBuffer buffer;
    page::PageBuffer::Reserve(buffer.Buffer(), 4 * kMegabyte);
    const std::size_t first = buffer.Text().capacity();
    EXPECT_GE(first, 4 * kMegabyte);
    buffer.Append("page");
    page::PageBuffer::Reserve(buffer.Buffer(), first + 1);
    const std::size_t second = buffer.Text().capacity();
    EXPECT_GE(second, first + first / 2);
    EXPECT_EQ(buffer.Text(), "page");
    buffer.Empty();
    page::PageBuffer::Reserve(buffer.Buffer(), second);
    EXPECT_EQ(buffer.Text().capacity(), second);
}

} // namespace
