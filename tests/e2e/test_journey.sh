#!/usr/bin/env bash
# A user's journey through the program in a real X server, from a fresh program
# directory without a settings file:
#  1. the splash shows and gives way to the main window;
#  2. a Standard page is built: heading, two lines of main text, a link, a text
#     and a background colour typed into the colour dialog, the Standard style,
#     a heading picture with a sound chosen through the pictures-and-sounds
#     dialog; it is saved through the save dialog;
#  3. a Columns page likewise: two columns of different lengths, a link of the
#     type "file", a background colour chosen before the Classic style (kept in
#     the field file, left out of the page), a heading picture with a sound;
#  4. a Bulleted page: five paragraphs (one of two lines, one empty), a text
#     colour with digits below 16, the Cool style, a picture with a sound;
#  5. a Multi-Link page likewise, with the Modern style, a heading picture and
#     two linked pictures (one with a destination, one with a sound);
#  6. Quit (Yes) writes the settings file with all five sections and the four
#     pages, the newest first;
#  7. the settings file is given a browser stand-in; started again, the program
#     lists the four pages; the Bulleted page is opened from the list and saved
#     over itself (replacing it), the Standard and the Multi-Link page are
#     opened and saved under other names; each must give the same bytes again;
#  8. New clears the Standard page, and Preview hands the empty page to the
#     browser stand-in;
#  9. Bundle writes the Bulleted page, its field file, its picture, its sound
#     and the style image into a new directory in the home directory.
# Every page and field file is compared byte for byte with the bytes written out
# below. Screenshots: journey_standard.png, journey_columns.png,
# journey_bulleted.png, journey_multi.png, journey_recent.png,
# journey_reopened.png, journey_new.png, journey_bundle.png in $KORVU_ARTEFACTS.
set -uo pipefail

timeout_s=30
source "$(dirname "$0")/lib.sh"

need_tools import cmp
e2e_begin

program_dir="$work/program"
make_program_dir "$program_dir"
ini="$program_dir/Korvus.ini"
pages="$work/pages"
media="$work/media"
# A home directory of its own: the Bundle dialog offers it first and selects it.
export HOME="$work/home"
mkdir -p "$pages" "$media" "$HOME"
cp "$program_dir/modern.gif" "$media/logo.gif"
cp "$program_dir/cool.gif" "$media/head.gif"
cp "$program_dir/classic.gif" "$media/one.gif"
cp "$program_dir/modern.gif" "$media/three.gif"
cp "$program_dir/Babe.wav" "$media/ding.wav"
cp "$program_dir/Burp.wav" "$media/three.wav"
cp "$program_dir/modern.gif" "$media/pillar.gif"
cp "$program_dir/!suckcop.wav" "$media/chime.wav"
cp "$program_dir/classic.gif" "$media/dot.gif"
cp "$program_dir/Babe.wav" "$media/pop.wav"

CRLF=$'\r\n'

# ---------------------------------------------------------------- expected bytes
# The Standard page: heading picture linked to its sound, two text rows, the
# link row with the "http://" prefix.
printf '%s' "<HTML>$CRLF<HEAD>$CRLF<TITLE>Journey Standard</TITLE>$CRLF</HEAD>$CRLF" \
    "<BODY BGCOLOR=\"#C0FFEE\" TEXT=\"#1A2B3C\" >$CRLF" \
    "<CENTER><H1>Journey Standard</H1></CENTER>$CRLF" \
    "<CENTER><A HREF=\"ding.wav\"><IMG SRC=\"logo.gif\" ALIGN=middle></A></CENTER>$CRLF" \
    "<CENTER><TABLE><TD>First line$CRLF</TD><TR><TD>Second line$CRLF</TD><TR>" \
    "<TD><A HREF=\"http://example.org\">Home</A></TD><TR>$CRLF" \
    "</TABLE></CENTER>$CRLF</BODY>$CRLF</HTML>" >"$work/standard.htm"
# Its field file: four text fields, then the slot's paths and names, the colours
# as hex and as numbers (0x3C2B1A, 0xEEFFC0), the link type and the style.
printf '%s\r\n' usual '*****' 'Journey Standard' '*****' 'First line' 'Second line' '*****' \
    Home '*****' example.org '*****' "$media/logo.gif" logo.gif "$media/ding.wav" ding.wav \
    1A2B3C C0FFEE ' 3943194' ' 15663040' 'http://' Standard >"$work/standard.fld"

