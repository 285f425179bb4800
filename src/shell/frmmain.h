#pragma once
// The main window. It owns the page: the four editors with their controls, and
// the members that hold each format's file name, style, colours and picture
// slots. Its controls come from src/ui/frmmain.ui and are reached by their names.
//
// The handlers are defined in the folder of the subsystem they belong to:
//   src/shell/frmmain.cpp      construction, Form_Load, Help, the editors' key rule
//   src/page/formats.cpp       format and style buttons, Display...FileName
//   src/page/colours.cpp       Text Color, Back Color, Change...Text
//   src/page/compile.cpp       Compile...Text
//   src/documents/save.cpp     Save, the field-file writer
//   src/documents/open.cpp     Open, Open-recent, the field-file reader
//   src/documents/new.cpp      New
//   src/documents/recent.cpp   FillFileDisplayCombo, selectRecentFile, TheDirectory
//   src/media/slots.cpp        the eight picture slots, ClearReturns
//   src/media/report.cpp       DisplayInfo
//   src/publish/preview.cpp    Preview
//   src/publish/bundle.cpp     Bundle
//   src/shell/settings.cpp     Options, SetBrowserPath
//   src/shell/quit.cpp         Quit, Form_Unload
//   src/extras/face.cpp        the face and the banner

#include "documents/core/fieldfile.h"
#include "page/pagebuffer.h"
#include "platform/commondialog.h"
#include "platform/imaging.h"
#include "platform/multimedia.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Ui {
class frmMain;
}
namespace platform {
class CheckBox;
class ComboBox;
class CommandButton;
class Frame;
class Image;
class Label;
class OptionButton;
class PictureBox;
class PictureButton;
class TextBox;
} // namespace platform
// The settings dialog (src/shell/optionsb.h).
class OptionsB;
// The pictures-and-sounds dialog (src/media/options.h).
class Options;
// The credits window (src/extras/ombrix.h).
class Ombrix;
// The Bundle dialog (src/publish/bundle.h).
class Bundle;
namespace documents {
struct FormatParts;
class FormatTable;
} // namespace documents

class frmMain : public QWidget {
    Q_OBJECT

public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // ---- Toolbar ----
    platform::PictureButton* PreviewButton = nullptr;
    platform::PictureButton* OpenButton = nullptr;
    platform::PictureButton* NewButton = nullptr;
    platform::PictureButton* SaveButton = nullptr;
    platform::PictureButton* BundleButton = nullptr;
    platform::PictureButton* OptionsButton = nullptr;
    platform::PictureButton* HelpButton = nullptr;
    platform::PictureButton* QuitButton = nullptr;

    // ---- File panel ----
    platform::PictureBox* Picture2 = nullptr;
    platform::Label* FileLabel = nullptr;
    platform::TextBox* FileNameText = nullptr;
    platform::Label* OpenedFilesLabel = nullptr;
    platform::ComboBox* FileDisplayCombo = nullptr;
    platform::Frame* Frame1 = nullptr;
    platform::OptionButton* RadioStandard = nullptr;
    platform::OptionButton* RadioClassic = nullptr;
    platform::OptionButton* RadioModern = nullptr;
    platform::OptionButton* RadioCool = nullptr;
    platform::Frame* Frame2 = nullptr;
    platform::OptionButton* RadioUsual = nullptr;
    platform::OptionButton* RadioColumns = nullptr;
    platform::OptionButton* RadioBulleted = nullptr;
    platform::OptionButton* RadioMulti = nullptr;
    platform::CommandButton* TextColorButton = nullptr;
    platform::CommandButton* BackColorButton = nullptr;

    // ---- Face and banner ----
    platform::PictureBox* Picture3 = nullptr;
    platform::Image* LeftEye = nullptr;
    platform::Image* RightEye = nullptr;
    platform::PictureBox* Picture1 = nullptr;

    // ---- Standard editor ----
    platform::PictureBox* usual = nullptr;
    std::array<platform::TextBox*, 4> usualtxt{};
    platform::ComboBox* UsualLinkCombo = nullptr;
    platform::Image* UsualPic = nullptr;
    platform::Label* Label9 = nullptr;
    platform::Label* Label10 = nullptr;
    platform::Label* Label11 = nullptr;
    platform::Label* Label12 = nullptr;
    platform::Label* Label13 = nullptr;

