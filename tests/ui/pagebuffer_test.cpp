#include "page/pagebuffer.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

std::string readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll().toStdString();
}

TEST(PageBuffer, AppendsAndSavesExactlyItsBytes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("page.htm"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("a much longer former page that must go entirely");
    old.close();

    page::PageBuffer buffer;
    buffer.Append("<HTML>\r\n");
    buffer.Append(std::string("caf\xE9\0\r", 6));
    buffer.Append("</HTML>");
    EXPECT_TRUE(buffer.SaveFile(path.toStdString()));
    EXPECT_EQ(readAll(path), std::string("<HTML>\r\ncaf\xE9\0\r</HTML>", 21));

    buffer.Empty();
    EXPECT_EQ(buffer.Text(), "");
    EXPECT_TRUE(buffer.SaveFile(path.toStdString()));
    EXPECT_EQ(readAll(path), "");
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