# The Columns page: Classic style (the background colour stays out of the page),
# the picture's link around the centring, the heading after the picture, two
# rows (the right cell of the second one empty), the link table with the "file"
# link type (no prefix).
printf '%s' "<HTML>$CRLF<HEAD>$CRLF<TITLE>Journey Columns</TITLE>$CRLF</HEAD>$CRLF" \
    "<BODY BACKGROUND=\"classic.gif\" TEXT=\"#A0B0C0\" >$CRLF" \
    "<A HREF=\"chime.wav\"><CENTER><IMG SRC=\"pillar.gif\" ALIGN=middle></A></CENTER>$CRLF" \
    "<CENTER><H1>Journey Columns</H1></CENTER>$CRLF" \
    "<CENTER><TABLE border=0><TD>Left one$CRLF</TD><TD COLSPAN=25></TD><TD>Right one$CRLF" \
    "</TD><TR><TD>Left two$CRLF</TD><TD COLSPAN=25></TD><TD></TD><TR></TABLE><TABLE>" \
    "<TD><A HREF=\"contact.htm\">Contact</A></TD><TR>$CRLF" \
    "</TABLE></CENTER>$CRLF</BODY>$CRLF</HTML>" >"$work/columns.htm"
# Its field file: five text fields, the slot, the colours (0xC0B0A0, 0x302010;
# the background colour as chosen under the Standard style), "file", the style.
printf '%s\r\n' columns '*****' 'Journey Columns' '*****' 'Left one' 'Left two' '*****' \
    'Right one' '*****' Contact '*****' contact.htm '*****' \
    "$media/pillar.gif" pillar.gif "$media/chime.wav" chime.wav \
    A0B0C0 102030 ' 12628128' ' 3153936' file Classic >"$work/columns.fld"

# The Bulleted page: Cool style, the picture cell (the link inside the
# centring) beside paragraphs 1 and 2, the heading, paragraphs 3 to 5 (the empty
# paragraph 4 without list tags), the link table. $1 is the heading.
bulleted_page() {
    printf '%s' "<HTML>$CRLF<HEAD>$CRLF<TITLE>$1</TITLE>$CRLF</HEAD>$CRLF" \
        "<BODY BACKGROUND=\"cool.gif\" TEXT=\"#0A0B0C\" >$CRLF" \
        "<CENTER><TABLE><TD>$CRLF" \
        "<CENTER><A HREF=\"pop.wav\"><IMG SRC=\"dot.gif\" ALIGN=middle></A></CENTER>$CRLF" \
        "</TD><TD><UL><LI ALIGN=\"LEFT\">Point one$CRLF<BR>still one$CRLF" \
        "<BR></LI></UL><UL><LI ALIGN=\"LEFT\">Point two$CRLF" \
        "<BR></LI></UL></TD><TR></TABLE></CENTER>$CRLF" \
        "<CENTER><H1>$1</H1></CENTER>$CRLF" \
        "<CENTER><TABLE><TD>$CRLF" \
        "<UL><LI ALIGN=\"LEFT\">Point three$CRLF<BR></LI></UL>$CRLF" \
        "<BR><UL><LI ALIGN=\"LEFT\">Point five$CRLF<BR></LI></UL></TD></TABLE></CENTER>$CRLF" \
        "<CENTER><TABLE><TD><A HREF=\"http://example.org/mail\">Mail</A></TD><TR>$CRLF" \
        "</TABLE></CENTER>$CRLF</BODY>$CRLF</HTML>"
}
bulleted_page 'Journey Bulleted' >"$work/bulleted.htm"
# Bundled once it has been saved, whose field-file writer left the heading box
# ending with CR LF: the title and the heading line then hold that CR LF.
bulleted_page "Journey Bulleted$CRLF" >"$work/bundled.htm"
# The Bulleted field file, the same both times: eight text fields (paragraph 4
# one empty line), the slot, the colours (0x0C0B0A, 0xD0E0F0), the link type
# and the style.
printf '%s\r\n' bulleted '*****' 'Journey Bulleted' '*****' 'Point one' 'still one' '*****' \
    'Point two' '*****' 'Point three' '*****' '' '*****' 'Point five' '*****' \
    Mail '*****' example.org/mail '*****' \
    "$media/dot.gif" dot.gif "$media/pop.wav" pop.wav \
    0A0B0C F0E0D0 ' 789258' ' 13689072' 'http://' Cool >"$work/bulleted.fld"

