#!/usr/bin/env bash
# The credits window in a real X server: Shift + right click on the banner opens
# "Click On My Picture !!!" (569 x 356), the credit words show in yellow on the
# dark blue while the photo bounces across, a screenshot taken mid-animation is
# kept in $KORVU_ARTEFACTS/credits.png, and after its twentieth pass the window
# hides itself while the main window stays. Then the program is closed.
set -uo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
bin="${KORVU_BIN:-$here/../../build/bin/korvu}"
artefacts="${KORVU_ARTEFACTS:-$here/../../build/artefacts}"
timeout_s=30
credits_title='^Click On My Picture !!!$'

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

# Polls `condition` (a command) every tenth of a second for up to timeout_s.
wait_for() {
    for _ in $(seq 1 $((timeout_s * 10))); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# The share (0 to 1) of pixels of an image near the given colour.
colour_share() {
    convert "$1" -fuzz 15% -fill black +opaque "$2" -fill white -opaque "$2" \
        -colorspace Gray -format '%[fx:mean]' info: 2>/dev/null
}

# A fresh program directory: the executable and the data files beside it.
program_dir="$work/program"
mkdir -p "$program_dir"
find "$(dirname "$bin")" -maxdepth 1 -type f ! -name Korvus.ini -exec cp {} "$program_dir/" \;
program="$program_dir/$(basename "$bin")"

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
wait_for test -s "$work/display" || fail "Xvfb gave no display: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"

(cd "$work" && exec "$program") >"$work/korvu.log" 2>&1 &
korvu_pid=$!

main="$(timeout "$timeout_s" xdotool search --sync --onlyvisible --name '^KORVU 1\.0$' | head -n1)"
[ -n "$main" ] || fail "no window \"KORVU 1.0\"; program log: $(cat "$work/korvu.log")"
main_painted() {
    import -window "$main" "$work/main.png" 2>/dev/null &&
        awk -v m="$(colour_share "$work/main.png" '#C0C0C0')" 'BEGIN { exit !(m > 0.3) }'
}
wait_for main_painted || fail "the main window was not painted"

# Shift + right button on the banner (client 214,414, 395 x 35).
xdotool mousemove --window "$main" 400 430 || fail "cannot move the pointer"
xdotool keydown shift click 3 keyup shift || fail "cannot click"

credits="$(timeout "$timeout_s" xdotool search --sync --onlyvisible --name "$credits_title" | head -n1)"
[ -n "$credits" ] || fail "no window \"Click On My Picture !!!\" after Shift + right click"
info="$(xwininfo -id "$credits")"
width="$(awk '/^  Width:/ {print $2}' <<<"$info")"
height="$(awk '/^  Height:/ {print $2}' <<<"$info")"
left="$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")"
top="$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")"
[ "$width" = 569 ] && [ "$height" = 356 ] || fail "credits window is ${width} x ${height}"

# Mid-animation: the window is dark blue and its credit words show in yellow.
credits_showing_words() {
    import -window root "$work/shot.png" 2>/dev/null || return 1
    xdotool search --onlyvisible --name "$credits_title" >/dev/null 2>&1 || return 1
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
credits_gone() { ! xdotool search --onlyvisible --name "$credits_title" >/dev/null 2>&1; }
timeout_s=240 wait_for credits_gone || fail "the credits window did not hide itself"
kill -0 "$korvu_pid" 2>/dev/null || fail "the program ended with the credits"
xdotool search --onlyvisible --name '^KORVU 1\.0$' >/dev/null || fail "the main window went away"

# Close the program.
kill -TERM "$korvu_pid"
program_ended() { ! kill -0 "$korvu_pid" 2>/dev/null; }
wait_for program_ended || fail "the program did not end"
wait "$korvu_pid" 2>/dev/null
korvu_pid=""
echo "credits window: ${width} x ${height}, screenshot in $artefacts/credits.png"
exit 0
