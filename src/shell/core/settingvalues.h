#pragma once
// The conversions that start-up applies to the values of the settings file, and
// the rule that keeps the recent files that still exist.

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace shell {

// A settings value as a Boolean: "True" or "False" in any letter case, or a
// number (non-zero is true). Blanks around the text are ignored. An empty or
// unconvertible text gives no value, so the caller leaves its control as it is.
std::optional<bool> textToBoolean(const std::string& text);

// A settings value as the value of a check box: 0 unchecked, 1 checked,
// 2 greyed. The text is converted to a whole number: blanks around it are
// ignored, a fraction is rounded to the nearest whole number with halves
// going to the even one ("1.6" gives 2, "2.5" gives 2, "0.5" gives 0), "True"
// is -1 and "False" is 0. Anything else, and a number outside 0 to 2, gives
// no value, so the caller leaves the box as it is.
std::optional<int> textToCheckValue(const std::string& text);

// The recent files read from the settings file, most recent first, with the
// files that no longer exist dropped and the others moved up in their order.
using RecentCandidates = std::array<std::string, 4>;
RecentCandidates packRecentFiles(const RecentCandidates& candidates,
                                 const std::function<bool(const std::string&)>& exists);

} // namespace shell
