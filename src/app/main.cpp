// fizzlebramble: runs the game. This build has no desktop window yet, so play is headless only.
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/scenes/Scenes.h"
#include "engine/logic/LogicManager.h"
#include "platform/loop/Runner.h"
#include "platform/random/Random.h"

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
    scenes::RegisterScenes(engine);
    if (!engine.LoadSceneNow("GameScene")) return 1;
    platform::Runner runner(engine);
    runner.RunFrames(cl.frames);

    LogicManager* logic = LogicManager::GetInstance();
    std::optional<std::string> state = logic ? logic->GetStateName() : std::nullopt;
    std::cout << "state: " << state.value_or("(none)") << "\n";
    return 0;
}
