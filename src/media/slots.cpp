// The eight picture slots of the editors. One code serves them all: the slot's
// image is highlighted while the pictures-and-sounds dialog is open, and when
// the dialog has gone the slot applies its answer: Clear All, then a cleared
// sound, a new sound, a new picture; without Clear All and without a new
// picture the picture the image showed before comes back.
#include "shell/frmmain.h"

#include "documents/formatparts.h"
#include "media/options.h"
#include "media/results.h"
#include "page/store.h"
#include "platform/controls/image.h"

using documents::FieldFormat;

namespace {

void clickSlot(frmMain& main, FieldFormat format, std::size_t index = 0) {
    const documents::SlotParts& slot = documents::pictureSlot(main, format, index);
    store& pictures = store::instance();
    pictures.setPicture("temp", slot.image->picture());
    slot.image->setPicture(pictures.picture(slot.highlighted));
    PictureSource = slot.source;

    main.PicturesDialog().ShowModal();

    if (ReturnClearAll == ClearMarker) {
        slot.image->setPicture(pictures.picture(slot.placeholder));
        *slot.picPath = "";
        *slot.picName = "";
        *slot.soundPath = "";
        *slot.soundName = "";
        main.ClearReturns();
        return;
    }
    if (ReturnClearSound == ClearMarker) {
        *slot.soundPath = "";
        *slot.soundName = "";
    }
    if (!ReturnSoundPath.empty()) {
        *slot.soundPath = ReturnSoundPath;
        *slot.soundName = ReturnSoundName;
    }
    if (!ReturnPicPath.empty()) {
        *slot.picPath = ReturnPicPath;
        *slot.picName = ReturnPicName;
        // A picture that cannot be decoded leaves the control without one; the
        // slot keeps the path and name all the same.
        slot.lead->Load(*slot.picPath, 0, 0);
        slot.image->setPicture(slot.lead->Picture());
        main.ClearReturns();
        return;
    }
    main.ClearReturns();
    slot.image->setPicture(pictures.picture("temp"));
}

} // namespace

Options& frmMain::PicturesDialog() {
    if (!PicturesWindow)
        PicturesWindow = new Options(this);
    return *PicturesWindow;
}

void frmMain::UsualPic_Click() {
    clickSlot(*this, FieldFormat::Usual);
}

void frmMain::colpic_Click() {
    clickSlot(*this, FieldFormat::Columns);
}

void frmMain::BulletedPic_Click() {
    clickSlot(*this, FieldFormat::Bulleted);
}

void frmMain::MultiPic_Click() {
    clickSlot(*this, FieldFormat::Multi);
}

void frmMain::MultiPicLink1_Click() {
    clickSlot(*this, FieldFormat::Multi, 1);
}

void frmMain::MultiPicLink2_Click() {
    clickSlot(*this, FieldFormat::Multi, 2);
}

void frmMain::MultiPicLink3_Click() {
    clickSlot(*this, FieldFormat::Multi, 3);
}

void frmMain::MultiPicLink4_Click() {
    clickSlot(*this, FieldFormat::Multi, 4);
}

void frmMain::ClearReturns() {
    PictureSource = "";
    ReturnPicName = "";
    ReturnSoundName = "";
    ReturnPicPath = "";
    ReturnSoundPath = "";
    ReturnClearAll = "";
    ReturnClearSound = "";
}
