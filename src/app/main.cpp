// fizzlebramble: runs the game in a window, headless, or for one screenshot.
#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "app/AutoTestRun.h"
#include "app/CommandLine.h"
#include "app/DesktopModule.h"
#include "app/HeadlessGame.h"
#include "app/scenes/Scenes.h"
#include "editor/MapEditor.h"
#include "engine/logic/AutoPlay.h"
#include "engine/logic/HeadlessRun.h"
#include "platform/device/Application.h"

namespace {

constexpr int kEditorScreenWidth = 1920, kEditorScreenHeight = 1080;

int RunHeadlessGame(const CommandLine& cl, std::uint32_t seed) {
    app::HeadlessGame game(cl.stage, seed);
    if (!game.loaded) return 1;
    const HeadlessOutcome outcome = RunHeadless(game.runner, cl.frames, cl.untilSettled);

    std::cout << "state: " << outcome.state << "\nframes: " << outcome.frames << "\n";
    // A stall, or a board that was to settle and did not, is a failed run.
    const int code = outcome.report.empty() ? 0 : 3;
    std::cout << outcome.report << ResultLine(StageResult::Take()) << "\n";
    return code;
}

int RunAutoTest(const CommandLine& cl, std::uint32_t seed) {
    app::AutoTestOptions options;
    options.firstStage = cl.firstStage.value_or(1);
    options.lastStage = cl.lastStage ? *cl.lastStage : std::max(1, app::LastStageWithLevelFile());
    options.tries = cl.tries;
    options.seed = seed;
    options.jobs = cl.jobs;
    options.outFolder = cl.autotestOut;
    return app::RunAutoTest(options, std::cout, std::cerr);
}

// Loads the window module from the program's own folder and runs it; exit 2 when it cannot load.
int RunDesktopModule(const DesktopRun& run) {
    std::error_code ignored;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ignored);
    const std::string path =
        program.empty() ? std::string(kDesktopModuleFile) : (program.parent_path() / kDesktopModuleFile).string();
    // Kept loaded until the process ends: the window's code may still be on the way out.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto entry =
        module ? reinterpret_cast<DesktopModuleEntry>(dlsym(module, kDesktopModuleEntry)) : DesktopModuleEntry{};
    if (!entry) {
        const char* why = dlerror();
        std::cerr << "fizzlebramble: the window module " << path << " could not be loaded: " << (why ? why : "no entry")
                  << "\n(--headless runs without it)\n";
        return 2;
    }
    return entry(run, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    platform::Application::SetSystemLanguageFromEnvironment();
    CommandLine cl = ParseCommandLine(args);
    if (!cl.error.empty()) {
        std::cerr << "fizzlebramble: " << cl.error << "\n\n" << UsageText();
        return 2;
    }
    if (cl.help) {
        std::cout << UsageText();
        return 0;
    }
    if (!cl.autotestWorker.empty()) return app::RunAutoTestWorker(cl.autotestWorker, std::cout, std::cerr);
    const std::uint32_t seed = GameSeed(cl);
    std::cerr << "fizzlebramble: seed " << seed << " (replay this game with --seed " << seed << ")\n";
    AutoPlay::SetPlayHintedMoves(cl.autoplay);
    if (cl.headless) return RunHeadlessGame(cl, seed);
    if (cl.autotest) return RunAutoTest(cl, seed);

    DesktopRun run;
    // A stage given on the command line opens at once; otherwise the game starts as on a phone.
    run.scene = cl.editor ? MapEditor::kSceneName : cl.stage ? "GameScene" : scenes::kFirstScene;
    run.stage = cl.stage.value_or(1);
    run.seed = seed;
    run.frames = cl.frames;
    run.screenshotPath = cl.screenshot;
    run.presses = cl.presses;
    run.taps = cl.taps;
    run.windowWidth = cl.windowWidth;
    run.windowHeight = cl.windowHeight;
    // The editor draws a landscape screen: the grid on the left, its panels on the right.
    if (cl.editor) {
        run.screenWidth = kEditorScreenWidth;
        run.screenHeight = kEditorScreenHeight;
    }
    return RunDesktopModule(run);
}
