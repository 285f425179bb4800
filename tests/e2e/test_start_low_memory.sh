#!/usr/bin/env bash
# Start-up without the memory it needs: started under an address-space limit
# (prlimit) of 90 MB and of other limits below what start-up takes, the program
# ends within the wait limit with the one line "korvu: not enough memory to
# start" on standard error and a non-zero status, and shows no window. (It
# used to hang before any window, or show its main window and hang, or crash.)
# Under limits from a little above what it needs (about 210 MB here) to well
# above it, it starts as usual: the main window shows, and Quit ends it. (With
# a heap of its own for each thread, as the system's allocator gives by
# default, the heaps took the room: start-up hung at 240 and 300 MB and
# crashed at 500.)
set -uo pipefail

timeout_s=30
source "$(dirname "$0")/lib.sh"

need_tools prlimit
e2e_begin

make_program_dir "$work/program"

# Starts the program under a limit of MB megabytes; sets $korvu_pid.
start_limited() {
    (cd "$work" && exec prlimit --as=$(($1 << 20)) "$program") >"$work/korvu.log" 2>&1 &
    korvu_pid=$!
}

for mb in 80 90 110 130 150 180; do
    start_limited "$mb"
    ended() { ! kill -0 "$korvu_pid" 2>/dev/null; }
    wait_for ended || fail "the program did not end within ${timeout_s}s under a limit of $mb MB"
    wait "$korvu_pid"
    status=$?
    korvu_pid=""
    [ "$status" != 0 ] || fail "the program ended with status 0 under a limit of $mb MB"
    [ "$(cat "$work/korvu.log")" = "korvu: not enough memory to start" ] ||
        fail "under a limit of $mb MB the program wrote: $(head -c 600 "$work/korvu.log")"
    [ "$(e2e_program_windows)" = 0 ] || fail "a window is left under a limit of $mb MB"
done

for mb in 240 300 400 500; do
    start_limited "$mb"
    main="$(wait_window 'KORVU 1\.0')" || exit 1
    click "$main" quit_button
    question="$(wait_window 'Are You Sure \?')" || exit 1
    focus_window "$question"
    xdotool key --clearmodifiers Return
    wait_program_end
done
echo "too little memory: the program said so and ended; from a little more it started and quit"
