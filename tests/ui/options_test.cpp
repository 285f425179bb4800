// The settings dialog: its definition, Finished, Cancel, the browser choice and
// the help key.
#include "platform/controls/controls.h"
#include "ui/shell_fixture.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using shelltest::ProgramDirectory;

// Each test starts the program on a fresh program directory with no settings file, then drives the
// Options dialog through the main form.
class Options : public ProgramDirectory {
protected:
    void SetUp() override {
        // The base SetUp runs first so dir is ready before Main starts the program on it.
        ProgramDirectory::SetUp();
        Main(dir); // no settings file: Delete Temp Files selected, the rest as laid out
    }
    // Both accessors return the shell's forms, so the dialog keeps its state from one showing to
    // the next within a test.
    OptionsB& options() { return shell::OptionsForm(); }
    frmMain& main() { return shell::MainForm(); }

    // Shows the dialog through the Options button and runs `act` while it is up;
    // returns once the dialog has hidden itself.
    void whileShown(const std::function<void(OptionsB&)>& act) {
        // OptionsButton_Click does not return while the modal dialog is up, so act is queued on a
        // zero timer that fires inside the dialog's own event loop.
        bool ran = false;
        QTimer::singleShot(0, [&] {
            ran = true;
            EXPECT_TRUE(options().isVisible());
            EXPECT_TRUE(options().isModal());
            act(options());
        });
        main().OptionsButton_Click();
        // ran proves the timer fired; act must hide the dialog or this call would not return.
        EXPECT_TRUE(ran);
        EXPECT_FALSE(options().isVisible());
    }
};

