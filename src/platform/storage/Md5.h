#pragma once
// MD5 digests through OpenSSL, for integrity checks (not for security).
#include <string>
#include <string_view>

namespace platform {
// The digest of the bytes as 32 lower-case hexadecimal digits, in byte order. Empty, with a logged
// error, in the unlikely case that OpenSSL refuses.
std::string Md5Hex(std::string_view bytes);
}  // namespace platform
