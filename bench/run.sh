#!/usr/bin/env bash
# Every measure in bench/, in one run, each figure next to its goal.
#
#   bench/run.sh [build directory]            (default: build; build it first)
#   RUNS=3 STARTUP_RUNS=10 CREDITS_RUNS=1 bench/run.sh
#
#  1. Save and Open of large pages (bench/pages/pages.cpp, offscreen): Standard
#     pages of 1, 2, 10, 20, 40 and 80 MB of main text, Columns of 100,000 to
#     800,000 lines per column, Bulleted with five paragraphs of 2 to 16 MB.
#     Goals: generate + save <= 5 x cp of the same bytes, and open too; twice
#     the input takes at most 2.3 x the time (save and open).
#  2. Start-up time and idle memory against an empty Qt window (bench/startup.sh).
#     Goal: both <= 1.3 x.
#  3. The credits animation's time per step (bench/credits.sh).
# Only public tools are used for the figures: date, awk, ps, cp.
set -uo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-$here/../build}" && pwd)" || {
    echo "bench: no build directory" >&2
    exit 1
}
pages="$build/bench/korvu_bench_pages"
[ -x "$pages" ] || {
    echo "bench: no $pages (build first)" >&2
    exit 1
}
status=0

echo "== Save and Open of large pages (median of ${RUNS:-3} runs, milliseconds)"
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
RUNS="${RUNS:-3}" "$pages" >"$out" 2>/dev/null || {
    echo "bench: the page measure failed" >&2
    status=1
}
awk '
    $1 == "case" {
        name[++n] = $2; bytes[$2] = $3; save[$2] = $5; cp[$2] = $7; open[$2] = $9
    }
    END {
        printf "%-22s %12s %10s %8s %10s %16s %16s\n", "case", "input bytes", "save", "cp", "open",
               "save / cp", "open / cp"
        for (i = 1; i <= n; i++) {
            c = name[i]; rs = save[c] / cp[c]; ro = open[c] / cp[c]
            printf "%-22s %12d %10.1f %8.1f %10.1f %8.2f (<= 5)%-5s %8.2f (<= 5)%s\n", c, bytes[c],
                   save[c], cp[c], open[c], rs, (rs <= 5 ? "" : " over"), ro, (ro <= 5 ? "" : " over")
        }
        print ""
        print "twice the input: time ratio (goal <= 2.3)"
        n = split("standard-1MB standard-2MB standard-10MB standard-20MB standard-20MB standard-40MB " \
                  "standard-40MB standard-80MB columns-100k-lines columns-200k-lines " \
                  "columns-200k-lines columns-400k-lines columns-400k-lines columns-800k-lines " \
                  "bulleted-5x2MB bulleted-5x4MB bulleted-5x4MB bulleted-5x8MB " \
                  "bulleted-5x8MB bulleted-5x16MB", p, " ")
        for (i = 1; i <= n; i += 2) {
            a = p[i]; b = p[i + 1]
            if (!(a in save) || !(b in save)) continue
            rs = save[b] / save[a]; ro = open[b] / open[a]
            printf "%-22s -> %-20s save %5.2f%s   open %5.2f%s\n", a, b, rs, (rs <= 2.3 ? "" : " over"),
                   ro, (ro <= 2.3 ? "" : " over")
        }
    }' "$out"

echo
echo "== Start-up and idle memory against an empty Qt window"
RUNS="${STARTUP_RUNS:-10}" bash "$here/startup.sh" "$build" || status=1

echo
echo "== Credits animation"
KORVU_BIN="$build/bin/korvu" bash "$here/credits.sh" "${CREDITS_RUNS:-1}" || status=1
exit "$status"
