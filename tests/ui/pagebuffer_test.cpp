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
    EXPECT_FALSE(buffer.SaveFile(""));
    EXPECT_FALSE(buffer.SaveFile(dir.path().toStdString())); // a directory
    EXPECT_TRUE(QFileInfo(dir.path()).isDir());
}

} // namespace
