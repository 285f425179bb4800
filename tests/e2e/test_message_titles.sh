#!/usr/bin/env bash
# Message boxes under a window manager (openbox) show their whole title, which
# the window manager shortens ("Sorry, that … nventional.") in a box narrower
# than the title needs: Bundle's refusal of a name without an extension, and
# the question the save dialog asks before replacing a file. Each title is
# compared with the same title drawn in the wider title bar of the window below.
set -uo pipefail

timeout_s=30
source "$(dirname "$0")/lib.sh"

need_tools import convert
e2e_begin
start_window_manager

make_program_dir "$work/program"
start_program
main="$(wait_window 'KORVU 1\.0')" || exit 1

is_active() { [ "$(active_window)" = "$1" ]; }

# The width of the title bar of WINDOW, frame included, and the width of the
# title text in it when the window is active: its white letters, between the
# frame's icon on the left and its buttons on the right.
frame_width() {
    local left right width
    read -r left right _ < <(frame_extents "$1")
    width="$(xwininfo -id "$1" | awk '/^  Width:/ {print $2}')"
    echo $((left + width + right))
}
title_width() {
    local left top x y
    read -r left _ top _ < <(frame_extents "$1")
    read -r x y < <(xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4}
        /Absolute upper-left Y:/ {y=$4} END {print x, y}')
    import -window root "$work/screen.png" 2>/dev/null || fail "no screenshot"
    convert "$work/screen.png" -crop "$(($(frame_width "$1") - 24 - 56))x${top}+$((x - left + 24))+$((y - top))" \
        +repage -fuzz 8% -fill black +opaque white -fill white -opaque white -trim \
        -format '%w' info: 2>/dev/null
}

# The box WINDOW titled TITLE shows the title as wide as the window below it,
# once the box has closed (Escape), shows the same title in its own title bar,
# which is wide enough for it. (The save dialog's question has the dialog's
# own title.)
expect_whole_title() {
    local box="$1" title="$2" shown below name before whole
    wait_for is_active "$box" || fail "the box \"$title\" did not become active"
    shown="$(title_width "$box")"
    xdotool key Escape
    box_gone() { ! xwininfo -id "$box" 2>/dev/null | grep -q IsViewable; }
    wait_for box_gone || fail "the box \"$title\" did not close"

    below="$(active_window)"
    name="$(xdotool getwindowname "$below")"
    whole="$(title_width "$below")"
    if [ "$name" != "$title" ]; then
        before="$whole"
        xdotool set_window --name "$title" "$below"
        redrawn() { whole="$(title_width "$below")" && [ "$whole" != "$before" ]; }
        wait_for redrawn || fail "the window below the box \"$title\" did not show the title"
        xdotool set_window --name "$name" "$below"
    fi
    [ -n "$shown" ] || fail "no title text found in the box \"$title\""
    [ $(($(frame_width "$below") - 24 - 56 - whole)) -ge 40 ] ||
        fail "the window below the box \"$title\" is too narrow to compare with"
    [ $((shown - whole)) -ge -1 ] && [ $((shown - whole)) -le 1 ] ||
        fail "the title \"$title\" shows ${shown} pixels wide, whole it is ${whole}"
}

# Bundle with a file name without an extension.
click "$main" bundle_button
bundle="$(wait_window 'Bundle')" || exit 1
focus_window "$bundle"
xdotool type --delay 5 site
xdotool key Tab
xdotool type --delay 5 page
click "$bundle" bundle_finished
box="$(wait_window 'Sorry, that is too unconventional\.')" || exit 1
expect_whole_title "$box" 'Sorry, that is too unconventional.'
click "$(wait_window 'Bundle')" bundle_cancel
wait_window_gone 'Bundle'

# Save over a page that exists: the save dialog asks before replacing it.
mkdir -p "$work/pages"
printf 'old' >"$work/pages/page.htm"
focus_window "$main"
click "$main" save_button
dialog="$(wait_window 'Save Your Work\.')" || exit 1
answer_file_dialog 'Save Your Work\.' "$work/pages/page.htm"
box="$(wait_other_window 'Save Your Work\.' "$dialog")" || exit 1
expect_whole_title "$box" 'Save Your Work.'
focus_window "$(wait_window 'Save Your Work\.')"
xdotool key Escape
wait_window_gone 'Save Your Work\.'

kill -0 "$korvu_pid" 2>/dev/null || fail "the program ended by itself"
exit 0
