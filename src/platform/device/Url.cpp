/*
 * Percent-encodes text byte by byte with ASCII-only character tests, so the result does not depend
 * on the locale. Escape keeps just the unreserved set, which suits one part of a link, while
 * EscapeLink also lets delimiters and finished escapes through, which suits a link that is already
 * put together. HasScheme reads its input without changing it.
 */
#include "platform/device/Url.h"

namespace platform::Url {
namespace {
constexpr char kHex[] = "0123456789ABCDEF";

bool IsAlpha(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsHex(unsigned char c) { return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

bool IsUnreserved(unsigned char c) { return IsAlpha(c) || IsDigit(c) || c == '-' || c == '.' || c == '_' || c == '~'; }

bool IsReserved(unsigned char c) {
    constexpr std::string_view kReserved = ":/?#[]@!$&'()*+,;=";
    return kReserved.find(static_cast<char>(c)) != std::string_view::npos;
}

void PushEscaped(std::string& out, unsigned char c) {
    out.push_back('%');
    // The high four bits come first, so byte 0xE9 gives "%E9". The unsigned parameter keeps the
    // shifted index within 0 to 15.
    out.push_back(kHex[c >> 4]);
    out.push_back(kHex[c & 0x0F]);
}
}  // namespace

std::string Escape(std::string_view text) {
    std::string out;
    // Three output bytes per input byte is the worst case, so the string does not grow again in
    // the loop.
    out.reserve(text.size() * 3);
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c))
            out.push_back(ch);
        else
            PushEscaped(out, c);
    }
    return out;
}

std::string EscapeLink(std::string_view url) {
    std::string out;
    out.reserve(url.size());
    for (std::size_t i = 0; i < url.size(); ++i) {
        const auto c = static_cast<unsigned char>(url[i]);
        // A "%" with fewer than two bytes after it counts as stray: "50%" becomes "50%25", while
        // "%20" passes and its digits then pass as unreserved.
        const bool escapeAlready = c == '%' && i + 2 < url.size() && IsHex(static_cast<unsigned char>(url[i + 1])) &&
                                   IsHex(static_cast<unsigned char>(url[i + 2]));
        if (IsUnreserved(c) || IsReserved(c) || escapeAlready)
            out.push_back(static_cast<char>(c));
        else
            PushEscaped(out, c);
    }
    return out;
}

bool HasScheme(std::string_view url) {
    if (url.empty() || !IsAlpha(static_cast<unsigned char>(url[0]))) return false;
    for (std::size_t i = 1; i < url.size(); ++i) {
        const auto c = static_cast<unsigned char>(url[i]);
        if (c == ':') return true;
        // A "/" or "?" before the first ":" ends the search, so "a/b:c" has no scheme.
        if (!IsAlpha(c) && !IsDigit(c) && c != '+' && c != '-' && c != '.') return false;
    }
    return false;
}
}  // namespace platform::Url
