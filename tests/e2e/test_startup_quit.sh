#!/usr/bin/env bash
# Start-up and quitting in a real X server:
#  1. a fresh program directory without a settings file: the splash (277 x 425, no
#     title) shows first, then the main window "KORVU 1.0";
#  2. Quit (the Quit button, then Yes) ends the program and writes Korvus.ini with
#     all five sections and eight keys in order, CR LF line breaks;
#  3. started again with ShowSplash=1, the main window comes at once: it is the
#     first window shown and no splash follows.
set -uo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
bin="${KORVU_BIN:-$here/../../build/bin/korvu}"
timeout_s=30

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

[ -x "$bin" ] || fail "no program at $bin"
for tool in Xvfb xdotool xwininfo cmp; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done

work="$(mktemp -d)"
xvfb_pid=""
korvu_pid=""
cleanup() {
    [ -n "$korvu_pid" ] && kill "$korvu_pid" 2>/dev/null && wait "$korvu_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

program_dir="$work/program"
mkdir -p "$program_dir"
find "$(dirname "$bin")" -maxdepth 1 -type f ! -name Korvus.ini -exec cp {} "$program_dir/" \;
program="$program_dir/$(basename "$bin")"
ini="$program_dir/Korvus.ini"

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

now_ms() { echo $(($(date +%s%N) / 1000000)); }

start_program() {
    (cd "$work" && exec "$program") >>"$work/korvu.log" 2>&1 &
    korvu_pid=$!
}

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

# Waits for the program to end by itself; fails after the timeout.
wait_for_end() {
    for _ in $(seq 1 $((timeout_s * 10))); do
        if ! kill -0 "$korvu_pid" 2>/dev/null; then
            wait "$korvu_pid"
            local status=$?
            korvu_pid=""
            [ "$status" = 0 ] || fail "the program ended with status $status"
            return
        fi
        sleep 0.1
    done
    fail "the program did not end within ${timeout_s}s"
}

# 1. The splash, then the main window.
start_program
first=""
for _ in $(seq 1 $((timeout_s * 20))); do
    first="$(visible_kind)"
    [ -n "$first" ] && break
    kill -0 "$korvu_pid" 2>/dev/null || fail "the program ended: $(cat "$work/korvu.log")"
    sleep 0.05
done
[ "$first" = splash ] || fail "the first window was '${first:-none}', not the splash"
main=""
main="$(timeout "$timeout_s" xdotool search --sync --onlyvisible --name '^KORVU 1\.0$' | head -n1)"
[ -n "$main" ] || fail "no main window after the splash; log: $(cat "$work/korvu.log")"
[ "$(visible_kind)" = main ] || fail "the splash is still showing with the main window"
[ -e "$ini" ] && fail "a settings file exists before quitting"

# 2. Quit: the Quit button (client 568,0 55x59), then Yes, the default button.
xdotool mousemove --window "$main" 595 29 click 1
question="$(timeout "$timeout_s" xdotool search --sync --onlyvisible --name '^Are You Sure \?$' | head -n1)"
[ -n "$question" ] || fail "no quit question"
xdotool windowfocus --sync "$question" 2>/dev/null
xdotool key --clearmodifiers Return
wait_for_end

expected="$work/expected.ini"
printf '[Sounds]\r\nTurnOff=0\r\n[OldFile]\r\nFile1=\r\nFile2=\r\nFile3=\r\nFile4=\r\n[Save]\r\nSaveTemp=False\r\n[TheBrowserPath]\r\nBrowserPath=\r\n[ShowSplash]\r\nShowSplash=0\r\n' >"$expected"
[ -f "$ini" ] || fail "no Korvus.ini after quitting"
cmp "$ini" "$expected" || fail "Korvus.ini differs: $(od -c "$ini" | head -20)"

# 3. With ShowSplash=1 the main window is the first window the program shows,
# and no splash follows it.
sed -i 's/^ShowSplash=0\r$/ShowSplash=1\r/' "$ini"
grep -q $'^ShowSplash=1\r$' "$ini" || fail "could not set ShowSplash=1"
started="$(now_ms)"
start_program
first=""
for _ in $(seq 1 $((timeout_s * 20))); do
    first="$(visible_kind)"
    [ -n "$first" ] && break
    kill -0 "$korvu_pid" 2>/dev/null || fail "the program ended: $(cat "$work/korvu.log")"
    sleep 0.05
done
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
