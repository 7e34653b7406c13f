#pragma once
// The program's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    bool help = false;
    bool headless = false;
    int frames = 600;
    // Stop at the first settled board (the turn resting in the waiting state), within frames.
    bool untilSettled = false;
    std::optional<std::uint32_t> seed;
    // Set when the arguments cannot be used; the message names the offending argument.
    std::string error;
};

// args excludes the program name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();
