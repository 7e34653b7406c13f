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
    // The game plays the hinted moves itself, to the stage's end.
    bool autoplay = false;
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
    // Taps of a screenshot run: the board cell at column x, row y is tapped with the pointer just
    // before the given frame ("--tap X,Y@FRAME", repeatable), as a player taps a block.
    struct Tap {
        int x = 0;
        int y = 0;
        int frame = 0;
        bool operator==(const Tap&) const = default;
    };
    std::vector<Tap> taps;
    // The window's size in pixels ("--window WxH"); 0 lets the game choose.
    int windowWidth = 0;
    int windowHeight = 0;
    // The automatic play test: plays stages firstStage..lastStage tries times each, headless, in
    // jobs worker processes, and writes a report per stage into autotestOut.
    bool autotest = false;
    std::optional<int> firstStage, lastStage;  // --stages A-B; without it every stage with a level file
    int tries = 9;
    int jobs = 1;
    std::string autotestOut = ".";
    // One try of the test, played by a worker the test started (not for people): the try's order.
    std::string autotestWorker;
    // Set when the arguments cannot be used; the message names the offending argument.
    std::string error;
};

// args excludes the program name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);
// The seed of the game: --seed when given, else one drawn from the system's entropy, so that no two
// games deal alike and the one printed replays this one.
std::uint32_t GameSeed(const CommandLine& cl);
std::string UsageText();