# The Multi-Link page: Modern style (the background colour stays out of the
# page), the heading picture before the heading, one text row, the picture table
# with linked picture 1 (destination) and linked picture 3 (sound).
printf '%s' "<HTML>$CRLF<HEAD>$CRLF<TITLE>Journey Multi</TITLE>$CRLF</HEAD>$CRLF" \
    "<BODY BACKGROUND=\"modern.gif\" TEXT=\"#204060\" >$CRLF" \
    "<CENTER><IMG SRC=\"head.gif\" ALIGN=middle></CENTER>$CRLF" \
    "<CENTER><H1>Journey Multi</H1></CENTER>$CRLF" \
    "<CENTER><TABLE><TD>Only line$CRLF</TD><TR></TABLE></CENTER>" \
    "<CENTER><TABLE><TD><A HREF=\"http://example.org/one\"><IMG SRC=\"one.gif\"></A></TD>" \
    "<TD><A HREF=\"three.wav\"><IMG SRC=\"three.gif\"></A></TD></TABLE></CENTER>$CRLF" \
    "</BODY>$CRLF</HTML>" >"$work/multi.htm"
# Its field file: six text fields, the five picture pairs, the four linked sound
# pairs, the colours (0x604020, 0xDDEEFF), four link types and the style.
printf '%s\r\n' multi '*****' 'Journey Multi' '*****' 'Only line' '*****' example.org/one '*****' \
    '' '*****' '' '*****' '' '*****' \
    "$media/head.gif" head.gif "$media/one.gif" one.gif '' '' "$media/three.gif" three.gif '' '' \
    '' '' '' '' "$media/three.wav" three.wav '' '' \
    204060 FFEEDD ' 6307872' ' 14544639' 'http://' 'http://' 'http://' 'http://' Modern \
    >"$work/multi.fld"

# The settings file after the first run: the four pages, the newest first.
printf '%s\r\n' '[Sounds]' 'TurnOff=0' '[OldFile]' "File1=$pages/multi.htm" \
    "File2=$pages/bulleted.htm" "File3=$pages/columns.htm" "File4=$pages/standard.htm" \
    '[Save]' 'SaveTemp=False' \
    '[TheBrowserPath]' 'BrowserPath=' '[ShowSplash]' 'ShowSplash=0' >"$work/first.ini"

# The Standard page after New: empty boxes, grey background, no text colour.
printf '%s' "<HTML>$CRLF<HEAD>$CRLF<TITLE></TITLE>$CRLF</HEAD>$CRLF" \
    "<BODY BGCOLOR=\"#BFBFBF\" TEXT=\"#\" >$CRLF<CENTER><H1></H1></CENTER>$CRLF" \
    "<CENTER><TABLE><TD>$CRLF</TD><TR><TD><A HREF=\"http://\"></A></TD><TR>$CRLF" \
    "</TABLE></CENTER>$CRLF</BODY>$CRLF</HTML>" >"$work/empty.htm"

# ---------------------------------------------------------------- helpers
main=""

# Types a colour as #rrggbb into the colour dialog's HTML box and accepts it.
choose_colour() {
    local dialog
    dialog="$(click_for_window "$main" "$1" 'Select Color')" || exit 1
    focus_window "$dialog"
    xdotool key alt+h ctrl+a
    xdotool type --delay 5 "$2"
    xdotool key Return
    wait_window_gone 'Select Color'
}

# Clicks a picture slot, adds a picture and (when given) a sound, Finished.
fill_slot() {
    local options
    options="$(click_for_window "$main" "$1" 'Options For Your Web Page Pictures:')" || exit 1
    click_for_window "$options" pictures_add_picture 'Select the location of your picture file\.' >/dev/null || exit 1
    answer_file_dialog 'Select the location of your picture file\.' "$2"
    if [ -n "${3:-}" ]; then
        click_for_window "$options" pictures_add_sound 'Select the location of your sound file\.' >/dev/null || exit 1
        answer_file_dialog 'Select the location of your sound file\.' "$3"
    fi
    click_until_gone "$options" pictures_finished 'Options For Your Web Page Pictures:'
}

