#pragma once
// The game scene on the simulated clock without a window, as a headless run and every automatic
// try start it: the seed first, then the stage, the local services and the scene.
#include <cstdint>
#include <optional>

#include "app/LocalServices.h"
#include "app/scenes/Scenes.h"
#include "board/StageManager.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Runner.h"
#include "platform/random/Random.h"

namespace app {

class HeadlessGame {
public:
    // stage: the stage to play; without it StageManager's current stage (the base record).
    HeadlessGame(std::optional<int> stage, std::uint32_t seed) : prepared_(Prepare(stage, seed)) {
        InstallLocalServices(runner, "GameScene");
        scenes::RegisterScenes(engine);
        loaded = engine.LoadSceneNow("GameScene");
    }

    bool loaded = false;  // false when the game scene could not be loaded

private:
    static bool Prepare(std::optional<int> stage, std::uint32_t seed) {
        platform::Random::InitState(seed);
        if (stage) StageManager::StageNumber = *stage;
        return true;
    }
    [[maybe_unused]] bool prepared_;

public:
    platform::Engine engine{platform::ClockMode::Simulated};
    platform::Runner runner{engine};
};

}  // namespace app