TEST_F(Options, WindowDefinition) {
    OptionsB& o = options();
    EXPECT_EQ(o.windowTitle(), QStringLiteral("Options"));
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    EXPECT_EQ(o.size(), QSize(446, 276));
    EXPECT_EQ(o.minimumSize(), o.maximumSize());
    // Each entry names a control, the widget it must sit in, and its geometry relative to that
    // widget.
    struct Control {
        QWidget* widget;
        QWidget* container;
        QRect geometry;
    };
    for (const Control& c : {
             Control{o.SSPanel1, &o, {16, 8, 419, 73}},
             Control{o.Label2, o.SSPanel1, {8, 20, 399, 37}},
             Control{o.Picture1, &o, {36, 4, 89, 21}},
             Control{o.Label3, o.Picture1, {2, 0, 85, 15}},
             Control{o.Frame3, &o, {30, 88, 389, 73}},
             Control{o.Label1, o.Frame3, {22, 16, 73, 21}},
             Control{o.BrowserPathText, o.Frame3, {96, 12, 277, 25}},
             Control{o.SelectBrowserButton, o.Frame3, {164, 42, 81, 25}},
             Control{o.Frame2, &o, {16, 168, 121, 101}},
             Control{o.DeleteTempOption, o.Frame2, {8, 18, 109, 29}},
             Control{o.SaveTempOption, o.Frame2, {6, 56, 111, 31}},
             Control{o.ShowSplash, &o, {172, 174, 185, 21}},
             Control{o.SoundsCheck, &o, {172, 206, 185, 21}},
             Control{o.CancelButton, &o, {244, 246, 81, 25}},
             Control{o.FinishedButton, &o, {340, 246, 79, 25}},
         }) {
        // The object name is streamed into the failure message so a wrong entry can be identified.
        EXPECT_EQ(c.widget->parentWidget(), c.container) << c.widget->objectName().toStdString();
        EXPECT_EQ(c.widget->geometry(), c.geometry) << c.widget->objectName().toStdString();
    }
    EXPECT_EQ(o.Label2->text(),
              QStringLiteral("This Dialog Box allows you to always save temp files when you quit "
                             "as a safe guard, or delete the temp files when you quit to conserve "
                             "disk space. It also allows you to select a different browser."));
    EXPECT_EQ(o.Label3->text(), QStringLiteral("Select Options"));
    EXPECT_EQ(o.Frame3->title(), QStringLiteral("Select Browser"));
    EXPECT_EQ(o.Label1->text(), QStringLiteral("Browser Path"));
    EXPECT_EQ(o.SelectBrowserButton->text(), QStringLiteral("&Select Browser"));
    EXPECT_EQ(o.Frame2->title(), QStringLiteral("Temp Files"));
    EXPECT_EQ(o.DeleteTempOption->text(), QStringLiteral("Delete Temp Files when quitting."));
    EXPECT_EQ(o.SaveTempOption->text(), QStringLiteral("Save Temp Files when quitting."));
    EXPECT_EQ(o.ShowSplash->text(), QStringLiteral("Do Not Show Splash Screen."));
    EXPECT_EQ(o.SoundsCheck->text(), QStringLiteral("Turn Sounds Off."));
    EXPECT_EQ(o.CancelButton->text(), QStringLiteral("&Cancel"));
    EXPECT_EQ(o.FinishedButton->text(), QStringLiteral("&Finished"));
    // A locked box shows the browser path but only the Select Browser button changes it.
    EXPECT_TRUE(o.BrowserPathText->locked());
    EXPECT_FALSE(o.BrowserPathText->multiLine());
    EXPECT_TRUE(o.Label3->font().bold());
    EXPECT_TRUE(o.Frame2->font().bold());
    EXPECT_FALSE(o.DeleteTempOption->font().bold());

    // Tab order, from the Cancel button that has the focus when the dialog opens.
    // The Temp Files group is one stop, at its selected button.
    whileShown([](OptionsB& shown) {
        EXPECT_EQ(shown.focusWidget(), shown.CancelButton);
        std::vector<QString> order;
        // Eight Tab presses from Cancel come back to Cancel, so the order has seven stops, with
        // the two temp-file buttons counted as one.
        for (int i = 0; i < 8; ++i) {
            order.push_back(shown.focusWidget()->objectName());
            QTest::keyClick(shown.focusWidget(), Qt::Key_Tab);
        }
        EXPECT_EQ(order,
                  (std::vector<QString>{
                      QStringLiteral("CancelButton"), QStringLiteral("FinishedButton"),
                      QStringLiteral("DeleteTempOption"), QStringLiteral("SelectBrowserButton"),
                      QStringLiteral("BrowserPathText"), QStringLiteral("ShowSplash"),
                      QStringLiteral("SoundsCheck"), QStringLiteral("CancelButton")}));
        // Finished hides the dialog so whileShown can return.
        shown.FinishedButton->click();
    });
}

TEST_F(Options, TabEntersTheTempFilesGroupAtItsSelectedButtonAndArrowsMoveIt) {
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "Save Temp Files selected" : "Delete Temp Files selected");
        // Both buttons are set so that exactly one is selected in each round.
        options().SaveTempOption->setValue(keep);
        options().DeleteTempOption->setValue(!keep);
        whileShown([keep](OptionsB& shown) {
            // The arrow keys act in the active window.
            QApplication::setActiveWindow(&shown);
            // Key events are only acted on once the window system reports the dialog active.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
            platform::OptionButton* selected = keep ? shown.SaveTempOption : shown.DeleteTempOption;
            shown.FinishedButton->setFocus();
            // Tab from Finished lands on whichever temp-file button is selected, not always the
            // first.
            QTest::keyClick(shown.FinishedButton, Qt::Key_Tab);
            EXPECT_EQ(shown.focusWidget(), selected);
            QTest::keyClick(selected, Qt::Key_Tab);
            EXPECT_EQ(shown.focusWidget(), shown.SelectBrowserButton);
            QTest::keyClick(shown.SelectBrowserButton, Qt::Key_Tab, Qt::ShiftModifier);
            EXPECT_EQ(shown.focusWidget(), selected);

            // An arrow key moves the focus and the selection to the other button.
            platform::OptionButton* other = keep ? shown.DeleteTempOption : shown.SaveTempOption;
            // Save sits below Delete, so Up moves from Save to Delete and Down from Delete to
            // Save.
            QTest::keyClick(selected, keep ? Qt::Key_Up : Qt::Key_Down);
            EXPECT_EQ(shown.focusWidget(), other);
            EXPECT_TRUE(other->value());
            EXPECT_FALSE(selected->value());
            QTest::keyClick(other, Qt::Key_Tab, Qt::ShiftModifier);
            EXPECT_EQ(shown.focusWidget(), shown.FinishedButton);
            // The group's tab stop follows the new selection.
            QTest::keyClick(shown.FinishedButton, Qt::Key_Tab);
            EXPECT_EQ(shown.focusWidget(), other);
            shown.CancelButton->click();
        });
    }
}

