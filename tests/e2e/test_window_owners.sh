#!/usr/bin/env bash
# Under a window manager (openbox), the windows the program shows carry its
# icon and belong to its main window, not to the toolkit's hidden leader
# window: the settings dialog, made before the main window, and the file
# dialog and message that Open shows just after its question has closed.
set -uo pipefail

timeout_s=30
source "$(dirname "$0")/lib.sh"

e2e_begin
start_window_manager

make_program_dir "$work/program"
start_program
main="$(wait_window 'KORVU 1\.0')" || exit 1
main_icon="$(xprop -id "$main" _NET_WM_ICON)"
[ -n "$main_icon" ] || fail "the main window has no icon"

# The window WINDOW, NAME to the user, is owned by the main window and carries its icon.
expect_owned() {
    local owner
    owner="$(xprop -id "$1" WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*')"
    [ -n "$owner" ] && [ "$((owner))" = "$main" ] ||
        fail "$2 belongs to ${owner:-no window}, not to the main window ($(printf '0x%x' "$main"))"
    [ "$(xprop -id "$1" _NET_WM_ICON)" = "$main_icon" ] || fail "$2 does not carry the program's icon"
}

click "$main" options_button
options="$(wait_window 'Options')" || exit 1
expect_owned "$options" "the settings dialog"
click "$options" settings_cancel
wait_window_gone 'Options'

# A page without its field file.
mkdir -p "$work/pages"
printf '<HTML></HTML>' >"$work/pages/lost.htm"
focus_window "$main"
click "$main" open_button
question="$(wait_window 'Do you wish to save \?')" || exit 1
expect_owned "$question" "the question \"Do you wish to save ?\""
focus_window "$question"
xdotool key alt+n
dialog="$(wait_window 'Open a pre-existing file\.')" || exit 1
expect_owned "$dialog" "the file dialog \"Open a pre-existing file.\""
answer_file_dialog 'Open a pre-existing file\.' "$work/pages/lost.htm"
message="$(wait_window 'Field File Not Found!')" || exit 1
expect_owned "$message" "the message \"Field File Not Found!\""
focus_window "$message"
xdotool key Return
wait_window_gone 'Field File Not Found!'

kill -0 "$korvu_pid" 2>/dev/null || fail "the program ended by itself"
exit 0
