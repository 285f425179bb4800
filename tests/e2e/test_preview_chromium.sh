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

timeout_s=60
source "$(dirname "$0")/lib.sh"

need_tools import chromium
e2e_begin

# The headless browser ends by itself once it has dumped the page; make sure.
stop_browser() {
    [ -f "$work/browser.pid" ] && kill "$(cat "$work/browser.pid")" 2>/dev/null
}
e2e_on_exit=stop_browser

# A failure once the browser may have run shows the end of its log too.
browser_fail() {
    [ -f "$work/chromium.log" ] && echo "browser log: $(tail -n 20 "$work/chromium.log")" >&2
    fail "$@"
}

# Polls like wait_for, but fails as soon as the program has ended.
running_and() {
    "$@" && return 0
    kill -0 "$korvu_pid" 2>/dev/null || browser_fail "the program ended by itself"
    return 1
}
wait_running() { wait_for running_and "$@"; }

# A fresh program directory, with a blank in its path: the executable and the
# data files beside it, no preview folder.
program_dir="$work/program dir"
make_program_dir "$program_dir"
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

start_program
window="$(wait_window 'KORVU 1\.0')" || exit 1

# The heading box of the Standard editor, the Classic style, then Preview.
heading="Preview check"
click "$window" standard_heading
xdotool type --delay 20 "$heading"
click "$window" style_classic
click "$window" preview_button

no_browser="Your Browser's executable file couldn't be found\."
dumped_or_asked() {
    [ -s "$work/dom.html" ] || e2e_visible_window "$no_browser" >/dev/null
}
wait_running dumped_or_asked || browser_fail "neither a browser start nor a browser message after Preview"

if [ ! -s "$work/dom.html" ]; then
    echo "note: start-up does not take the browser from the settings file yet;" \
        "choosing it through the file dialog"
    message="$(e2e_visible_window "$no_browser")"
    focus_window "$message"
    xdotool key Return
    answer_file_dialog 'Select Browser Path\.' "$wrapper"
    click "$window" preview_button
fi

dumped() { [ -s "$work/dom.html" ]; }
wait_running dumped || browser_fail "the browser dumped no page within ${timeout_s}s"
import -window root "$artefacts/preview_chromium.png" 2>/dev/null

# Started once, with the page's path as its one argument.
expected_args="$(printf '1\n%s\0' "$page" | od -An -c)"
actual_args="$(od -An -c <"$work/args")"
[ "$actual_args" = "$expected_args" ] || browser_fail "the browser got other arguments: $actual_args"

# The page it loaded is the preview page, with its title and the style's background.
grep -qF "<title>$heading</title>" "$work/dom.html" ||
    browser_fail "the loaded page has not the title \"$heading\": $(cat "$work/dom.html")"
grep -qiF 'background="classic.gif"' "$work/dom.html" ||
    browser_fail "the loaded page has not the Classic background: $(cat "$work/dom.html")"
grep -qF "<TITLE>$heading</TITLE>" "$page" || fail "temp.htm does not hold the page"
cmp -s "$program_dir/classic.gif" "$program_dir/temp/classic.gif" ||
    fail "classic.gif does not lie beside temp.htm"

echo "preview: chromium loaded $page with the title \"$heading\"; classic.gif beside it"
exit 0
