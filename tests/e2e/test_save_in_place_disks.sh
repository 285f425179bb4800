#!/usr/bin/env bash
# Saving a page over itself where its folder takes no new file (chattr +i), so
# that the pair is written where it stands, on nearly full disks of loop
# images. A Standard page is opened from the recent files, changed, and saved
# over itself through the file dialog:
#   - btrfs, which writes changed blocks anew: a page of some 9 MB and a field
#     file of some 8 MB with 4 MB free: "File Not Saved", the old pair byte for
#     byte; then with 40 MB free: saved, the new pair byte for byte;
#   - XFS, the pair sharing its blocks with copies made by reflink, 12 MB free:
#     "File Not Saved", the old pair byte for byte;
#   - ext2, which cannot reserve room, a small page and a field file whose main
#     text is doubled by a paste, with room for the page's growth but not for
#     both: "File Not Saved", the old pair byte for byte;
#   - XFS, a pair the program wrote, saved again with one letter changed into
#     another (nothing grows) with less free than either file's size: saved,
#     no message, the new pair byte for byte.
# Then the program runs with statx answering without a mount id, as kernels
# before 5.8 do (a preloaded library), and saves over a pair in an ordinary
# folder whose field file has another file bound over it (mount --bind):
# "File Not Saved", the page and the bound file unchanged.
#
# Loop mounts need root; elsewhere, or without the tools to make the file
# systems, the test says so and is skipped (exit status 77).
set -uo pipefail

timeout_s=60
source "$(dirname "$0")/lib.sh"

if [ "$(id -u)" != 0 ]; then
    echo "SKIP: loop images can be mounted only by root"
    exit 77
fi
missing=()
for tool in losetup mkfs.btrfs mkfs.xfs mkfs.ext2 fallocate chattr; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "SKIP: not installed: ${missing[*]}"
    exit 77
fi
no_mount_id="${KORVU_NO_MOUNT_ID_LIB:-$e2e_dir/../../build/tests/support/libkorvu_no_mount_id.so}"
[ -f "$no_mount_id" ] || fail "no library at $no_mount_id (the korvu_no_mount_id target)"

need_tools cmp awk df dd mount umount truncate sync
e2e_begin

# The mounts made and the folders made immutable are undone at exit.
e2e_on_exit=undo_mounts

program_dir="$work/program"
make_program_dir "$program_dir"
CRLF=$'\r\n'

# A disk of MB megabytes with file system FS, made with OPTIONS, mounted on
# $work/FS; sets $disk.
make_disk() {
    local fs="$1" mb="$2"
    shift 2
    disk="$work/$fs"
    mkdir -p "$disk"
    truncate -s "${mb}M" "$disk.img" || fail "cannot make $disk.img"
    "mkfs.$fs" -q "$@" "$disk.img" >"$work/mkfs.log" 2>&1 || fail "mkfs.$fs: $(cat "$work/mkfs.log")"
    if ! mount -o loop "$disk.img" "$disk" 2>"$work/mount.log"; then
        grep -qw "$fs" /proc/filesystems || {
            echo "SKIP: this kernel mounts no $fs ($(cat "$work/mount.log"))"
            exit 77
        }
        fail "cannot mount the $fs image: $(cat "$work/mount.log")"
    fi
    mounts+=("$disk")
}

# Unmounts the last disk made (and frees its loop device).
drop_disk() {
    local folder
    for folder in "${immutable[@]}"; do
        chattr -i "$folder" 2>/dev/null
    done
    immutable=()
    umount "$disk" || fail "cannot unmount $disk"
    unset 'mounts[-1]'
    rm -f "$disk.img"
}

free_kb() {
    sync -f "$1"
    df -k --output=avail "$1" | tail -n1 | tr -d ' '
}

# Leaves about KB kilobytes free on DISK with a filler file (made anew,
# allocated where the file system can, else written), within a thirty-second.
leave_free() {
    local disk="$1" want="$2" filler="$1/filler" size have _
    rm -f "$filler"
    size=$(($(free_kb "$disk") - want))
    for _ in 1 2 3 4; do
        rm -f "$filler"
        if ! fallocate -l "${size}KiB" "$filler" 2>"$work/fill.log"; then
            grep -q 'not supported' "$work/fill.log" || fail "fallocate: $(cat "$work/fill.log")"
            rm -f "$filler"
            dd if=/dev/zero of="$filler" bs=1k count="$size" status=none ||
                fail "cannot fill $disk"
        fi
        have="$(free_kb "$disk")"
        [ $((have > want ? have - want : want - have)) -le $((want / 32)) ] && return 0
        size=$((size + have - want))
    done
    fail "cannot leave $want kB free on $disk: $have kB"
}

