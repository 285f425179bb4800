// The face whose pupils follow the pointer, its sound, and the banner that
// opens the credits window.
#include "extras/ombrix.h"
#include "platform/controls/controls.h"
#include "shell/forms.h"
#include "shell/frmmain.h"
#include "shell/optionsb.h"
#include "support/fakes.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The eye centres of the face box (169 x 185 pixels), in its twips.
constexpr float leftX = 816.5f;
constexpr float leftY = 937.5f;
constexpr float rightX = 1209.5f;
constexpr float rightY = 877.5f;

class Face : public ::testing::Test {
protected:
    void SetUp() override { window.Form_Load(); }

    QPoint left() const { return window.LeftEye->pos(); }
    QPoint right() const { return window.RightEye->pos(); }

    fakes::Platform platform;
    frmMain window;
};

// Pupil corners are in pixels: the twips of the handler divided by 15 and rounded.
struct PupilCase {
    const char* name;
    float x;
    float y;
    QPoint left;
    QPoint right;
};

TEST_F(Face, PupilsFollowThePointer) {
    const PupilCase cases[] = {
        // On the left eye's centre: that pupil's corner is 82.5 twips up and left
        // of it, (734, 855); the right pupil sits on its circle, towards the pointer.
        {"on the left centre", leftX, leftY, {49, 57}, {69, 54}},
        // 100 twips right of the left centre: the pupil's centre 95 right of it,
        // (911.5, 937.5), so its corner is (829, 855).
        {"100 right of the left centre", leftX + 100, leftY, {55, 57}, {69, 54}},
        // (849.5, 982.5): 33 right and 45 down of the left centre, so that pupil
        // is centred on the pointer, corner (767, 900); 360 left and 105 down of
        // the right centre, 375 away, so that pupil's centre is 91.2 left and
        // 26.6 down of it, corner (1035.8, 821.6).
        {"near the left eye, far from the right", 849.5f, 982.5f, {51, 60}, {69, 55}},
    };
    for (const PupilCase& c : cases) {
        window.Picture3_MouseMove(0, 0, c.x, c.y);
        EXPECT_EQ(left(), c.left) << c.name;
        EXPECT_EQ(right(), c.right) << c.name;
    }
}

TEST_F(Face, PointerExactlyOnTheCircleLeavesThePupil) {
    window.Picture3_MouseMove(0, 0, leftX, leftY);
    ASSERT_EQ(left(), QPoint(49, 57));
    // 57 right and 76 down is 95 away: the left pupil stays, the right one moves.
    const QPoint rightBefore = right();
    window.Picture3_MouseMove(0, 0, leftX + 57, leftY + 76);
    EXPECT_EQ(left(), QPoint(49, 57));
    EXPECT_NE(right(), rightBefore);
    // The same for the right eye: 76 left and 57 up.
    window.Picture3_MouseMove(0, 0, rightX, rightY);
    ASSERT_EQ(right(), QPoint(75, 53)); // corner (1127, 795)
    window.Picture3_MouseMove(0, 0, rightX - 76, rightY - 57);
    EXPECT_EQ(right(), QPoint(75, 53));
}

TEST_F(Face, EveryMovementPlaysBabeAndAClickClosesIt) {
    const std::string babe = QCoreApplication::applicationDirPath().toStdString() + "/Babe.wav";
    window.Picture3_MouseMove(0, 0, 10, 10);
    window.Picture3_MouseMove(1, 3, 2000, 2000);
    window.Picture3_Click();
    EXPECT_EQ(platform.sounds.log,
              (std::vector<std::string>{"open " + babe + " WaveAudio", "play",
                                        "open " + babe + " WaveAudio", "play", "close"}));
    EXPECT_EQ(window.MMControl1.FileName, babe);
    EXPECT_EQ(window.MMControl1.DeviceType, "WaveAudio");
    // The pupils move although the sound fails.
    platform.sounds.failOpen = true;
    window.Picture3_MouseMove(0, 0, leftX, leftY);
    EXPECT_EQ(left(), QPoint(49, 57));
}

