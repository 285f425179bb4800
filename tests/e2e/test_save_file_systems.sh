#!/usr/bin/env bash
# Saving a page over itself on the file systems users have. A Standard page is
# chosen in the recent files, letters are typed before its main text, and it
# is saved over itself through the file dialog, twice, on
#   - an overlay whose lower layer is an ext4 folder holding the pair and whose
#     upper layer lies on a tmpfs (the first save replaces files of the lower
#     layer, the second ones of the upper);
#   - a FAT image on FUSE (fusefat), which makes no file without a name.
# Each time both files hold what was typed, byte for byte, no message shows,
# and no hidden .korvu- file is left in the folder.
# Then a pair in a folder that takes no new file (chattr +i), on a small tmpfs,
# is written where it stands: its main text, doubled by a paste, no longer
# fits, once for the page itself and once for the page with its field file.
# Each time "File Not Saved" shows and the old pair stays byte for byte. (Which
# file the message names is read by the window test
# Save.APairWrittenInPlaceThatDoesNotFitLeavesTheOldPair.)
#
# Mounting needs root; elsewhere the test says so and is skipped (exit status 77).
set -uo pipefail

timeout_s=30
source "$(dirname "$0")/lib.sh"

need_tools cmp awk df dd mount umount mkfs.vfat fusefat fusermount chattr
e2e_begin

# The mounts made and the folders made immutable are undone at exit.
e2e_on_exit=undo_mounts

probe="$work/probe"
mkdir -p "$probe"
if ! mount -t tmpfs -o size=1m tmpfs "$probe" 2>"$work/mount.log"; then
    echo "SKIP: cannot mount a tmpfs here ($(cat "$work/mount.log")); run as root to save on other file systems"
    exit 77
fi
umount "$probe"

program_dir="$work/program"
make_program_dir "$program_dir"
CRLF=$'\r\n'

# Puts the old pair in FOLDER: a Standard page with a heading and one line of
# main text.
put_old_pair() {
    printf '%s' '<HTML>old</HTML>' >"$1/page.htm"
    printf '%s\r\n' usual '*****' 'Old heading' '*****' 'Old text' '*****' '' '*****' '' '*****' \
        '' '' '' '' '' BFBFBF ' 0' ' 12566463' 'http://' Standard >"$1/page.htm.fld"
}

# The page and field file a save writes once TYPED stands before the main
# text, with HEADING_END after the heading (the heading box keeps the CR LF
# that a save gave it), as $work/expected.htm and $work/expected.fld.
expect_pair() {
    printf '%s\r\n' usual '*****' 'Old heading' '*****' "$1Old text" '*****' '' '*****' '' '*****' \
        '' '' '' '' '' BFBFBF ' 0' ' 12566463' 'http://' Standard >"$work/expected.fld"
    printf '%s' "<HTML>$CRLF<HEAD>$CRLF<TITLE>Old heading$2</TITLE>$CRLF</HEAD>$CRLF" \
        "<BODY BGCOLOR=\"#BFBFBF\" TEXT=\"#\" >$CRLF<CENTER><H1>Old heading$2</H1></CENTER>$CRLF" \
        "<CENTER><TABLE><TD>$1Old text$CRLF</TD><TR><TD><A HREF=\"http://\"></A></TD><TR>$CRLF" \
        "</TABLE></CENTER>$CRLF</BODY>$CRLF</HTML>" >"$work/expected.htm"
}

# Starts the program with PAGE first among the recent files and opens it from
# there; sets $main.
open_from_recent() {
    write_settings_with_recent "$program_dir/Korvus.ini" "$1"
    start_program
    main="$(wait_window 'KORVU 1\.0')" || exit 1
    focus_window "$main"
    open_first_recent "$main"
}

# Fails unless FOLDER holds the pair and nothing else.
only_the_pair_in() {
    local listing
    listing="$(ls -A "$1" | sort | tr '\n' ' ')"
    [ "$listing" = "page.htm page.htm.fld " ] || fail "files in $1 after $2: $listing"
}

# Opens FOLDER/page.htm from the recent files and saves it over itself twice,
# with letters typed before its main text each time; NAME names the file
# system.
save_twice_in() {
    local page="$1/page.htm" typed="" heading_end="" word _
    put_old_pair "$1"
    open_from_recent "$page"
    for word in fs1 fs2; do
        focus_window "$main"
        click "$main" standard_text
        xdotool key ctrl+Home
        xdotool type --delay 5 "$word"
        typed="$word$typed"
        expect_pair "$typed" "$heading_end"
        save_over "$page"
        for _ in $(seq 1 $((timeout_s * 10))); do
            if e2e_visible_window 'File Not Saved' >/dev/null; then
                import -window root "$artefacts/save_file_systems_$2.png" 2>/dev/null
                fail "Save on $2 was refused with \"File Not Saved\" (screenshot" \
                    "save_file_systems_$2.png)"
            fi
            cmp -s "$page" "$work/expected.htm" && cmp -s "$page.fld" "$work/expected.fld" && break
            sleep 0.1
        done
        expect_bytes "$page" "$work/expected.htm"
        expect_bytes "$page.fld" "$work/expected.fld"
        only_the_pair_in "$1" "save $word on $2"
        heading_end="$CRLF"
    done
    stop_program
    echo "$2: saved over itself twice, both files as typed, nothing left behind"
}

