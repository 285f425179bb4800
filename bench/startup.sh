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

# Xvfb and the work directory come from the end-to-end helpers; the program is
# the one of the build directory given.
source "$here/../tests/e2e/lib.sh"
bin="$korvu"
artefacts="$build/artefacts"

[ -x "$korvu" ] || fail "no korvu at $korvu (build first)"
[ -x "$empty" ] || fail "no empty window program at $empty (build first)"
need_tools ps
e2e_begin

# korvu's program directory: the executable, its data files, and the settings.
program_dir="$work/program"
make_program_dir "$program_dir"
mkdir -p "$work/pages"
for n in 1 2 3 4; do
    printf '<HTML><BODY>page %s</BODY></HTML>' "$n" >"$work/pages/page$n.htm"
done
printf '[Sounds]\r\nTurnOff=1\r\n[OldFile]\r\nFile1=%s\r\nFile2=%s\r\nFile3=%s\r\nFile4=%s\r\n[Save]\r\nSaveTemp=False\r\n[TheBrowserPath]\r\nBrowserPath=\r\n[ShowSplash]\r\nShowSplash=1\r\n' \
    "$work/pages/page1.htm" "$work/pages/page2.htm" "$work/pages/page3.htm" "$work/pages/page4.htm" \
    >"$program_dir/Korvus.ini"

# One run: prints "<milliseconds to the window> <idle resident KiB>". The program
# measured, either of the two, is held in korvu_pid so that the helpers end it
# should the script stop half-way.
measure() {
    local program="$1" title="$2" start shown rss found=""
    start="$(date +%s%N)"
    "$program" >>"$work/programs.log" 2>&1 &
    korvu_pid=$!
    for _ in $(seq 1 20000); do
        if xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1; then
            found=yes
            break
        fi
        kill -0 "$korvu_pid" 2>/dev/null || fail "$program ended: $(tail -5 "$work/programs.log")"
    done
    shown="$(date +%s%N)"
    [ -n "$found" ] || fail "$program showed no window \"$title\""
    sleep "$idle_s"
    rss="$(ps -o rss= -p "$korvu_pid" | tr -d ' ')"
    stop_program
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
