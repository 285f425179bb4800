// The pictures-and-sounds dialog: its window, the result strings after each
// press, its file dialogs, and how it is shown and ended.
#include "media/options.h"
#include "media/results.h"
#include "platform/controls/commandbutton.h"
#include "platform/controls/frame.h"
#include "platform/controls/label.h"
#include "shell/frmmain.h"
#include "support/fakes.h"
#include "support/picture_dialog.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Results are cleared in both SetUp and TearDown, so the shared result strings carry nothing
// between tests. The dialog reference is bound after the window is built, because it is declared
// after it.
class PicturesDialog : public ::testing::Test {
protected:
    void SetUp() override {
        window.ClearReturns();
        // Form_Load runs after the results are cleared, so the window starts from an empty state.
        window.Form_Load();
    }
    void TearDown() override { window.ClearReturns(); }

    fakes::Platform platform;
    frmMain window;
    // This initialiser depends on the member order: it must stay declared after window, or it
    // would reach into an unconstructed window.
    Options& dialog = window.PicturesDialog();
};

TEST_F(PicturesDialog, WindowDefinition) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Options For Your Web Page Pictures:"));
    // A minimum size equal to the maximum size keeps the dialog from being resized.
    EXPECT_EQ(dialog.size(), QSize(392, 228));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    // The window's background is light grey.
    EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(192, 192, 192));
    EXPECT_FALSE(dialog.windowIcon().isNull());

    struct Control {
        QWidget* widget;
        const char* caption;
        QRect geometry; // twips / 15
    };
    // Every widget in this table must be a button or a QLabel, because the caption check below
    // reads the text through one of those two casts.
    const Control controls[] = {
        {dialog.Label7,
         "This screen allows you to select pictures and sounds for you web page.",
         {18, 22, 357, 15}},
        {dialog.AddPictureButton, "Add a &Picture:", {64, 62, 89, 25}},
        {dialog.Label2, "Adds a .gif or .jpg to your web page.", {158, 64, 189, 19}},
        {dialog.AddSoundButton, "Add a &Sound", {64, 90, 89, 25}},
        {dialog.Label3,
         "Associates a .wav or .au to the picture when it is clicked.",
         {158, 90, 225, 25}},
        {dialog.DisplayInfoButton, "Display &Info", {64, 118, 89, 25}},
        {dialog.Label4, "Displays file names of files added.", {158, 120, 189, 19}},
        {dialog.ClearAllButton, "Clear &All", {64, 146, 89, 25}},
        {dialog.Label5, "Clears both picture and sound files.", {158, 148, 189, 19}},
        {dialog.ClearSoundButton, "C&lear Sound", {64, 174, 89, 25}},
        {dialog.Label6, "Clears only the sound file.", {158, 176, 189, 19}},
        {dialog.CancelButton, "&Cancel", {196, 200, 89, 25}},
        {dialog.FinishedButton, "&Finished", {296, 200, 89, 25}},
        {dialog.Label1, "Picture File Being Acted On:", {40, 0, 147, 17}},
        {dialog.PictureSourceLabel, "", {196, 0, 159, 27}},
    };
    for (const Control& c : controls) {
        SCOPED_TRACE(c.widget->objectName().toStdString());
        EXPECT_EQ(c.widget->geometry(), c.geometry);
        // Exactly one of the two casts is expected to succeed, for each entry.
        const auto* button = qobject_cast<QAbstractButton*>(c.widget);
        const auto* label = qobject_cast<QLabel*>(c.widget);
        EXPECT_EQ((button ? button->text() : label->text()).toStdString(), c.caption);
    }
    EXPECT_EQ(dialog.Frame1->title(), QStringLiteral("Options"));
    EXPECT_EQ(dialog.Frame1->geometry(), QRect(2, 4, 387, 51));
    EXPECT_TRUE(dialog.Frame1->font().bold());
    EXPECT_FALSE(dialog.Label7->font().bold());
    // Label7 sits inside Frame1, so its geometry in the table is measured from the frame, not from
    // the dialog.
    EXPECT_EQ(dialog.Label7->parentWidget(), static_cast<QWidget*>(dialog.Frame1));
    EXPECT_TRUE(dialog.Label7->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(dialog.Label3->wordWrap());
    // In the definition, both the caption and the slot-name label start hidden.
    EXPECT_TRUE(dialog.Label1->isHidden());
    EXPECT_TRUE(dialog.Label1->alignment() & Qt::AlignRight);
    EXPECT_TRUE(dialog.PictureSourceLabel->isHidden());
    // The colour is given as a 0xRRGGBB value, here white.
    EXPECT_EQ(dialog.PictureSourceLabel->backColor(), 0xFFFFFF);
    EXPECT_TRUE(dialog.PictureSourceLabel->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(dialog.CD.CancelError);
    // The "&" of each caption gives the button its access key.
    EXPECT_EQ(dialog.AddPictureButton->shortcut(), QKeySequence(QStringLiteral("Alt+P")));
    EXPECT_EQ(dialog.ClearSoundButton->shortcut(), QKeySequence(QStringLiteral("Alt+L")));
    EXPECT_EQ(dialog.FinishedButton->shortcut(), QKeySequence(QStringLiteral("Alt+F")));
    // No button is marked as default, so Enter presses the focused button rather than a default
    // one, as the keyboard test relies on.
    for (const QPushButton* button : dialog.findChildren<QPushButton*>())
        EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();
}

// Each row is the state of the six result strings right after one press. Cancel then ends the
// sequence.
TEST_F(PicturesDialog, ResultStringsAfterEachPress) {
    enum Press { Picture, PictureCancelled, Sound, SoundCancelled, ClearSound, ClearAll, Info };
    struct After {
        Press press;
        std::string file; // chosen in the file dialog
        // ReturnPicPath, ReturnPicName, ReturnSoundPath, ReturnSoundName, ReturnClearAll,
        // ReturnClearSound ("C" for ClearMarker)
        std::vector<std::string> result;
    };
    // These paths only have to be strings the fake dialog hands back; no file exists at them.
    const std::string p1 = "/pics/one.gif";
    const std::string p2 = "/pics/two.jpg";
    const std::string s1 = "/snd/one.wav";
    // A result name is the last part of the chosen path, for example "/pics/one.gif" gives
    // "one.gif". Adding a picture empties the Clear All flag but keeps a Clear Sound flag until a
    // sound is added. Clear All empties the picture and sound strings. Info and cancelled adds
    // change nothing.
    const std::vector<std::vector<After>> sequences = {
        {{Picture, p1, {p1, "one.gif", "", "", "", ""}},
         {Picture, p2, {p2, "two.jpg", "", "", "", ""}},
         {PictureCancelled, "", {p2, "two.jpg", "", "", "", ""}}},
        {{Sound, s1, {"", "", s1, "one.wav", "", ""}},
         {ClearSound, "", {"", "", "", "", "", "C"}},
         {SoundCancelled, "", {"", "", "", "", "", "C"}},
         {Sound, s1, {"", "", s1, "one.wav", "", ""}}},
        {{Picture, p1, {p1, "one.gif", "", "", "", ""}},
         {Sound, s1, {p1, "one.gif", s1, "one.wav", "", ""}},
         {ClearAll, "", {"", "", "", "", "C", ""}},
         {Info, "", {"", "", "", "", "C", ""}},
         {PictureCancelled, "", {"", "", "", "", "C", ""}},
         {Picture, p2, {p2, "two.jpg", "", "", "", ""}}},
        {{ClearSound, "", {"", "", "", "", "", "C"}},
         {ClearAll, "", {"", "", "", "", "C", "C"}},
         {Picture, p1, {p1, "one.gif", "", "", "", "C"}},
         {Sound, s1, {p1, "one.gif", s1, "one.wav", "", ""}}},
        {{ClearAll, "", {"", "", "", "", "C", ""}}, {Sound, s1, {"", "", s1, "one.wav", "", ""}}},
    };
    for (std::size_t i = 0; i < sequences.size(); ++i) {
        // Each sequence starts from empty results, with PictureSource set as an opened slot would
        // set it.
        window.ClearReturns();
        PictureSource = "Usual Format";
        for (std::size_t step = 0; step < sequences[i].size(); ++step) {
            SCOPED_TRACE("sequence " + std::to_string(i) + ", press " + std::to_string(step));
            const After& a = sequences[i][step];
            switch (a.press) {
            case Picture:
                platform.dialogs.choose(a.file);
                dialog.AddPictureButton_Click();
                break;
            case PictureCancelled:
                platform.dialogs.cancel();
                dialog.AddPictureButton_Click();
                break;
            case Sound:
                platform.dialogs.choose(a.file);
                dialog.AddSoundButton_Click();
                break;
            case SoundCancelled:
                platform.dialogs.cancel();
                dialog.AddSoundButton_Click();
                break;
            case ClearSound:
                dialog.ClearSoundButton_Click();
                break;
            case ClearAll:
                dialog.ClearAllButton_Click();
                break;
            case Info:
                dialog.DisplayInfoButton_Click();
                break;
            }
            // "C" in the table stands for ClearMarker, so the test assumes nothing about the
            // marker's actual value.
            const auto flag = [](const std::string& f) { return f == "C" ? ClearMarker : f; };
            EXPECT_EQ(ReturnPicPath, a.result[0]);
            EXPECT_EQ(ReturnPicName, a.result[1]);
            EXPECT_EQ(ReturnSoundPath, a.result[2]);
            EXPECT_EQ(ReturnSoundName, a.result[3]);
            EXPECT_EQ(ReturnClearAll, flag(a.result[4]));
            EXPECT_EQ(ReturnClearSound, flag(a.result[5]));
            // No press changes PictureSource; only ending the dialog empties it.
            EXPECT_EQ(PictureSource, "Usual Format");
        }
        // Cancel after anything empties all seven.
        dialog.CancelButton_Click();
        for (const std::string* s :
             {&PictureSource, &ReturnPicPath, &ReturnPicName, &ReturnSoundPath, &ReturnSoundName,
              &ReturnClearAll, &ReturnClearSound})
            EXPECT_EQ(*s, "") << "sequence " << i;
    }
    // A set flag must be told apart from an empty one; otherwise the "C" rows would prove nothing.
    EXPECT_FALSE(ClearMarker.empty());
}

TEST_F(PicturesDialog, FileDialogsAskForPicturesAndSounds) {
    // Leftover names are placed in the file control. Both requests still carry an empty fileName,
    // so each Add empties the name before asking.
    dialog.CD.FileName = "/left/over.gif";
    dialog.CD.FileTitle = "over.gif";
    platform.dialogs.choose("/pics/a.gif");
    dialog.AddPictureButton_Click();
    dialog.CD.FileName = "/left/over.wav";
    platform.dialogs.cancel();
    dialog.AddSoundButton_Click();

    // The fake records every request, the cancelled sound request included.
    ASSERT_EQ(platform.dialogs.requests.size(), 2u);
    const platform::DialogRequest& picture = platform.dialogs.requests[0];
    EXPECT_EQ(picture.kind, platform::DialogKind::Open);
    // Both requests must carry the same flag value.
    EXPECT_EQ(picture.flags, 0x1404);
    EXPECT_EQ(picture.title, "Select the location of your picture file.");
    // The filter alternates a description and a pattern, separated by "|".
    EXPECT_EQ(picture.filter, "(GIF) *.gif| *.gif|(JPG) *.jpg| *.jpg");
    EXPECT_EQ(picture.fileName, "");
    const platform::DialogRequest& sound = platform.dialogs.requests[1];
    EXPECT_EQ(sound.kind, platform::DialogKind::Open);
    EXPECT_EQ(sound.flags, 0x1404);
    EXPECT_EQ(sound.title, "Select the location of your sound file.");
    EXPECT_EQ(sound.filter, "(AU) *.au| *.au|(WAV) *.wav| *.wav");
    EXPECT_EQ(sound.fileName, "");
}

TEST_F(PicturesDialog, ShownModallyCentredWithTheSlotsText) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    support::withPicturesDialog(
        window, [&] { window.MultiPicLink3_Click(); },
        [&](Options& shown) {
            EXPECT_TRUE(shown.isModal());
            EXPECT_EQ(QApplication::activeModalWidget(), &shown);
            EXPECT_EQ(shown.PictureSourceLabel->text(), QStringLiteral("Multi Link3 Format"));
            const QRect outer = shown.frameGeometry();
            // The tolerance of one pixel allows for rounding when the free space is split between
            // the two sides.
            EXPECT_LE(std::abs(outer.left() - (screen.width() - outer.width()) / 2), 1);
            EXPECT_LE(std::abs(outer.top() - (screen.height() - outer.height()) / 2), 1);
            // Keyboard focus starts on Add a Picture when the dialog opens.
            EXPECT_EQ(shown.focusWidget(), static_cast<QWidget*>(shown.AddPictureButton));
            shown.FinishedButton_Click();
        });
    // Hidden, not destroyed: the next opening uses the same window.
    EXPECT_EQ(&window.PicturesDialog(), &dialog);
}

