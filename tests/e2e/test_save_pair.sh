#!/usr/bin/env bash
# Saving a page and its field file as a user does, through the file dialog,
# with the program's file calls traced (strace):
#   - a page whose name is 246 bytes, opened from the recent files, typed into
#     and saved over itself, twice: both files new each time, no message;
#   - New, Yes, and a name of 253 bytes, whose field file's name would be too
#     long for the folder: "File Not Saved", nothing written under that name,
#     and New stops: a save under a short name afterwards still holds the work;
#   - each Save that wrote its files renamed the page and then the field file
#     back to back, with nothing between, and both files had been made, named
#     and put on the disk (fdatasync) before the first rename.
set -uo pipefail

timeout_s=30
source "$(dirname "$0")/lib.sh"

need_tools strace awk grep pgrep
e2e_begin

program_dir="$work/program"
make_program_dir "$program_dir"
pages="$work/pages"
mkdir -p "$pages"
long="$pages/$(printf 'p%.0s' $(seq 1 242)).htm"
too_long="$pages/$(printf 'q%.0s' $(seq 1 249)).htm"
kept="$pages/kept.htm"

printf '%s' '<HTML>old</HTML>' >"$long"
printf '%s\r\n' usual '*****' 'Old heading' '*****' 'Old text' '*****' '' '*****' '' '*****' \
    '' '' '' '' '' BFBFBF ' 0' ' 12566463' 'http://' Standard >"$long.fld"
cp "$long.fld" "$work/old.fld"
write_settings_with_recent "$program_dir/Korvus.ini" "$long"

trace="$work/trace"
(cd "$work" && exec strace -f -qq -e trace=%file,fdatasync,fsync -o "$trace" "$program") \
    >>"$work/korvu.log" 2>&1 &
strace_pid=$!
korvu_pid=""
e2e_find_korvu() { korvu_pid="$(pgrep -P "$strace_pid" | head -n1)"; [ -n "$korvu_pid" ]; }
wait_for e2e_find_korvu || fail "the program did not start under strace"
main="$(wait_window 'KORVU 1\.0')" || exit 1
focus_window "$main"
open_first_recent "$main"

# Types TEXT at the end of the main text.
type_into_text() {
    focus_window "$main"
    click "$main" standard_text
    xdotool key ctrl+End
    xdotool type --delay 5 "$1"
}

# Clicks Save and answers the dialog with PATH, confirming the replacement of
# a file that is there already.
save_as() {
    local dialog question there=no
    [ -e "$1" ] && there=yes
    focus_window "$main"
    point_at "$main" standard_heading
    dialog="$(click_for_window "$main" save_button 'Save Your Work\.')" || exit 1
    answer_file_dialog 'Save Your Work\.' "$1"
    if [ "$there" = yes ]; then
        question="$(wait_other_window 'Save Your Work\.' "$dialog")" || exit 1
        focus_window "$question"
        xdotool key alt+y
        wait_window_gone 'Save Your Work\.'
    fi
}

# Waits until FILE holds TEXT.
wait_text() {
    e2e_holds() { grep -q -- "$2" "$1" 2>/dev/null; }
    wait_for e2e_holds "$1" "$2" || fail "$1 never held \"$2\""
}

for word in first second; do
    type_into_text " $word-typed"
    save_as "$long"
    wait_text "$long.fld" "$word-typed"
    wait_text "$long" "$word-typed"
    [ -z "$(xdotool search --onlyvisible --name '^File Not Saved$' 2>/dev/null)" ] ||
        fail "Save over the 246-byte name was refused"
done
[ "$(ls -A "$pages" | wc -l)" = 2 ] || fail "files beside the page: $(ls -A "$pages")"

