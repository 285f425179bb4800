#include "platform/messagereserve.h"

#include "platform/largememory.h"

#include <QSemaphore>
#include <QThreadPool>

#include <malloc.h>
#include <sys/mman.h>

#include <memory>

namespace platform {

namespace {

// The address space that start-up takes beyond what the program has when it
// begins: the platform's plugins and the other libraries loaded on the way,
// the windows, the threads (the painting threads, the display connection's
// and the accessibility bridge's) and the message reserve. It was measured at
// 62 MB under a bare X server; twice that leaves room for what a desktop adds
// (a theme's and an input method's plugins, more fonts). Below it, start-up
// failed: a thread that could not be started hung it, a window whose image
// could not be had crashed it.
constexpr std::size_t kStartUpRoom = std::size_t{128} << 20;

// The stack of each painting thread. Qt's painting runs short loops over
// pixels in them, with buffers of a few kilobytes; the default stack of a
// thread (the stack limit, 8 MiB as a rule) would take that much address
// space for each of them, as many as there are processors.
constexpr std::size_t kPaintingStack = std::size_t{1} << 20;

// How long start-up waits for the painting threads to run. A thread that
// cannot be started never runs what it was given; all of them run at once
// otherwise.
constexpr int kThreadStartWait = 20 * 1000;

// The granularity in which the reserve is taken again when not all of it can.
constexpr std::size_t kReserveStep = std::size_t{64} << 10;

// What one message box needs of the reserve (see kMessageReserve): it was
// measured at 1.8 MB, and never failed with 2 MiB.
constexpr std::size_t kOneMessage = std::size_t{2} << 20;

void* reserve = nullptr;
std::size_t reserved = 0;
bool setAside = false;
int lent = 0; // MessageRoom guards alive

// Takes as much of the reserve as can be had, up to its whole size.
void takeReserve() {
    constexpr std::size_t whole = kMessageReserve;
    if ((reserve = mapRoom(whole)) != nullptr) {
        reserved = whole;
        return;
    }
    // The largest part that can be had, found by halving: `low` can be had,
    // `high` cannot.
    std::size_t low = 0;
    std::size_t high = whole / kReserveStep;
    while (high - low > 1) {
        const std::size_t middle = low + (high - low) / 2;
        if (void* room = mapRoom(middle * kReserveStep)) {
            ::munmap(room, middle * kReserveStep);
            low = middle;
        } else {
            high = middle;
        }
    }
    reserved = low * kReserveStep;
    reserve = reserved != 0 ? mapRoom(reserved) : nullptr;
    if (reserve == nullptr)
        reserved = 0;
}

void giveBackReserve() {
    if (reserve != nullptr)
        ::munmap(reserve, reserved);
    reserve = nullptr;
    reserved = 0;
}

// Qt's raster painting splits a large fill over the threads of the global
// thread pool and waits until every part is done. The pool starts a thread
// when none of its threads is free, and lets a thread that has waited 30
// seconds for work end; a thread that cannot be started (its stack not there)
// never runs its part, and the painting waits for good. So the pool's threads
// are all started now and none of them ever ends: a fill only ever hands its
// parts to them.
bool startPaintingThreads() {
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setStackSize(static_cast<uint>(kPaintingStack));
    pool->setExpiryTimeout(-1);
    // Each task waits until all have started, so that each has a thread of
    // its own. The gate outlives a task that runs late.
    struct Gate {
        QSemaphore started;
        QSemaphore open;
    };
    const auto gate = std::make_shared<Gate>();
    const int count = pool->maxThreadCount();
    for (int i = 0; i < count; ++i) {
        pool->start([gate] {
            gate->started.release();
            gate->open.acquire();
        });
    }
    const bool all = gate->started.tryAcquire(count, kThreadStartWait);
    gate->open.release(count);
    return all;
}

} // namespace

bool roomToStart() {
    // The system's allocator gives each thread that allocates a heap of its
    // own and reserves 64 MiB of address space for each, which the program
    // hardly uses: with a dozen threads that is most of its address space.
    // Under an address-space limit these reservations took the room that
    // start-up and the messages needed, at limits far above what the program
    // uses. One heap for every thread keeps the address space to what is used.
    ::mallopt(M_ARENA_MAX, 1);
    void* room = mapRoom(kStartUpRoom);
    if (room == nullptr)
        return false;
    ::munmap(room, kStartUpRoom);
    return true;
}

bool setAsideForMessages() {
    if (!startPaintingThreads())
        return false;
    takeReserve();
    setAside = reserved == kMessageReserve;
    return setAside;
}

bool makeWindowRoom(std::size_t bytes) {
    // While a message shows, the reserve has been given back already.
    if (!setAside || lent > 0) {
        void* room = mapRoom(bytes);
        if (room == nullptr)
            return false;
        ::munmap(room, bytes);
        return true;
    }
    giveBackReserve();
    // The window, and then one message.
    void* room = mapRoom(addRoom(bytes, kOneMessage));
    if (room == nullptr) {
        takeReserve();
        return false;
    }
    ::munmap(room, bytes + kOneMessage);
    // The window's room is held while the reserve is taken again, so that the
    // reserve leaves it free; it keeps at least what one message needs.
    room = mapRoom(bytes);
    takeReserve();
    if (room != nullptr)
        ::munmap(room, bytes);
    return true;
}

MessageRoom::MessageRoom() {
    if (lent++ == 0)
        giveBackReserve();
}

MessageRoom::~MessageRoom() {
    if (--lent == 0 && setAside)
        takeReserve();
}

} // namespace platform
