#pragma once
// The wait cursor: shown over every window of the program while a command
// works, so that the user sees that the program is busy rather than stuck.
// While the program asks the user something (a message, a file dialog) it is
// the program that waits, and the ordinary cursors come back for that time.
//
// The cursor changes nothing else: events and clicks that arrive meanwhile are
// handled as they would have been without it.

namespace platform {

// Shows the wait cursor for the guard's lifetime, held by a command while it
// works (through platform::Command, platform/useraction.h). Guards nest: the
// cursor goes when the outermost guard does.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Shows the wait cursor for the guard's lifetime without being a command: held
// by a text box while it is still showing its text and takes no typing.
class ShowingCursor {
public:
    ShowingCursor();
    ~ShowingCursor();
    ShowingCursor(const ShowingCursor&) = delete;
    ShowingCursor& operator=(const ShowingCursor&) = delete;
};

// Takes the wait cursor away, if one is shown, for the guard's lifetime: held
// by whatever waits for the user's answer.
class NoWaitCursor {
public:
    NoWaitCursor();
    ~NoWaitCursor();
    NoWaitCursor(const NoWaitCursor&) = delete;
    NoWaitCursor& operator=(const NoWaitCursor&) = delete;
};

} // namespace platform
