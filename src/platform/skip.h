#pragma once
// Running a step of a handler whose errors are suppressed: a step that fails
// is skipped, and the handler goes on with the next one.

namespace platform {

// Runs `step`; whatever it throws is dropped.
template <typename Step> void skipOnError(Step&& step) noexcept {
    try {
        step();
    } catch (...) {
    }
}

} // namespace platform
