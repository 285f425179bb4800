// Korvu.hlp: the program's help document, a short guide in HTML that the help window shows.
#include "artwork.h"

namespace assetgen {
namespace {

const char kHelp[] = R"html(<!DOCTYPE html>
<html>
<head>
<meta charset="utf-8">
<title>KORVU Help</title>
</head>
<body>
<h1>KORVU 1.0</h1>
<p>KORVU builds a web page for you without a single line of HTML. Fill in the fields of a
page, pick a look, add pictures and sounds, and KORVU writes the page. Press <b>F1</b> or the
<b>Help</b> button at any time to come back to this guide.</p>

<h2>The main window</h2>
<p>Along the top runs the toolbar. On the left, the file panel shows the name of the page you
are working on, the pages you opened or saved recently, and the choices of <b>Style</b> and
<b>Formats</b>. On the right lies the page editor: a sketch of the finished page with a field
for every part of it. Move the mouse over the face below the file panel and it will keep an eye
on you.</p>

<h2>The toolbar</h2>
<table border="1" cellpadding="4" cellspacing="0">
<tr><td><b>Preview</b></td><td>Shows the page you are editing in your web browser, without
asking for a file name. The page is written as <i>temp.htm</i> into the folder <i>temp</i> of
the program's directory, together with its pictures, sounds and background.</td></tr>
<tr><td><b>Open</b></td><td>Opens a page that KORVU saved before, so that you can go on
editing it. KORVU first offers to save the page you are working on.</td></tr>
<tr><td><b>New</b></td><td>Clears the page of the format you are working on and starts
again with the Standard style. The other formats keep their pages.</td></tr>
<tr><td><b>Save</b></td><td>Writes the page to a file of your choice, under the name just as
you give it: no extension is added, so end the name with .htm or .html for a browser to show
the page. Its pictures, sounds and background picture are copied next to it.</td></tr>
<tr><td><b>Bundle</b></td><td>Puts the page and every file it needs into a new folder, ready
to be published.</td></tr>
<tr><td><b>Options</b></td><td>Your settings: sounds, the start-up picture, the preview's
files and your web browser.</td></tr>
<tr><td><b>Help</b></td><td>Opens this guide.</td></tr>
<tr><td><b>Quit</b></td><td>Ends KORVU after asking you first. Work you have not saved is
lost, so save before you quit.</td></tr>
</table>
<p>The buttons of KORVU's own windows have an underlined letter: hold <b>Alt</b> and press
that letter to use the button from the keyboard. In the main window two letters belong to
two buttons each: <b>P</b> to <b>Preview</b> and <b>Options</b>, <b>B</b> to <b>Bundle</b>
and <b>Back Color</b>. There <b>Alt</b> and the letter use neither button: they move the
focus to one of the two, and the next time to the other. Then press the <b>Space</b> bar to
use the button that has the focus. While <b>Back Color</b> is hidden (under the Classic,
Modern and Cool styles), <b>Alt</b> and <b>B</b> use <b>Bundle</b>.</p>
<p>Not every button has a letter. In a message, <b>Yes</b> and <b>No</b> have theirs, which
work there with or without <b>Alt</b>, but <b>OK</b> and <b>Cancel</b> have none. In the
dialogs for choosing a file only <b>Open</b> and <b>Save</b> have one, and in the dialog for
choosing a colour <b>OK</b> and <b>Cancel</b> have none. To use a button without a letter,
press <b>Tab</b> until it has the focus, then the <b>Space</b> bar. <b>Alt</b> with a letter
that no button has does not use anything: the letter is typed into the field that has the
focus, as if you had pressed it alone.</p>

<h2>The four formats</h2>
<p>Choose a format under <b>Formats:</b>. Each format has its own editor, and each keeps its
own page while you switch between them.</p>
<ul>
<li><b>Standard</b>: a heading picture, a heading, a block of text and one link.</li>
<li><b>Columns</b>: a heading picture and a heading above two columns of text side by side,
and one link.</li>
<li><b>Bulleted</b>: a picture, a heading and five paragraphs, each with a bullet, and one
link.</li>
<li><b>Multi-Link</b>: a heading picture, a heading and a block of text, then four linked
pictures in a row, each of which can lead to another page or play a sound.</li>
</ul>
<p>A heading is a single line: the Enter key does nothing there. In the text fields Enter
starts a new line. For each link, choose <i>http://</i> for a web address (KORVU puts
"http://" in front of it for you) or <i>file</i> to use the destination just as you typed it,
for instance the name of another page beside this one.</p>

<h2>Styles and colours</h2>
<p>Under <b>Style:</b> choose how the page's background looks:</p>
<ul>
<li><b>Standard</b>: a plain background colour. Choose it with the <b>Back Color</b>
button.</li>
<li><b>Classic</b>: dark polished marble.</li>
<li><b>Modern</b>: a bright kaleidoscope of blue and orange.</li>
<li><b>Cool</b>: shining silver tread plate.</li>
</ul>
<p>The picture styles use the files <i>classic.gif</i>, <i>modern.gif</i> and
<i>cool.gif</i>, which KORVU copies next to your page. The <b>Text Color</b> button chooses
the colour of the page's text under every style. Going back to Standard brings back the
background colour you chose before.</p>

<h2>Pictures and sounds</h2>
<p>Click a picture field that says <i>click here ...</i>. The window <b>Options For Your Web
Page Pictures:</b> opens:</p>
<ul>
<li><b>Add a Picture</b> chooses a picture file (.gif or .jpg).</li>
<li><b>Add a Sound</b> chooses a sound (.wav or .au) that plays when the picture is clicked
in the finished page.</li>
<li><b>Display Info</b> tells you which picture and sound the field holds.</li>
<li><b>Clear All</b> takes away both the picture and the sound; <b>Clear Sound</b> only the
sound.</li>
<li><b>Finished</b> keeps your choices; <b>Cancel</b> leaves the field as it was.</li>
</ul>
<p>A linked picture of the Multi-Link format leads to the address you give beside it, or,
without one, plays its sound.</p>

<h2>Saving and opening</h2>
<p>When you save a page, KORVU also writes a small field file beside it, named after the page
with <i>.fld</i> added (<i>index.htm</i> gets <i>index.htm.fld</i>). Keep it with the page:
<b>Open</b> reads it to fill the editor again. The list <b>Previously opened or saved
files:</b> holds the four pages you used last; choose one to open it again.</p>

<h2>Preview</h2>
<p>Preview hands the page to your web browser. If KORVU cannot find the browser, it asks you
to choose the browser's program file; you can also choose it in <b>Options</b> with
<b>Select Browser</b>.</p>

<h2>Bundle</h2>
<p>Give a name for the new folder and a file name for the page (ending in .htm or .html), and
choose where the folder should go. KORVU creates the folder and writes the page, its field
file, its pictures, sounds and background picture into it. The folder must not exist
yet.</p>

<h2>Options</h2>
<ul>
<li><b>Turn Sounds Off.</b> silences KORVU's sound effects.</li>
<li><b>Do Not Show Splash Screen.</b> starts KORVU without its start-up picture.</li>
<li><b>Delete Temp Files when quitting.</b> empties the preview folder when you quit;
<b>Save Temp Files when quitting.</b> keeps it.</li>
<li><b>Select Browser</b> chooses the program that shows your previews.</li>
</ul>
<p>KORVU keeps your settings and the list of recent pages in the file <i>Korvus.ini</i> in
its own directory.</p>
</body>
</html>
)html";

} // namespace

// Copies the literal into a QByteArray, which reads up to the terminating NUL and so leaves it out
// of the file, turns the line breaks into CR LF and hands the bytes to out. makeHelp returns
// nothing and checks no result itself; the program's exit code comes from out.ok(), which main
// reads only after every generator has run.
void makeHelp(Output& out) {
    // Line breaks as CR LF, like every other text file of the program.
    QByteArray text(kHelp);
    // Every LF becomes CR LF, the one after </html> too, so the text grows by one byte per line:
    // "<html>\n<head>" (13 bytes) turns into "<html>\r\n<head>" (14 bytes). The literal holds no
    // CR of its own, so no line can end up with two. The change is made on the copy; kHelp keeps
    // its LF breaks.
    text.replace("\n", "\r\n");
    // The name is given whole, extension included; renaming the help file means changing it here
    // and wherever the guide is opened by name.
    out.file(QStringLiteral("Korvu.hlp"), text);
}

} // namespace assetgen
