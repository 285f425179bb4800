#!/usr/bin/env bash
# Ordinary work on a machine with little free memory: the real program runs
# where /proc/meminfo says 60 MB are available and no swap is free (a copy of
# the file bound over it, in a mount namespace of its own). Typing, Backspace,
# Ctrl+A, Ctrl+C, a small paste, Save through the file dialog and Open-recent
# of a small page all work without a word, as they need a few kilobytes.
#
# The mount namespace needs root; where it cannot be made the test says so and
# is skipped (exit status 77).
set -uo pipefail

timeout_s=30
source "$(dirname "$0")/lib.sh"

need_tools unshare mount awk
e2e_begin

awk '$1 == "MemAvailable:" { $2 = 60000 } $1 == "SwapFree:" { $2 = 0 } { print }' \
    /proc/meminfo >"$work/meminfo"
if ! unshare -m sh -c "mount --bind '$work/meminfo' /proc/meminfo && grep -q '60000 kB' /proc/meminfo" \
    2>"$work/unshare.log"; then
    echo "SKIP: cannot bind a file over /proc/meminfo here ($(cat "$work/unshare.log")); run as root"
    exit 77
fi

make_program_dir "$work/program"
program_dir="$work/program"
real_program="$program"
pages="$work/pages"
mkdir -p "$pages"

# A small Standard page in the recent files.
small="$pages/small.htm"
printf '%s' 'small' >"$small"
printf '%s\r\n' usual '*****' 'Small page' '*****' 'Its text' '*****' '' '*****' '' '*****' \
    '' '' '' '' FFFFFF 000000 ' 16777215' ' 0' 'http://' Standard >"$small.fld"
write_settings_with_recent "$program_dir/Korvus.ini" "$small"

# The program, started in a namespace where the copy lies over /proc/meminfo
# (unshare and sh hand their process on to it with exec).
program="$work/low_memory_program"
printf '%s\n' '#!/bin/sh' \
    "exec unshare -m sh -c 'mount --bind \"\$1\" /proc/meminfo && exec \"\$2\"' sh \
'$work/meminfo' '$real_program'" >"$program"
chmod +x "$program"

no_error_message() {
    sleep 0.5
    e2e_visible_window 'Error' >/dev/null && fail "an \"Error\" message after $1"
    kill -0 "$korvu_pid" 2>/dev/null || fail "the program ended after $1"
}

start_program
main="$(wait_window 'KORVU 1\.0')"
grep -q ' /proc/meminfo ' "/proc/$korvu_pid/mountinfo" ||
    fail "the program does not see the copy of /proc/meminfo"
focus_window "$main"

open_first_recent "$main"
no_error_message "Open-recent"

click "$main" standard_text
xdotool key ctrl+End
xdotool type --delay 5 " typed"
no_error_message "typing"
xdotool key BackSpace
no_error_message "Backspace"
xdotool key ctrl+a ctrl+c End
no_error_message "Ctrl+A and Ctrl+C"
xdotool key ctrl+v
no_error_message "a small paste"

click_for_window "$main" save_button 'Save Your Work\.' >/dev/null || exit 1
answer_file_dialog 'Save Your Work\.' "$pages/typed.htm"
wait_file "$pages/typed.htm.fld"
no_error_message "Save"
grep -q "^Its text typeIts text type"$'\r'"\$" "$pages/typed.htm.fld" ||
    fail "the typed text was not saved: $(head -c 200 "$pages/typed.htm.fld" | od -c)"
echo "low free memory: Open-recent, typing, pasting and Save took no refusal"