TEST_F(PicturesDialog, KeysTabOrderAndTitleBar) {
    support::withPicturesDialog(
        window, [&] { window.BulletedPic_Click(); },
        [&](Options& shown) {
            // Keyboard focus moves through the buttons in this order.
            std::vector<QWidget*> order;
            QWidget* w = shown.AddPictureButton;
            // Walks the focus chain from Add a Picture, skipping widgets that take no focus or are
            // not visible, such as labels and the frame, and collects the first seven it finds.
            for (int i = 0; i < 7; ++i, w = w->nextInFocusChain()) {
                while (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(&shown))
                    w = w->nextInFocusChain();
                order.push_back(w);
            }
            const std::vector<QWidget*> expected = {shown.AddPictureButton,  shown.AddSoundButton,
                                                    shown.DisplayInfoButton, shown.ClearAllButton,
                                                    shown.ClearSoundButton,  shown.CancelButton,
                                                    shown.FinishedButton};
            EXPECT_EQ(order, expected);

            // Escape does nothing; Enter presses the focused button.
            QTest::keyClick(&shown, Qt::Key_Escape);
            EXPECT_TRUE(shown.isVisible());
            shown.ClearSoundButton->setFocus();
            // Enter runs the focused button's handler, which sets the Clear Sound flag, and the
            // dialog stays open.
            QTest::keyClick(shown.ClearSoundButton, Qt::Key_Return);
            EXPECT_EQ(ReturnClearSound, ClearMarker);
            EXPECT_TRUE(shown.isVisible());
            // The close box ends the dialog as Finished does.
            shown.close();
        });
    // The Bulleted slot started empty and had only a Clear Sound applied, so its paths stay empty.
    // Closing the dialog empties the shared flag.
    EXPECT_EQ(window.BulletedPicPath, "");
    EXPECT_EQ(window.BulletedSoundPath, "");
    EXPECT_EQ(ReturnClearSound, "");
}

} // namespace