    // ---- Columns editor ----
    platform::PictureBox* columns = nullptr;
    std::array<platform::TextBox*, 5> coltxt{};
    platform::ComboBox* ColumnsLinkCombo = nullptr;
    platform::Image* colpic = nullptr;
    platform::Label* Label5 = nullptr;
    platform::Label* Label6 = nullptr;
    platform::Label* Label7 = nullptr;
    platform::Label* Label8 = nullptr;
    platform::Label* Label14 = nullptr;

    // ---- Bulleted editor ----
    platform::PictureBox* Bulleted = nullptr;
    std::array<platform::TextBox*, 8> BulletedTxt{};
    platform::ComboBox* BulletedLinkCombo = nullptr;
    platform::Image* BulletedPic = nullptr;
    std::array<platform::Label*, 5> BulletedLabel{};
    platform::Label* Label16 = nullptr;
    platform::Label* Label17 = nullptr;
    platform::Label* Label18 = nullptr;

    // ---- Multi-Link editor ----
    platform::PictureBox* Multi = nullptr;
    std::array<platform::TextBox*, 6> Multitxt{};
    platform::ComboBox* MultiLinkCombo1 = nullptr;
    platform::ComboBox* MultiLinkCombo2 = nullptr; // editable: the user may type a link type
    platform::ComboBox* MultiLinkCombo3 = nullptr;
    platform::ComboBox* MultiLinkCombo4 = nullptr;
    platform::Image* MultiPic = nullptr;
    platform::Image* MultiPicLink1 = nullptr;
    platform::Image* MultiPicLink2 = nullptr;
    platform::Image* MultiPicLink3 = nullptr;
    platform::Image* MultiPicLink4 = nullptr;
    platform::Label* Label1 = nullptr;
    platform::Label* Label2 = nullptr;
    platform::Label* Label3 = nullptr;
    platform::Label* Label4 = nullptr;
    platform::Label* Label15 = nullptr;

    // ---- Controls without a widget ----
    // The page buffer into which the generators and the field-file writers write.
    page::PageBuffer StoreTextBox;
    // The hidden imaging controls that decode each slot's picture.
    platform::ImagingControl UsualPicLead1;
    platform::ImagingControl ColumnPicLead1;
    platform::ImagingControl BulletedPicLead1;
    platform::ImagingControl MultiPicLead1;
    platform::ImagingControl MultiPicLink1Lead;
    platform::ImagingControl MultiPicLink2Lead;
    platform::ImagingControl MultiPicLink3Lead;
    platform::ImagingControl MultiPicLink4Lead;
    // The file and colour dialogs of the main window; its cancel error is on.
    platform::CommonDialog CommonDialog1;
    platform::MMControl MMControl1; // the face's sound
    platform::MMControl MMControl2; // the sound effects of Save and Bundle
    // The settings dialog, loaded hidden at start-up; null until it exists.
    OptionsB* OptionsWindow = nullptr;

    // ---- The page state: 56 members, in this order ----
    std::string UsualFileName;
    std::string ColumnsFileName;
    std::string MultiFileName;
    std::string BulletedFileName;
    std::string UsualTextColorHex;
    std::string ColumnsTextColorHex;
    std::string MultiTextColorHex;
    std::string BulletedTextColorHex;
    std::string UsualBackColorHex;
    std::string ColumnsBackColorHex;
    std::string MultiBackColorHex;
    std::string BulletedBackColorHex;
    std::int32_t UsualTextColor = 0;
    std::int32_t ColumnsTextColor = 0;
    std::int32_t MultiTextColor = 0;
    std::int32_t BulletedTextColor = 0;
    std::int32_t UsualBackColor = 0;
    std::int32_t ColumnsBackColor = 0;
    std::int32_t MultiBackColor = 0;
    std::int32_t BulletedBackColor = 0;
    std::string UsualPicPath;
    std::string UsualPicName;
    std::string UsualSoundPath;
    std::string UsualSoundName;
    std::string ColumnsPicPath;
    std::string ColumnsPicName;
    std::string ColumnsSoundPath;
    std::string ColumnsSoundName;
    std::string MultiPicName;
    std::string MultiPicPath;
    std::string MultiSoundName;
    std::string MultiSoundPath;
    std::string MultiLink1PicName;
    std::string MultiLink1SoundName;
    std::string MultiLink2PicName;
    std::string MultiLink2SoundName;
    std::string MultiLink3PicName;
    std::string MultiLink3SoundName;
    std::string MultiLink4PicName;
    std::string MultiLink4SoundName;
    std::string MultiLink1PicPath;
    std::string MultiLink1SoundPath;
    std::string MultiLink2PicPath;
    std::string MultiLink2SoundPath;
    std::string MultiLink3PicPath;
    std::string MultiLink3SoundPath;
    std::string MultiLink4PicPath;
    std::string MultiLink4SoundPath;
    std::string BulletedPicName;
    std::string BulletedPicPath;
    std::string BulletedSoundName;
    std::string BulletedSoundPath;
    std::string UsualStyle;
    std::string ColumnsStyle;
    std::string BulletedStyle;
    std::string MultiStyle;

