/*
 * Builds the main window from its generated form, copies each widget into its named public member,
 * wires control events to the handlers, and gives each format its starting state in Form_Load. The
 * constructor's order matters: findControls fills the members that connectHandlers and the
 * display-size loop then use. The constructor never calls Form_Load; shell::MainForm runs it once,
 * after linking the settings dialog. closeEvent turns a window close into Form_Unload's cancel
 * flag. All four text-box arrays share one key rule that takes back Enter in the heading box.
 */
#include "shell/frmmain.h"

#include "documents/formatparts.h"
#include "page/core/colour.h"
#include "platform/controls/centre.h"
#include "platform/controls/combobox.h"
#include "platform/controls/commandbutton.h"
#include "platform/controls/fonts.h"
#include "platform/controls/frame.h"
#include "platform/controls/image.h"
#include "platform/controls/keys.h"
#include "platform/controls/label.h"
#include "platform/controls/optionbutton.h"
#include "platform/controls/picturebox.h"
#include "platform/controls/picturebutton.h"
#include "platform/controls/textbox.h"
#include "platform/pictures.h"
#include "platform/windowrules.h"
#include "shell/help.h"
#include "ui_frmmain.h"

#include <QCloseEvent>

using documents::FieldFormat;

frmMain::frmMain(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::frmMain>()) {
    ui_->setupUi(this);
    platform::useFontStandIns(*this);
    setWindowIcon(platform::programIcon());
    // A fixed single border: no maximise box, no resizing.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Until this call every control member is null, so it must come before connectHandlers and the
    // picture-slot loop.
    findControls();
    formats_ = std::make_unique<const documents::FormatTable>(*this);
    connectHandlers();
    // Each slot's imaging control decodes for the size its image shows.
    for (const FieldFormat format : documents::kFormats)
        for (const documents::SlotParts& slot : documents::formatParts(*this, format).pictureSlots)
            slot.lead->setDisplaySize(slot.image->size());
    shell::installHelpKey(this);
    // The owner of the dialogs and messages shown when no other window is in use.
    platform::setMainWindow(this);
}

// This is defined here, where Ui::frmMain is a complete type, because a unique_ptr cannot destroy
// an incomplete type declared only in the header.
frmMain::~frmMain() = default;

void frmMain::findControls() {
    // setupUi made these widgets children of this window, which owns them; the members only point
    // at them.
    Ui::frmMain& u = *ui_;
    PreviewButton = u.PreviewButton;
    OpenButton = u.OpenButton;
    NewButton = u.NewButton;
    SaveButton = u.SaveButton;
    BundleButton = u.BundleButton;
    OptionsButton = u.OptionsButton;
    HelpButton = u.HelpButton;
    QuitButton = u.QuitButton;

    Picture2 = u.Picture2;
    FileLabel = u.FileLabel;
    FileNameText = u.FileNameText;
    OpenedFilesLabel = u.OpenedFilesLabel;
    FileDisplayCombo = u.FileDisplayCombo;
    Frame1 = u.Frame1;
    RadioStandard = u.RadioStandard;
    RadioClassic = u.RadioClassic;
    RadioModern = u.RadioModern;
    RadioCool = u.RadioCool;
    Frame2 = u.Frame2;
    RadioUsual = u.RadioUsual;
    RadioColumns = u.RadioColumns;
    RadioBulleted = u.RadioBulleted;
    RadioMulti = u.RadioMulti;
    TextColorButton = u.TextColorButton;
    BackColorButton = u.BackColorButton;

    Picture3 = u.Picture3;
    LeftEye = u.LeftEye;
    RightEye = u.RightEye;
    Picture1 = u.Picture1;

    usual = u.usual;
    // Each array keeps the boxes in the order of their name suffixes, with _0 first.
    usualtxt = {u.usualtxt_0, u.usualtxt_1, u.usualtxt_2, u.usualtxt_3};
    UsualLinkCombo = u.UsualLinkCombo;
    UsualPic = u.UsualPic;
    Label9 = u.Label9;
    Label10 = u.Label10;
    Label11 = u.Label11;
    Label12 = u.Label12;
    Label13 = u.Label13;

    columns = u.columns;
    coltxt = {u.coltxt_0, u.coltxt_1, u.coltxt_2, u.coltxt_3, u.coltxt_4};
    ColumnsLinkCombo = u.ColumnsLinkCombo;
    colpic = u.colpic;
    Label5 = u.Label5;
    Label6 = u.Label6;
    Label7 = u.Label7;
    Label8 = u.Label8;
    Label14 = u.Label14;

    Bulleted = u.Bulleted;
    BulletedTxt = {u.BulletedTxt_0, u.BulletedTxt_1, u.BulletedTxt_2, u.BulletedTxt_3,
                   u.BulletedTxt_4, u.BulletedTxt_5, u.BulletedTxt_6, u.BulletedTxt_7};
    BulletedLinkCombo = u.BulletedLinkCombo;
    BulletedPic = u.BulletedPic;
    BulletedLabel = {u.BulletedLabel_0, u.BulletedLabel_1, u.BulletedLabel_2, u.BulletedLabel_3,
                     u.BulletedLabel_4};
    Label16 = u.Label16;
    Label17 = u.Label17;
    Label18 = u.Label18;

    Multi = u.Multi;
    Multitxt = {u.Multitxt_0, u.Multitxt_1, u.Multitxt_2, u.Multitxt_3, u.Multitxt_4, u.Multitxt_5};
    MultiLinkCombo1 = u.MultiLinkCombo1;
    MultiLinkCombo2 = u.MultiLinkCombo2;
    MultiLinkCombo3 = u.MultiLinkCombo3;
    MultiLinkCombo4 = u.MultiLinkCombo4;
    MultiPic = u.MultiPic;
    MultiPicLink1 = u.MultiPicLink1;
    MultiPicLink2 = u.MultiPicLink2;
    MultiPicLink3 = u.MultiPicLink3;
    MultiPicLink4 = u.MultiPicLink4;
    Label1 = u.Label1;
    Label2 = u.Label2;
    Label3 = u.Label3;
    Label4 = u.Label4;
    Label15 = u.Label15;
}