# COUNT lines of main text of 100 bytes each (and CR LF), the first one after
# FIRST.
main_text() {
    awk -v count="$1" -v first="${2:-}" 'BEGIN {
        pad = sprintf("%88s", ""); gsub(/ /, "t", pad)
        for (i = 1; i <= count; i++) printf "%sline %06d %s\r\n", i == 1 ? first : "", i, pad }'
}

# The field file of a Standard page headed "Old heading" whose main text is
# COUNT lines, the first one after FIRST.
field_file() {
    printf '%s\r\n' usual '*****' 'Old heading' '*****'
    main_text "$@"
    printf '%s\r\n' '*****' '' '*****' '' '*****' '' '' '' '' '' BFBFBF ' 0' ' 12566463' \
        'http://' Standard
}

# The page the program writes for that field file: a row of its table for each
# line of main text.
page_file() {
    printf '%s' "<HTML>$CRLF<HEAD>$CRLF<TITLE>Old heading</TITLE>$CRLF</HEAD>$CRLF" \
        "<BODY BGCOLOR=\"#BFBFBF\" TEXT=\"#\" >$CRLF<CENTER><H1>Old heading</H1></CENTER>$CRLF" \
        "<CENTER><TABLE>"
    main_text "$@" | awk '{ printf "<TD>%s\n</TD><TR>", $0 }'
    printf '%s' "<TD><A HREF=\"http://\"></A></TD><TR>$CRLF</TABLE></CENTER>$CRLF</BODY>$CRLF</HTML>"
}

# Makes FOLDER hold no new file from now on.
close_folder() {
    chattr +i "$1" || fail "cannot make $1 immutable"
    immutable+=("$1")
    touch "$1/probe" 2>/dev/null && fail "the immutable folder $1 took a new file"
}

# Keeps a copy of the pair PAGE as it is, to compare with after a refused save.
keep_old_pair() {
    cp "$1" "$work/old.htm" && cp "$1.fld" "$work/old.fld" || fail "cannot copy the old pair"
}

wait_idle() {
    wait_for program_idle || fail "the program was still busy after ${timeout_s}s ($1)"
}

# Starts the program with PAGE first among the recent files and opens it from
# there; sets $main.
open_from_recent() {
    write_settings_with_recent "$program_dir/Korvus.ini" "$1"
    start_program
    main="$(wait_window 'KORVU 1\.0')" || exit 1
    focus_window "$main"
    open_first_recent "$main"
    wait_idle "opening $1"
}

# Types KEYS (xdotool key names) at the start of the main text.
keys_at_text_start() {
    focus_window "$main"
    click "$main" standard_text
    xdotool key ctrl+Home "$@"
    wait_idle "typing into the main text"
}

# Saves over PAGE, which does not fit: "File Not Saved", and the old pair
# ($work/old.htm, $work/old.fld) as it was, with nothing beside it. NAME names
# the case.
save_refused() {
    local page="$1" message listing
    save_over "$page"
    message="$(wait_window 'File Not Saved')" || exit 1
    import -window root "$artefacts/save_in_place_disks_$2.png" 2>/dev/null
    focus_window "$message"
    xdotool key Return
    wait_window_gone 'File Not Saved'
    expect_bytes "$page" "$work/old.htm"
    expect_bytes "$page.fld" "$work/old.fld"
    listing="$(ls -A "$(dirname "$page")" | tr '\n' ' ')"
    [ "$listing" = "page.htm page.htm.fld " ] || fail "files beside the pair after $2: $listing"
    kill -0 "$korvu_pid" 2>/dev/null || fail "the program ended after the refused save ($2)"
    echo "$2: \"File Not Saved\", the old pair kept"
}

# Saves over PAGE, which fits: no message, and the pair as $work/expected.htm
# and $work/expected.fld. NAME names the case.
save_done() {
    local page="$1" _
    save_over "$page"
    for _ in $(seq 1 $((timeout_s * 10))); do
        if e2e_visible_window 'File Not Saved' >/dev/null; then
            import -window root "$artefacts/save_in_place_disks_$2.png" 2>/dev/null
            fail "Save ($2) was refused with \"File Not Saved\" (screenshot" \
                "save_in_place_disks_$2.png)"
        fi
        cmp -s "$page" "$work/expected.htm" && cmp -s "$page.fld" "$work/expected.fld" && break
        sleep 0.1
    done
    expect_bytes "$page" "$work/expected.htm"
    expect_bytes "$page.fld" "$work/expected.fld"
    echo "$2: saved, the new pair whole"
}

