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
runs="${1:-3}"
steps=$((20 * 2001))
credits_title='^Click On My Picture !!!$'
timeout_s=30
# Xvfb, the work directory and the program's start come from the end-to-end helpers.
source "$here/../tests/e2e/lib.sh"
# The helpers make an artefacts directory: the one of the build measured.
artefacts="$(dirname "$bin")/../artefacts"

[[ "$runs" =~ ^[1-9][0-9]*$ ]] || fail "runs must be a positive whole number"
need_tools date awk
e2e_begin

# A program directory of its own, so that no settings file is read or written elsewhere.
make_program_dir "$work/program"
start_program
main="$(wait_window 'KORVU 1\.0')" || exit 1

now() { date +%s.%N; }
total=0
for run in $(seq 1 "$runs"); do
    point_at "$main" banner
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
