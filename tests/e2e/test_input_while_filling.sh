#!/usr/bin/env bash
# Input given while a large page fills in ends exactly as the same input given
# once the page has filled in. For each run the program starts afresh with a
# Standard page first among the recent files, whose heading and main text hold
# 50 MB each (the two boxes fill in together, and end together), and the page
# is chosen there. The input follows at once, while the boxes still show their
# texts piece by piece, or once the program is idle; then the page is saved
# through the file dialog. The field files saved by the two runs of each input
# must be the same, byte for byte:
#   enter  Enter in the heading (which the editor takes out again with a
#          Backspace of its own), then letters typed in Main Text;
#   cut    Shift+End, Ctrl+X, Down, Ctrl+V, Ctrl+V in Main Text, then Ctrl+V
#          in the heading;
#   copy   Shift+End, Ctrl+C, Down, Ctrl+V in Main Text;
#   heading  "ab", Enter and "cd" typed in the heading at an ordinary pace:
#          the Backspace the editor gives for Enter comes before "cd";
#   middle a middle click in Main Text, which pastes the X primary selection
#          (set by xclip) there;
#   drag   a word of Main Text dragged onto the heading, which moves it.
set -uo pipefail

timeout_s=60
source "$(dirname "$0")/lib.sh"

need_tools xclip
e2e_begin

make_program_and_large_page 50 50

input_enter() {
    click "$main" standard_heading
    xdotool key Return
    click "$main" standard_text
    xdotool type --delay 50 korvu
}

input_cut() {
    click "$main" standard_text
    xdotool key --delay 50 shift+End ctrl+x Down ctrl+v ctrl+v
    click "$main" standard_heading
    xdotool key ctrl+v
}

input_copy() {
    click "$main" standard_text
    xdotool key --delay 50 shift+End ctrl+c Down ctrl+v
}

input_heading() {
    click "$main" standard_heading
    xdotool key --delay 40 a b Return c d
}

input_middle() {
    printf 'from the primary selection ' | xclip -selection primary >/dev/null 2>&1
    click "$main" standard_text 2
}

# A word double-clicked in Main Text, then pressed on again a little to the
# right (far enough not to count as a third click) and dragged onto the
# heading. The pointer leaves Main Text only once the drag has begun (its icon
# shows as a window of the program): moves given while the program is busy
# would reach it as one, from outside the box.
input_drag() {
    local from to x y windows
    from="$(e2e_place standard_text)" || exit 1
    to="$(e2e_place standard_heading)" || exit 1
    x=${from% *}
    y=${from#* }
    xdotool mousemove --sync --window "$main" "$x" "$y" click --repeat 2 --delay 100 1
    windows="$(e2e_program_windows)"
    xdotool mousemove --sync --window "$main" $((x + 40)) "$y" mousedown 1
    xdotool mousemove --sync --window "$main" $((x + 60)) "$y"
    drag_begun() { [ "$(e2e_program_windows)" -gt "$windows" ]; }
    wait_for drag_begun || fail "drag: no drag began"
    xdotool mousemove --sync --window "$main" "${to% *}" $((${to#* } + 5))
    xdotool mousemove --sync --window "$main" "${to% *}" "${to#* }" mouseup 1
}

# Starts the program, opens the large page, gives it INPUT WHEN (during: while
# it fills in; after: once it has), saves it as $pages/INPUT_WHEN.htm and ends
# the program.
input_and_save() {
    local input="$1" when="$2" saved="$pages/$1_$2.htm"
    write_settings_with_recent "$program_dir/Korvus.ini" "$big"
    start_program
    main="$(wait_window 'KORVU 1\.0')" || exit 1
    focus_window "$main"
    open_first_recent "$main"
    # Until the main window is active again after the save prompt, no box has
    # the program's focus, and a keystroke the editor queues goes nowhere.
    focus_window "$main"
    if [ "$when" = after ]; then
        wait_for program_idle || fail "$input: the page was still filling in after ${timeout_s}s"
    fi
    "input_$input"
    # The input has to reach the boxes while they still fill in, or the run
    # shows nothing.
    if [ "$when" = during ] && program_idle; then
        fail "$input: the page had filled in before the input was over"
    fi
    wait_for program_idle || fail "$input: the program was still busy after ${timeout_s}s"

    click_for_window "$main" save_button 'Save Your Work\.' >/dev/null || exit 1
    answer_file_dialog 'Save Your Work\.' "$saved"
    wait_file "$saved.fld"
    wait_for program_idle || fail "$input: the program was still busy saving after ${timeout_s}s"
    stop_program
}

for input in enter cut copy heading middle drag; do
    input_and_save "$input" after
    # The input changed the page, or the comparison shows nothing.
    cmp -s "$pages/${input}_after.htm.fld" "$big.fld" && fail "$input: the input changed nothing"
    input_and_save "$input" during
    expect_bytes "$pages/${input}_during.htm.fld" "$pages/${input}_after.htm.fld"
    echo "$input: given while the page filled in, saved as when given after"
    rm -f "$pages/${input}_"*
done
