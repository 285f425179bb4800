#!/usr/bin/env bash
# A picture for the Standard heading picture slot, as a user gives it: click the
# slot, press "Add a Picture:", type the path of a GIF into the file dialog,
# press "Finished". The slot then shows the picture. Screenshots of the open
# dialog and of the result are kept in $KORVU_ARTEFACTS (pictures_dialog.png,
# slot_picture.png).
set -uo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
bin="${KORVU_BIN:-$here/../../build/bin/korvu}"
artefacts="${KORVU_ARTEFACTS:-$here/../../build/artefacts}"
timeout_s=30

fail() {
    echo "FAIL: $*" >&2
    [ -n "${work:-}" ] && [ -f "$work/korvu.log" ] && echo "program log: $(cat "$work/korvu.log")" >&2
    exit 1
}

[ -x "$bin" ] || fail "no program at $bin"
for tool in Xvfb xdotool xwininfo import convert compare; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done
mkdir -p "$artefacts"

work="$(mktemp -d)"
xvfb_pid=""
korvu_pid=""
cleanup() {
    [ -n "$korvu_pid" ] && kill "$korvu_pid" 2>/dev/null && wait "$korvu_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A fresh program directory, and the picture somewhere else.
program_dir="$work/program"
mkdir -p "$program_dir" "$work/pictures"
find "$(dirname "$bin")" -maxdepth 1 -type f ! -name Korvus.ini -exec cp {} "$program_dir/" \;
program="$program_dir/$(basename "$bin")"
picture="$work/pictures/classic.gif"
cp "$program_dir/classic.gif" "$picture" || fail "no classic.gif in the program directory"

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 1 $((timeout_s * 10))); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb gave no display"
export DISPLAY=":$(head -n1 "$work/display")"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"

(cd "$work" && exec "$program") >"$work/korvu.log" 2>&1 &
korvu_pid=$!

# The id of the visible window with exactly this title, once there is one.
wait_window() {
    local title="$1" id=""
    for _ in $(seq 1 $((timeout_s * 10))); do
        id="$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n1)"
        [ -n "$id" ] && { echo "$id"; return 0; }
        kill -0 "$korvu_pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# Waits until no visible window has this title.
wait_gone() {
    local title="$1"
    for _ in $(seq 1 $((timeout_s * 10))); do
        [ -z "$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null)" ] && return 0
        sleep 0.1
    done
    return 1
}

# The slot image inside the main window (the editor at 180,60; the image at 162,42
# in it, 169 x 57), without its two-pixel border.
slot_crop() {
    import -window "$main" png:- 2>/dev/null | convert png:- -crop 165x53+344+104 +repage "$1"
}

# Waits until the slot image, cropped into $1, differs from the picture in $2.
wait_slot_changed() {
    for _ in $(seq 1 $((timeout_s * 10))); do
        slot_crop "$1"
        local differing
        differing="$(compare -metric AE "$1" "$2" null: 2>&1)"
        [[ "$differing" =~ ^[0-9]+$ ]] && [ "$differing" -gt 0 ] && return 0
        sleep 0.1
    done
    return 1
}

click() { # window x y
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

main="$(wait_window 'KORVU 1\.0')" || fail "no window \"KORVU 1.0\" within ${timeout_s}s"

# The slot shows its placeholder once the window is painted.
painted=no
for _ in $(seq 1 $((timeout_s * 10))); do
    slot_crop "$work/placeholder.png"
    mean="$(convert "$work/placeholder.png" -format '%[fx:mean]' info: 2>/dev/null)"
    if [ -n "$mean" ] && awk -v m="$mean" 'BEGIN { exit !(m > 0.2) }'; then
        painted=yes
        break
    fi
    sleep 0.1
done
[ "$painted" = yes ] || fail "the main window was not painted within ${timeout_s}s"

click "$main" 426 130
options="$(wait_window 'Options For Your Web Page Pictures:')" ||
    fail "clicking the slot showed no pictures-and-sounds dialog"
wait_slot_changed "$work/highlighted.png" "$work/placeholder.png" ||
    fail "the slot was not highlighted while the dialog is open"
import -window root "$artefacts/pictures_dialog.png" || fail "no screenshot of the dialog"

click "$options" 108 74 # Add a Picture:
files="$(wait_window 'Select the location of your picture file\.')" ||
    fail "Add a Picture showed no file dialog"
xdotool windowfocus --sync "$files" 2>/dev/null
xdotool type --delay 20 "$picture"
# The name box may first take Return for its completion list; press again until
# the dialog has gone.
accepted=no
for _ in 1 2 3 4 5; do
    xdotool key Return
    for _ in $(seq 1 20); do
        [ -z "$(xdotool search --onlyvisible --name '^Select the location of your picture file\.$' 2>/dev/null)" ] &&
            { accepted=yes; break; }
        sleep 0.1
    done
    [ "$accepted" = yes ] && break
done
[ "$accepted" = yes ] || fail "the file dialog did not take the typed path"

click "$options" 340 212 # Finished
wait_gone 'Options For Your Web Page Pictures:' || fail "Finished did not close the dialog"
wait_slot_changed "$work/shown.png" "$work/highlighted.png" ||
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
