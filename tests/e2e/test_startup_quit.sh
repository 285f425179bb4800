#!/usr/bin/env bash
# Start-up and quitting in a real X server:
#  1. a fresh program directory without a settings file: the splash (277 x 425, no
#     title) shows first, then the main window "KORVU 1.0";
#  2. Quit (the Quit button, then Yes) ends the program and writes Korvus.ini with
#     all five sections and eight keys in order, CR LF line breaks;
#  3. started again with ShowSplash=1, the main window comes at once: it is the
#     first window shown and no splash follows.
set -uo pipefail

timeout_s=30
source "$(dirname "$0")/lib.sh"

need_tools xwininfo cmp
e2e_begin

program_dir="$work/program"
make_program_dir "$program_dir"
ini="$program_dir/Korvus.ini"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# The visible windows of the program: "splash", "main" or nothing, by looking at
# every visible window of the program's class.
visible_kind() {
    local id info width height name
    for id in $(xdotool search --onlyvisible --classname korvu 2>/dev/null); do
        name="$(xdotool getwindowname "$id" 2>/dev/null)"
        if [ "$name" = "KORVU 1.0" ]; then
            echo main
            return
        fi
        info="$(xwininfo -id "$id" 2>/dev/null)" || continue
        width="$(awk '/^  Width:/ {print $2}' <<<"$info")"
        height="$(awk '/^  Height:/ {print $2}' <<<"$info")"
        if [ "$width" = 277 ] && [ "$height" = 425 ]; then
            echo splash
            return
        fi
    done
}

# The kind of the first window the program shows, polled finely so that a
# short-lived window is seen too.
first_kind() {
    local kind=""
    for _ in $(seq 1 $((timeout_s * 20))); do
        kind="$(visible_kind)"
        [ -n "$kind" ] && break
        kill -0 "$korvu_pid" 2>/dev/null || fail "the program ended"
        sleep 0.05
    done
    echo "$kind"
}

# 1. The splash, then the main window.
start_program
first="$(first_kind)" || exit 1
[ "$first" = splash ] || fail "the first window was '${first:-none}', not the splash"
main="$(wait_window 'KORVU 1\.0')" || exit 1
[ "$(visible_kind)" = main ] || fail "the splash is still showing with the main window"
[ -e "$ini" ] && fail "a settings file exists before quitting"

# 2. Quit: the Quit button (client 568,0 55x59), then Yes, the default button.
click "$main" quit_button
question="$(wait_window 'Are You Sure \?')" || exit 1
focus_window "$question"
xdotool key --clearmodifiers Return
wait_program_end

expected="$work/expected.ini"
printf '[Sounds]\r\nTurnOff=0\r\n[OldFile]\r\nFile1=\r\nFile2=\r\nFile3=\r\nFile4=\r\n[Save]\r\nSaveTemp=False\r\n[TheBrowserPath]\r\nBrowserPath=\r\n[ShowSplash]\r\nShowSplash=0\r\n' >"$expected"
[ -f "$ini" ] || fail "no Korvus.ini after quitting"
expect_bytes "$ini" "$expected"

# 3. With ShowSplash=1 the main window is the first window the program shows,
# and no splash follows it.
sed -i 's/^ShowSplash=0\r$/ShowSplash=1\r/' "$ini"
grep -q $'^ShowSplash=1\r$' "$ini" || fail "could not set ShowSplash=1"
started="$(now_ms)"
start_program
first="$(first_kind)" || exit 1
shown="$(now_ms)"
[ "$first" = main ] || fail "the first window was '${first:-none}', not the main window"
elapsed=$((shown - started))
# No splash comes afterwards either.
for _ in $(seq 1 10); do
    [ "$(visible_kind)" = main ] || fail "another window showed after the main window"
    sleep 0.1
done

echo "splash then main window; Korvus.ini written as expected; without splash the main window came after ${elapsed} ms"
exit 0
