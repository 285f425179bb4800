/*
 * Shows the open, save and colour dialogs through services().dialogs. It builds a DialogRequest
 * from the control's public fields and copies the answer back into them. ShowOpen and ShowSave
 * share showFileDialog. Each show first asks roomForWindow and stores the result in Refused, so
 * Refused describes only the latest call.
 */
#include "platform/commondialog.h"

#include "platform/services.h"
#include "platform/waitcursor.h"
#include "platform/windowroom.h"

namespace platform {

bool CommonDialog::showFileDialog(bool save) {
    DialogRequest request;
    request.kind = save ? DialogKind::Save : DialogKind::Open;
    request.flags = Flags;
    request.title = DialogTitle;
    request.filter = Filter;
    request.fileName = FileName;
    // Refused is written on every call, also to false. On refusal no request runs and no other
    // field changes.
    Refused = !roomForWindow(kDialogRoom);
    if (Refused)
        return false;
    // The guard is held for the rest of the call, so the whole dialog run happens under it.
    const NoWaitCursor answering;
    const DialogAnswer answer = services().dialogs->run(request);
    // A cancel leaves FileName and FileTitle as they were. With CancelError off it still returns
    // true, so the result alone does not tell a cancel from a choice.
    if (answer.cancelled)
        return !CancelError;
    FileName = answer.fileName;
    FileTitle = answer.fileTitle;
    return true;
}

void CommonDialog::prepareFileDialog(int flags, const std::string& title,
                                     const std::string& filter) {
    Flags = flags;
    DialogTitle = title;
    Filter = filter;
    // With FileName cleared, the next file dialog opens with no initial name.
    FileName.clear();
    FileTitle.clear();
}

bool CommonDialog::ShowOpen() {
    return showFileDialog(false);
}

bool CommonDialog::ShowSave() {
    return showFileDialog(true);
}

bool CommonDialog::ShowColor() {
    DialogRequest request;
    request.kind = DialogKind::Color;
    request.flags = Flags;
    Refused = !roomForWindow(kDialogRoom);
    if (Refused)
        return false;
    const NoWaitCursor answering;
    const DialogAnswer answer = services().dialogs->run(request);
    if (answer.cancelled)
        return !CancelError;
    Color = answer.color;
    return true;
}

} // namespace platform