# (a) An overlay: the lower layer an ext4 folder, the upper one on a tmpfs.
lower="$work/lower"
layers="$work/layers"
merged="$work/merged"
mkdir -p "$lower" "$layers" "$merged"
put_old_pair "$lower"
mount -t tmpfs -o size=16m tmpfs "$layers" || fail "cannot mount the tmpfs for the upper layer"
mounts+=("$layers")
mkdir -p "$layers/upper" "$layers/work"
mount -t overlay overlay -o "lowerdir=$lower,upperdir=$layers/upper,workdir=$layers/work" \
    "$merged" || fail "cannot mount the overlay"
mounts+=("$merged")
save_twice_in "$merged" overlay

# (b) A FAT image on FUSE.
fat="$work/fat"
mkdir -p "$fat"
mkfs.vfat -C "$work/fat.img" 8192 >"$work/mkfs.log" 2>&1 || fail "mkfs.vfat: $(cat "$work/mkfs.log")"
fusefat -o rw+ "$work/fat.img" "$fat" >"$work/fusefat.log" 2>&1 ||
    fail "fusefat: $(cat "$work/fusefat.log")"
mounts+=("$fat")
save_twice_in "$fat" fat

# (c) A folder that takes no new file on a 2 MB tmpfs, holding a pair with
# 300 kB of main text.
small="$work/small"
mkdir -p "$small"
mount -t tmpfs -o size=2m tmpfs "$small" || fail "cannot mount the small tmpfs"
mounts+=("$small")
closed="$small/web"
mkdir -p "$closed"
page="$closed/page.htm"
printf '%s' '<HTML>old</HTML>' >"$page"
{
    printf '%s\r\n' usual '*****' 'Old heading' '*****'
    awk 'BEGIN { pad = sprintf("%88s", ""); gsub(/ /, "t", pad);
                 for (i = 1; i <= 3000; i++) printf "line %04d %s\r\n", i, pad }'
    printf '%s\r\n' '*****' '' '*****' '' '*****' '' '' '' '' '' BFBFBF ' 0' ' 12566463' \
        'http://' Standard
} >"$page.fld"
cp "$page" "$work/old.htm"
cp "$page.fld" "$work/old.fld"
chattr +i "$closed" || fail "cannot make $closed immutable"
immutable+=("$closed")
touch "$closed/probe" 2>/dev/null && fail "the immutable folder took a new file"

free_kb() { df -k --output=avail "$small" | tail -n1 | tr -d ' '; }
# Makes a filler file beside the folder that leaves about KB kilobytes free.
leave_free() {
    rm -f "$small/filler"
    dd if=/dev/zero of="$small/filler" bs=1k count=$(($(free_kb) - $1)) status=none ||
        fail "cannot fill the small file system"
}

# The main text pasted at its end makes it twice as long: the page, now some
# 680 kB, grows by all of it, the field file by some 300 kB.
open_from_recent "$page"
wait_for program_idle || fail "the program was still busy after ${timeout_s}s"
focus_window "$main"
click "$main" standard_text
xdotool key ctrl+a ctrl+c ctrl+End ctrl+v
wait_for program_idle || fail "the program was still busy pasting after ${timeout_s}s"

# Saves the page over itself where it does not fit, with KB kilobytes free:
# "File Not Saved", and the old pair as it was.
save_refused() {
    local message
    leave_free "$1"
    save_over "$page"
    message="$(wait_window 'File Not Saved')" || exit 1
    import -window root "$artefacts/save_file_systems_$2.png" 2>/dev/null
    focus_window "$message"
    xdotool key Return
    wait_window_gone 'File Not Saved'
    expect_bytes "$page" "$work/old.htm"
    expect_bytes "$page.fld" "$work/old.fld"
    only_the_pair_in "$closed" "$2"
    kill -0 "$korvu_pid" 2>/dev/null || fail "the program ended after the refused save"
}
save_refused 100 in_place_page_too_large
save_refused 800 in_place_fields_too_large
stop_program
echo "in place on a small disk: \"File Not Saved\" when the page, or the page and its field" \
    "file, do not fit, and the old pair kept; screenshots in $artefacts/save_file_systems_*.png"
exit 0
