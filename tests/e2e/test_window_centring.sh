#!/usr/bin/env bash
# Under a window manager (openbox), the windows that centre themselves do so
# by their outer size, frame and title bar included, and come to the same
# place at every showing: the main window, the settings dialog (three times),
# the pictures-and-sounds dialog (twice), the help window and the credits
# window, on the 1024 x 768 screen.
set -uo pipefail

timeout_s=30
source "$(dirname "$0")/lib.sh"

e2e_begin
start_window_manager

make_program_dir "$work/program"
start_program

# The window WINDOW (NAME to the user) is centred on the screen by its frame:
# left = (1024 - outer width) / 2 and top = (768 - outer height) / 2, in whole
# pixels. Prints where its client area is.
expect_centred() {
    local left right top bottom x y width height outer_x outer_y outer_w outer_h
    read -r left right top bottom < <(frame_extents "$1")
    [ -n "$bottom" ] || fail "$2 has no frame"
    read -r x y width height < <(xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4}
        /Absolute upper-left Y:/ {y=$4} /^  Width:/ {w=$2} /^  Height:/ {h=$2} END {print x, y, w, h}')
    outer_x=$((x - left))
    outer_y=$((y - top))
    outer_w=$((left + width + right))
    outer_h=$((top + height + bottom))
    [ "$outer_x" = $(((1024 - outer_w) / 2)) ] && [ "$outer_y" = $(((768 - outer_h) / 2)) ] ||
        fail "$2 (outer size ${outer_w} x ${outer_h}) is at ${outer_x},${outer_y}, not centred"
    echo "$x $y"
}

# Waits until the window titled TITLE shows with its frame; prints its id.
framed_window() {
    local window
    window="$(wait_window "$1")" || exit 1
    framed() { [ -n "$(frame_extents "$window")" ]; }
    wait_for framed || fail "\"$1\" got no frame"
    echo "$window"
}

main="$(framed_window 'KORVU 1\.0')" || exit 1
expect_centred "$main" "the main window" >/dev/null || exit 1

# Opens a dialog from the main window at OPENER, TIMES times, closing it with
# CANCEL: centred, and at the same place each time.
centred_each_time() {
    local opener="$1" title="$2" cancel="$3" times="$4" name="$5" dialog place first=""
    for _ in $(seq 1 "$times"); do
        click "$main" "$opener"
        dialog="$(framed_window "$title")" || exit 1
        place="$(expect_centred "$dialog" "$name")" || exit 1
        [ -z "$first" ] || [ "$place" = "$first" ] ||
            fail "$name moved from $first to $place between showings"
        first="$place"
        click "$dialog" "$cancel"
        wait_window_gone "$title"
    done
}
centred_each_time options_button 'Options' settings_cancel 3 "the settings dialog"
centred_each_time standard_picture 'Options For Your Web Page Pictures:' pictures_cancel 2 \
    "the pictures-and-sounds dialog"

focus_window "$main"
xdotool key F1
help="$(framed_window 'Korvu Help')" || exit 1
expect_centred "$help" "the help window" >/dev/null || exit 1
xdotool key Escape
wait_window_gone 'Korvu Help'

# The credits window: Shift + right click on the banner.
point_at "$main" banner || fail "cannot move the pointer"
xdotool keydown shift click 3 keyup shift || fail "cannot click"
credits="$(framed_window 'Click On My Picture !!!')" || exit 1
expect_centred "$credits" "the credits window" >/dev/null || exit 1

kill -0 "$korvu_pid" 2>/dev/null || fail "the program ended by itself"
exit 0
