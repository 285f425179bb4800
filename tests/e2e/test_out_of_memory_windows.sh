#!/usr/bin/env bash
# Windows opened at the very edge: the real program's address space is limited
# (prlimit) to exactly what it uses, and a 200 MB page chosen in the recent
# files is refused with "Error". Then, under the same limit:
#  - Save either shows its file dialog, which Escape closes, or says "Error"
#    (out of memory) once and shows nothing else;
#  - the recent-files list either opens, and choosing a small Columns page in
#    it asks its question and opens the page or says "Error", or says "Error"
#    once instead of opening.
# Every window shown closes, and the program never ends: with the limit lifted,
# a line typed into the Columns editor is saved through the file dialog.
# (Before windows were opened only with room for them, the file dialog crashed
# the program while it was painted, and the list did so while it opened.)
set -uo pipefail

timeout_s=60
source "$(dirname "$0")/lib.sh"

need_tools prlimit
e2e_begin

make_program_and_large_page
columns="$pages/columns.htm"
printf '%s\r\n' columns '*****' 'Heading' '*****' 'Left' '*****' 'Right' '*****' 'Link' '*****' \
    'example.com' '*****' '' '' '' '' FFFFFF 000000 ' 16777215' ' 0' 'http://' Standard \
    >"$columns.fld"
printf '%s' '<HTML></HTML>' >"$columns"

# Prints the title of the first of the windows titled $1 or $2 to show, and
# its id; fails when neither does.
either_window() {
    local _ id
    for _ in $(seq 1 $((timeout_s * 10))); do
        for title in "$1" "$2"; do
            id="$(e2e_visible_window "$title")" && {
                echo "$title $id"
                return 0
            }
        done
        kill -0 "$korvu_pid" 2>/dev/null || fail "the program ended while waiting for \"$1\" or \"$2\""
        sleep 0.1
    done
    fail "neither \"$1\" nor \"$2\" within ${timeout_s}s"
}

# Closes the out-of-memory message WINDOW and fails when a second one, or the
# window the command was refused, shows within two seconds.
close_only_message() {
    focus_window "$1"
    xdotool key Return
    wait_window_gone 'Error'
    ! e2e_poll_window 'Error' 20 >/dev/null || fail "a second \"Error\" after $2"
    [ "$(e2e_program_windows)" = 1 ] || fail "a window was opened after \"Error\" for $2"
}

# The 200 MB page first among the recent files and the Columns page second; a
# line typed into the Columns editor (which also readies the keyboard).
write_settings_with_recent "$program_dir/Korvus.ini" "$big"
sed -i "s|^File2=\r\$|File2=$columns\r|" "$program_dir/Korvus.ini"
start_program
main="$(wait_window 'KORVU 1\.0')" || exit 1
focus_window "$main"
click "$main" format_columns
click "$main" columns_left
xdotool type --delay 5 "Kept"

limit_address_space 0
open_first_recent "$main"
message="$(wait_window 'Error')" || exit 1
focus_window "$message"
xdotool key Return
wait_window_gone 'Error'

# Save: its dialog, closed with Escape, or the message once.
focus_window "$main"
click "$main" save_button
read -r shown id < <(either_window 'Save Your Work\.' 'Error') || exit 1
if [ "$shown" = 'Error' ]; then
    close_only_message "$id" Save
else
    focus_window "$id"
    xdotool key Escape
    wait_window_gone 'Save Your Work\.'
    ! e2e_poll_window 'Error' 20 >/dev/null || fail "\"Error\" after the file dialog closed"
fi
kill -0 "$korvu_pid" 2>/dev/null || fail "the program ended after Save"

# The recent-files list: choosing the Columns page in it, or the message once.
focus_window "$main"
windows="$(e2e_program_windows)"
click "$main" recent_files
list_or_message() {
    [ "$(e2e_program_windows)" -gt "$windows" ] || e2e_visible_window 'Error' >/dev/null
}
wait_for list_or_message || fail "neither the recent-files list nor \"Error\" showed"
if message="$(e2e_visible_window 'Error')"; then
    close_only_message "$message" 'the recent-files list'
else
    xdotool key Home Down Return
    prompt="$(wait_window 'Do you wish to save \?')" || exit 1
    focus_window "$prompt"
    xdotool key alt+n
    wait_window_gone 'Do you wish to save \?'
    # The page opens, or its Open is refused with the message.
    if message="$(e2e_poll_window 'Error' 30)"; then
        close_only_message "$message" 'the Open of the Columns page'
    fi
fi
kill -0 "$korvu_pid" 2>/dev/null || fail "the program ended after the recent-files list"

# The program answers: with the limit lifted, a line typed into the Columns
# editor is saved.
prlimit --pid "$korvu_pid" --as=unlimited: || fail "cannot lift the limit"
focus_window "$main"
click "$main" format_columns
click "$main" columns_left
xdotool key ctrl+a
xdotool type --delay 5 "Answered"
click_for_window "$main" save_button 'Save Your Work\.' >/dev/null || exit 1
answer_file_dialog 'Save Your Work\.' "$pages/answered.htm"
wait_file "$pages/answered.htm.fld"
grep -q "^Answered"$'\r'"\$" "$pages/answered.htm.fld" ||
    fail "the line typed afterwards was not saved: $(head -c 200 "$pages/answered.htm.fld" | od -c)"
stop_program
echo "at the use plus nothing: Save and the recent-files list each showed their window or one message, and the program went on"
