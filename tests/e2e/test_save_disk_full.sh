#!/usr/bin/env bash
# Saving onto a nearly full file system: a page of some 450 KB with a field
# file of some 400 KB, on a 2 MB file system, is saved
#   - over a small page when less than 100 KB are free (no room for the page),
#   - over it again when some 640 KB are free (room for the page, not for both),
#   - under a new name with those 640 KB free.
# Each time the program must show "File Not Saved", leave the old page and its
# field file untouched (write neither file under the new name), and leave no
# temporary file (nor the space one would take) behind: never a new page beside
# an old field file, or without one.
#
# The small file system is a tmpfs mounted for the test, which needs root; where
# it cannot be mounted the test says so and is skipped (exit status 77).
set -uo pipefail

timeout_s=30
source "$(dirname "$0")/lib.sh"

need_tools cmp awk stat df mount umount
e2e_begin

small="$work/small"
mkdir -p "$small"
if ! mount -t tmpfs -o size=2m tmpfs "$small" 2>"$work/mount.log"; then
    echo "SKIP: cannot mount a small tmpfs here ($(cat "$work/mount.log")); run as root to test a full disk"
    exit 77
fi
unmount_small() { umount "$small" 2>/dev/null; }
e2e_on_exit=unmount_small

program_dir="$work/program"
make_program_dir "$program_dir"
pages="$work/pages"
mkdir -p "$pages"
source_page="$pages/source.htm"
CRLF=$'\r\n'

# The page to save: a Standard field file with 4,000 lines of 100 bytes.
{
    printf '%s\r\n' usual '*****' 'Too big' '*****'
    awk 'BEGIN { pad = sprintf("%86s", ""); gsub(/ /, "y", pad);
                 for (i = 1; i <= 4000; i++) printf "line %06d %s\r\n", i, pad }'
    printf '%s\r\n' '*****' '' '*****' '' '*****' '' '' '' '' '' BFBFBF ' 0' ' 12566463' \
        'http://' Standard
} >"$source_page.fld"
printf '%s' '<HTML></HTML>' >"$source_page"

# The old page on the small file system.
printf '%s' "<HTML>$CRLF<BODY>old</BODY>$CRLF</HTML>" >"$small/page.htm"
printf '%s\r\n' usual '*****' old '*****' >"$small/page.htm.fld"
cp "$small/page.htm" "$work/old.htm"
cp "$small/page.htm.fld" "$work/old.fld"

free_kb() { df -k --output=avail "$small" | tail -n1 | tr -d ' '; }
# Makes a filler file that leaves about KB kilobytes free.
leave_free() {
    rm -f "$small/filler"
    dd if=/dev/zero of="$small/filler" bs=1k count=$(($(free_kb) - $1)) status=none ||
        fail "cannot fill the small file system"
}

write_settings_with_recent "$program_dir/Korvus.ini" "$source_page"

start_program
main="$(wait_window 'KORVU 1\.0')"
focus_window "$main"

# Open the big page from the recent files (answering No to the save prompt).
open_first_recent "$main"

# Saves the page as PATH on the small file system, which must refuse it with
# "File Not Saved" and be left as it was; SHOT names the screenshot.
save_refused() { # path shot
    local free_before listing free_after dialog question message
    free_before="$(free_kb)"
    focus_window "$main"
    # The pointer leaves the button first: a move to where it already is
    # would be waited for in vain.
    point_at "$main" standard_heading
    dialog="$(click_for_window "$main" save_button 'Save Your Work\.')" || exit 1
    answer_file_dialog 'Save Your Work\.' "$1"
    if [ -e "$1" ]; then
        # The file exists: the dialog asks, in a second window of the same title.
        question="$(wait_other_window 'Save Your Work\.' "$dialog")" || exit 1
        focus_window "$question"
        xdotool key alt+y
    fi

    message="$(wait_window 'File Not Saved')"
    import -window root "$artefacts/$2.png" 2>/dev/null
    expect_bytes "$small/page.htm" "$work/old.htm"
    expect_bytes "$small/page.htm.fld" "$work/old.fld"
    listing="$(ls -A "$small" | sort | tr '\n' ' ')"
    [ "$listing" = "filler page.htm page.htm.fld " ] || fail "files on the small file system: $listing"
    free_after="$(free_kb)"
    [ "$free_after" = "$free_before" ] ||
        fail "space still taken: ${free_before} KB free before, ${free_after} KB after"

    focus_window "$message"
    xdotool key Return
    wait_window_gone 'File Not Saved'
    kill -0 "$korvu_pid" 2>/dev/null || fail "the program ended after the failed save"
}

# No room for the page itself.
leave_free 64
[ "$(free_kb)" -lt 100 ] || fail "the small file system has $(free_kb) KB free"
save_refused "$small/page.htm" save_disk_full
# Room for the new page, not for its field file as well.
leave_free 640
save_refused "$small/page.htm" save_disk_full_page_fits
save_refused "$small/new.htm" save_disk_full_new_name
echo "full disk: \"File Not Saved\" shown, old page and field file kept, nothing left behind;" \
    "screenshots in $artefacts/save_disk_full*.png"
exit 0
