#pragma once
// Writing whole files so that a reader never sees half of one.
#include <filesystem>
#include <string>

namespace platform {

// Writes contents to target, replacing an older file only once the new one is complete (a temp
// file in the same folder, flushed to disk, then renamed over it). On failure the older file
// stays as it was and error (when given) says which step failed and why.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& target, const std::string& contents,
                                       std::string* error = nullptr);

}  // namespace platform
