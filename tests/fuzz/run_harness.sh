#!/usr/bin/env bash
# Runs one libFuzzer harness for KORVU_FUZZ_SECONDS seconds (60 when unset).
#   run_harness.sh <harness> <seed corpus dir> <output dir>
# The harness works on a scratch copy of the seeds, so the corpus in the
# repository is never written to. The full log goes to <output dir>/<harness>.log
# and a crashing input to <output dir>/<harness>-crash-<sha1> (or -leak-,
# -timeout-, -oom-). On a failure the report is printed: the sanitizer's
# message, the input in Base64, and how to replay it.
set -uo pipefail

harness=$1
seeds=$2
out=$3
seconds=${KORVU_FUZZ_SECONDS:-60}
name=$(basename "$harness")

export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

mkdir -p "$out"
work=$(mktemp -d "${TMPDIR:-/tmp}/$name.XXXXXX")
trap 'rm -rf "$work"' EXIT
if [ -d "$seeds" ]; then
    cp -R "$seeds/." "$work/"
fi
log=$out/$name.log

start=$SECONDS
"$harness" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$out/$name-" "$work" >"$log" 2>&1
status=$?

runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
echo "$name: exit $status after ${runs:-?} runs in $((SECONDS - start))s (log: $log)"
if [ "$status" -ne 0 ]; then
    # The report follows the last progress line ("#<runs> ...").
    last=$(grep -n $'^#[0-9]*\t' "$log" | tail -n 1 | cut -d: -f1)
    echo "---- report from $log"
    tail -n +"$((${last:-0} + 1))" "$log"
    echo "----"
    artefact=$(sed -n 's/^.*Test unit written to //p' "$log")
    if [ -n "$artefact" ]; then
        echo "Replay: $harness $artefact"
    fi
fi
exit "$status"
