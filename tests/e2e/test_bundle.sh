#!/usr/bin/env bash
# Bundle in a real X server, as a user does it: a heading and two lines of text
# are typed into the Standard editor, the Modern style is chosen, and the Bundle
# dialog creates a new directory in the home directory (the first and selected
# place of its drive list). The page and its field file must hold exactly the
# expected bytes, and the style image must lie beside them. A screenshot of the
# filled-in dialog is kept in $KORVU_ARTEFACTS/bundle_dialog.png.
set -uo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
bin="${KORVU_BIN:-$here/../../build/bin/korvu}"
artefacts="${KORVU_ARTEFACTS:-$here/../../build/artefacts}"
timeout_s=30

fail() {
    echo "FAIL: $*" >&2
    [ -n "${work:-}" ] && [ -f "$work/korvu.log" ] && sed 's/^/  program: /' "$work/korvu.log" >&2
    exit 1
}

[ -x "$bin" ] || fail "no program at $bin"
for tool in Xvfb xdotool import cmp; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done
mkdir -p "$artefacts"

work="$(mktemp -d)"
xvfb_pid=""
korvu_pid=""
cleanup() {
    if [ -n "$korvu_pid" ]; then
        kill "$korvu_pid" 2>/dev/null
        wait "$korvu_pid" 2>/dev/null
    fi
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

program_dir="$work/program"
mkdir -p "$program_dir"
find "$(dirname "$bin")" -maxdepth 1 -type f ! -name Korvus.ini -exec cp {} "$program_dir/" \;
program="$program_dir/$(basename "$bin")"
# A home directory of its own: the drive list offers it first and selects it.
export HOME="$work/home"
mkdir -p "$HOME"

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

# The window whose title is exactly $1, once it is shown.
wait_window() {
    local id
    id="$(timeout "$timeout_s" xdotool search --sync --onlyvisible --name "^$1\$" | head -n1)"
    [ -n "$id" ] || fail "no window \"$1\" within ${timeout_s}s"
    echo "$id"
}

# Waits until no window with title $1 is shown any more.
wait_window_gone() {
    for _ in $(seq 1 $((timeout_s * 10))); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        kill -0 "$korvu_pid" 2>/dev/null || fail "the program ended while \"$1\" was open"
        sleep 0.1
    done
    fail "window \"$1\" still open after ${timeout_s}s"
}

# Bytes the program must write, given with printf escapes.
printf '%s' '<HTML>' $'\r\n' '<HEAD>' $'\r\n' '<TITLE>Hello World</TITLE>' $'\r\n' \
    '</HEAD>' $'\r\n' '<BODY BACKGROUND="modern.gif" TEXT="#" >' $'\r\n' \
    '<CENTER><H1>Hello World</H1></CENTER>' $'\r\n' \
    '<CENTER><TABLE><TD>First line' $'\r\n' \
    '</TD><TR><TD>Second line' $'\r\n' \
    '</TD><TR><TD><A HREF="http://"></A></TD><TR>' $'\r\n' \
    '</TABLE></CENTER>' $'\r\n' '</BODY>' $'\r\n' '</HTML>' >"$work/expected.htm"
printf '%s\r\n' usual '*****' 'Hello World' '*****' 'First line' 'Second line' '*****' \
    '' '*****' '' '*****' '' '' '' '' '' BFBFBF ' 0' ' 12566463' 'http://' Modern \
    >"$work/expected.fld"

(cd "$work" && exec "$program") >>"$work/korvu.log" 2>&1 &
korvu_pid=$!
main_window="$(wait_window 'KORVU 1\.0')"
xdotool windowfocus --sync "$main_window" 2>/dev/null || true

# Clicks at a point of the main window's client area.
click_main() {
    xdotool mousemove --window "$main_window" "$1" "$2" click 1
}

click_main 423 80 # the heading box usualtxt(0)
xdotool type --delay 5 "Hello World"
click_main 427 264 # the main text usualtxt(1)
xdotool type --delay 5 "First line"
xdotool key Return
xdotool type --delay 5 "Second line"
click_main 106 124 # the style button Modern
click_main 433 29  # Bundle

# The directory name box has the focus; Tab leads to the file name box.
dialog="$(wait_window 'Bundle')"
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
xdotool type --delay 5 "my site"
xdotool key Tab
xdotool type --delay 5 "page.htm"
import -window root "$artefacts/bundle_dialog.png" || fail "no screenshot"
xdotool mousemove --window "$dialog" 397 218 click 1 # Finished
# The dialog hides once the page and everything beside it has been written.
wait_window_gone 'Bundle'

site="$HOME/my site"
[ -d "$site" ] || fail "no directory $site: $(ls -la "$HOME")"
cmp "$site/page.htm" "$work/expected.htm" || fail "the bundled page differs: $(od -c "$site/page.htm" | head -20)"
cmp "$site/page.htm.fld" "$work/expected.fld" ||
    fail "the bundled field file differs: $(od -c "$site/page.htm.fld" | head -20)"
cmp "$site/modern.gif" "$program_dir/modern.gif" || fail "modern.gif is not beside the page"
listing="$(cd "$site" && ls -A | tr '\n' ' ')"
[ "$listing" = "modern.gif page.htm page.htm.fld " ] || fail "the new directory holds: $listing"
kill -0 "$korvu_pid" 2>/dev/null || fail "the program ended by itself"
echo "bundled into $site; screenshot in $artefacts/bundle_dialog.png"
exit 0