# (a) btrfs: a pair of some 9 and 8 MB, "J" typed before its main text.
make_disk btrfs 256
web="$disk/web"
mkdir -p "$web"
page_file 80000 >"$web/page.htm"
field_file 80000 >"$web/page.htm.fld"
keep_old_pair "$web/page.htm"
close_folder "$web"
open_from_recent "$web/page.htm"
keys_at_text_start J
leave_free "$disk" 4096
save_refused "$web/page.htm" btrfs_4MB_free
leave_free "$disk" 40960
page_file 80000 J >"$work/expected.htm"
field_file 80000 J >"$work/expected.fld"
save_done "$web/page.htm" btrfs_40MB_free
stop_program
drop_disk

# (b) XFS: the pair made by reflink from copies beside it, "J" typed.
make_disk xfs 320 -m reflink=1
copies="$disk/copies"
web="$disk/web"
mkdir -p "$copies" "$web"
page_file 80000 >"$copies/page.htm"
field_file 80000 >"$copies/page.htm.fld"
for file in page.htm page.htm.fld; do
    cp --reflink=always "$copies/$file" "$web/$file" || fail "cannot copy $file by reflink"
done
keep_old_pair "$web/page.htm"
close_folder "$web"
open_from_recent "$web/page.htm"
keys_at_text_start J
leave_free "$disk" 12288
save_refused "$web/page.htm" xfs_reflinked_12MB_free
stop_program

# (c) XFS: a pair of some 350 and 300 kB that the program wrote, with "a"
# before its main text, opened again and saved with "b" in its place, where
# 200 kB are free.
kept="$disk/kept"
mkdir -p "$kept"
printf '%s' '<HTML>old</HTML>' >"$kept/page.htm"
field_file 3000 >"$kept/page.htm.fld"
open_from_recent "$kept/page.htm"
keys_at_text_start a
page_file 3000 a >"$work/expected.htm"
field_file 3000 a >"$work/expected.fld"
save_done "$kept/page.htm" xfs_first_save
close_folder "$kept"
open_first_recent "$main"
wait_idle "opening $kept/page.htm again"
keys_at_text_start shift+Right b
leave_free "$disk" 200
page_file 3000 b >"$work/expected.htm"
field_file 3000 b >"$work/expected.fld"
save_done "$kept/page.htm" xfs_same_size_200kB_free
stop_program
drop_disk

# (d) ext2: a page of a few bytes whose field file holds 1 MB of main text,
# doubled by a paste: the page grows by some 2.3 MB, the field file by 1 MB,
# and 2.9 MB are free.
make_disk ext2 64 -m 0
web="$disk/web"
mkdir -p "$web"
printf '%s' '<HTML>old</HTML>' >"$web/page.htm"
field_file 10000 >"$web/page.htm.fld"
keep_old_pair "$web/page.htm"
close_folder "$web"
open_from_recent "$web/page.htm"
focus_window "$main"
click "$main" standard_text
xdotool key ctrl+a ctrl+c ctrl+End ctrl+v
wait_idle "pasting"
leave_free "$disk" 2900
save_refused "$web/page.htm" ext2_growth_2900kB_free
stop_program
drop_disk

# (e) A file bound over the field file, found with statx naming no mount.
bound="$work/bound"
mkdir -p "$bound"
printf '%s' '<HTML>old</HTML>' >"$bound/page.htm"
field_file 1 >"$bound/page.htm.fld"
field_file 2 >"$work/other.fld"
mount --bind "$work/other.fld" "$bound/page.htm.fld" || fail "cannot bind a file over the field file"
mounts+=("$bound/page.htm.fld")
keep_old_pair "$bound/page.htm"
write_settings_with_recent "$program_dir/Korvus.ini" "$bound/page.htm"
LD_PRELOAD="$no_mount_id" start_program
main="$(wait_window 'KORVU 1\.0')" || exit 1
grep -qF "$(basename "$no_mount_id")" "/proc/$korvu_pid/maps" ||
    fail "the program runs without $no_mount_id"
focus_window "$main"
open_first_recent "$main"
keys_at_text_start J
save_refused "$bound/page.htm" bound_field_file_no_mount_id
stop_program
exit 0
