#!/usr/bin/env bash
# The sound layer is loaded when the first sound is played, not at start-up:
#  1. started with sounds on and no splash, the main window shows without the
#     sound module, Qt Multimedia or the sound system's client library loaded;
#  2. the pointer over the face plays its sound: the module and Qt Multimedia
#     are loaded then.
set -uo pipefail

timeout_s=30
source "$(dirname "$0")/lib.sh"

e2e_begin

program_dir="$work/program"
make_program_dir "$program_dir"
[ -f "$program_dir/korvu_sounds.so" ] || fail "no sound module beside the program"
printf '[Sounds]\r\nTurnOff=0\r\n[ShowSplash]\r\nShowSplash=1\r\n' >"$program_dir/Korvus.ini"

loaded() { grep -q -- "$1" "/proc/$korvu_pid/maps"; }

# 1. Start-up leaves the sound layer alone.
start_program
main="$(wait_window 'KORVU 1\.0')" || exit 1
for library in korvu_sounds.so libQt6Multimedia libpulse; do
    loaded "$library" && fail "$library is loaded at start-up"
done

# 2. The face (client 4,260 169x185) plays a sound when the pointer moves over it.
point_at "$main" face_off_centre || fail "cannot move the pointer"
point_at "$main" face_centre || fail "cannot move the pointer"
wait_for loaded korvu_sounds.so || fail "the sound module was not loaded for the face's sound"
loaded libQt6Multimedia || fail "Qt Multimedia was not loaded with the sound module"
stop_program
echo "PASS: the sound layer is loaded with the first sound"
