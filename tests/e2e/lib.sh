# Shared pieces of the end-to-end scripts: sourced, not run.
#
# After `source lib.sh` a script has:
#   bin, artefacts, timeout_s   the program, where screenshots go, the wait limit
#   fail MESSAGE                reports and ends the script (with the program's log)
#   need_tools TOOL...          fails unless every tool is installed
#   e2e_begin                   a work directory ($work) removed at exit, with the
#                               program and Xvfb ended; Xvfb started ($DISPLAY)
#   start_window_manager        starts openbox on the display (its stock settings, not the
#                               user's) and waits until it manages windows
#   make_program_dir DIR        a fresh program directory: the executable and its
#                               data files, no settings file; sets $program
#   write_settings_with_recent FILE PAGE  a settings file: sounds off, no splash, PAGE
#                               first among the recent files
#   make_large_page PATH [MB] [HEADING_MB]  a Standard page and its field file with MB
#                               (200) MB of text, and a heading of HEADING_MB MB when given
#   make_program_and_large_page [MB] [HEADING_MB]  a program directory ($program_dir,
#                               $program) and a folder of pages ($pages) in $work, with a
#                               large page $big made by make_large_page
#   start_with_columns_line PAGE TEXT  starts the program with PAGE first among the
#                               recent files ($program_dir), types TEXT into the
#                               Columns editor; sets $main
#   limit_address_space EXTRA   limits the program's address space to its use and EXTRA bytes
#   start_program [LOG]         starts $program in $work; sets $korvu_pid
#   stop_program                ends it (TERM) and waits for it
#   wait_for COMMAND...         polls COMMAND every tenth of a second; false after timeout_s
#   wait_window TITLE           prints the id of the visible window titled exactly TITLE
#                               (a regular expression without anchors); fails after timeout_s
#   wait_other_window TITLE WINDOW  the same for a window titled TITLE other than
#                               WINDOW (a question a dialog asks under its own title)
#   wait_window_gone TITLE      fails unless no such window is left within timeout_s
#   wait_file PATH              fails unless PATH exists within timeout_s
#   wait_program_end            waits for the program to end by itself; fails on a
#                               non-zero status
#   click WINDOW PLACE [BUTTON] clicks at a named place of a window's client area
#                               (e2e_places below)
#   click_for_window WINDOW PLACE TITLE  clicks there until a window titled TITLE
#                               shows, and prints its id (for a click that opens a
#                               modal window, which a busy program can miss)
#   click_until_gone WINDOW PLACE TITLE  clicks there until no window titled TITLE
#                               is left (for a button that closes its window)
#   point_at WINDOW PLACE       moves the pointer there without clicking
#   open_recent_list WINDOW     opens the main window's recent-files list (a popup of its own)
#   open_first_recent WINDOW    chooses the first page of that list and answers No
#                               to the save prompt
#   focus_window WINDOW         gives WINDOW the keyboard focus and waits until it has it
#   answer_file_dialog TITLE PATH  types PATH into the file dialog and accepts it; returns
#                               when the dialog has gone or asks a question under its title
#   expect_bytes FILE EXPECTED  fails unless FILE holds exactly the bytes of EXPECTED
#   colour_share IMAGE COLOUR   the share (0 to 1) of an image's pixels near COLOUR
#   top_window                  the id of the window the window manager stacks on top
#   active_window               the id of the window the window manager made active
#   frame_extents WINDOW        LEFT RIGHT TOP BOTTOM: the widths of the frame the window
#                               manager draws around WINDOW; nothing while it has none
#
# Every wait polls for a window, a file or a process; none sleeps a fixed time.

e2e_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
bin="${KORVU_BIN:-$e2e_dir/../../build/bin/korvu}"
artefacts="${KORVU_ARTEFACTS:-$e2e_dir/../../build/artefacts}"
: "${timeout_s:=30}"
work=""
xvfb_pid=""
wm_pid=""
korvu_pid=""
program=""

