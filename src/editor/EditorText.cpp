/*
 * Turns typed text into an int, refusing partial matches such as "12a" and numbers beyond the
 * range of int.
 */
#include "editor/EditorText.h"

#include <charconv>

std::optional<int> ReadInteger(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::nullopt;
    const auto last = text.find_last_not_of(" \t");
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    // std::from_chars takes no leading plus sign.
    if (*begin == '+') ++begin;
    int value = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}