void frmMain::connectHandlers() {
    using platform::CommandButton;
    using platform::Image;
    using platform::OptionButton;
    using platform::PictureBox;
    using platform::PictureButton;
    using platform::TextBox;

    connect(PreviewButton, &PictureButton::Click, this, &frmMain::PreviewButton_Click);
    connect(OpenButton, &PictureButton::Click, this, &frmMain::OpenButton_Click);
    connect(NewButton, &PictureButton::Click, this, &frmMain::NewButton_Click);
    connect(SaveButton, &PictureButton::Click, this, &frmMain::SaveButton_Click);
    connect(BundleButton, &PictureButton::Click, this, &frmMain::BundleButton_Click);
    connect(OptionsButton, &PictureButton::Click, this, &frmMain::OptionsButton_Click);
    connect(HelpButton, &PictureButton::Click, this, &frmMain::HelpButton_Click);
    connect(QuitButton, &PictureButton::Click, this, &frmMain::QuitButton_Click);

    connect(FileDisplayCombo, &platform::ComboBox::Click, this, &frmMain::FileDisplayCombo_Click);
    connect(RadioStandard, &OptionButton::Click, this, &frmMain::RadioStandard_Click);
    connect(RadioClassic, &OptionButton::Click, this, &frmMain::RadioClassic_Click);
    connect(RadioModern, &OptionButton::Click, this, &frmMain::RadioModern_Click);
    connect(RadioCool, &OptionButton::Click, this, &frmMain::RadioCool_Click);
    connect(RadioUsual, &OptionButton::Click, this, &frmMain::RadioUsual_Click);
    connect(RadioColumns, &OptionButton::Click, this, &frmMain::RadioColumns_Click);
    connect(RadioBulleted, &OptionButton::Click, this, &frmMain::RadioBulleted_Click);
    connect(RadioMulti, &OptionButton::Click, this, &frmMain::RadioMulti_Click);
    connect(TextColorButton, &CommandButton::Click, this, &frmMain::TextColorButton_Click);
    connect(BackColorButton, &CommandButton::Click, this, &frmMain::BackColorButton_Click);

    // Every box of one array is connected to the same handler.
    for (TextBox* box : usualtxt)
        connect(box, &TextBox::KeyPress, this, &frmMain::usualtxt_KeyPress);
    for (TextBox* box : coltxt)
        connect(box, &TextBox::KeyPress, this, &frmMain::coltxt_KeyPress);
    for (TextBox* box : BulletedTxt)
        connect(box, &TextBox::KeyPress, this, &frmMain::BulletedTxt_KeyPress);
    for (TextBox* box : Multitxt)
        connect(box, &TextBox::KeyPress, this, &frmMain::Multitxt_KeyPress);

    connect(UsualPic, &Image::Click, this, &frmMain::UsualPic_Click);
    connect(colpic, &Image::Click, this, &frmMain::colpic_Click);
    connect(BulletedPic, &Image::Click, this, &frmMain::BulletedPic_Click);
    connect(MultiPic, &Image::Click, this, &frmMain::MultiPic_Click);
    connect(MultiPicLink1, &Image::Click, this, &frmMain::MultiPicLink1_Click);
    connect(MultiPicLink2, &Image::Click, this, &frmMain::MultiPicLink2_Click);
    connect(MultiPicLink3, &Image::Click, this, &frmMain::MultiPicLink3_Click);
    connect(MultiPicLink4, &Image::Click, this, &frmMain::MultiPicLink4_Click);

    // Picture3 takes both mouse moves and clicks; Picture1 takes only the button press.
    connect(Picture3, &PictureBox::MouseMove, this, &frmMain::Picture3_MouseMove);
    connect(Picture3, &PictureBox::Click, this, &frmMain::Picture3_Click);
    connect(Picture1, &PictureBox::MouseDown, this, &frmMain::Picture1_MouseDown);
}