fail() {
    echo "FAIL: $*" >&2
    if [ -n "$work" ] && [ -f "$work/korvu.log" ] && [ -s "$work/korvu.log" ]; then
        sed 's/^/  program: /' "$work/korvu.log" | tail -n 40 >&2
    fi
    exit 1
}

need_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is not installed"
    done
}

stop_program() {
    if [ -n "$korvu_pid" ]; then
        kill "$korvu_pid" 2>/dev/null
        wait "$korvu_pid" 2>/dev/null
        korvu_pid=""
    fi
}

# Extra cleanup a script wants at exit (a function name), run once the program
# has ended and before the work directory is removed.
e2e_on_exit=""

# The mounts a script made, in order, and the folders it made immutable, for
# undo_mounts, which undoes them (e2e_on_exit=undo_mounts: at exit, whatever
# happened).
mounts=()
immutable=()
undo_mounts() {
    local i folder
    for folder in "${immutable[@]}"; do
        chattr -i "$folder" 2>/dev/null
    done
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        umount "${mounts[i]}" 2>/dev/null || umount -l "${mounts[i]}" 2>/dev/null
    done
}

e2e_cleanup() {
    stop_program
    [ -n "$e2e_on_exit" ] && "$e2e_on_exit"
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    [ -n "$work" ] && rm -rf "$work"
}

