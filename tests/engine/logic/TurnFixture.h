#pragma once
// The game scene on a level record with the turn loop traced: every state entered is written to
// `trace` by name, in the order entered, from the first MAPSETTING on. Busy counters, the turn
// statics and the chosen stage are put back at rest when a test ends, so no test leaks into the
// next.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "board/BoardFixture.h"
#include "board/GameTile.h"
#include "board/StageManager.h"
#include "board/TileManager.h"
#include "common/AnimationManager.h"
#include "engine/BlockManager.h"
#include "engine/logic/DropLogic.h"
#include "engine/logic/HeadlessRun.h"
#include "engine/logic/LogicManager.h"
#include "engine/logic/ObstacleLogic.h"
#include "platform/random/Random.h"

namespace turntest {

using Trace = std::vector<std::string>;

// A 5x4 board: blocks come in at the top row and leave at nothing (the bottom row ends the chains).
inline const std::vector<std::string> kBoard = {
    "S S S S S",
    ". . . . .",
    ". . . . .",
    "E E E E E",
};

// Raises AnimCount when the scene starts, after the turn loop has started, as the loading
// overlay does while it shows the mission guide.
class OverlayStandIn : public platform::Component {
public:
    void Start() override { AnimationManager::AnimCount.Raise(); }
};

class TurnFixture : public boardtest::BoardFixture {
protected:
    ~TurnFixture() override {
        AnimationManager::Clear();
        LogicStates::ObstacleLogic::ObstacleActive = true;
        LogicStates::DropLogic::createTime = 0.f;
        StageManager::StageNumber = savedStageNumber_;
    }

    // The record as the editor's test record (stage -1); the board is built in the first frame.
    void LoadRecord(const StageMapData& record, std::uint32_t seed = 1) {
        scenes::RegisterScenes(engine);
        boardtest::MakeLevelTables(record);
        ASSERT_TRUE(engine.LoadSceneNow("GameScene"));
        StageManager::GetInstance()->isEditorMode = true;
        Listen();
        platform::Random::InitState(seed);
    }

    // A stage of the data folder, as the headless game starts it.
    void LoadNumberedStage(int stage, std::uint32_t seed) {
        StageManager::StageNumber = stage;
        platform::Random::InitState(seed);
        scenes::RegisterScenes(engine);
        ASSERT_TRUE(engine.LoadSceneNow("GameScene"));
        Listen();
    }

    // Runs until the turn rests in the waiting state; false on a stall or when it takes too long.
    bool Settle(int maxFrames = 1200) {
        const HeadlessOutcome outcome = RunHeadless(runner, maxFrames, true);
        framesRun = outcome.frames;
        EXPECT_TRUE(outcome.report.empty()) << outcome.report;
        return outcome.settled;
    }

    static LogicManager* Logic() { return LogicManager::GetInstance(); }
    static TileManager* Tiles() { return TileManager::GetInstance(); }
    static BlockManager* Blocks() { return BlockManager::GetInstance(); }
    static std::string State() { return Logic()->GetStateName().value_or("(none)"); }

    // One text per cell that holds a plain-depth block: position, id and colour.
    static std::vector<std::string> BoardPicture() {
        std::vector<std::string> picture;
        for (const auto& ref : Tiles()->TileDictionary()) {
            const GameTile* cell = ref.Get();
            const GameBlock* block = cell ? cell->NormalBlock() : nullptr;
            if (!block) continue;
            picture.push_back(std::to_string(cell->Matrix().x) + "," + std::to_string(cell->Matrix().y) + ":" +
                              std::to_string(static_cast<int>(block->ID())) + "/" +
                              std::to_string(static_cast<int>(block->Color())));
        }
        return picture;
    }

    Trace trace;
    // StageManager::ComboCount as each traced change left it (the waiting state closes the combo).
    std::vector<int> comboCounts;
    int framesRun = 0;

private:
    void Listen() {
        Logic()->GetStateMachine().SetEnterListener([this](const LogicState& state) {
            trace.push_back(state.GetStateName().value_or(""));
            const StageManager* stage = StageManager::GetInstance();
            comboCounts.push_back(stage ? stage->ComboCount : 0);
        });
    }

    int savedStageNumber_ = StageManager::StageNumber;
};

}  // namespace turntest
