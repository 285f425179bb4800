#!/usr/bin/env bash
# Save and Open in a real X server, as a user does them: a heading and two lines
# of text are typed into the Standard editor and saved through the save dialog;
# the page and its field file must hold exactly the expected bytes. A second run
# of the program opens the page through the open dialog and saves it under
# another name, which must give the same bytes again. A screenshot of the
# reopened page is kept in $KORVU_ARTEFACTS/save_open_reopened.png.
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
stop_program() {
    if [ -n "$korvu_pid" ]; then
        kill "$korvu_pid" 2>/dev/null
        wait "$korvu_pid" 2>/dev/null
        korvu_pid=""
    fi
}
cleanup() {
    stop_program
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

program_dir="$work/program"
mkdir -p "$program_dir"
find "$(dirname "$bin")" -maxdepth 1 -type f ! -name Korvus.ini -exec cp {} "$program_dir/" \;
program="$program_dir/$(basename "$bin")"
pages="$work/pages"
mkdir -p "$pages"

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
        sleep 0.1
    done
    fail "window \"$1\" still open after ${timeout_s}s"
}

wait_file() {
    for _ in $(seq 1 $((timeout_s * 10))); do
        [ -f "$1" ] && return 0
        kill -0 "$korvu_pid" 2>/dev/null || fail "the program ended while waiting for $1"
        sleep 0.1
    done
    fail "no file $1 within ${timeout_s}s"
}

start_program() {
    (cd "$work" && exec "$program") >>"$work/korvu.log" 2>&1 &
    korvu_pid=$!
    main_window="$(wait_window 'KORVU 1\.0')"
    xdotool windowfocus --sync "$main_window" 2>/dev/null || true
}

# Clicks at a point of the main window's client area.
click_main() {
    xdotool mousemove --window "$main_window" "$1" "$2" click 1
}

# Types a full path into the file dialog titled $1 and accepts it.
answer_file_dialog() {
    local dialog
    dialog="$(wait_window "$1")"
    xdotool windowfocus --sync "$dialog" 2>/dev/null || true
    xdotool type --delay 5 "$2"
    xdotool key Return
    wait_window_gone "$1"
}

# Bytes the program must write, given with printf escapes.
printf '%s' '<HTML>' $'\r\n' '<HEAD>' $'\r\n' '<TITLE>Hello World</TITLE>' $'\r\n' \
    '</HEAD>' $'\r\n' '<BODY BGCOLOR="#BFBFBF" TEXT="#" >' $'\r\n' \
    '<CENTER><H1>Hello World</H1></CENTER>' $'\r\n' \
    '<CENTER><TABLE><TD>First line' $'\r\n' \
    '</TD><TR><TD>Second line' $'\r\n' \
    '</TD><TR><TD><A HREF="http://"></A></TD><TR>' $'\r\n' \
    '</TABLE></CENTER>' $'\r\n' '</BODY>' $'\r\n' '</HTML>' >"$work/expected.htm"
printf '%s\r\n' usual '*****' 'Hello World' '*****' 'First line' 'Second line' '*****' \
    '' '*****' '' '*****' '' '' '' '' '' BFBFBF ' 0' ' 12566463' 'http://' Standard \
    >"$work/expected.fld"

# ---- First run: type the page and save it.
start_program
click_main 423 80 # the heading box usualtxt(0)
xdotool type --delay 5 "Hello World"
click_main 427 264 # the main text usualtxt(1)
xdotool type --delay 5 "First line"
xdotool key Return
xdotool type --delay 5 "Second line"
click_main 379 29 # Save
answer_file_dialog 'Save Your Work\.' "$pages/page.htm"
wait_file "$pages/page.htm.fld"

cmp "$pages/page.htm" "$work/expected.htm" || fail "the saved page differs: $(od -c "$pages/page.htm" | head -20)"
cmp "$pages/page.htm.fld" "$work/expected.fld" ||
    fail "the saved field file differs: $(od -c "$pages/page.htm.fld" | head -20)"
stop_program

# ---- Second run: open the page, look at it, save it under another name.
start_program
click_main 271 29 # Open
prompt="$(wait_window 'Do you wish to save \?')"
xdotool windowfocus --sync "$prompt" 2>/dev/null || true
xdotool key alt+n
wait_window_gone 'Do you wish to save \?'
answer_file_dialog 'Open a pre-existing file\.' "$pages/page.htm"

# The file-name box shows the page once it has been opened; the reopened page
# is saved again under another name.
click_main 379 29 # Save
answer_file_dialog 'Save Your Work\.' "$pages/again.htm"
wait_file "$pages/again.htm.fld"
import -window root "$artefacts/save_open_reopened.png" || fail "no screenshot"

cmp "$pages/again.htm" "$work/expected.htm" || fail "the reopened page saved differs: $(od -c "$pages/again.htm" | head -20)"
cmp "$pages/again.htm.fld" "$work/expected.fld" ||
    fail "the reopened field file differs: $(od -c "$pages/again.htm.fld" | head -20)"
kill -0 "$korvu_pid" 2>/dev/null || fail "the program ended by itself"
echo "saved and reopened: $pages/page.htm; screenshot in $artefacts/save_open_reopened.png"
exit 0
