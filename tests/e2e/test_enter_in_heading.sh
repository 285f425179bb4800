#!/usr/bin/env bash
# Enter in the heading of an empty Standard page, with letters typed right after
# it: the editor takes the line break out again with a Backspace of its own,
# which must come before the letters, whatever of them already reached the
# program. Each run starts the program afresh, clicks the heading, types "ab"
# and then Enter and "cde" without a pause, saves the page through the file
# dialog and reads the heading from the field file: it must be "abcde" every
# time.
set -uo pipefail

timeout_s=30
source "$(dirname "$0")/lib.sh"

need_tools tr awk
e2e_begin

make_program_dir "$work/program"
pages="$work/pages"
mkdir -p "$pages"

# The heading of a saved field file: the lines between its first two
# separators, each line break as a line of its own.
saved_heading() {
    tr -d '\r' <"$1" | awk 'NR > 2 && /^\*\*\*\*\*$/ { exit } NR > 2'
}

for run in 1 2 3 4 5 6; do
    start_program
    main="$(wait_window 'KORVU 1\.0')" || exit 1
    focus_window "$main"
    click "$main" standard_heading
    xdotool type --delay 0 ab
    xdotool key --delay 0 Return c d e
    click_for_window "$main" save_button 'Save Your Work\.' >/dev/null || exit 1
    answer_file_dialog 'Save Your Work\.' "$pages/run$run.htm"
    wait_file "$pages/run$run.htm.fld"
    heading="$(saved_heading "$pages/run$run.htm.fld")"
    [ "$heading" = abcde ] || fail "run $run: the heading was saved as \"$heading\", not \"abcde\""
    stop_program
done
echo "Enter in the heading, then letters at once: the heading was abcde in all six runs"