    // ---- Other state ----
    // Set when the user cancels the choice of browser; read and cleared by the preview.
    std::uint8_t BrowserCancelled = 0;
    // The recent files, the most recent first: OldFiles[0] is the first of the four.
    std::array<std::string, 4> OldFiles;
    // Makes FileDisplayCombo_Click swallow the click that the program's own selection raises.
    bool IgnoreComboClick = false;
    // The page file being saved (or written into a bundle directory).
    std::string SaveFileName;
    // The page file being opened.
    std::string OpenFileName;

    // ---- Window ----
    void Form_Load();
    // Runs when the window is closed other than by the Quit button; a non-zero
    // Cancel keeps it open.
    void Form_Unload(std::int16_t& Cancel);
    void HelpButton_Click();

    // ---- Editors: key presses of the four text-box arrays ----
    void usualtxt_KeyPress(std::int16_t Index, std::int16_t& KeyAscii);
    void coltxt_KeyPress(std::int16_t Index, std::int16_t& KeyAscii);
    void BulletedTxt_KeyPress(std::int16_t Index, std::int16_t& KeyAscii);
    void Multitxt_KeyPress(std::int16_t Index, std::int16_t& KeyAscii);

    // ---- Formats and styles ----
    void RadioUsual_Click();
    void RadioColumns_Click();
    void RadioBulleted_Click();
    void RadioMulti_Click();
    void RadioStandard_Click();
    void RadioClassic_Click();
    void RadioModern_Click();
    void RadioCool_Click();
    void DisplayUsualFileName();
    void DisplayColumnsFileName();
    void DisplayBulletedFileName();
    void DisplayMultiFileName();

    // ---- Colours ----
    void TextColorButton_Click();
    void BackColorButton_Click();
    void ChangeUsualText(const std::int32_t& utc);
    void ChangeColumnsText(const std::int32_t& ctc);
    void ChangeMultiText(const std::int32_t& mtc);
    void ChangeBulletedText(const std::int32_t& btc);

    // ---- Generators: each appends one page to StoreTextBox ----
    void CompileUsualText();
    void CompileColumnsText();
    void CompileBulletedText();
    void CompileMultiText();

    // ---- Field files ----
    // Makes the field file of `format` ready in `file` to go beside
    // SaveFileName, through the page buffer.
    platform::FileResult prepareFields(documents::FieldFormat format,
                                       const std::vector<documents::FieldValue>& values,
                                       platform::PendingFile& file,
                                       platform::PendingFile::ClosedFolder closed);
    // Fills `format` from the field file of the page `openfilename`.
    void openFields(documents::FieldFormat format, const std::string& openfilename);

    // ---- Page commands and recent files ----
    void SaveButton_Click();
    // The Save command for the save prompt of New, Open and Open-recent: true
    // when the command goes on (the page and its field file were saved, or the
    // save dialog was cancelled), false when either was not written (not
    // writable, or refused for memory; the user was told): the command then
    // stops, and the format keeps its work.
    bool saveBeforeGoingOn();
    void OpenButton_Click();
    void FileDisplayCombo_Click();
    void OpenOldFile(const std::string& openfilename);
    void NewButton_Click();
    void FillFileDisplayCombo(const std::string& TheFileName);
    // Selects the row of FileDisplayCombo that shows `fileName` without opening
    // it: the click that the selection raises is swallowed.
    void selectRecentFile(const std::string& fileName);
    std::string TheDirectory(const std::string& TheFileName);

