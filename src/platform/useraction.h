#pragma once
// What a user action is, for the one rule that depends on it: the user is told
// "Out of memory." once for each thing they do, however many steps of it find
// no memory (platform/messageboxes.h).
//
// A user action begins
//  - with input that can start work, outside any command: a key pressed, a
//    click or a double click, a turn of the mouse wheel, and something dropped
//    on a window, from this program or from another one (inputArrives, called
//    by the application object for every event it delivers);
//  - with a command: Open, Open-recent, New, Save, Bundle, the browser
//    exchange, each holding a Command while it works. Only the outermost
//    command begins one: a Save that New runs belongs to the New. Input that
//    arrives while a command runs (a key in its file dialog, the answer to its
//    question) belongs to the command.
// While an out-of-memory message shows, nothing begins a new one: the message
// answers its own keys and clicks, and nothing that fails meanwhile is told.
// The action lasts until the next one begins.

#include "platform/waitcursor.h"

class QEvent;

namespace platform {

// Begins a new user action (see above); nothing happens while an
// out-of-memory message shows.
void userActs();

// Called with every event the application delivers, before it is delivered:
// input that can start work begins a user action, unless a command runs.
void inputArrives(const QEvent& event);

// Held by a command for as long as it works: the outermost one begins a user
// action, the wait cursor shows meanwhile, and when the outermost one ends
// what was found short of memory meanwhile and not yet told is told
// (tellOutOfMemoryLater).
class Command {
public:
    Command();
    ~Command();
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

private:
    WaitCursor working_;
};

// True while a command holds a Command.
bool commandRunning();

// The gate of the out-of-memory message. True when the user has been told
// during this user action, or while the message shows.
bool outOfMemoryTold();

// Held while the out-of-memory message shows: marks this user action as told,
// and holds off new ones until the message has gone.
class TellingOutOfMemory {
public:
    TellingOutOfMemory();
    ~TellingOutOfMemory();
    TellingOutOfMemory(const TellingOutOfMemory&) = delete;
    TellingOutOfMemory& operator=(const TellingOutOfMemory&) = delete;
};

} // namespace platform
