#!/usr/bin/env bash
# The main window in a real X server: the program starts in a fresh program
# directory, shows "KORVU 1.0" with a client area of 632 x 449, and a screenshot
# of it is kept in $KORVU_ARTEFACTS/main_window.png.
set -uo pipefail

timeout_s=30
source "$(dirname "$0")/lib.sh"

need_tools xwininfo import convert
e2e_begin

# A fresh program directory: the executable and the data files beside it, but no
# settings file and no preview folder.
make_program_dir "$work/program"
start_program

window="$(timeout "$timeout_s" xdotool search --sync --onlyvisible --name '^KORVU 1\.0$' | head -n1)"
[ -n "$window" ] || fail "no window \"KORVU 1.0\" within ${timeout_s}s; program log: $(cat "$work/korvu.log")"

info="$(xwininfo -id "$window")"
width="$(awk '/^  Width:/ {print $2}' <<<"$info")"
height="$(awk '/^  Height:/ {print $2}' <<<"$info")"
[ "$width" = 632 ] && [ "$height" = 449 ] || fail "client area is ${width} x ${height}, not 632 x 449"

# Wait until the window has been painted (its grey face, not the black of a new window).
painted=no
for _ in $(seq 1 $((timeout_s * 10))); do
    mean="$(import -window "$window" png:- 2>/dev/null | convert png:- -format '%[fx:mean]' info: 2>/dev/null)"
    if [ -n "$mean" ] && awk -v m="$mean" 'BEGIN { exit !(m > 0.3) }'; then
        painted=yes
        break
    fi
    sleep 0.1
done
[ "$painted" = yes ] || fail "the window was not painted within ${timeout_s}s"

import -window root "$artefacts/main_window.png" || fail "no screenshot"
kill -0 "$korvu_pid" 2>/dev/null || fail "the program ended by itself"
echo "main window: ${width} x ${height}, screenshot in $artefacts/main_window.png"
exit 0
