// fizzlebramble: runs the game. This build has no desktop window yet, so play is headless only.
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/scenes/Scenes.h"
#include "engine/logic/HeadlessRun.h"
#include "platform/loop/Runner.h"
#include "platform/random/Random.h"
#include "platform/sdk/ads/SimulatedAdNetwork.h"
#include "services/ADManager.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    CommandLine cl = ParseCommandLine(args);
    if (!cl.error.empty()) {
        std::cerr << "fizzlebramble: " << cl.error << "\n\n" << UsageText();
        return 1;
    }
    if (cl.help) {
        std::cout << UsageText();
        return 0;
    }
    if (!cl.headless) {
        std::cerr << "fizzlebramble: the desktop window is not available in this build; use --headless\n\n"
                  << UsageText();
        return 2;
    }
    if (cl.seed) platform::Random::InitState(*cl.seed);

    platform::Engine engine(platform::ClockMode::Simulated);
    platform::Runner runner(engine);
    // What a phone gets from its ad SDK comes from the local simulated network here; the facade
    // keeps itself alive across scenes.
    platform::sdk::SimulatedAdNetwork::InstallOn(runner);
    platform::GameObject::Create("ADManager")->AddComponent<ADManager>();
    scenes::RegisterScenes(engine);
    if (!engine.LoadSceneNow("GameScene")) return 1;
    const HeadlessOutcome outcome = RunHeadless(runner, cl.frames, cl.untilSettled);

    std::cout << "state: " << outcome.state << "\nframes: " << outcome.frames << "\n";
    // A stall, or a board that was to settle and did not, is a failed run.
    if (!outcome.report.empty()) {
        std::cout << outcome.report;
        return 3;
    }
    return 0;
}