TEST_F(Options, ShowingRemembersWhatCancelRestores) {
    shell::BrowserPath = "/usr/bin/first";
    // SaveTempOption is set before showing, so the dialog records it as selected.
    options().SaveTempOption->setValue(true);
    options().ShowSplash->setValue(1);
    whileShown([](OptionsB& shown) {
        EXPECT_EQ(shown.BrowserPathText->Text(), "/usr/bin/first");
        EXPECT_EQ(shown.SavedBrowserPath, "/usr/bin/first");
        // A selected button is remembered as -1.
        EXPECT_EQ(shown.SavedSaveTemp, -1);
        EXPECT_EQ(shown.SavedShowSplash, 1);
        shown.FinishedButton->click();
    });
}

// Cancel restores what the showing recorded; the sounds box is not among those values.
TEST_F(Options, CancelRestoresSplashAndTempChoiceButKeepsTheSoundsBox) {
    whileShown([](OptionsB& shown) {
        shown.SoundsCheck->click();
        shown.ShowSplash->click();
        shown.SaveTempOption->click();
        EXPECT_FALSE(shown.DeleteTempOption->value());
        shown.CancelButton->click();
    });
    EXPECT_EQ(options().SoundsCheck->value(), 1);
    // The sounds box took effect at once and Cancel did not undo it.
    EXPECT_FALSE(main().soundsOn());
    EXPECT_EQ(options().ShowSplash->value(), 0);
    EXPECT_TRUE(options().DeleteTempOption->value());
    EXPECT_FALSE(options().SaveTempOption->value());
}

TEST_F(Options, FinishedKeepsEveryChangeAndWritesNothing) {
    whileShown([](OptionsB& shown) {
        shown.ShowSplash->click();
        shown.SaveTempOption->click();
        shown.FinishedButton->click();
    });
    EXPECT_EQ(options().ShowSplash->value(), 1);
    EXPECT_TRUE(options().SaveTempOption->value());
    // No settings file exists afterwards: Finished keeps the choices in memory only.
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(ini)));
}

TEST_F(Options, TheCloseBoxActsAsFinished) {
    whileShown([](OptionsB& shown) {
        shown.ShowSplash->click();
        shown.close();
    });
    // Closing the window keeps the change, as Finished would.
    EXPECT_EQ(options().ShowSplash->value(), 1);
}

TEST_F(Options, EscapeDoesNothingAndEnterActsOnlyOnTheFocusedButton) {
    whileShown([](OptionsB& shown) {
        shown.ShowSplash->click();
        shown.ShowSplash->setFocus();
        // Escape neither hides the dialog nor undoes the click.
        QTest::keyClick(&shown, Qt::Key_Escape);
        // Return on a check box does not close the dialog.
        QTest::keyClick(shown.ShowSplash, Qt::Key_Return);
        EXPECT_TRUE(shown.isVisible());
        shown.CancelButton->setFocus();
        QTest::keyClick(shown.CancelButton, Qt::Key_Return);
        EXPECT_FALSE(shown.isVisible());
    });
    // Return on the focused Cancel closed it and restored the splash value recorded at showing.
    EXPECT_EQ(options().ShowSplash->value(), 0); // Cancel put it back
}

