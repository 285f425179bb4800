#!/usr/bin/env bash
# Keys typed while a large page fills in: a Standard page with 80 MB of main
# text is chosen in the recent files, Main Text is clicked at once, and letters
# are typed a fifth of a second apart while the box still shows the text piece
# by piece (it takes no typing until all of it is shown). Once the program is
# idle, the page is saved through the file dialog: its field file holds the
# letters, in order, at one place near the top where the box was clicked, and
# is otherwise the field file that was opened.
set -uo pipefail

timeout_s=60
source "$(dirname "$0")/lib.sh"

e2e_begin

make_program_and_large_page 80
write_settings_with_recent "$program_dir/Korvus.ini" "$big"

# The processor time the program has used, in clock ticks.
program_ticks() {
    awk '{ print $14 + $15 }' "/proc/$korvu_pid/stat"
}

# True once the program used less than a twentieth of a second of processor
# time in half a second: the page has filled in.
program_idle() {
    local before
    before="$(program_ticks)"
    sleep 0.5
    [ $(($(program_ticks) - before)) -lt $(($(getconf CLK_TCK) / 20)) ]
}

start_program
main="$(wait_window 'KORVU 1\.0')" || exit 1
focus_window "$main"

open_first_recent "$main"
click "$main" standard_text
typed="korvu"
xdotool type --delay 200 "$typed"
# Every letter has to reach the box while it still fills in, or the test shows
# nothing.
program_idle && fail "the page had filled in before the last letter was typed"
wait_for program_idle || fail "the program was still busy after ${timeout_s}s"

click_for_window "$main" save_button 'Save Your Work\.' >/dev/null || exit 1
answer_file_dialog 'Save Your Work\.' "$pages/typed.htm"
wait_file "$pages/typed.htm.fld"
wait_for program_idle || fail "the program was still busy saving after ${timeout_s}s"

# Where the letters went: one place among the first lines, which the box
# showed when it was clicked. The rest is the field file as it was.
at="$(grep -abo "$typed" "$pages/typed.htm.fld" | head -n1 | cut -d: -f1)"
[ -n "$at" ] || fail "the letters typed while the page filled in were not saved"
[ "$at" -lt 100000 ] || fail "the letters were saved at byte $at, below the lines shown"
{
    head -c "$at" "$big.fld"
    printf '%s' "$typed"
    tail -c +"$((at + 1))" "$big.fld"
} >"$work/expected.fld"
expect_bytes "$pages/typed.htm.fld" "$work/expected.fld"
echo "keys typed while a large page filled in: all saved, in order, where typed (byte $at)"