// With real pointer events: over a pupil, the face hears nothing.
TEST_F(Face, APupilTakesThePointerOverItself) {
    window.show();
    QWindow* handle = window.windowHandle();
    ASSERT_NE(handle, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(handle));
    const auto at = [&](QPoint inFace) { return window.Picture3->mapTo(&window, inFace); };

    // (45, 50) pixels is (675, 750) twips, far from both centres.
    QTest::mouseMove(handle, at({45, 50}));
    const QPoint leftPupil = left();
    const QPoint rightPupil = right();
    const std::size_t commands = platform.sounds.log.size();
    ASSERT_GE(commands, 2u);

    // Over the left pupil: no movement reaches the face, and no click.
    QTest::mouseMove(handle, at(leftPupil + QPoint(5, 5)));
    QTest::mouseClick(handle, Qt::LeftButton, {}, at(leftPupil + QPoint(5, 5)));
    EXPECT_EQ(platform.sounds.log.size(), commands);
    EXPECT_EQ(left(), leftPupil);
    EXPECT_EQ(right(), rightPupil);

    // Back on the face outside the images, the pupils follow again.
    QTest::mouseMove(handle, at({140, 150}));
    EXPECT_GT(platform.sounds.log.size(), commands);
    EXPECT_NE(left(), leftPupil);
    EXPECT_NE(right(), rightPupil);
}

// The credits window as the banner opens it: records each showing, hiding the
// window at its first step so that the rest of the animation runs unseen.
class Banner : public Face {
protected:
    void SetUp() override {
        Face::SetUp();
        credits = new Ombrix(&window);
        window.OmbrixWindow = credits;
        credits->setYield([this](int pass, int x) {
            ++steps;
            if (pass == 1 && x == 0) {
                shownModally.push_back(credits->isVisible() &&
                                       QApplication::activeModalWidget() == credits);
                credits->Image1_Click();
            }
        });
    }

    Ombrix* credits = nullptr;
    int steps = 0;
    std::vector<bool> shownModally;
};

TEST_F(Banner, OnlyShiftAloneWithTheRightButtonOpensTheCredits) {
    struct Press {
        std::int16_t button;
        std::int16_t shift;
    };
    // Left, right and middle buttons; Shift 1, Ctrl 2, Alt 4.
    const Press nothing[] = {{2, 0}, {2, 3}, {2, 5}, {2, 7}, {1, 1}, {4, 1}, {3, 1}, {2, 2}};
    for (const Press& press : nothing) {
        window.Picture1_MouseDown(press.button, press.shift, 100, 100);
        EXPECT_EQ(steps, 0) << press.button << " " << press.shift;
    }
    EXPECT_FALSE(credits->isVisible());

    window.Picture1_MouseDown(2, 1, 100, 100);
    EXPECT_EQ(shownModally, std::vector<bool>{true});
    EXPECT_EQ(steps, 20 * 2001); // returns when the whole animation has ended
    EXPECT_FALSE(credits->isVisible());
    EXPECT_EQ(window.OmbrixWindow, credits); // the same window each time
}

TEST_F(Banner, ShiftRightClickOnTheBannerInTheWindow) {
    window.show();
    QWindow* handle = window.windowHandle();
    ASSERT_NE(handle, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(handle));
    const QPoint banner = window.Picture1->mapTo(&window, QPoint(100, 20));

    QTest::mouseClick(handle, Qt::RightButton, Qt::ControlModifier | Qt::ShiftModifier, banner);
    QTest::mouseClick(handle, Qt::LeftButton, Qt::ShiftModifier, banner);
    EXPECT_EQ(steps, 0);
    QTest::mouseClick(handle, Qt::RightButton, Qt::ShiftModifier, banner);
    EXPECT_EQ(shownModally, std::vector<bool>{true});
    EXPECT_EQ(steps, 20 * 2001);
}

TEST(BannerFirstUse, CreatesTheCreditsWindowOnItsFirstShowing) {
    fakes::Platform platform;
    frmMain window;
    window.Form_Load();
    window.Picture1_MouseDown(1, 1, 0, 0);
    EXPECT_EQ(window.OmbrixWindow, nullptr);
}

TEST_F(Face, SoundsOffMovesThePupilsSilently) {
    window.OptionsWindow = &shell::OptionsForm();
    window.OptionsWindow->SoundsCheck->setValue(1);
    window.Picture3_MouseMove(0, 0, leftX, leftY);
    window.Picture3_Click();
    EXPECT_TRUE(platform.sounds.log.empty());
    EXPECT_EQ(left(), QPoint(49, 57));
    window.OptionsWindow->SoundsCheck->setValue(0);
}

} // namespace
