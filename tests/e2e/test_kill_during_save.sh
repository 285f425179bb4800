#!/usr/bin/env bash
# A program killed while it saves never leaves a broken page behind.
#
# A Standard page with some 20 MB of main text lies on disk with its field file
# (the old version). The program starts with it in the recent files, opens it
# from the list, a "!" is typed after the heading, and the page is saved over
# itself (the new version). One save runs to its end and is timed; then, each
# time in a fresh program, the save is killed (SIGKILL) at points spread over
# twice that time, and at once when the page and when the field file has been
# replaced. After every kill the page and the field file on disk must each be
# the old or the new version, whole, both of the same version (a new page
# beside the old field file would open again with the old text), and no other
# file (no temporary file) may be left in the folder.
#
# KILL_POINTS (default 10) sets how many kill points are tried.
set -uo pipefail

timeout_s=60
source "$(dirname "$0")/lib.sh"

need_tools cmp awk stat
e2e_begin

kill_points="${KILL_POINTS:-10}"
program_dir="$work/program"
make_program_dir "$program_dir"
ini="$program_dir/Korvus.ini"
pages="$work/pages"
mkdir -p "$pages" "$work/old" "$work/new"
page="$pages/big.htm"
CRLF=$'\r\n'

# ---- The two versions, written out from the page and field-file layouts.
# The main text: 200,000 lines of 100 bytes each, CR LF included.
awk 'BEGIN { pad = sprintf("%86s", ""); gsub(/ /, "x", pad);
             for (i = 1; i <= 200000; i++) printf "line %06d %s\r\n", i, pad }' >"$work/text"
[ "$(stat -c %s "$work/text")" = 20000000 ] || fail "the main text is not 20,000,000 bytes"

# page HEADING OUT: the Standard page of the big text under the Standard style.
write_page() {
    {
        printf '%s' "<HTML>$CRLF<HEAD>$CRLF<TITLE>$1</TITLE>$CRLF</HEAD>$CRLF" \
            "<BODY BGCOLOR=\"#BFBFBF\" TEXT=\"#\" >$CRLF<CENTER><H1>$1</H1></CENTER>$CRLF" \
            "<CENTER><TABLE>"
        # One text row per line: <TD> + the line with its CR LF + </TD><TR>.
        awk 'BEGIN { RS = "\n"; ORS = "" } { printf "<TD>%s\n</TD><TR>", $0 }' "$work/text"
        printf '%s' "<TD><A HREF=\"http://\"></A></TD><TR>$CRLF</TABLE></CENTER>$CRLF" \
            "</BODY>$CRLF</HTML>"
    } >"$2"
}
# fields HEADING OUT: its field file.
write_fields() {
    {
        printf '%s\r\n' usual '*****' "$1" '*****'
        cat "$work/text"
        printf '%s\r\n' '*****' '' '*****' '' '*****' '' '' '' '' '' BFBFBF ' 0' ' 12566463' \
            'http://' Standard
    } >"$2"
}
write_page 'Big page' "$work/old/page"
write_fields 'Big page' "$work/old/fields"
write_page 'Big page!' "$work/new/page"
write_fields 'Big page!' "$work/new/fields"

write_settings_with_recent "$work/settings" "$page"

now_ns() { date +%s%N; }

# Puts the old version in place and the settings file back, starts the program,
# opens the page from the recent files, adds "!" to the heading, and brings the
# save as far as the question whether to replace the file.
prepare_save() {
    cp "$work/old/page" "$page"
    cp "$work/old/fields" "$page.fld"
    cp "$work/settings" "$ini"
    start_program
    main="$(wait_window 'KORVU 1\.0')"
    focus_window "$main"
    open_first_recent "$main"
    # The page opens before the next input is handled; the heading then holds
    # "Big page".
    click "$main" standard_heading
    xdotool key ctrl+End
    xdotool type '!'
    click "$main" save_button
    local dialog
    dialog="$(wait_window 'Save Your Work\.')"
    answer_file_dialog 'Save Your Work\.' "$page"
    # The file exists: the dialog asks, in a second window of the same title.
    question="$(wait_other_window 'Save Your Work\.' "$dialog")" || exit 1
    focus_window "$question"
}

# Whether the folder holds the page and its field file and nothing else.
only_page_files() {
    [ "$(ls -A "$pages" | sort | tr '\n' ' ')" = "big.htm big.htm.fld " ]
}

version_of() { # file old new
    if cmp -s "$1" "$2"; then
        echo old
    elif cmp -s "$1" "$3"; then
        echo new
    else
        echo broken
    fi
}

# ---- One save to its end: the new version, and how long it takes.
prepare_save
old_inode="$(stat -c %i "$page.fld")"
started="$(now_ns)"
xdotool key alt+y
fields_replaced() { [ "$(stat -c %i "$page.fld" 2>/dev/null)" != "$old_inode" ]; }
wait_for fields_replaced || fail "the field file was not replaced"
took_ms=$((($(now_ns) - started) / 1000000))
expect_bytes "$page" "$work/new/page"
expect_bytes "$page.fld" "$work/new/fields"
only_page_files || fail "other files beside the page: $(ls -A "$pages")"
stop_program
echo "a whole save took ${took_ms} ms from the answer Yes"

# After a kill: each file whole, in the old or the new version, nothing else left.
check_after_kill() {
    local page_version fields_version
    page_version="$(version_of "$page" "$work/old/page" "$work/new/page")"
    fields_version="$(version_of "$page.fld" "$work/old/fields" "$work/new/fields")"
    echo "killed $1: page $page_version, field file $fields_version"
    [ "$page_version" != broken ] || fail "the page is neither the old nor the new version"
    [ "$fields_version" != broken ] || fail "the field file is neither the old nor the new version"
    # Both files are made ready before either replaces its old version.
    [ "$page_version" = "$fields_version" ] ||
        fail "the page is the $page_version version, its field file the $fields_version one"
    only_page_files || fail "files left beside the page: $(ls -A "$pages")"
    seen["$page_version/$fields_version"]=1
}

kill_program() {
    kill -KILL "$korvu_pid"
    wait "$korvu_pid" 2>/dev/null
    korvu_pid=""
}

# ---- Killed at points spread over twice the time of a whole save.
declare -A seen=()
for point in $(seq 0 "$kill_points"); do
    delay_ms=$((took_ms * point * 2 / kill_points))
    prepare_save
    xdotool key alt+y
    # The kill point is the measure here, not a wait for something.
    sleep "$(awk -v ms="$delay_ms" 'BEGIN { printf "%.3f", ms / 1000 }')"
    kill_program
    check_after_kill "after ${delay_ms} ms"
done

# ---- And at once when the page, then when the field file, has been replaced.
for which in "$page" "$page.fld"; do
    prepare_save
    old_inode="$(stat -c %i "$which")"
    xdotool key alt+y
    replaced() { [ "$(stat -c %i "$which" 2>/dev/null)" != "$old_inode" ]; }
    deadline=$((SECONDS + timeout_s))
    until replaced; do
        [ "$SECONDS" -lt "$deadline" ] || fail "$(basename "$which") was not replaced within ${timeout_s}s"
        sleep 0.001
    done
    kill_program
    check_after_kill "once $(basename "$which") was replaced"
done
echo "states seen: ${!seen[*]}"
exit 0
