#!/usr/bin/env bash
# The four styles in the Standard editor, in a real X server: each style button
# is clicked as a user would, and the editor then shows the style's picture (or
# the background colour for Standard). A screenshot of the editor under each
# style is kept in $KORVU_ARTEFACTS/style_<name>.png.
set -uo pipefail

timeout_s=30
source "$(dirname "$0")/lib.sh"

need_tools import convert
e2e_begin

# A fresh program directory that skips the splash.
make_program_dir "$work/program"
printf "[ShowSplash]\r\nShowSplash=1\r\n" >"$work/program/Korvus.ini"
start_program
window="$(wait_window 'KORVU 1\.0')"

# The mean brightness (0..1) of a strip of the Standard editor that no control
# covers: 44 x 120 pixels at (182, 200) of the window, left of the main text.
editor_mean() {
    import -window "$window" png:- 2>/dev/null |
        convert png:- -crop 44x120+182+200 +repage -format '%[fx:mean]' info: 2>/dev/null
}

in_range() {
    local mean
    mean="$(editor_mean)"
    [ -n "$mean" ] && awk -v m="$mean" -v lo="$1" -v hi="$2" 'BEGIN { exit !(m >= lo && m <= hi) }'
}

# Clicks a style button (style_<name> in lib.sh) and waits until the editor's
# brightness lies in [low, high].
check_style() {
    local name="$1" low="$2" high="$3"
    click "$window" "style_${name,,}"
    wait_for in_range "$low" "$high" ||
        fail "$name: the editor's brightness stayed at $(editor_mean), not in [$low, $high]"
    import -window "$window" png:- | convert png:- -crop 449x353+180+60 +repage \
        "$artefacts/style_$name.png" || fail "no screenshot of $name"
    echo "$name: editor brightness $(editor_mean)"
}

# Classic is dark marble, Cool light metal, Modern a busy middle, Standard the
# light grey background colour (0xBFBFBF, brightness 0.75).
check_style Classic 0.0 0.22
check_style Cool 0.70 1.0
check_style Modern 0.24 0.60
check_style Standard 0.73 0.77
kill -0 "$korvu_pid" 2>/dev/null || fail "the program ended by itself"
