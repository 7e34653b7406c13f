#pragma once
// The program's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

inline constexpr int kLastStage = 2900;

struct CommandLine {
    bool help = false;
    bool headless = false;
    // Open the level editor on the stage (the first without --stage) instead of the game.
    bool editor = false;
    int frames = 600;
    // Stop at the first settled board (the turn resting in the waiting state), within frames.
    bool untilSettled = false;
    // The game plays the hinted moves itself (automatic play, outside any test batch).
    bool autoPlay = false;
    std::optional<std::uint32_t> seed;
    // The stage to open at once; without it a window starts from the first scene (loader, world
    // map), a headless run plays the base record.
    std::optional<int> stage;
    // Run frames on the simulated clock, save the window's picture to this PNG file and quit.
    std::string screenshot;
    // Presses of a screenshot run: the shown UI object of that name is pressed with the pointer
    // just before the given frame ("--press NAME@FRAME", repeatable).
    struct Press {
        std::string name;
        int frame = 0;
        bool operator==(const Press&) const = default;
    };
    std::vector<Press> presses;
    // The window's size in pixels ("--window WxH"); 0 lets the game choose.
    int windowWidth = 0;
    int windowHeight = 0;
    // Set when the arguments cannot be used; the message names the offending argument.
    std::string error;
};

// args excludes the program name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);
// The seed of the game: --seed when given, else one drawn from the system's entropy, so that no two
// games deal alike and the one printed replays this one.
std::uint32_t GameSeed(const CommandLine& cl);
std::string UsageText();