# New, Yes, and a name whose field file cannot be named in this folder.
type_into_text " third-typed"
focus_window "$main"
click "$main" new_button
prompt="$(wait_window 'Do you wish to save \?')" || exit 1
focus_window "$prompt"
xdotool key alt+y
answer_file_dialog 'Save Your Work\.' "$too_long"
message="$(wait_window 'File Not Saved')" || exit 1
import -window root "$artefacts/save_pair_name_too_long.png" 2>/dev/null
focus_window "$message"
xdotool key Return
wait_window_gone 'File Not Saved'
[ ! -e "$too_long" ] || fail "the page with the 253-byte name was written"
[ "$(ls -A "$pages" | wc -l)" = 2 ] || fail "files beside the page: $(ls -A "$pages")"
save_as "$kept"
wait_text "$kept.fld" "third-typed"

# The trace is whole once the program has ended.
stop_program
wait "$strace_pid" 2>/dev/null

# Every rename of the trace and what came between: each rename of a page must
# be followed, in its thread, by the rename of its field file and nothing else,
# and each file renamed must have been made, written and synced before the
# page's rename.
awk -v long="$long" -v kept="$kept" '
    # The Nth double-quoted text of a line.
    function quoted(text, n,   i) {
        for (i = 1; i <= n; i++) {
            if (!match(text, /"[^"]*"/)) return ""
            if (i == n) return substr(text, RSTART + 1, RLENGTH - 2)
            text = substr(text, RSTART + RLENGTH)
        }
    }
    function renamed(text) { return text ~ / (rename|renameat|renameat2)\(/ && text ~ / = 0$/ }
    { pid[NR] = $1; line[NR] = $0 }
    renamed($0) && (quoted($0, 2) == long || quoted($0, 2) == kept) { pages[++n] = NR }
    # A temporary file made: made without a name (O_TMPFILE) and named by a
    # link to its descriptor, or made under its name. Where it was made, and
    # its descriptor.
    /open(at)?\(.*O_TMPFILE/ && match($0, /= [0-9]+$/) { opened[substr($0, RSTART + 2) + 0] = NR }
    / linkat\(.*"\/proc\/self\/fd\/[0-9]+"/ && / = 0$/ {
        descriptor = quoted($0, 1)
        sub(/.*\//, "", descriptor)
        made[quoted($0, 2)] = opened[descriptor + 0]
        fd[quoted($0, 2)] = descriptor + 0
    }
    /open(at)?\(.*O_CREAT\|O_EXCL/ && match($0, /= [0-9]+$/) {
        descriptor = substr($0, RSTART + 2) + 0
        made[quoted($0, 1)] = NR
        fd[quoted($0, 1)] = descriptor
    }
    END {
        if (n != 3) { print "expected 3 saves that renamed a page, saw " n + 0; exit 1 }
        for (k = 1; k <= n; k++) {
            i = pages[k]
            for (j = i + 1; j <= NR && pid[j] != pid[i]; j++) ;
            if (!renamed(line[j]) || quoted(line[j], 2) != quoted(line[i], 2) ".fld") {
                print "after the page rename\n  " line[i] "\nthe thread did\n  " line[j]; exit 1
            }
            for (r = 0; r <= 1; r++) {
                source = quoted(r ? line[j] : line[i], 1)
                if (!(source in made)) { print "no temporary file made for " source; exit 1 }
                synced = 0
                for (m = made[source] + 1; m < i; m++)
                    if (pid[m] == pid[i] && line[m] ~ ("fdatasync\\(" fd[source] "\\) += 0$"))
                        synced = 1
                if (!synced) { print "not synced before the first rename: " source; exit 1 }
            }
            print "renames back to back:\n  " line[i] "\n  " line[j]
        }
    }
' "$trace" >"$work/renames" || {
    cp "$trace" "$artefacts/save_pair.trace"
    fail "$(cat "$work/renames") (trace in $artefacts/save_pair.trace)"
}
cat "$work/renames"
echo "save pair: long names saved over themselves, a too-long field file name refused" \
    "and New stopped, renames back to back"
exit 0
