#!/usr/bin/env bash
# Out of memory in the real program: with its address space limited (prlimit)
# to what it uses plus 64 MiB plus a share of a 200 MB page's size, the page is
# chosen in the recent files. At each limit the program says "Out of memory"
# under "Error" and goes on: under the same limit, it saves the Columns text
# typed before, through the file dialog. A screenshot of the message is kept in
# $KORVU_ARTEFACTS/out_of_memory.png.
set -uo pipefail

timeout_s=60
source "$(dirname "$0")/lib.sh"

need_tools import prlimit
e2e_begin

# A Standard page of 200 MB of text, in lines of 1000 bytes.
make_program_and_large_page
size="$(stat -c %s "$big.fld")"

for share in 0.5 1.2 1.6 2.2 3.0; do
    start_with_columns_line "$big" "Kept $share"

    # The limit: the address space in use now, 64 MiB, and the share of the
    # page.
    limit_address_space "$(awk -v size="$size" -v share="$share" \
        'BEGIN { printf "%d", 65536 * 1024 + share * size }')"

    open_first_recent "$main"
    message="$(wait_window 'Error')"
    [ "$share" = 1.2 ] && import -window root "$artefacts/out_of_memory.png" 2>/dev/null
    focus_window "$message"
    xdotool key Return
    wait_window_gone 'Error'
    kill -0 "$korvu_pid" 2>/dev/null || fail "the program ended after the message at $share"

    # The program goes on: the refused page left no room behind, and under the
    # same limit the Columns page is saved with its line.
    click "$main" format_columns
    click_for_window "$main" save_button 'Save Your Work\.' >/dev/null || exit 1
    answer_file_dialog 'Save Your Work\.' "$pages/columns-$share.htm"
    wait_file "$pages/columns-$share.htm.fld"
    grep -q "^Kept $share"$'\r'"\$" "$pages/columns-$share.htm.fld" ||
        fail "the Columns text was not kept at $share: $(head -c 200 "$pages/columns-$share.htm.fld" | od -c)"
    kill -0 "$korvu_pid" 2>/dev/null || fail "the program ended after saving at $share"
    stop_program
done
echo "out of memory: the message at every limit, the program went on; screenshot in $artefacts/out_of_memory.png"