e2e_begin() {
    [ -x "$bin" ] || fail "no program at $bin"
    need_tools Xvfb xdotool
    mkdir -p "$artefacts"
    work="$(mktemp -d)"
    trap e2e_cleanup EXIT
    : >"$work/korvu.log"

    # Xvfb picks a free display itself and writes its number once it accepts clients.
    # -noreset: by default the server resets whenever its last client leaves, and
    # refuses connections while it does; a program starting just as a polling
    # xdotool disconnects would then fail with "could not connect to display".
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    exec 3>&-
    local _
    for _ in $(seq 1 $((timeout_s * 10))); do
        [ -s "$work/display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
        sleep 0.1
    done
    [ -s "$work/display" ] || fail "Xvfb gave no display"
    export DISPLAY=":$(head -n1 "$work/display")"
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 700 -p "$XDG_RUNTIME_DIR"
}

start_window_manager() {
    need_tools openbox xprop
    local settings=(--config-file /etc/xdg/openbox/rc.xml)
    [ -f /etc/xdg/openbox/rc.xml ] || settings=()
    openbox --sm-disable "${settings[@]}" >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    e2e_wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    wait_for e2e_wm_running || fail "openbox did not start: $(cat "$work/openbox.log")"
}

make_program_dir() {
    mkdir -p "$1"
    find "$(dirname "$bin")" -maxdepth 1 -type f ! -name Korvus.ini -exec cp {} "$1/" \;
    program="$1/$(basename "$bin")"
}

# The settings FILE of a program directory: sounds off, no splash, and PAGE
# first among the recent files.
write_settings_with_recent() {
    printf '%s\r\n' '[Sounds]' 'TurnOff=1' '[OldFile]' "File1=$2" 'File2=' 'File3=' 'File4=' \
        '[Save]' 'SaveTemp=False' '[TheBrowserPath]' 'BrowserPath=' '[ShowSplash]' 'ShowSplash=1' \
        >"$1"
}

# A program directory and a folder of pages in $work, with a large page in it;
# sets $program_dir, $program, $pages and $big.
make_program_and_large_page() {
    make_program_dir "$work/program"
    program_dir="$work/program"
    pages="$work/pages"
    mkdir -p "$pages"
    big="$pages/big.htm"
    make_large_page "$big" "${1:-200}" "${2:-}"
}

# A Standard page PATH and its field file, whose main text is MB megabytes (200
# unless given) in lines of 1000 bytes; its heading is "Large page", or as
# many megabytes as HEADING_MB says in lines of 1000 bytes.
make_large_page() {
    local line _
    line="$(printf 'x%.0s' $(seq 1 998))"
    for _ in $(seq 1 1000); do printf '%s\r\n' "$line"; done >"$work/block"
    {
        printf '%s\r\n' usual '*****'
        if [ -n "${3:-}" ]; then
            for _ in $(seq 1 "$3"); do cat "$work/block"; done
        else
            printf '%s\r\n' 'Large page'
        fi
        printf '%s\r\n' '*****'
        for _ in $(seq 1 "${2:-200}"); do cat "$work/block"; done
        printf '%s\r\n' '*****' '' '*****' '' '*****' '' '' '' '' FFFFFF 000000 ' 16777215' ' 0' \
            'http://' Standard
    } >"$1.fld"
    printf '%s' '<HTML></HTML>' >"$1"
}

# Starts the program with PAGE first among the recent files and types TEXT
# into the Columns editor's left column, a line that must survive what follows;
# sets $main to the main window.
start_with_columns_line() {
    write_settings_with_recent "$program_dir/Korvus.ini" "$1"
    start_program
    main="$(wait_window 'KORVU 1\.0')" || exit 1
    focus_window "$main"
    click "$main" format_columns
    click "$main" columns_left
    xdotool type --delay 5 "$2"
}

# Limits the program's address space to what it uses now and EXTRA bytes more
# (a soft limit, which a script can lift again).
limit_address_space() {
    local used_kb
    used_kb="$(awk '/^VmSize:/ { print $2 }' "/proc/$korvu_pid/status")"
    [ -n "$used_kb" ] || fail "no address space read"
    prlimit --pid "$korvu_pid" --as="$((used_kb * 1024 + $1)):" ||
        fail "cannot limit the program's address space"
}

start_program() {
    (cd "$work" && exec "$program") >>"${1:-$work/korvu.log}" 2>&1 &
    korvu_pid=$!
}

wait_for() {
    local _
    for _ in $(seq 1 $((timeout_s * 10))); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

e2e_visible_window() {
    local id
    id="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)"
    [ -n "$id" ] && echo "$id"
}

# Prints the id of the visible window titled TITLE once it shows, polling
# TENTHS times a tenth of a second apart; false when it does not. The script
# fails when the program ends meanwhile.
e2e_poll_window() {
    local _ id
    for _ in $(seq 1 "$2"); do
        id="$(e2e_visible_window "$1")" && {
            echo "$id"
            return 0
        }
        [ -n "$korvu_pid" ] && ! kill -0 "$korvu_pid" 2>/dev/null &&
            fail "the program ended while waiting for window \"$1\""
        sleep 0.1
    done
    return 1
}

wait_window() {
    e2e_poll_window "$1" $((timeout_s * 10)) || fail "no window \"$1\" within ${timeout_s}s"
}

wait_other_window() {
    local _ id
    for _ in $(seq 1 $((timeout_s * 10))); do
        id="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -vx "$2" | head -n1)"
        [ -n "$id" ] && {
            echo "$id"
            return 0
        }
        sleep 0.1
    done
    fail "no second window \"$1\" within ${timeout_s}s"
}

wait_window_gone() {
    local _
    for _ in $(seq 1 $((timeout_s * 10))); do
        e2e_visible_window "$1" >/dev/null || return 0
        sleep 0.1
    done
    fail "window \"$1\" still open after ${timeout_s}s"
}

wait_file() {
    local _
    for _ in $(seq 1 $((timeout_s * 10))); do
        [ -f "$1" ] && return 0
        [ -n "$korvu_pid" ] && ! kill -0 "$korvu_pid" 2>/dev/null &&
            fail "the program ended while waiting for $1"
        sleep 0.1
    done
    fail "no file $1 within ${timeout_s}s"
}

wait_program_end() {
    local _ status
    for _ in $(seq 1 $((timeout_s * 10))); do
        if ! kill -0 "$korvu_pid" 2>/dev/null; then
            wait "$korvu_pid"
            status=$?
            korvu_pid=""
            [ "$status" = 0 ] || fail "the program ended with status $status"
            return 0
        fi
        sleep 0.1
    done
    fail "the program did not end within ${timeout_s}s"
}

# The places the scripts click, as X Y in the client area of their window: a
# point inside the control, clear of its border. Each place is named once here.
declare -A e2e_places=(
    # The main window's command buttons, along its top.
    [preview_button]="216 30"
    [open_button]="271 29"
    [new_button]="325 29"
    [save_button]="379 29"
    [bundle_button]="433 29"
    [options_button]="487 29"
    [help_button]="541 29"
    [quit_button]="595 29"
    # The main window's left panel.
    [recent_files]="90 76"
    [style_standard]="30 124"
    [style_classic]="30 142"
    [style_modern]="108 124"
    [style_cool]="108 142"
    [format_standard]="28 186"
    [format_columns]="110 186"
    [format_bulleted]="30 204"
    [format_multi]="110 204"
    [text_color_button]="47 236"
    [back_color_button]="132 236"
    [face_off_centre]="80 340"
    [face_centre]="90 350"
    [banner]="400 430"
    # The Standard editor.
    [standard_heading]="423 80"
    [standard_text]="427 264"
    [standard_link_text]="250 396"
    [standard_link_url]="500 396"
    [standard_picture]="426 130"
    # The Columns editor.
    [columns_heading]="440 143"
    [columns_left]="340 260"
    [columns_right]="530 260"
    [columns_link_text]="255 396"
    [columns_link_type]="368 397"
    [columns_link_url]="510 396"
    [columns_picture]="432 94"
    # The Bulleted editor.
    [bulleted_heading]="420 192"
    [bulleted_point_1]="490 88"
    [bulleted_point_2]="490 145"
    [bulleted_point_3]="400 237"
    [bulleted_point_5]="400 341"
    [bulleted_link_text]="265 398"
    [bulleted_link_url]="510 398"
    [bulleted_picture]="268 116"
    # The Multi-Link editor.
    [multi_heading]="420 137"
    [multi_text]="420 220"
    [multi_link_url_1]="280 397"
    [multi_picture]="426 91"
    [multi_link_picture_1]="280 320"
    [multi_link_picture_3]="472 320"
    # The pictures-and-sounds dialog.
    [pictures_add_picture]="108 74"
    [pictures_add_sound]="108 102"
    [pictures_cancel]="240 212"
    [pictures_finished]="340 212"
    # The settings dialog.
    [settings_cancel]="284 258"
    # The Bundle dialog.
    [bundle_cancel]="304 218"
    [bundle_finished]="397 218"
)

# Prints the X Y of a named place; fails on a name not in e2e_places.
e2e_place() {
    [ -n "${e2e_places[$1]:-}" ] || fail "no place named \"$1\" in tests/e2e/lib.sh"
    echo "${e2e_places[$1]}"
}

click() {
    local place
    place="$(e2e_place "$2")" || exit 1
    xdotool mousemove --sync --window "$1" "${place% *}" "${place#* }" click "${3:-1}"
}

# A click sent while the program is still closing a window it showed before can
# be lost; clicking again is safe, since a window opened by the first click is
# modal and holds the second one off.
click_for_window() {
    local _
    for _ in 1 2 3 4 5 6; do
        click "$1" "$2"
        e2e_poll_window "$3" 50 && return 0
    done
    fail "no window \"$3\" after clicking $2 six times"
}

# The same for a button that closes its own window: clicked again only while
# the window is still there five seconds after the click before.
click_until_gone() {
    local _ try
    for try in 1 2 3 4 5 6; do
        click "$1" "$2"
        for _ in $(seq 1 50); do
            e2e_visible_window "$3" >/dev/null || return 0
            sleep 0.1
        done
    done
    fail "window \"$3\" still open after clicking $2 six times"
}

point_at() {
    local place
    place="$(e2e_place "$2")" || exit 1
    xdotool mousemove --sync --window "$1" "${place% *}" "${place#* }"
}

open_recent_list() {
    click "$1" recent_files
    e2e_list_open() { [ "$(e2e_program_windows)" -gt 1 ]; }
    wait_for e2e_list_open || fail "the recent-files list did not open"
}

open_first_recent() {
    local prompt
    open_recent_list "$1"
    xdotool key Home Return
    prompt="$(wait_window 'Do you wish to save \?')" || exit 1
    focus_window "$prompt"
    xdotool key alt+n
    wait_window_gone 'Do you wish to save \?'
}

# Keys go to the window with the input focus. A window that has just been mapped
# may not have it yet, and keys sent then are lost or reach the window below.
focus_window() {
    local _
    for _ in $(seq 1 $((timeout_s * 10))); do
        xdotool windowfocus --sync "$1" 2>/dev/null
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
        sleep 0.1
    done
    fail "window $1 did not take the keyboard focus"
}

e2e_program_windows() {
    xdotool search --onlyvisible --classname korvu 2>/dev/null | wc -l
}

answer_file_dialog() {
    local dialog _ press windows list_seen quiet
    # wait_window runs in a subshell here: its failure has to end the script too.
    dialog="$(wait_window "$1")" || exit 1
    focus_window "$dialog"
    windows="$(e2e_program_windows)"
    xdotool type --delay 5 "$2"
    # While the name box shows its completion list (a window of its own), Return
    # only closes the list; then it has to be pressed again. A Return pressed
    # once the dialog has been accepted would reach the window below, so press
    # again only after the list was seen and has gone, or after five quiet
    # seconds with the dialog still open.
    for press in 1 2 3 4 5; do
        list_seen=no
        [ "$(e2e_program_windows)" -gt "$windows" ] && list_seen=yes
        xdotool key Return
        quiet=0
        for _ in $(seq 1 $((timeout_s * 10))); do
            case "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l)" in
            0 | [2-9]) return 0 ;;
            esac
            if [ "$(e2e_program_windows)" -gt "$windows" ]; then
                list_seen=yes
                quiet=0
            else
                quiet=$((quiet + 1))
            fi
            [ "$list_seen" = yes ] && [ "$quiet" -ge 3 ] && break
            [ "$quiet" -ge 50 ] && break
            sleep 0.1
        done
    done
    fail "the file dialog \"$1\" did not take $2"
}

expect_bytes() {
    cmp -s "$1" "$2" && return 0
    echo "expected:" >&2
    od -c "$2" | head -n 30 >&2
    echo "found:" >&2
    if [ -f "$1" ]; then od -c "$1" | head -n 30 >&2; else echo "  (no file)" >&2; fi
    fail "$1 differs from what was expected"
}

colour_share() {
    convert "$1" -fuzz 15% -fill black +opaque "$2" -fill white -opaque "$2" \
        -colorspace Gray -format '%[fx:mean]' info: 2>/dev/null
}

# The last window of a root window list property, as a decimal id like xdotool's.
e2e_root_window() {
    local id
    id="$(xprop -root "$1" 2>/dev/null | grep -o '0x[0-9a-f]*' | tail -n1)"
    [ -n "$id" ] && echo $((id))
}

top_window() {
    e2e_root_window _NET_CLIENT_LIST_STACKING
}

active_window() {
    e2e_root_window _NET_ACTIVE_WINDOW
}

frame_extents() {
    xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -o '[0-9][0-9]*' | xargs
}

# True once the program used less than a twentieth of a second of processor
# time in half a second: what it was busy with (a text filling in, a save)
# is done.
program_idle() {
    local before
    before="$(awk '{ print $14 + $15 }' "/proc/$korvu_pid/stat")"
    sleep 0.5
    [ $(($(awk '{ print $14 + $15 }' "/proc/$korvu_pid/stat") - before)) -lt \
        $(($(getconf CLK_TCK) / 20)) ]
}

# Clicks Save and answers the dialog with PAGE, which is there: the dialog
# asks whether to replace it, and is answered Yes.
save_over() {
    local dialog question
    focus_window "$main"
    # The pointer leaves the button first: a move to where it already is
    # would be waited for in vain.
    point_at "$main" standard_heading
    dialog="$(click_for_window "$main" save_button 'Save Your Work\.')" || exit 1
    answer_file_dialog 'Save Your Work\.' "$1"
    question="$(wait_other_window 'Save Your Work\.' "$dialog")" || exit 1
    focus_window "$question"
    xdotool key alt+y
    wait_window_gone 'Save Your Work\.'
}
