#pragma once
// A text box that holds exactly the bytes the program sets, CR and LF included,
// and gives them back unchanged; the widget only shows them. What the user types
// is stored with CR LF for each line break.
//
// One class serves both kinds: multiLine (a heading, a main text) and single-line
// (link text, link destination, a file name). The KeyPress signal is raised for
// every character typed, before the box acts on it, with the box's index in its
// control array and the character code by reference: a handler that sets it to 0
// cancels the key, another value replaces it.
//
// Typing, pasting and showing a text first make sure that the memory for it is
// there (platform/largememory.h): without it the edit is refused with the
// out-of-memory message, and a text that cannot be shown whole stays read-only
// with what could be shown, its bytes all kept.
//
// A long text is shown piece by piece (see showing_ below). The first key, paste
// or drop that reaches the box meanwhile, or a press that may drag its
// selection, shows the rest at once, under the wait cursor, and then goes in
// the ordinary way: it, and all that follows it, act as they would once the
// whole text is shown, in the order and in the boxes the user gave them. The
// wheel, too, acts meanwhile as it will then.
//
// A key that may take a while in a large text (one that makes or acts on a
// selection, selects all, undoes or redoes) shows the wait cursor while it
// works.

#include "platform/largememory.h"

#include <QPlainTextEdit>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;
class QMimeData;

namespace platform {

class ShowingCursor;

class TextBox : public QPlainTextEdit {
    Q_OBJECT
    Q_PROPERTY(bool multiLine READ multiLine WRITE setMultiLine)
    // 0 none, 1 horizontal, 2 vertical, 3 both. A horizontal bar means no wrapping.
    Q_PROPERTY(int scrollBars READ scrollBars WRITE setScrollBars)
    // 0 left, 1 right, 2 centre.
    Q_PROPERTY(int alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(bool locked READ locked WRITE setLocked)
    Q_PROPERTY(int index READ index WRITE setIndex)

public:
    explicit TextBox(QWidget* parent = nullptr);
    ~TextBox() override;

    // The text, valid until the box changes. Copy it to keep it.
    const std::string& Text() const;
    void setText(const std::string& text);
    // The same, taking over the bytes instead of copying them (large texts).
    void setText(std::string&& text);
    // Makes room in the text for `size` bytes (platform::reserveLarge), so that
    // a borrower can grow it that far in place; the text is brought up to date
    // first. Throws std::bad_alloc, with the text as it was, when the room
    // cannot be had.
    void reserve(std::size_t size);

    // Lends the texts of boxes to borrowers (one each, in order) without
    // copying them, and takes them back when the loan ends, which cannot
    // fail. A borrower may change a text only by adding or taking off a CR LF
    // at its end: the box then adds or takes off the line break it shows. A
    // box that finds no memory for that, or gets back another change, keeps
    // the bytes and shows no more of them, as when it cannot show a whole
    // text. The boxes read as empty meanwhile, so nothing else may use them
    // while the loan lasts.
    class Loan {
    public:
        Loan(TextBox* box, std::string& borrower);
        Loan(std::span<TextBox* const> boxes, std::span<std::string> borrowers);
        ~Loan();
        Loan(const Loan&) = delete;
        Loan& operator=(const Loan&) = delete;

    private:
        struct Lent {
            TextBox* box;
            std::string* borrower;
            std::size_t size;
        };
        std::vector<Lent> lent_;
    };

    // The room that Text() needs now: none while the bytes are up to date,
    // else room to read the edited text back from the widget.
    platform::Room roomToRead() const;
    // The room a box needs to show `text`: the widget holds it in its own
    // form, with a layout for each line, several times the bytes.
    static platform::Room roomToShow(std::string_view text);

    // 0x00BBGGRR
    void setForeColor(std::int32_t colour);
    std::int32_t foreColor() const { return foreColor_; }

    bool multiLine() const { return multiLine_; }
    void setMultiLine(bool on);
    int scrollBars() const { return scrollBars_; }
    void setScrollBars(int bars);
    int alignment() const { return alignment_; }
    void setAlignment(int alignment);
    bool locked() const { return locked_; }
    void setLocked(bool on);
    int index() const { return index_; }
    void setIndex(int index) { index_ = index; }

signals:
    void KeyPress(std::int16_t Index, std::int16_t& KeyAscii);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void actOnKey(QKeyEvent* event);
    // True when `key` may take a while in this box (a large text).
    bool keyTakesLong(const QKeyEvent& key) const;
    // True while the box shows its text piece by piece and would take typing
    // once all of it is shown.
    bool filling() const { return showing_ && !locked_; }
    // Before the user's input goes into a box that is filling: shows the rest
    // of the text now. False when the memory ran out first (the box is then
    // cut short, and the input is to have no effect).
    bool showRestForInput();
    // The UTF-16 units the widget holds.
    std::size_t unitsShown() const;
    // True when the room for `work` can be had, and room for the widget's own
    // text to grow.
    bool haveRoomToGrow(platform::Room work) const;
    // The same for an edit; when false the user is told, and the edit is not made.
    bool roomToEdit(platform::Room work) const;
    void applyLayout();
    void showMore();
    // Shows the next piece; ends the showing after the last one.
    void showPiece();
    void setShowing(bool on);
    // Ends the showing; with `cut`, what is shown is not all of the text.
    void stopShowing(bool cut) noexcept;
    // The same when the memory ran out: the box keeps its bytes and shows no
    // more of them, and the user is told.
    void cutShort() noexcept;
    void updateReadOnly() noexcept;
    // Takes back a text lent with `lentSize` bytes (Loan).
    void takeBack(std::string&& text, std::size_t lentSize) noexcept;

    // The bytes are the truth until the user edits; then the widget is, and the
    // bytes are read back from it once, when asked.
    mutable std::string text_;
    mutable bool edited_ = false;
    bool settingText_ = false;
    // A long text is shown piece by piece, between events, so that setting it
    // never blocks for long; the box is read-only until all of it is shown,
    // and the user's first input shows the rest at once (showRestForInput).
    // Each piece is converted for display when it is shown, straight from
    // text_ (which cannot change meanwhile): the whole text is never held a
    // second time in its displayed form. shown_ counts the bytes shown.
    bool showing_ = false;
    std::size_t shown_ = 0;
    // The wait cursor, while the box is showing its text.
    std::unique_ptr<ShowingCursor> showingCursor_;
    // Set when the memory ran out before all of the text could be shown: the
    // box then stays read-only until its text is set again.
    bool cut_ = false;
    // Set once the box has held a large text since its text was set: undo
    // and redo may then have a large text to give back or take out.
    bool heldLarge_ = false;
    bool locked_ = false;
    bool multiLine_ = true;
    int scrollBars_ = 0;
    int alignment_ = 0;
    int index_ = 0;
    std::int32_t foreColor_ = 0;
};

} // namespace platform
