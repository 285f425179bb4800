#!/usr/bin/env bash
# The credits window in a real X server: Shift + right click on the banner opens
# "Click On My Picture !!!" (569 x 356), the credit words show in yellow on the
# dark blue while the photo bounces across, a screenshot taken mid-animation is
# kept in $KORVU_ARTEFACTS/credits.png, and after its twentieth pass the window
# hides itself while the main window stays. Then the program is closed.
set -uo pipefail

timeout_s=30
source "$(dirname "$0")/lib.sh"
credits_title='Click On My Picture !!!'

need_tools xwininfo import convert
e2e_begin

# A fresh program directory: the executable and the data files beside it.
make_program_dir "$work/program"
start_program
main="$(wait_window 'KORVU 1\.0')" || exit 1
main_painted() {
    import -window "$main" "$work/main.png" 2>/dev/null &&
        awk -v m="$(colour_share "$work/main.png" '#C0C0C0')" 'BEGIN { exit !(m > 0.3) }'
}
wait_for main_painted || fail "the main window was not painted"

# Shift + right button on the banner (client 214,414, 395 x 35).
point_at "$main" banner || fail "cannot move the pointer"
xdotool keydown shift click 3 keyup shift || fail "cannot click"

credits="$(wait_window "$credits_title")" || fail "no credits window after Shift + right click"
info="$(xwininfo -id "$credits")"
width="$(awk '/^  Width:/ {print $2}' <<<"$info")"
height="$(awk '/^  Height:/ {print $2}' <<<"$info")"
left="$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")"
top="$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")"
[ "$width" = 569 ] && [ "$height" = 356 ] || fail "credits window is ${width} x ${height}"

# Mid-animation: the window is dark blue and its credit words show in yellow.
credits_showing_words() {
    import -window root "$work/shot.png" 2>/dev/null || return 1
    e2e_visible_window "$credits_title" >/dev/null || return 1
    convert "$work/shot.png" -crop "${width}x${height}+${left}+${top}" +repage "$work/credits.png"
    convert "$work/credits.png" -crop 557x33+8+288 +repage "$work/words.png"
    local blue yellow
    blue="$(colour_share "$work/credits.png" '#0000C0')"
    yellow="$(colour_share "$work/words.png" '#FFFF00')"
    awk -v b="$blue" -v y="$yellow" 'BEGIN { exit !(b > 0.5 && y > 0.002) }'
}
wait_for credits_showing_words || fail "the credit words did not show on the dark blue window"
cp "$work/shot.png" "$artefacts/credits.png" || fail "cannot keep the screenshot"

# After the twentieth pass the window hides itself; the main window stays.
credits_gone() { ! e2e_visible_window "$credits_title" >/dev/null; }
timeout_s=240 wait_for credits_gone || fail "the credits window did not hide itself"
kill -0 "$korvu_pid" 2>/dev/null || fail "the program ended with the credits"
e2e_visible_window 'KORVU 1\.0' >/dev/null || fail "the main window went away"

# Close the program.
kill -TERM "$korvu_pid"
program_ended() { ! kill -0 "$korvu_pid" 2>/dev/null; }
wait_for program_ended || fail "the program did not end"
wait "$korvu_pid" 2>/dev/null
korvu_pid=""
echo "credits window: ${width} x ${height}, screenshot in $artefacts/credits.png"
exit 0
