#!/usr/bin/env bash
# The messages when almost no memory is left: the real program's address space
# is limited (prlimit) to what it uses plus 0, 4 and 10 MB, and a 200 MB page is
# chosen in the recent files. At each limit the question before Open shows and
# is answered No, then "Error" shows with "Out of memory." in it and is closed
# with Return; each box is painted (its face is the box's light grey, not the
# black of a window never drawn). Then the program goes on: once the limit is
# lifted, a key typed into the Columns line typed before is taken, and the page
# is saved with the line. A screenshot of the message at the use plus 0 is kept in
# $KORVU_ARTEFACTS/out_of_memory_message.png.
set -uo pipefail

timeout_s=60
source "$(dirname "$0")/lib.sh"

need_tools import convert prlimit
e2e_begin

# A Standard page of 200 MB of text, in lines of 1000 bytes.
make_program_and_large_page

# Fails unless the box WINDOW is painted: most of it in the box's face colour.
expect_painted() {
    local share
    import -window "$1" "$work/box.png" 2>/dev/null || fail "no screenshot of the box \"$2\""
    share="$(colour_share "$work/box.png" '#EFEFEF')"
    awk -v s="$share" 'BEGIN { exit !(s > 0.5) }' ||
        fail "the box \"$2\" is not painted at +$mb MB (face colour share $share)"
}

for mb in 0 4 10; do
    start_with_columns_line "$big" "Kept $mb"

    # The limit: the address space in use now and mb MB.
    limit_address_space $((mb * 1024 * 1024))

    open_recent_list "$main"
    xdotool key Home Return
    prompt="$(wait_window 'Do you wish to save \?')" || exit 1
    expect_painted "$prompt" 'Do you wish to save ?'
    focus_window "$prompt"
    xdotool key alt+n
    wait_window_gone 'Do you wish to save \?'

    message="$(wait_window 'Error')" || exit 1
    expect_painted "$message" Error
    [ "$mb" = 0 ] && cp "$work/box.png" "$artefacts/out_of_memory_message.png"
    focus_window "$message"
    xdotool key Return
    wait_window_gone 'Error'
    kill -0 "$korvu_pid" 2>/dev/null || fail "the program ended after the message at +$mb MB"

    # The program goes on: with the limit lifted (an edit or the file dialog
    # needs more than the limit leaves), a key typed at the end of the Columns
    # line, and the page saved with the line.
    prlimit --pid "$korvu_pid" --as=unlimited: || fail "cannot lift the limit"
    focus_window "$main"
    click "$main" format_columns
    click "$main" columns_left
    xdotool key End exclam
    click_for_window "$main" save_button 'Save Your Work\.' >/dev/null || exit 1
    answer_file_dialog 'Save Your Work\.' "$pages/columns-$mb.htm"
    wait_file "$pages/columns-$mb.htm.fld"
    grep -q "^Kept $mb!"$'\r'"\$" "$pages/columns-$mb.htm.fld" ||
        fail "the Columns text was not kept at +$mb MB: $(head -c 200 "$pages/columns-$mb.htm.fld" | od -c)"
    kill -0 "$korvu_pid" 2>/dev/null || fail "the program ended after saving at +$mb MB"
    stop_program
done
echo "out of memory with almost nothing left: both boxes shown and closed at +0, +4 and +10 MB, the program went on; screenshot in $artefacts/out_of_memory_message.png"
