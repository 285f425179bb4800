#!/usr/bin/env bash
# Every window of the program as a user sees it in a real X server, kept as
# screenshots in $KORVU_ARTEFACTS/looks_<window>.png: the splash, the main window
# in its four formats (Bulleted also under the Modern style), the settings
# dialog, the pictures-and-sounds dialog, Bundle, the help window, a message box
# and the credits window. Checked on the way: the splash's border, the bullets of
# the Bulleted editor (filled, not a faint dot) and the help window centred.
set -uo pipefail

timeout_s=30
source "$(dirname "$0")/lib.sh"

need_tools xwininfo import convert
e2e_begin

make_program_dir "$work/program"
start_program

shot() {
    import -window "$1" "$artefacts/looks_$2.png" 2>/dev/null || fail "no screenshot of $2"
}

# Clicks a named place of the main window and keeps its screenshot once it has changed.
click_and_shoot() {
    local before="$work/before.png"
    import -window "$main" "$before" 2>/dev/null || fail "no screenshot before $2"
    click "$main" "$1"
    main_changed() {
        import -window "$main" "$work/now.png" 2>/dev/null &&
            ! cmp -s <(convert "$work/now.png" rgb:-) <(convert "$before" rgb:-)
    }
    wait_for main_changed || fail "the main window did not change for $2"
    cp "$work/now.png" "$artefacts/looks_$2.png"
}

# The mean brightness (0..1) of a window, or of the part WxH+X+Y of it.
brightness() {
    import -window "$1" png:- 2>/dev/null |
        convert png:- ${2:+-crop "$2" +repage} -format '%[fx:mean]' info: 2>/dev/null
}

at_least() {
    local mean
    mean="$(brightness "$1" "${3:-}")"
    [ -n "$mean" ] && awk -v m="$mean" -v lo="$2" 'BEGIN { exit !(m >= lo) }'
}

# Waits until a dialog is shown and painted (its grey face, not the black of a
# new window), and keeps its screenshot.
show_and_shoot() {
    local title="$1" name="$2" window
    window="$(wait_window "$title")" || exit 1
    wait_for at_least "$window" 0.3 || fail "$name was not painted"
    shot "$window" "$name"
    echo "$window"
}

# 1. The splash: the program's first window, 277 x 425 without a title.
splash_window() {
    local id info
    for id in $(xdotool search --onlyvisible --classname korvu 2>/dev/null); do
        info="$(xwininfo -id "$id" 2>/dev/null)" || continue
        grep -q '^  Width: 277$' <<<"$info" && grep -q '^  Height: 425$' <<<"$info" && {
            echo "$id"
            return 0
        }
    done
    return 1
}
splash="$(wait_for splash_window)" || fail "no splash"
# Painted once the grey strip under the picture shows.
wait_for at_least "$splash" 0.5 100x30+60+380 || fail "the splash was not painted"
shot "$splash" splash
# Its border: a dark line down the left edge, beside the grey below the picture.
left_edge="$(convert "$artefacts/looks_splash.png" -crop 1x60+0+362 +repage -format '%[fx:mean]' info:)"
awk -v m="$left_edge" 'BEGIN { exit !(m < 0.2) }' ||
    fail "the splash has no border on its left edge (brightness $left_edge)"

# 2. The main window in its four formats. The option buttons' centres in the
# window: Standard (55,185), Columns (131,185), Bulleted (51,204), Multi-Link
# (133,204); the style Modern (127,124).
main="$(wait_window 'KORVU 1\.0')" || exit 1
wait_for at_least "$main" 0.3 || fail "the main window was not painted"
shot "$main" main_standard
click_and_shoot format_columns main_columns
click_and_shoot format_bulleted main_bulleted

# The five bullets at their places in the window, on the editor's grey: each
# shows as a filled disc, at least 16 dark pixels in its 11 x 11 label.
dark_pixels() {
    convert "$artefacts/looks_main_bulleted.png" -crop "11x11+$1+$2" +repage -colorspace Gray \
        -threshold 40% -negate -format '%[fx:round(mean*w*h)]' info: 2>/dev/null
}
for place in "352 64" "352 120" "184 214" "184 266" "184 318"; do
    # shellcheck disable=SC2086
    count="$(dark_pixels $place)"
    [ -n "$count" ] && [ "$count" -ge 16 ] || fail "the bullet at $place is faint: $count dark pixels"
done

click_and_shoot style_modern main_bulleted_modern
click_and_shoot format_multi main_multi
click "$main" format_standard

# 3. The dialogs: opened from the main window at OPENER, shot, and closed
# again with their Cancel button at CANCEL.
shoot_dialog() {
    local opener="$1" title="$2" name="$3" cancel="$4" dialog
    click "$main" "$opener"
    dialog="$(show_and_shoot "$title" "$name")" || exit 1
    click "$dialog" "$cancel"
    wait_window_gone "$title"
}
shoot_dialog options_button 'Options' settings settings_cancel
shoot_dialog standard_picture 'Options For Your Web Page Pictures:' pictures_dialog pictures_cancel
shoot_dialog bundle_button 'Bundle' bundle bundle_cancel

# 4. The help window, centred on the 1024 x 768 screen (no window manager: its
# outer size is its own).
click "$main" help_button
help="$(show_and_shoot 'Korvu Help' help)" || exit 1
info="$(xwininfo -id "$help")"
read -r left top width height < <(awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
    /^  Width:/ {w=$2} /^  Height:/ {h=$2} END {print x, y, w, h}' <<<"$info")
[ $((left - (1024 - width) / 2)) -ge -1 ] && [ $((left - (1024 - width) / 2)) -le 1 ] &&
    [ $((top - (768 - height) / 2)) -ge -1 ] && [ $((top - (768 - height) / 2)) -le 1 ] ||
    fail "the help window (${width} x ${height}) is at ${left},${top}, not centred"
focus_window "$help"
xdotool key Escape
wait_window_gone 'Korvu Help'

# 5. A message box: Quit asks, and No (its Escape button) keeps the program.
click "$main" quit_button
question="$(show_and_shoot 'Are You Sure \?' message_box)" || exit 1
focus_window "$question"
xdotool key Escape
wait_window_gone 'Are You Sure \?'

# 6. The credits window: Shift + right click on the banner; the screenshot once
# its dark blue shows with the words in yellow.
point_at "$main" banner || fail "cannot move the pointer"
xdotool keydown shift click 3 keyup shift || fail "cannot click"
credits="$(wait_window 'Click On My Picture !!!')" || exit 1
credits_words() {
    import -window "$credits" "$work/credits.png" 2>/dev/null &&
        convert "$work/credits.png" -crop 557x33+8+288 +repage "$work/words.png" &&
        awk -v y="$(colour_share "$work/words.png" '#FFFF00')" 'BEGIN { exit !(y > 0.002) }'
}
wait_for credits_words || fail "the credit words did not show"
cp "$work/credits.png" "$artefacts/looks_credits.png"

kill -0 "$korvu_pid" 2>/dev/null || fail "the program ended by itself"
echo "screenshots in $artefacts/looks_*.png"
exit 0
