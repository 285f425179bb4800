#pragma once
// Wall-clock limits in tests. A build with the sanitizers runs several times
// slower, so there a limit is multiplied by kTimeScale; the limits still catch
// work that blocks for seconds.

namespace timing {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr int kTimeScale = 4;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr int kTimeScale = 4;
#else
inline constexpr int kTimeScale = 1;
#endif
#else
inline constexpr int kTimeScale = 1;
#endif

} // namespace timing
