#pragma once
// The game in a desktop window: from the first scene, or the game scene of one stage, drawn by the desktop back end with
// the game's painted sprites, on the real clock. A screenshot run plays a number of frames on the
// simulated clock instead (the same frames a headless run plays), saves the window's picture as
// PNG and ends; it needs no display.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace platform::sdl {
struct Framebuffer;
}

struct DesktopRun {
    // The scene to start with: a stage ("GameScene", playing `stage`) or the game's first scene.
    std::string scene = "GameScene";
    int stage = 1;
    std::optional<std::uint32_t> seed;
    int frames = 600;            // of a screenshot run
    std::string screenshotPath;  // empty: play in the window until it closes
    // Pointer presses of a screenshot run, by frame.
    std::vector<CommandLine::Press> presses;
    // Automatic play: the game plays the hinted moves itself.
    bool autoPlay = false;
    // The game's screen in pixels, which the window shows as large as fits.
    int screenWidth = 540;
    int screenHeight = 960;
    // The window's size in pixels (the screenshot's size too); 0 for the game's screen
    // (the screen's size, made smaller when the display is).
    int windowWidth = 0;
    int windowHeight = 0;
};

// The exit code: 0 done, 1 the scene or the picture failed, 2 no window could open. Messages go
// to err. With picture set, it receives the window's last picture.
int RunDesktopGame(const DesktopRun& run, std::ostream& err, platform::sdl::Framebuffer* picture = nullptr);
