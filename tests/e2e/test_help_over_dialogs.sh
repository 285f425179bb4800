#!/usr/bin/env bash
# F1 in each modal window of the program, under a window manager (openbox): the
# help window comes up in front and active, scrolls with the mouse wheel and
# closes with Escape, while the modal window stays open. Then help opened from
# the main window stays usable when a dialog opens over it.
set -uo pipefail

timeout_s=30
source "$(dirname "$0")/lib.sh"

need_tools import convert
e2e_begin
start_window_manager

make_program_dir "$work/program"
start_program
main="$(wait_window 'KORVU 1\.0')" || exit 1
main_active() { [ "$(active_window)" = "$main" ]; }
wait_for main_active || fail "the main window did not become active"

shot_differs() {
    import -window "$1" "$work/now.png" 2>/dev/null &&
        ! cmp -s <(convert "$work/now.png" rgb:-) <(convert "$2" rgb:-)
}

# The help window is open over the window titled TITLE: on top and active,
# the wheel scrolls it, Escape closes it and the window stays.
help_usable_over() {
    local title="$1" name="$2" help
    help="$(wait_window 'Korvu Help')" || exit 1
    help_in_front() { [ "$(top_window)" = "$help" ] && [ "$(active_window)" = "$help" ]; }
    wait_for help_in_front || fail "help is not in front over $name"
    import -window "$help" "$work/help.png" 2>/dev/null || fail "no screenshot of help"
    xdotool mousemove --sync --window "$help" 280 240 click 5 click 5 ||
        fail "cannot turn the wheel"
    wait_for shot_differs "$help" "$work/help.png" || fail "help over $name did not scroll"
    xdotool key Escape
    wait_window_gone 'Korvu Help'
    e2e_visible_window "$title" >/dev/null || fail "$name closed with the help window"
}

# F1 in the window titled TITLE.
f1_in() {
    local window
    window="$(wait_window "$1")" || exit 1
    focus_window "$window"
    xdotool key F1
}

# The dialogs: opened from the main window at OPENER, F1 pressed in them, and
# closed again with their Cancel button at CANCEL.
for dialog in "options_button|Options|settings_cancel" \
    "standard_picture|Options For Your Web Page Pictures:|pictures_cancel" \
    "bundle_button|Bundle|bundle_cancel"; do
    IFS='|' read -r opener title cancel <<<"$dialog"
    click "$main" "$opener"
    f1_in "$title"
    help_usable_over "$title" "$title"
    click "$(wait_window "$title")" "$cancel"
    wait_window_gone "$title"
done

# A message box: Quit asks; Escape answers No once help has gone.
click "$main" quit_button
f1_in 'Are You Sure \?'
help_usable_over 'Are You Sure \?' 'the quit question'
focus_window "$(wait_window 'Are You Sure \?')"
xdotool key Escape
wait_window_gone 'Are You Sure \?'

# Help already open when a dialog opens over it: a click brings it forward,
# and it scrolls and closes as before.
focus_window "$main"
xdotool key F1
help="$(wait_window 'Korvu Help')" || exit 1
# The main window brought forward, as a click on it would.
xdotool windowactivate --sync "$main" || fail "cannot activate the main window"
wait_for main_active || fail "the main window did not come forward"
click "$main" options_button
options="$(wait_window 'Options')" || exit 1
options_on_top() { [ "$(top_window)" = "$options" ]; }
wait_for options_on_top || fail "the settings dialog did not open over help"
# The bottom of the help window shows below the main window.
xdotool mousemove --sync --window "$help" 280 474 click 1
help_usable_over 'Options' 'the settings dialog opened after help'
click "$options" settings_cancel
wait_window_gone 'Options'

# The credits window, while its animation runs: Shift + right click on the banner.
point_at "$main" banner || fail "cannot move the pointer"
xdotool keydown shift click 3 keyup shift || fail "cannot click"
f1_in 'Click On My Picture !!!'
help_usable_over 'Click On My Picture !!!' 'the credits window'

kill -0 "$korvu_pid" 2>/dev/null || fail "the program ended by itself"
exit 0
