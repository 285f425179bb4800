#!/usr/bin/env bash
# The four styles in the Standard editor, in a real X server: each style button
# is clicked as a user would, and the editor then shows the style's picture (or
# the background colour for Standard). A screenshot of the editor under each
# style is kept in $KORVU_ARTEFACTS/style_<name>.png.
set -uo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
bin="${KORVU_BIN:-$here/../../build/bin/korvu}"
artefacts="${KORVU_ARTEFACTS:-$here/../../build/artefacts}"
timeout_s=10

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

[ -x "$bin" ] || fail "no program at $bin"
for tool in Xvfb xdotool import convert; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done
mkdir -p "$artefacts"

work="$(mktemp -d)"
xvfb_pid=""
korvu_pid=""
cleanup() {
    [ -n "$korvu_pid" ] && kill "$korvu_pid" 2>/dev/null && wait "$korvu_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A fresh program directory that skips the splash.
program_dir="$work/program"
mkdir -p "$program_dir"
find "$(dirname "$bin")" -maxdepth 1 -type f ! -name Korvus.ini -exec cp {} "$program_dir/" \;
printf '[ShowSplash]\r\nShowSplash=1\r\n' >"$program_dir/Korvus.ini"
program="$program_dir/$(basename "$bin")"

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 1 $((timeout_s * 10))); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb gave no display"
export DISPLAY=":$(head -n1 "$work/display")"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"

(cd "$work" && exec "$program") >"$work/korvu.log" 2>&1 &
korvu_pid=$!
window="$(timeout "$timeout_s" xdotool search --sync --onlyvisible --name '^KORVU 1\.0$' | head -n1)"
[ -n "$window" ] || fail "no main window within ${timeout_s}s; program log: $(cat "$work/korvu.log")"

# The mean brightness (0..1) of a strip of the Standard editor that no control
# covers: 44 x 120 pixels at (182, 200) of the window, left of the main text.
editor_mean() {
    import -window "$window" png:- 2>/dev/null |
        convert png:- -crop 44x120+182+200 +repage -format '%[fx:mean]' info: 2>/dev/null
}

# Clicks a style button and waits until the editor's brightness lies in [low, high].
# The buttons' centres in the window: Standard (25,123), Modern (103,123),
# Classic (25,141), Cool (103,141).
check_style() {
    local name="$1" x="$2" y="$3" low="$4" high="$5" mean=""
    xdotool mousemove --window "$window" "$x" "$y" click 1
    for _ in $(seq 1 $((timeout_s * 10))); do
        mean="$(editor_mean)"
        if [ -n "$mean" ] && awk -v m="$mean" -v lo="$low" -v hi="$high" 'BEGIN { exit !(m >= lo && m <= hi) }'; then
            import -window "$window" png:- | convert png:- -crop 449x353+180+60 +repage \
                "$artefacts/style_$name.png" || fail "no screenshot of $name"
            echo "$name: editor brightness $mean"
            return 0
        fi
        sleep 0.1
    done
    import -window root "$artefacts/style_failure.png"
    fail "$name: the editor's brightness stayed at $mean, not in [$low, $high]"
}

# Classic is dark marble, Cool light metal, Modern a busy middle, Standard the
# light grey background colour (0xBFBFBF, brightness 0.75).
check_style Classic 25 141 0.0 0.22
check_style Cool 103 141 0.70 1.0
check_style Modern 103 123 0.24 0.60
check_style Standard 25 123 0.73 0.77
kill -0 "$korvu_pid" 2>/dev/null || fail "the program ended by itself"