void frmMain::closeEvent(QCloseEvent* event) {
    // Form_Unload receives Cancel as 0 and may raise it. Ignoring the event keeps the window open;
    // accepting it lets the window close.
    std::int16_t Cancel = 0;
    Form_Unload(Cancel);
    if (Cancel != 0)
        event->ignore();
    else
        event->accept();
}

void frmMain::Form_Load() {
    // This runs once per window, from shell::MainForm.
    platform::centreOnScreen(*this);

    // Each raises its click handler, nested: the style first, while no format is set.
    RadioStandard->setValue(true);
    RadioUsual->setValue(true);

    // Every format starts grey, with its link-type lists filled and the Standard
    // style; the text colours stay unset.
    for (const FieldFormat format : documents::kFormats) {
        const documents::FormatParts& parts = documents::formatParts(*this, format);
        *parts.backColor = page::kDefaultBackColour;
        *parts.backColorHex = page::colourToHex(page::kDefaultBackColour);
        // The editor's background follows the number just stored, so the member, its hex text and
        // the screen match from the start.
        parts.editor->setBackColor(*parts.backColor);
        for (platform::ComboBox* list : parts.lists) {
            // Running Form_Load a second time would add both items to every list again.
            list->AddItem("http://");
            list->AddItem("file");
            list->setText("http://");
        }
        *parts.style = "Standard";
    }
}

void frmMain::HelpButton_Click() {
    // F1 reaches the help key handling like a key the user pressed.
    platform::queueKeystroke(Qt::Key_F1, {}, this);
}

namespace {
// Enter in a heading box: the box inserts its line break, and the Backspace
// queued here, processed right after the box has handled the Enter and before
// any key typed after it, takes it out again.
void undoEnterInHeading(std::int16_t Index, std::int16_t KeyAscii) {
    // Key code 13 is Enter. Only the box at index 0 gets this rule, and KeyAscii is left as it is.
    // The box therefore still inserts the break, and the queued Backspace then removes it; the
    // other boxes keep their line breaks.
    if (KeyAscii == 13 && Index == 0)
        platform::queueKeystroke(Qt::Key_Backspace, QStringLiteral("\b"));
}
} // namespace

// KeyAscii is taken by reference but never changed here, so the key always reaches its box.
void frmMain::usualtxt_KeyPress(std::int16_t Index, std::int16_t& KeyAscii) {
    undoEnterInHeading(Index, KeyAscii);
}

void frmMain::coltxt_KeyPress(std::int16_t Index, std::int16_t& KeyAscii) {
    undoEnterInHeading(Index, KeyAscii);
}

void frmMain::BulletedTxt_KeyPress(std::int16_t Index, std::int16_t& KeyAscii) {
    undoEnterInHeading(Index, KeyAscii);
}

void frmMain::Multitxt_KeyPress(std::int16_t Index, std::int16_t& KeyAscii) {
    undoEnterInHeading(Index, KeyAscii);
}
