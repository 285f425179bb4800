/*
 * Turns settings-file text into Booleans and check-box values through one shared number reader,
 * and packs the recent-file list. basicNumber trims blanks, maps "true" to -1 and "false" to 0,
 * and passes any other text to parseNumber. parseNumber checks the number's shape itself and then
 * lets std::from_chars convert it. textToBoolean and textToCheckValue only interpret the resulting
 * double. packRecentFiles relies only on the caller's exists predicate.
 */
#include "shell/core/settingvalues.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace shell {

namespace {

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// lowerWord must already be lower case: only `text` is folded, and only for ASCII A to Z.
bool equalsIgnoringCase(std::string_view text, std::string_view lowerWord) {
    if (text.size() != lowerWord.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != lowerWord[i])
            return false;
    }
    return true;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A decimal number: optional sign, digits with an optional fraction, optional
// exponent. Read the same whatever the user's locale.
std::optional<double> parseNumber(std::string_view s) {
    // Only a minus sign is copied into `digits`, since std::from_chars accepts no leading '+'. For
    // example, "-.5e2" becomes "-0.5e2" and reads as -50.
    std::size_t i = 0;
    std::string digits;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-')
            digits += '-';
        ++i;
    }
    const std::size_t mantissaStart = i;
    std::size_t mantissaDigits = 0;
    while (i < s.size() && isDigit(s[i])) {
        ++i;
        ++mantissaDigits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            ++i;
            ++mantissaDigits;
        }
    }
    // A sign or point with no digit, such as "", "-" or ".", gives no value.
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        // An exponent needs at least one digit after its optional sign, so "1e" and "1e+" give no
        // value instead of 1.
        if (j >= s.size() || !isDigit(s[j]))
            return std::nullopt;
        while (j < s.size() && isDigit(s[j]))
            ++j;
        i = j;
    }
    if (i != s.size())
        return std::nullopt;
    std::string_view rest = s.substr(mantissaStart);
    // mantissaDigits > 0 ensures there is a character at mantissaStart.
    if (s[mantissaStart] == '.')
        digits += '0'; // from_chars wants a digit before the point
    digits.append(rest);
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A result out of range, or any text that from_chars left unread, gives no value.
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> basicNumber(const std::string& text) {
    const std::string_view s = trimBlanks(text);
    // "true" is -1, so textToBoolean reads it as true and textToCheckValue rejects it as below 0.
    if (equalsIgnoringCase(s, "true"))
        return -1.0;
    if (equalsIgnoringCase(s, "false"))
        return 0.0;
    return parseNumber(s);
}

} // namespace

std::optional<bool> textToBoolean(const std::string& text) {
    const std::optional<double> number = basicNumber(text);
    if (!number)
        return std::nullopt;
    // Any non-zero number is true, including -1 and 0.001; "-0" equals 0.0 and is false.
    return *number != 0.0;
}

std::optional<int> textToCheckValue(const std::string& text) {
    const std::optional<double> number = basicNumber(text);
    if (!number)
        return std::nullopt;
    // Round to the nearest whole number, a half to the even one.
    const double below = std::floor(*number);
    // For example, 1.5 gives below 1 and fraction 0.5, and 1 is odd, so it becomes 2. For "-0.4",
    // below is -1 and the fraction is 0.6, so it becomes 0 and is accepted.
    const double fraction = *number - below;
    double whole = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0))
        whole = below + 1.0;
    // The range is checked after rounding, so "2.4" gives 2 but "2.6" rounds to 3 and gives no
    // value.
    if (whole < 0.0 || whole > 2.0)
        return std::nullopt;
    return static_cast<int>(whole);
}

RecentCandidates packRecentFiles(const RecentCandidates& candidates,
                                 const std::function<bool(const std::string&)>& exists) {
    RecentCandidates packed;
    std::size_t next = 0;
    // Empty names never reach `exists`. Survivors fill the slots from 0 in order and the rest stay
    // empty: {"a","","b","c"} with "b" gone gives {"a","c","",""}.
    for (const std::string& candidate : candidates)
        if (!candidate.empty() && exists(candidate))
            packed[next++] = candidate;
    return packed;
}

} // namespace shell