TEST_F(Options, SecondShowingRemembersTheValuesOfThatMoment) {
    whileShown([](OptionsB& shown) {
        shown.SaveTempOption->click();
        shown.FinishedButton->click();
    });
    // The second showing records Save as selected, so its Cancel restores Save and not the
    // start-up Delete.
    whileShown([](OptionsB& shown) {
        shown.DeleteTempOption->click();
        shown.CancelButton->click();
    });
    EXPECT_TRUE(options().SaveTempOption->value());
    EXPECT_FALSE(options().DeleteTempOption->value());
}

TEST_F(Options, ChoosingABrowserWritesItAtOnce) {
    platform.dialogs.choose("/opt/browsers/surf");
    whileShown([](OptionsB& shown) {
        shown.SelectBrowserButton->click();
        EXPECT_EQ(shown.BrowserPathText->Text(), "/opt/browsers/surf");
        shown.FinishedButton->click();
    });
    ASSERT_EQ(platform.dialogs.requests.size(), 1u);
    const platform::DialogRequest& request = platform.dialogs.requests[0];
    EXPECT_EQ(request.kind, platform::DialogKind::Open);
    EXPECT_EQ(request.flags, 0x1406);
    EXPECT_EQ(request.title, "Select Browser Path.");
    EXPECT_EQ(request.filter, "(EXE) *.exe| *.exe");
    EXPECT_EQ(request.fileName, "");
    // The chosen path takes effect at once, before Finished.
    EXPECT_EQ(shell::BrowserPath, "/opt/browsers/surf");
    // A run without a settings file: the file holds only this section until quitting.
    EXPECT_EQ(iniBytes(), "[TheBrowserPath]\r\nBrowserPath=/opt/browsers/surf\r\n");
    // A successful choice leaves BrowserCancelled at 0.
    EXPECT_EQ(main().BrowserCancelled, 0);
}

TEST_F(Options, CancelAfterChoosingABrowserPutsBackTheEarlierPath) {
    shell::BrowserPath = "/usr/bin/old";
    platform.dialogs.choose("/usr/bin/new");
    whileShown([](OptionsB& shown) {
        shown.SelectBrowserButton->click();
        shown.CancelButton->click();
        // The text box goes on showing the chosen path until the next showing.
        EXPECT_EQ(shown.BrowserPathText->Text(), "/usr/bin/new");
    });
    // Cancel restores the path in memory, but the settings file keeps the chosen path, since it
    // was written when chosen.
    EXPECT_EQ(shell::BrowserPath, "/usr/bin/old");
    EXPECT_EQ(shell::GetIniString("TheBrowserPath", "BrowserPath"), "/usr/bin/new");
    whileShown([](OptionsB& shown) {
        // Showing again reloads the text box from the restored path.
        EXPECT_EQ(shown.BrowserPathText->Text(), "/usr/bin/old");
        shown.FinishedButton->click();
    });
}

TEST_F(Options, CancellingTheFileDialogChangesNothingButTheFlag) {
    shell::BrowserPath = "/usr/bin/old";
    platform.dialogs.cancel();
    whileShown([](OptionsB& shown) {
        shown.SelectBrowserButton->click();
        EXPECT_EQ(shown.BrowserPathText->Text(), "/usr/bin/old");
        shown.FinishedButton->click();
    });
    EXPECT_EQ(shell::BrowserPath, "/usr/bin/old");
    // Only the flag records the cancelled file dialog; the path and the settings file are
    // untouched.
    EXPECT_EQ(main().BrowserCancelled, 1);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(ini)));

    // A later choice leaves the flag as it was.
    platform.dialogs.choose("/usr/bin/new");
    // Calls the browser choice directly on the main form, outside the dialog.
    main().SetBrowserPath();
    EXPECT_EQ(main().BrowserCancelled, 1);
}

TEST_F(Options, F1InTheDialogOpensTheHelpFile) {
    whileShown([](OptionsB& shown) {
        QTest::keyClick(shown.SoundsCheck, Qt::Key_F1);
        shown.FinishedButton->click();
    });
    // F1 opens the help file in the program directory, whichever control has focus.
    EXPECT_EQ(platform.help.opened, std::vector<std::string>{dir + "Korvu.hlp"});
}

} // namespace
