#pragma once
// A file name in the test temporary folder that no other test process uses at the same time
// (the release and sanitizer runs, and several worktrees, may run side by side).
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace testpath {

inline std::string Temp(const std::string& name) {
    return ::testing::TempDir() + std::to_string(::getpid()) + "_" + name;
}

}  // namespace testpath
