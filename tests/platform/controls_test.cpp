#include "platform/controls/checkbox.h"
#include "platform/controls/colour.h"
#include "platform/controls/combobox.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/optionbutton.h"
#include "platform/controls/picturebox.h"
#include "platform/useraction.h"
#include "support/fakes.h"
#include "support/leaks.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

using namespace platform;

namespace {

TEST(OptionButton, CodeRaisesClickNestedAlsoWhenAlreadySet) {
    QWidget frame;
    OptionButton a(&frame);
    OptionButton b(&frame);
    std::vector<std::string> log;
    QObject::connect(&a, &OptionButton::Click, [&] {
        log.push_back("a " + std::to_string(a.value()) + std::to_string(b.value()));
        b.setValue(true); // a handler that sets another button runs it nested
        log.push_back("a end");
    });
    QObject::connect(&b, &OptionButton::Click, [&] { log.push_back("b"); });

    a.setValue(true);
    log.push_back("after");
    b.setValue(true); // already set: raised again
    EXPECT_EQ(log, (std::vector<std::string>{"a 10", "b", "a end", "after", "b"}));
    EXPECT_FALSE(a.value());
    EXPECT_TRUE(b.value());
}

TEST(OptionButton, UserClickRaisesOnceAndGroupsAreByFrame) {
    QWidget window;
    QWidget frame1(&window);
    QWidget frame2(&window);
    OptionButton style(&frame1);
    OptionButton format(&frame2);
    OptionButton otherFormat(&frame2);
    int clicks = 0;
    QObject::connect(&otherFormat, &OptionButton::Click, [&] { ++clicks; });
    style.setValue(true);
    format.setValue(true);
    otherFormat.setText(QStringLiteral("Columns"));
    otherFormat.resize(80, 20);
    QTest::mouseClick(&otherFormat, Qt::LeftButton, {}, QPoint(6, 10));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(style.value()); // another frame's button stays set
    EXPECT_FALSE(format.value());
    otherFormat.setValue(false); // code may clear a set button; that raises nothing
    EXPECT_FALSE(otherFormat.value());
    EXPECT_EQ(clicks, 1);
}

TEST(ComboBox, SettingTheTextSelectsTheRowAndRaisesClickEachTime) {
    ComboBox list;
    int clicks = 0;
    std::string seen;
    QObject::connect(&list, &ComboBox::Click, [&] {
        ++clicks;
        seen = list.Text(); // the row is selected before the handler runs
    });
    list.AddItem("http://");
    list.AddItem("file");
    EXPECT_EQ(list.ListIndex(), -1); // adding rows selects none and raises nothing
    EXPECT_EQ(list.Text(), "");
    EXPECT_EQ(clicks, 0);

    EXPECT_TRUE(list.setText("file"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(seen, "file");
    EXPECT_TRUE(list.setText("file"));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(list.ListIndex(), 1);

    // A text that is no row is refused, with no change.
    EXPECT_FALSE(list.setText("ftp://"));
    EXPECT_FALSE(list.setText("FILE"));
    EXPECT_EQ(list.Text(), "file");
    EXPECT_EQ(clicks, 2);

    list.RemoveItem(0);
    EXPECT_EQ(list.Text(), "file");
    list.RemoveItem(0); // the selected row goes: none is selected
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(clicks, 2);
}

TEST(ComboBox, RowsKeepTheirBytesAndEmptyRowsCount) {
    ComboBox list;
    const std::string odd("/tmp/caf\xE9.htm", 13);
    list.AddItem(odd);
    list.AddItem("");
    list.AddItem("");
    EXPECT_EQ(list.ListCount(), 3);
    EXPECT_EQ(list.List(0), odd);
    EXPECT_EQ(list.List(7), "");
    EXPECT_TRUE(list.setText(odd));
    EXPECT_EQ(list.Text(), odd);
    EXPECT_TRUE(list.setText(""));
    EXPECT_EQ(list.ListIndex(), 1);
    list.Clear();
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_EQ(list.Text(), "");
}

TEST(ComboBox, UserChoosingARowRaisesClick) {
    ComboBox list;
    list.AddItem("http://");
    list.AddItem("file");
    int clicks = 0;
    QObject::connect(&list, &ComboBox::Click, [&] { ++clicks; });
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list.Text(), "http://");
}

TEST(ComboBox, EditableComboTakesAnyText) {
    ComboBox combo;
    combo.setEditable(true);
    combo.setDesignText(QStringLiteral("MultiLinkCombo2"));
    EXPECT_EQ(combo.Text(), "MultiLinkCombo2");
    int clicks = 0;
    QObject::connect(&combo, &ComboBox::Click, [&] { ++clicks; });
    combo.AddItem("http://");
    combo.AddItem("file");
    EXPECT_EQ(combo.Text(), "MultiLinkCombo2"); // adding rows leaves the text alone
    EXPECT_TRUE(combo.setText("http://"));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(combo.setText("HTTP://"));
    EXPECT_EQ(combo.Text(), "HTTP://");
    combo.setFocus();
    QTest::keyClicks(combo.lineEdit(), QStringLiteral("x"));
    EXPECT_EQ(combo.Text(), "HTTP://x");
}

// A change of the program's that fails half-way (no memory) leaves the list
// taking what the user types as before.
TEST(ComboBox, AChangeThatFailsHalfWayLeavesTypingTaken) {
    const leaks::IgnoredLeaks failing;
    ComboBox combo;
    combo.setEditable(true);
    combo.AddItem("http://");
    bool fail = true;
    QObject::connect(&combo, &QComboBox::currentIndexChanged, [&] {
        if (fail) {
            fail = false;
            throw std::bad_alloc();
        }
    });
    EXPECT_THROW(combo.setText("http://"), std::bad_alloc);
    combo.lineEdit()->clear();
    QTest::keyClicks(combo.lineEdit(), QStringLiteral("ftp://"));
    EXPECT_EQ(combo.Text(), "ftp://");
}

// A drop-down list opens only where the memory it writes is there: without it
// no list opens and the user is told "Out of memory." once; with it the list
// opens.
TEST(ComboBox, ListOpensOnlyWithTheRoomForIt) {
    fakes::Platform platform;
    QWidget window;
    ComboBox list(&window);
    list.AddItem("http://");
    list.AddItem("file");
    window.show();

    platform.memory.figures.available = std::size_t{64} << 10;
    platform::userActs();
    list.showPopup();
    EXPECT_FALSE(list.view()->isVisible());
    list.showPopup();
    EXPECT_FALSE(list.view()->isVisible());
    ASSERT_EQ(platform.messageBoxes.calls.size(), 1u);
    EXPECT_EQ(platform.messageBoxes.calls[0].text, "Out of memory.");
    EXPECT_EQ(platform.messageBoxes.calls[0].title, "Error");

    platform.memory.figures.available.reset();
    list.showPopup();
    EXPECT_TRUE(list.view()->isVisible());
    list.hidePopup();
    EXPECT_EQ(platform.messageBoxes.calls.size(), 1u);
}

TEST(CheckBox, ValuesAndUserToggle) {
    CheckBox box;
    EXPECT_TRUE(box.setValue(2));
    EXPECT_EQ(box.value(), 2);
    EXPECT_FALSE(box.setValue(3));
    EXPECT_EQ(box.value(), 2);
    int clicks = 0;
    QObject::connect(&box, &CheckBox::Click, [&] { ++clicks; });
    box.setText(QStringLiteral("Turn Sounds Off."));
    box.resize(120, 20);
    const QPoint indicator(6, 10);
    QTest::mouseClick(&box, Qt::LeftButton, {}, indicator);
    EXPECT_EQ(box.value(), 0);
    QTest::mouseClick(&box, Qt::LeftButton, {}, indicator);
    EXPECT_EQ(box.value(), 1);
    QTest::mouseClick(&box, Qt::LeftButton, {}, indicator);
    EXPECT_EQ(box.value(), 0); // never greyed by the user
    EXPECT_EQ(clicks, 3);
}

TEST(Colour, BgrValuesAndQtColours) {
    EXPECT_EQ(colorFromBgr(0x00FF0000), QColor(0, 0, 255));
    EXPECT_EQ(colorFromBgr(0x00FF8005), QColor(5, 128, 255));
    EXPECT_EQ(bgrFromColor(QColor(5, 128, 255)), 0x00FF8005);
    EXPECT_EQ(bgrFromColor(QColor(191, 191, 191)), 12566463);
}

// The bullet of an 11 x 11 bullet label in Times New Roman 8 pt bold: a round,
// filled disc 5 to 6 pixels across in the text colour, against the right edge.
TEST(BulletLabel, DrawsAFilledBulletInTheTextColour) {
    BulletLabel bullet;
    bullet.setFont(QFont(QStringLiteral("Times New Roman"), 8, QFont::Bold));
    bullet.setText(QStringLiteral("\u2022"));
    bullet.resize(11, 11);
    bullet.setBackColor(0x00FFFFFF);
    bullet.setForeColor(0x000000FF); // red

    const QImage shot = bullet.grab().toImage();
    QRect drawn;
    int solid = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.green() > 160)
                continue; // white, or nearly
            drawn |= QRect(x, y, 1, 1);
            EXPECT_GT(c.red(), 200) << x << "," << y;
            if (c.green() < 60)
                ++solid;
        }
    }
    EXPECT_GE(drawn.width(), 5);
    EXPECT_LE(drawn.width(), 6);
    EXPECT_EQ(drawn.height(), drawn.width());
    EXPECT_GE(drawn.right(), 8);
    EXPECT_GE(solid, 12); // filled, not a ring
}