    // ---- Picture slots ----
    void UsualPic_Click();
    void colpic_Click();
    void BulletedPic_Click();
    void MultiPic_Click();
    void MultiPicLink1_Click();
    void MultiPicLink2_Click();
    void MultiPicLink3_Click();
    void MultiPicLink4_Click();
    void ClearReturns();
    void DisplayInfo();
    // The pictures-and-sounds dialog, created hidden when a slot first shows it
    // and kept for the next opening; PicturesWindow is null until then.
    Options& PicturesDialog();
    Options* PicturesWindow = nullptr;

    // ---- Preview and Bundle ----
    void PreviewButton_Click();
    void CreateTempDirectory();
    void PreviewFile(const std::string& tempfile);
    void BundleButton_Click();
    // False when the page was not written (the user was told why).
    bool BundleSave();

    // ---- Settings and quitting ----
    void OptionsButton_Click();
    void SetBrowserPath();
    void QuitButton_Click();

    // ---- Live settings (the settings dialog's controls) ----
    // True when sound effects play: "Turn Sounds Off." is unchecked (also
    // before the settings dialog exists).
    bool soundsOn() const;

    // ---- Face and banner ----
    void Picture3_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void Picture3_Click();
    void Picture1_MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y);

    // ---- Face and banner: the credits window they open ----
    // The credits window: created on its first showing, afterwards only hidden.
    // A child window of this one, which deletes it.
    Ombrix* OmbrixWindow = nullptr;
    // ---- Page documents: the save sequence that Save and Bundle share ----
    enum class PageSaveResult {
        // The page and its field file were written.
        Saved,
        // The page was written, but its field file could not take the place
        // of the one before it after all: the user was told.
        FieldFileNotWritten,
        // The user cancelled the save dialog: nothing was written.
        Cancelled,
        // The page could not be written: the user was told, and nothing else changed.
        PageNotWritten,
        // The memory for the page or its field file was not there: the user
        // was told, nothing was written, and the page buffer holds no more
        // room than before.
        NoMemory,
    };
    // Saves the current format's page and everything that goes with it, without
    // any sound: empties StoreTextBox and runs the current format's generator;
    // with askForName shows the save dialog and sets SaveFileName from it (a
    // cancel ends here), without it uses SaveFileName as it stands. Then makes
    // the page and its field file ready, each in a temporary file; when either
    // cannot be, shows "File Not Saved" for that file and ends with both files,
    // the recent files and the file name untouched. Otherwise replaces the page,
    // then at once the field file (a failure of the page ends as above), puts
    // the page at the top of the recent files, sets and shows the format's file
    // name, shows "File Not Saved" for a field file that failed after all, and
    // copies the page's pictures, sounds and style image next to it. The buffer
    // ends holding the field file.
    PageSaveResult saveCurrentPage(bool askForName);
    // SaveButton_Click's own work, the sound included, and what came of it.
    PageSaveResult saveWithSound();
    // Runs the format's generator, which appends the page to StoreTextBox (the
    // callers empty it first), once the memory for reading its boxes is there.
    // False, with the out-of-memory message shown, when it is not (StoreTextBox
    // is left as it was) or when the page itself ran out of memory (StoreTextBox
    // is emptied).
    bool generatePage(documents::FieldFormat format);

    // ---- Bundle (src/publish/bundle.cpp) ----
    // The Bundle dialog, created hidden on first use (a child of this window)
    // and only ever hidden after; null until then.
    Bundle* BundleWindow = nullptr;
    Bundle& BundleForm();

    // ---- Formats: what each format holds in this window, described once ----
    const documents::FormatTable& formats() const { return *formats_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void findControls();
    void connectHandlers();
    // The format and style handlers' shared steps.
    void showFormat(documents::FieldFormat format);
    void applyStyle(const char* storePicture, const char* styleName, bool standard);
    void selectStyleButton(const std::string& style);
    // What the file-name and text-colour operations do for a format.
    void showFileName(const documents::FormatParts& parts);
    void paintText(const documents::FormatParts& parts, std::int32_t colour);
    // Start-up and quitting: the settings dialog (loaded on first use), and
    // the quit steps after the user said Yes.
    OptionsB& settingsWindow();
    void writeSettingsAndEnd();

    std::unique_ptr<Ui::frmMain> ui_;
    std::unique_ptr<const documents::FormatTable> formats_;
};
