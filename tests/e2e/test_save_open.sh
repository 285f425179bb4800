#!/usr/bin/env bash
# Save and Open in a real X server, as a user does them: a heading and two lines
# of text are typed into the Standard editor and saved through the save dialog;
# the page and its field file must hold exactly the expected bytes. A second run
# of the program opens the page through the open dialog and saves it under
# another name, which must give the same bytes again. A screenshot of the
# reopened page is kept in $KORVU_ARTEFACTS/save_open_reopened.png.
set -uo pipefail

timeout_s=30
source "$(dirname "$0")/lib.sh"

need_tools import cmp
e2e_begin

make_program_dir "$work/program"
pages="$work/pages"
mkdir -p "$pages"

start_program_and_wait() {
    start_program
    main_window="$(wait_window 'KORVU 1\.0')"
    focus_window "$main_window"
}

# Clicks at a named place of the main window.
click_main() {
    click "$main_window" "$1"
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
start_program_and_wait
click_main standard_heading
xdotool type --delay 5 "Hello World"
click_main standard_text
xdotool type --delay 5 "First line"
xdotool key Return
xdotool type --delay 5 "Second line"
click_for_window "$main_window" save_button 'Save Your Work\.' >/dev/null || exit 1
answer_file_dialog 'Save Your Work\.' "$pages/page.htm"
wait_file "$pages/page.htm.fld"

cmp "$pages/page.htm" "$work/expected.htm" || fail "the saved page differs: $(od -c "$pages/page.htm" | head -20)"
cmp "$pages/page.htm.fld" "$work/expected.fld" ||
    fail "the saved field file differs: $(od -c "$pages/page.htm.fld" | head -20)"
stop_program

# ---- Second run: open the page, look at it, save it under another name.
start_program_and_wait
click_main open_button
prompt="$(wait_window 'Do you wish to save \?')"
focus_window "$prompt"
xdotool key alt+n
wait_window_gone 'Do you wish to save \?'
answer_file_dialog 'Open a pre-existing file\.' "$pages/page.htm"

# The file-name box shows the page once it has been opened; the reopened page
# is saved again under another name.
click_for_window "$main_window" save_button 'Save Your Work\.' >/dev/null || exit 1
answer_file_dialog 'Save Your Work\.' "$pages/again.htm"
wait_file "$pages/again.htm.fld"
import -window root "$artefacts/save_open_reopened.png" || fail "no screenshot"

cmp "$pages/again.htm" "$work/expected.htm" || fail "the reopened page saved differs: $(od -c "$pages/again.htm" | head -20)"
cmp "$pages/again.htm.fld" "$work/expected.fld" ||
    fail "the reopened field file differs: $(od -c "$pages/again.htm.fld" | head -20)"
kill -0 "$korvu_pid" 2>/dev/null || fail "the program ended by itself"
echo "saved and reopened: $pages/page.htm; screenshot in $artefacts/save_open_reopened.png"
exit 0
