#!/usr/bin/env bash
# The main window in a real X server: the program starts in a fresh program
# directory, shows "KORVU 1.0" with a client area of 632 x 449, and a screenshot
# of it is kept in $KORVU_ARTEFACTS/main_window.png.
set -uo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
bin="${KORVU_BIN:-$here/../../build/bin/korvu}"
artefacts="${KORVU_ARTEFACTS:-$here/../../build/artefacts}"
timeout_s=30

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

[ -x "$bin" ] || fail "no program at $bin"
for tool in Xvfb xdotool xwininfo import convert; do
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

# A fresh program directory: the executable and the data files beside it, but no
# settings file and no preview folder.
program_dir="$work/program"
mkdir -p "$program_dir"
find "$(dirname "$bin")" -maxdepth 1 -type f ! -name Korvus.ini -exec cp {} "$program_dir/" \;
program="$program_dir/$(basename "$bin")"

# Xvfb picks a free display itself and writes its number once it accepts clients.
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
