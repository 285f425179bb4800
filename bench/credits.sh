#!/usr/bin/env bash
# Time per step of the credits window's animation, in a real X server (Xvfb).
#
# The animation has 20 passes of 2001 steps, each step moving the photo,
# repainting it and letting pending events run; it reads no clock, so its speed
# is the machine's. This opens the credits window with Shift + right click on
# the banner, times how long it stays on screen until it hides itself, and
# divides by the number of steps. Each run opens the window again.
#
# Usage: bench/credits.sh [runs]   (KORVU_BIN: the program, default build/bin/korvu)
set -uo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
bin="${KORVU_BIN:-$here/../build/bin/korvu}"
runs="${1:-3}"
steps=$((20 * 2001))
credits_title='^Click On My Picture !!!$'
timeout_s=30

fail() {
    echo "bench: $*" >&2
    exit 1
}

[ -x "$bin" ] || fail "no program at $bin"
[[ "$runs" =~ ^[1-9][0-9]*$ ]] || fail "runs must be a positive whole number"
for tool in Xvfb xdotool date awk; do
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

# A program directory of its own, so that no settings file is read or written elsewhere.
mkdir -p "$work/program"
find "$(dirname "$bin")" -maxdepth 1 -type f ! -name Korvus.ini -exec cp {} "$work/program/" \;

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 1 $((timeout_s * 10))); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb gave no display"
export DISPLAY=":$(head -n1 "$work/display")"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"

(cd "$work" && exec "$work/program/$(basename "$bin")") >"$work/korvu.log" 2>&1 &
korvu_pid=$!
main="$(timeout "$timeout_s" xdotool search --sync --onlyvisible --name '^KORVU 1\.0$' | head -n1)"
[ -n "$main" ] || fail "the program showed no main window"

now() { date +%s.%N; }
total=0
for run in $(seq 1 "$runs"); do
    xdotool mousemove --window "$main" 400 430
    xdotool keydown shift click 3 keyup shift
    start="$(now)"
    timeout "$timeout_s" xdotool search --sync --onlyvisible --name "$credits_title" >/dev/null ||
        fail "the credits window did not open"
    # Poll finely: the error is at most one poll over some 40,000 steps.
    while xdotool search --onlyvisible --name "$credits_title" >/dev/null 2>&1; do
        sleep 0.01
    done
    end="$(now)"
    seconds="$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')"
    total="$(awk -v t="$total" -v s="$seconds" 'BEGIN { print t + s }')"
    awk -v r="$run" -v s="$seconds" -v n="$steps" \
        'BEGIN { printf "run %d: %s s for %d steps, %.1f us per step\n", r, s, n, s * 1e6 / n }'
done
awk -v t="$total" -v r="$runs" -v n="$steps" \
    'BEGIN { printf "mean: %.3f s per animation, %.1f us per step\n", t / r, t * 1e6 / (r * n) }'