# Opens the link-type list at the place $1 and chooses its row $2 (0 "http://", 1 "file").
choose_link_type() {
    local _ windows
    windows="$(e2e_program_windows)"
    list_open() { [ "$(e2e_program_windows)" -gt "$windows" ]; }
    list_closed() { [ "$(e2e_program_windows)" -le "$windows" ]; }
    click "$main" "$1"
    # The list opens in a popup window of its own.
    wait_for list_open || fail "the link-type list did not open"
    xdotool key Home
    for _ in $(seq 1 "$2"); do xdotool key Down; done
    xdotool key Return
    wait_for list_closed || fail "the link-type list did not close"
}

# Clicks into a text box and types; "\n" in the text presses Return.
type_into() {
    local line first=yes
    click "$main" "$1"
    while IFS= read -r line; do
        [ "$first" = yes ] || xdotool key Return
        first=no
        [ -n "$line" ] && xdotool type --delay 5 "$line"
    done <<<"$(printf '%b' "$2")"
}

save_as() {
    click_for_window "$main" save_button 'Save Your Work\.' >/dev/null || exit 1
    answer_file_dialog 'Save Your Work\.' "$1"
    wait_file "$1.fld"
}

# The answer No to the save prompt of Open, Open-recent and New.
answer_no_to_save_prompt() {
    local prompt
    prompt="$(wait_window 'Do you wish to save \?')"
    focus_window "$prompt"
    xdotool key alt+n
    wait_window_gone 'Do you wish to save \?'
}

# Opens the recent-files list and chooses row $1 (0 is the top row).
choose_recent() {
    local _
    open_recent_list "$main"
    [ -n "${2:-}" ] && import -window root "$2"
    xdotool key Home
    for _ in $(seq 1 "$1"); do xdotool key Down; done
    xdotool key Return
}

# Waits until the file-name box shows a path, by the page's field file having
# been read: the editor must show the heading, so compare screenshots instead of
# sleeping: poll until the window differs from the one taken before the open.
wait_screen_changes() {
    local before="$1" now="$work/now.png"
    changed() {
        import -window "$main" "$now" 2>/dev/null || return 1
        ! cmp -s <(convert "$before" rgb:-) <(convert "$now" rgb:-)
    }
    wait_for changed || fail "the window did not change"
}

# ---------------------------------------------------------------- 1. splash, main window
start_program
first=""
wait_for sh -c 'xdotool search --onlyvisible --classname korvu >/dev/null 2>&1' ||
    fail "the program showed no window"
for id in $(xdotool search --onlyvisible --classname korvu 2>/dev/null); do
    [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "KORVU 1.0" ] && first=main
done
[ -z "$first" ] || fail "the main window showed before the splash"
main="$(wait_window 'KORVU 1\.0')"
splash_gone() {
    local id
    for id in $(xdotool search --onlyvisible --classname korvu 2>/dev/null); do
        [ "$id" = "$main" ] || return 1
    done
}
wait_for splash_gone || fail "the splash stays with the main window"
[ -e "$ini" ] && fail "a settings file exists before quitting"
focus_window "$main"

# ---------------------------------------------------------------- 2. Standard page
type_into standard_heading 'Journey Standard'
type_into standard_text 'First line\nSecond line'
type_into standard_link_text 'Home'
type_into standard_link_url 'example.org'
choose_colour text_color_button '#1a2b3c'
choose_colour back_color_button '#c0ffee' # the Standard style shows it
click "$main" style_standard
fill_slot standard_picture "$media/logo.gif" "$media/ding.wav"
save_as "$pages/standard.htm"
wait_file "$pages/ding.wav"
expect_bytes "$pages/standard.htm" "$work/standard.htm"
expect_bytes "$pages/standard.htm.fld" "$work/standard.fld"
cmp -s "$pages/logo.gif" "$media/logo.gif" || fail "the picture was not copied beside the page"
cmp -s "$pages/ding.wav" "$media/ding.wav" || fail "the sound was not copied beside the page"
import -window root "$artefacts/journey_standard.png" 2>/dev/null

# ---------------------------------------------------------------- 3. Columns page
click "$main" format_columns
type_into columns_heading 'Journey Columns'
type_into columns_left 'Left one\nLeft two'
type_into columns_right 'Right one'
type_into columns_link_text 'Contact'
choose_link_type columns_link_type 1 # file
type_into columns_link_url 'contact.htm'
choose_colour text_color_button '#a0b0c0'
choose_colour back_color_button '#102030' # while the Columns style is still Standard
click "$main" style_classic
fill_slot columns_picture "$media/pillar.gif" "$media/chime.wav"
save_as "$pages/columns.htm"
wait_file "$pages/classic.gif"
expect_bytes "$pages/columns.htm" "$work/columns.htm"
expect_bytes "$pages/columns.htm.fld" "$work/columns.fld"
for f in pillar.gif chime.wav; do
    cmp -s "$pages/$f" "$media/$f" || fail "$f was not copied beside the page"