// The picture box reports the pointer in its scale; an image over it takes the
// pointer's events itself.
TEST(PictureBox, MouseInTwipsAndImagesTakeTheirOwnEvents) {
    PictureBox face;
    face.resize(169, 185);
    face.setScaleMode(1);
    Image pupil(&face);
    pupil.setGeometry(50, 56, 11, 11);
    std::vector<float> moves;
    int clicks = 0;
    int pupilClicks = 0;
    QObject::connect(&face, &PictureBox::MouseMove,
                     [&](std::int16_t, std::int16_t, float x, float y) {
                         moves.push_back(x);
                         moves.push_back(y);
                     });
    QObject::connect(&face, &PictureBox::Click, [&] { ++clicks; });
    QObject::connect(&pupil, &Image::Click, [&] { ++pupilClicks; });
    face.show();
    // Through the window, so that the event goes to the control under the pointer.
    QWindow* window = face.windowHandle();
    ASSERT_NE(window, nullptr);
    QTest::mouseMove(window, QPoint(10, 20));
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(10, 20));
    ASSERT_GE(moves.size(), 2u);
    EXPECT_FLOAT_EQ(moves[0], 150.0f);
    EXPECT_FLOAT_EQ(moves[1], 300.0f);
    const std::size_t movesBefore = moves.size();
    QTest::mouseMove(window, QPoint(55, 61)); // over the pupil
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(55, 61));
    EXPECT_EQ(moves.size(), movesBefore);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(pupilClicks, 1);
}

TEST(PictureBox, MouseDownReportsButtonAndShift) {
    PictureBox banner;
    banner.resize(100, 30);
    std::int16_t button = 0;
    std::int16_t shift = 0;
    QObject::connect(&banner, &PictureBox::MouseDown,
                     [&](std::int16_t b, std::int16_t s, float, float) {
                         button = b;
                         shift = s;
                     });
    QTest::mousePress(&banner, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(button, 2);
    EXPECT_EQ(shift, 3);
}

} // namespace
