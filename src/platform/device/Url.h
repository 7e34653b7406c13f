#pragma once
// Percent-encoding of text for links (mailto subjects and bodies, query values), and of whole
// links before they leave the game for the system's opener.
#include <string>
#include <string_view>

namespace platform::Url {
// Keeps the unreserved characters of RFC 3986 (letters, digits, "-", ".", "_", "~") and writes
// every other byte, UTF-8 sequences included, as "%" and two upper-case hex digits. A space
// becomes "%20", never "+".
std::string Escape(std::string_view text);

// A whole link made safe to hand on: the characters a URL may hold (unreserved, the reserved
// delimiters ":/?#[]@!$&'()*+,;=" and "%" followed by two hex digits) stay as they are; every
// other byte (spaces, quotes, "`", "|", "\", "<", ">", "{", "}", "^", a stray "%", control
// characters, UTF-8) is percent-encoded. Escaping an escaped link changes nothing.
std::string EscapeLink(std::string_view url);

// Whether a link starts with a scheme ("https:", "mailto:"): letters, digits, "+", "-" and "."
// after a first letter, then ":". A link without one could be read as an option by an opener.
bool HasScheme(std::string_view url);
}  // namespace platform::Url