done
cmp -s "$pages/classic.gif" "$program_dir/classic.gif" || fail "the style's picture was not copied"
import -window root "$artefacts/journey_columns.png" 2>/dev/null

# ---------------------------------------------------------------- 4. Bulleted page
click "$main" format_bulleted
type_into bulleted_heading 'Journey Bulleted'
type_into bulleted_point_1 'Point one\nstill one'
type_into bulleted_point_2 'Point two'
type_into bulleted_point_3 'Point three'
type_into bulleted_point_5 'Point five' # paragraph 4 stays empty
type_into bulleted_link_text 'Mail'
type_into bulleted_link_url 'example.org/mail'
choose_colour text_color_button '#0a0b0c'
choose_colour back_color_button '#f0e0d0'
click "$main" style_cool
fill_slot bulleted_picture "$media/dot.gif" "$media/pop.wav"
save_as "$pages/bulleted.htm"
wait_file "$pages/cool.gif"
expect_bytes "$pages/bulleted.htm" "$work/bulleted.htm"
expect_bytes "$pages/bulleted.htm.fld" "$work/bulleted.fld"
for f in dot.gif pop.wav; do
    cmp -s "$pages/$f" "$media/$f" || fail "$f was not copied beside the page"
done
cmp -s "$pages/cool.gif" "$program_dir/cool.gif" || fail "the style's picture was not copied"
import -window root "$artefacts/journey_bulleted.png" 2>/dev/null

# ---------------------------------------------------------------- 5. Multi-Link page
click "$main" format_multi
type_into multi_heading 'Journey Multi'
type_into multi_text 'Only line'
type_into multi_link_url_1 'example.org/one'
choose_colour text_color_button '#204060'
choose_colour back_color_button '#ffeedd'
click "$main" style_modern
fill_slot multi_picture "$media/head.gif"
fill_slot multi_link_picture_1 "$media/one.gif"
fill_slot multi_link_picture_3 "$media/three.gif" "$media/three.wav"
save_as "$pages/multi.htm"
wait_file "$pages/modern.gif"
expect_bytes "$pages/multi.htm" "$work/multi.htm"
expect_bytes "$pages/multi.htm.fld" "$work/multi.fld"
for f in head.gif one.gif three.gif three.wav; do
    cmp -s "$pages/$f" "$media/$f" || fail "$f was not copied beside the page"
done
cmp -s "$pages/modern.gif" "$program_dir/modern.gif" || fail "the style's picture was not copied"
import -window root "$artefacts/journey_multi.png" 2>/dev/null

# ---------------------------------------------------------------- 6. Quit
click "$main" quit_button
question="$(wait_window 'Are You Sure \?')"
focus_window "$question"
xdotool key --clearmodifiers Return
wait_program_end
expect_bytes "$ini" "$work/first.ini"

# ---------------------------------------------------------------- 7. again: recent files
# The browser stand-in records its arguments (their count, then each ended by NUL).
browser="$work/browser"
cat >"$browser" <<EOF
#!/bin/sh
{ printf '%s\n' "\$#"; for a in "\$@"; do printf '%s\0' "\$a"; done; } >"$work/args.tmp"
mv "$work/args.tmp" "$work/args"
EOF
chmod 755 "$browser"
sed -i "s|^BrowserPath=\r\$|BrowserPath=$browser\r|" "$ini"
grep -qF "BrowserPath=$browser" "$ini" || fail "could not set the browser in the settings file"

start_program
main="$(wait_window 'KORVU 1\.0')"
wait_for splash_gone || fail "the splash stays with the main window"
focus_window "$main"

