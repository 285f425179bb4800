#pragma once
// Tests that make an allocation fail inside the window toolkit. What the
// toolkit holds when the failure is thrown through its own code is not all
// freed (it is not written to unwind), and in the sanitized build the leak
// checker would report it at exit: it passes over what is allocated while an
// IgnoredLeaks guard lives, which such a test holds for its whole length.
// Elsewhere the guard does nothing.

#if defined(__SANITIZE_ADDRESS__)
#define KORVU_LEAK_CHECKER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVU_LEAK_CHECKER 1
#endif
#endif

#if defined(KORVU_LEAK_CHECKER)
#include <sanitizer/lsan_interface.h>
#endif

namespace leaks {

#if defined(KORVU_LEAK_CHECKER)
using IgnoredLeaks = __lsan::ScopedDisabler;
#else
struct IgnoredLeaks {
    IgnoredLeaks() {} // not trivial, so that a guard is no unused variable
};
#endif

} // namespace leaks
