#!/usr/bin/env bash
# Bundle in a real X server, as a user does it: a heading and two lines of text
# are typed into the Standard editor, the Modern style is chosen, and the Bundle
# dialog creates a new directory in the home directory (the first and selected
# place of its drive list). The page and its field file must hold exactly the
# expected bytes, and the style image must lie beside them. A screenshot of the
# filled-in dialog is kept in $KORVU_ARTEFACTS/bundle_dialog.png.
set -uo pipefail

timeout_s=30
source "$(dirname "$0")/lib.sh"

need_tools import cmp
e2e_begin

program_dir="$work/program"
make_program_dir "$program_dir"
# A home directory of its own: the drive list offers it first and selects it.
export HOME="$work/home"
mkdir -p "$HOME"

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

start_program
main_window="$(wait_window 'KORVU 1\.0')"
focus_window "$main_window"

click "$main_window" standard_heading
xdotool type --delay 5 "Hello World"
click "$main_window" standard_text
xdotool type --delay 5 "First line"
xdotool key Return
xdotool type --delay 5 "Second line"
click "$main_window" style_modern
click "$main_window" bundle_button

# The directory name box has the focus; Tab leads to the file name box.
dialog="$(wait_window 'Bundle')"
focus_window "$dialog"
xdotool type --delay 5 "my site"
xdotool key Tab
xdotool type --delay 5 "page.htm"
import -window root "$artefacts/bundle_dialog.png" || fail "no screenshot"
click "$dialog" bundle_finished
# The dialog hides once the page and everything beside it has been written.
wait_window_gone 'Bundle'
kill -0 "$korvu_pid" 2>/dev/null || fail "the program ended while \"Bundle\" was open"

site="$HOME/my site"
[ -d "$site" ] || fail "no directory $site: $(ls -la "$HOME")"
expect_bytes "$site/page.htm" "$work/expected.htm"
expect_bytes "$site/page.htm.fld" "$work/expected.fld"
cmp "$site/modern.gif" "$program_dir/modern.gif" || fail "modern.gif is not beside the page"
listing="$(cd "$site" && ls -A | tr '\n' ' ')"
[ "$listing" = "modern.gif page.htm page.htm.fld " ] || fail "the new directory holds: $listing"
kill -0 "$korvu_pid" 2>/dev/null || fail "the program ended by itself"
echo "bundled into $site; screenshot in $artefacts/bundle_dialog.png"
exit 0
