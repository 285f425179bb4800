#!/usr/bin/env bash
# Preview in a real browser: the program starts in a fresh program directory
# whose settings file names a small wrapper as the browser; the wrapper runs
# chromium headless and dumps the page it was given. A Standard page with the
# Classic style and a heading typed into the editor is previewed; the browser
# must have been started with the preview page as its one argument, have
# loaded it with its title, and find "classic.gif" beside it.
#
# When start-up does not take the browser from the settings file, the preview
# asks for the browser instead: the test answers the message, chooses the
# wrapper in the real file dialog, and previews again.
set -uo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
bin="${KORVU_BIN:-$here/../../build/bin/korvu}"
artefacts="${KORVU_ARTEFACTS:-$here/../../build/artefacts}"
timeout_s=60

fail() {
    echo "FAIL: $*" >&2
    [ -n "${work:-}" ] && [ -f "$work/korvu.log" ] && echo "program log: $(cat "$work/korvu.log")" >&2
    [ -n "${work:-}" ] && [ -f "$work/chromium.log" ] && echo "browser log: $(tail -n 20 "$work/chromium.log")" >&2
    exit 1
}

[ -x "$bin" ] || fail "no program at $bin"
for tool in Xvfb xdotool import chromium; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps.sh)"
done
mkdir -p "$artefacts"

work="$(mktemp -d)"
xvfb_pid=""
korvu_pid=""
cleanup() {
    [ -n "$korvu_pid" ] && kill "$korvu_pid" 2>/dev/null && wait "$korvu_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    # The headless browser ends by itself once it has dumped the page; make sure.
    [ -f "$work/browser.pid" ] && kill "$(cat "$work/browser.pid")" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Polls `condition` (a command) every 0.1 s until it holds; false after timeout_s.
wait_for() {
    local i
    for i in $(seq 1 $((timeout_s * 10))); do
        "$@" && return 0
        kill -0 "$korvu_pid" 2>/dev/null || fail "the program ended by itself"
        sleep 0.1
    done
    return 1
}

# A fresh program directory, with a blank in its path: the executable and the
# data files beside it, no preview folder.
program_dir="$work/program dir"
mkdir -p "$program_dir"
find "$(dirname "$bin")" -maxdepth 1 -type f ! -name Korvus.ini -exec cp {} "$program_dir/" \;
program="$program_dir/$(basename "$bin")"
page="$program_dir/temp/temp.htm"

# The browser: records its arguments (count, then each ended by NUL), then lets
# chromium load the page headless and dump the document it built.
wrapper="$work/browser-wrapper"
cat >"$wrapper" <<EOF
#!/bin/sh
{ printf '%s\n' "\$#"; for a in "\$@"; do printf '%s\0' "\$a"; done; } >"$work/args.tmp"
mv "$work/args.tmp" "$work/args"
echo \$\$ >"$work/browser.pid"
chromium --headless --no-sandbox --disable-gpu --no-first-run \\
    --disable-background-networking --disable-component-update --disable-sync --disable-quic \\
    --user-data-dir="$work/profile" --dump-dom "\$1" >"$work/dom.tmp" 2>"$work/chromium.log" &&
    mv "$work/dom.tmp" "$work/dom.html"
EOF
chmod 755 "$wrapper"
printf '[TheBrowserPath]\r\nBrowserPath=%s\r\n' "$wrapper" >"$program_dir/Korvus.ini"

# Xvfb picks a free display itself and writes its number once it accepts clients.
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
[ -n "$window" ] || fail "no window \"KORVU 1.0\" within ${timeout_s}s"

# Clicks at a point of the main window's client area (pixels).
click_at() {
    xdotool mousemove --sync --window "$window" "$1" "$2" click 1
}

# The heading box of the Standard editor, the Classic style, then Preview.
heading="Preview check"
click_at 420 80
xdotool type --delay 20 "$heading"
click_at 30 142
click_at 216 30

found_window() {
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1
}
dumped_or_asked() {
    [ -s "$work/dom.html" ] || found_window "^Your Browser's executable file couldn't be found\.$"
}
wait_for dumped_or_asked || fail "neither a browser start nor a browser message after Preview"

if [ ! -s "$work/dom.html" ]; then
    echo "note: start-up does not take the browser from the settings file yet;" \
        "choosing it through the file dialog"
    message="$(xdotool search --onlyvisible --name "^Your Browser's executable file couldn't be found\.$" | head -n1)"
    xdotool windowfocus --sync "$message" key Return
    wait_for found_window '^Select Browser Path\.$' || fail "no browser choice after the message"
    dialog="$(xdotool search --onlyvisible --name '^Select Browser Path\.$' | head -n1)"
    xdotool windowfocus --sync "$dialog"
    xdotool type --delay 10 "$wrapper"
    xdotool key Return
    dialog_gone() { ! found_window '^Select Browser Path\.$'; }
    wait_for dialog_gone || fail "the file dialog did not take the wrapper"
    click_at 216 30
fi

dumped() { [ -s "$work/dom.html" ]; }
wait_for dumped || fail "the browser dumped no page within ${timeout_s}s"
import -window root "$artefacts/preview_chromium.png" 2>/dev/null

# Started once, with the page's path as its one argument.
expected_args="$(printf '1\n%s\0' "$page" | od -An -c)"
actual_args="$(od -An -c <"$work/args")"
[ "$actual_args" = "$expected_args" ] || fail "the browser got other arguments: $actual_args"

# The page it loaded is the preview page, with its title and the style's background.
grep -qF "<title>$heading</title>" "$work/dom.html" ||
    fail "the loaded page has not the title \"$heading\": $(cat "$work/dom.html")"
grep -qiF 'background="classic.gif"' "$work/dom.html" ||
    fail "the loaded page has not the Classic background: $(cat "$work/dom.html")"
grep -qF "<TITLE>$heading</TITLE>" "$page" || fail "temp.htm does not hold the page"
cmp -s "$program_dir/classic.gif" "$program_dir/temp/classic.gif" ||
    fail "classic.gif does not lie beside temp.htm"

echo "preview: chromium loaded $page with the title \"$heading\"; classic.gif beside it"
exit 0
