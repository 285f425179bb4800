#!/usr/bin/env bash
# A picture for the Standard heading picture slot, as a user gives it: click the
# slot, press "Add a Picture:", type the path of a GIF into the file dialog,
# press "Finished". The slot then shows the picture. Screenshots of the open
# dialog and of the result are kept in $KORVU_ARTEFACTS (pictures_dialog.png,
# slot_picture.png).
set -uo pipefail

timeout_s=30
source "$(dirname "$0")/lib.sh"

need_tools xwininfo import convert compare
e2e_begin

# A fresh program directory, and the picture somewhere else.
program_dir="$work/program"
make_program_dir "$program_dir"
mkdir -p "$work/pictures"
picture="$work/pictures/classic.gif"
cp "$program_dir/classic.gif" "$picture" || fail "no classic.gif in the program directory"

start_program

# The slot image inside the main window (the editor at 180,60; the image at 162,42
# in it, 169 x 57), without its two-pixel border.
slot_crop() {
    import -window "$main" png:- 2>/dev/null | convert png:- -crop 165x53+344+104 +repage "$1"
}

# Whether the slot image, cropped into $1, differs from the picture in $2.
slot_changed() {
    local differing
    slot_crop "$1"
    differing="$(compare -metric AE "$1" "$2" null: 2>&1)"
    [[ "$differing" =~ ^[0-9]+$ ]] && [ "$differing" -gt 0 ]
}

# Whether the slot shows its placeholder (cropped into placeholder.png): the
# window has been painted.
slot_painted() {
    local mean
    slot_crop "$work/placeholder.png"
    mean="$(convert "$work/placeholder.png" -format '%[fx:mean]' info: 2>/dev/null)"
    [ -n "$mean" ] && awk -v m="$mean" 'BEGIN { exit !(m > 0.2) }'
}

main="$(wait_window 'KORVU 1\.0')" || exit 1
wait_for slot_painted || fail "the main window was not painted within ${timeout_s}s"

click "$main" standard_picture
options="$(wait_window 'Options For Your Web Page Pictures:')" ||
    fail "clicking the slot showed no pictures-and-sounds dialog"
wait_for slot_changed "$work/highlighted.png" "$work/placeholder.png" ||
    fail "the slot was not highlighted while the dialog is open"
import -window root "$artefacts/pictures_dialog.png" || fail "no screenshot of the dialog"

click_for_window "$options" pictures_add_picture 'Select the location of your picture file\.' >/dev/null || exit 1
answer_file_dialog 'Select the location of your picture file\.' "$picture"

click_until_gone "$options" pictures_finished 'Options For Your Web Page Pictures:'
wait_for slot_changed "$work/shown.png" "$work/highlighted.png" ||
    fail "the slot still shows the highlighted picture"

import -window root "$artefacts/slot_picture.png" || fail "no screenshot"

# The slot shows the GIF stretched to its size: close to the file scaled the same
# way, and far from the placeholder.
convert "$picture" -resize '165x53!' "$work/expected.png"
near="$(compare -metric RMSE "$work/shown.png" "$work/expected.png" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p')"
far="$(compare -metric RMSE "$work/shown.png" "$work/placeholder.png" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p')"
[ -n "$near" ] && [ -n "$far" ] || fail "could not compare the slot with the picture"
awk -v n="$near" -v f="$far" 'BEGIN { exit !(n < 0.08 && n < f) }' ||
    fail "the slot does not show the picture (distance $near to the picture, $far to the placeholder)"

kill -0 "$korvu_pid" 2>/dev/null || fail "the program ended by itself"
echo "slot picture shown (distance $near to the picture, $far to the placeholder); screenshot in $artefacts/slot_picture.png"
exit 0
