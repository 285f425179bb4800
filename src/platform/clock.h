#pragma once
// Elapsed seconds from a monotonic clock.

#include "platform/services.h"

#include <QElapsedTimer>

namespace platform {

// Seconds since the clock was made, with fractions; unaffected by changes of
// the time of day.
class SteadyClock : public Clock {
public:
    SteadyClock() { timer_.start(); }
    double seconds() override { return static_cast<double>(timer_.nsecsElapsed()) / 1e9; }

private:
    QElapsedTimer timer_;
};

} // namespace platform