# The list holds multi, bulleted, columns, standard. The Bulleted page, the
# second row, is saved over itself: it stays in its row, so that the Standard
# and the Multi-Link page are still listed for their turn. Opening reads neither
# the page nor its sound and style image: the page and its field file are dated
# back and the two copies removed, so the save has to write all four again.
touch -d 2000-01-01 "$pages/bulleted.htm" "$pages/bulleted.htm.fld"
rm "$pages/pop.wav" "$pages/cool.gif"
import -window "$main" "$work/before.png"
choose_recent 1 "$artefacts/journey_recent.png"
answer_no_to_save_prompt
wait_screen_changes "$work/before.png"
dialog="$(click_for_window "$main" save_button 'Save Your Work\.')" || exit 1
answer_file_dialog 'Save Your Work\.' "$pages/bulleted.htm"
# The file exists: the dialog asks, in a second window of the same title.
question="$(wait_other_window 'Save Your Work\.' "$dialog")"
focus_window "$question"
xdotool key alt+y
wait_file "$pages/cool.gif"
[ "$(find "$pages/bulleted.htm" "$pages/bulleted.htm.fld" -newermt 2001-01-01 | wc -l)" = 2 ] ||
    fail "the Bulleted page and its field file were not written again"
expect_bytes "$pages/bulleted.htm" "$work/bulleted.htm"
expect_bytes "$pages/bulleted.htm.fld" "$work/bulleted.fld"
cmp -s "$pages/pop.wav" "$media/pop.wav" || fail "pop.wav was not copied beside the page"
cmp -s "$pages/cool.gif" "$program_dir/cool.gif" || fail "the style's picture was not copied"

# The list holds bulleted, multi, columns, standard: the Standard page is the fourth row.
import -window "$main" "$work/before.png"
choose_recent 3
answer_no_to_save_prompt
wait_screen_changes "$work/before.png"
save_as "$pages/standard-again.htm"
expect_bytes "$pages/standard-again.htm" "$work/standard.htm"
expect_bytes "$pages/standard-again.htm.fld" "$work/standard.fld"
import -window root "$artefacts/journey_reopened.png" 2>/dev/null

# The list now holds standard-again, standard, bulleted, multi: the Multi-Link
# page is the fourth row.
import -window "$main" "$work/before.png"
choose_recent 3
answer_no_to_save_prompt
wait_screen_changes "$work/before.png"
save_as "$pages/multi-again.htm"
expect_bytes "$pages/multi-again.htm" "$work/multi.htm"
expect_bytes "$pages/multi-again.htm.fld" "$work/multi.fld"

# ---------------------------------------------------------------- 8. New, Preview
click "$main" format_standard
click "$main" new_button
answer_no_to_save_prompt
import -window root "$artefacts/journey_new.png" 2>/dev/null
click "$main" preview_button
wait_file "$work/args"
expected_args="$(printf '1\n%s\0' "$program_dir/temp/temp.htm" | od -An -c)"
[ "$(od -An -c <"$work/args")" = "$expected_args" ] ||
    fail "the browser got other arguments: $(od -An -c <"$work/args")"
expect_bytes "$program_dir/temp/temp.htm" "$work/empty.htm"

# ---------------------------------------------------------------- 9. Bundle
click "$main" format_bulleted # the page saved over itself above
click "$main" bundle_button
# The directory name box has the focus; Tab leads to the file name box.
dialog="$(wait_window 'Bundle')"
focus_window "$dialog"
xdotool type --delay 5 "site"
xdotool key Tab
xdotool type --delay 5 "index.htm"
click "$dialog" bundle_finished
# The dialog hides once the page and everything beside it has been written.
wait_window_gone 'Bundle'
import -window root "$artefacts/journey_bundle.png" 2>/dev/null
site="$HOME/site"
[ -d "$site" ] || fail "no directory $site: $(ls -la "$HOME")"
expect_bytes "$site/index.htm" "$work/bundled.htm"
expect_bytes "$site/index.htm.fld" "$work/bulleted.fld"
for f in dot.gif pop.wav; do
    cmp -s "$site/$f" "$media/$f" || fail "$f is not in the bundle"
done
cmp -s "$site/cool.gif" "$program_dir/cool.gif" || fail "cool.gif is not in the bundle"
listing="$(cd "$site" && ls -A | tr '\n' ' ')"
[ "$listing" = "cool.gif dot.gif index.htm index.htm.fld pop.wav " ] ||
    fail "the new directory holds: $listing"

kill -0 "$korvu_pid" 2>/dev/null || fail "the program ended by itself"
echo "journey: Standard, Columns, Bulleted and Multi-Link pages saved, reopened from the" \
    "recent files and saved again with the same bytes; Korvus.ini as expected; New cleared;" \
    "preview reached the browser; the Bulleted page bundled with its files"
exit 0
