#!/usr/bin/env bash
# Start-up time and idle memory of korvu against the smallest Qt Widgets program
# (bench/startup/empty_window.cpp), side by side in one run under Xvfb.
#
#   bench/startup.sh [build directory]        (default: build)
#   RUNS=10 IDLE_S=2 bench/startup.sh
#
# korvu starts in a program directory of its own whose settings file turns the
# splash off and lists four recent pages that exist. Each run starts one program,
# takes the time from its start until its window is mapped (polled with xdotool),
# lets it idle, reads its resident memory with ps, and ends it. The programs take
# turns; the medians are compared. Goal: both ratios at most 1.3.
set -uo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build}"
korvu="$build/bin/korvu"
empty="$build/bench/korvu_bench_empty_window"
runs="${RUNS:-10}"
idle_s="${IDLE_S:-2}"

fail() {
    echo "bench: $*" >&2
    exit 1
}

[ -x "$korvu" ] || fail "no korvu at $korvu (build first)"
[ -x "$empty" ] || fail "no empty window program at $empty (build first)"
for tool in Xvfb xdotool ps; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done

work="$(mktemp -d)"
xvfb_pid=""
program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# korvu's program directory: the executable, its data files, and the settings.
program_dir="$work/program"
mkdir -p "$program_dir" "$work/pages"
find "$(dirname "$korvu")" -maxdepth 1 -type f ! -name Korvus.ini -exec cp {} "$program_dir/" \;
for n in 1 2 3 4; do
    printf '<HTML><BODY>page %s</BODY></HTML>' "$n" >"$work/pages/page$n.htm"
done
printf '[Sounds]\r\nTurnOff=1\r\n[OldFile]\r\nFile1=%s\r\nFile2=%s\r\nFile3=%s\r\nFile4=%s\r\n[Save]\r\nSaveTemp=False\r\n[TheBrowserPath]\r\nBrowserPath=\r\n[ShowSplash]\r\nShowSplash=1\r\n' \
    "$work/pages/page1.htm" "$work/pages/page2.htm" "$work/pages/page3.htm" "$work/pages/page4.htm" \
    >"$program_dir/Korvus.ini"

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 1 300); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb gave no display"
export DISPLAY=":$(head -n1 "$work/display")"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"

# One run: prints "<milliseconds to the window> <idle resident KiB>".
measure() {
    local program="$1" title="$2" start shown rss found=""
    start="$(date +%s%N)"
    "$program" >>"$work/programs.log" 2>&1 &
    program_pid=$!
    for _ in $(seq 1 20000); do
        if xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1; then
            found=yes
            break
        fi
        kill -0 "$program_pid" 2>/dev/null || fail "$program ended: $(tail -5 "$work/programs.log")"
    done
    shown="$(date +%s%N)"
    [ -n "$found" ] || fail "$program showed no window \"$title\""
    sleep "$idle_s"
    rss="$(ps -o rss= -p "$program_pid" | tr -d ' ')"
    kill "$program_pid" 2>/dev/null
    wait "$program_pid" 2>/dev/null
    program_pid=""
    echo "$(((shown - start) / 1000000)) $rss"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# A first start of each warms the file cache; it is not counted.
measure "$empty" "Empty Window" >/dev/null
measure "$program_dir/korvu" "KORVU 1.0" >/dev/null
: >"$work/empty.txt"
: >"$work/korvu.txt"
for run in $(seq 1 "$runs"); do
    if [ $((run % 2)) = 1 ]; then
        measure "$empty" "Empty Window" >>"$work/empty.txt"
        measure "$program_dir/korvu" "KORVU 1.0" >>"$work/korvu.txt"
    else
        measure "$program_dir/korvu" "KORVU 1.0" >>"$work/korvu.txt"
        measure "$empty" "Empty Window" >>"$work/empty.txt"
    fi
done

empty_ms="$(cut -d' ' -f1 "$work/empty.txt" | median)"
empty_kb="$(cut -d' ' -f2 "$work/empty.txt" | median)"
korvu_ms="$(cut -d' ' -f1 "$work/korvu.txt" | median)"
korvu_kb="$(cut -d' ' -f2 "$work/korvu.txt" | median)"

echo "runs: $runs each, medians; window polled with xdotool, memory read with ps after ${idle_s}s idle"
printf '%-14s %12s %14s\n' program "to window ms" "idle RSS KiB"
printf '%-14s %12s %14s\n' "empty window" "$empty_ms" "$empty_kb"
printf '%-14s %12s %14s\n' korvu "$korvu_ms" "$korvu_kb"
awk -v a="$korvu_ms" -v b="$empty_ms" 'BEGIN { printf "start-up time ratio: %.2f (goal <= 1.3)\n", a / b }'
awk -v a="$korvu_kb" -v b="$empty_kb" 'BEGIN { printf "idle memory ratio:   %.2f (goal <= 1.3)\n", a / b }'
