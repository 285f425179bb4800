#include "extras/ombrix.h"

#include "extras/core/credits.h"
#include "extras/twips.h"
#include "platform/controls/centre.h"
#include "platform/controls/fixeddialog.h"
#include "platform/controls/frame.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/picturebox.h"
#include "shell/startup.h"
#include "ui_ombrix.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>

namespace {

constexpr int passes = 20;
constexpr int lastX = 10000; // the photo box's left edge at the end of a pass, in twips
constexpr int xStep = 5;

} // namespace

Ombrix::Ombrix(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::Ombrix>()),
      yield_([](int, int) { QCoreApplication::processEvents(); }) {
    ui_->setupUi(this);
    // Shown over the main window. Not a FixedDialog: its showing runs the
    // whole animation (ShowModal), and its close box, like a click on the
    // photo, hides the words and closes the window while the animation runs on
    // unseen to its end.
    platform::setUpFixedWindow(*this);
    Picture1 = ui_->Picture1;
    Image1 = ui_->Image1;
    Image2 = ui_->Image2;
    Frame1 = ui_->Frame1;
    Label = {ui_->Label_0, ui_->Label_1, ui_->Label_2, ui_->Label_3,
             ui_->Label_4, ui_->Label_5, ui_->Label_6};
    // The words' size follows their text and font.
    for (platform::Label* word : Label)
        word->adjustSize();
    connect(Image1, &platform::Image::Click, this, &Ombrix::Image1_Click);
}

Ombrix::~Ombrix() = default;

void Ombrix::setYield(Yield yield) {
    yield_ = std::move(yield);
}

void Ombrix::ShowModal() {
    setWindowModality(Qt::ApplicationModal);
    show();
    activateWindow();
    Form_Activate();
}

void Ombrix::Form_Activate() {
    platform::centreOnScreen(*this);
    hideWords();
    const QPointer<Ombrix> alive(this);
    for (int pass = 1; pass <= passes; ++pass) {
        for (int x = 0; x <= lastX; x += xStep) {
            animationStep(pass, x);
            if (!alive)
                return; // the window went away while the toolkit ran
            if (shell::programEnding())
                return; // the user quit while the animation ran unseen
        }
    }
    hideWords();
    hide();
}

void Ombrix::animationStep(int pass, int x) {
    const double y = extras::photoTop(x);
    Picture1->move(extras::twipsToPixels(x), extras::twipsToPixels(y));
    Image1->repaint();

    const QPointer<Ombrix> alive(this);
    yield_(pass, x);
    if (!alive)
        return;

    const std::optional<extras::WordBand> band = extras::wordBandAt(x);
    if (!band)
        return;
    if (band->previous)
        setItalic(*band->previous, false);
    if (band->current) {
        if (pass == 1)
            Label[static_cast<std::size_t>(*band->current)]->setVisible(true);
        setItalic(*band->current, true);
    }
}

void Ombrix::Image1_Click() {
    hideWords();
    hide();
}

void Ombrix::closeEvent(QCloseEvent* event) {
    // The close box does what a click on the photo does.
    hideWords();
    event->accept();
}

void Ombrix::hideWords() {
    for (platform::Label* word : Label)
        word->setVisible(false);
}

void Ombrix::setItalic(int index, bool italic) {
    platform::Label* word = Label[static_cast<std::size_t>(index)];
    QFont font = word->font();
    if (font.italic() == italic)
        return;
    font.setItalic(italic);
    word->setFont(font);
    word->adjustSize();
}
