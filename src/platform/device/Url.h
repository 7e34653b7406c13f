#pragma once
// Percent-encoding of text for links (mailto subjects and bodies, query values).
#include <string>
#include <string_view>

namespace platform::Url {
// Keeps the unreserved characters of RFC 3986 (letters, digits, "-", ".", "_", "~") and writes
// every other byte, UTF-8 sequences included, as "%" and two upper-case hex digits. A space
// becomes "%20", never "+".
std::string Escape(std::string_view text);
}  // namespace platform::Url
