#include <gtest/gtest.h>

#include <vector>

#include "app/scenes/Scenes.h"
#include "board/GameBlock.h"
#include "board/GameTile.h"
#include "board/StageManager.h"
#include "board/TileManager.h"
#include "engine/BlockManager.h"
#include "platform/log/Log.h"
#include "platform/loop/Runner.h"
#include "platform/random/Random.h"

namespace {

// The colour of every cell's plain layer, row by row (NONE for an empty cell).
std::vector<EColor> BoardColours() {
    std::vector<EColor> out;
    for (const auto& ref : TileManager::GetInstance()->TileDictionary()) {
        const GameBlock* b = ref->NormalBlock();
        out.push_back(b ? b->Color() : EColor::NONE);
    }
    return out;
}

// Stage 1 from data/MapData, started the way a headless run starts it: the game scene loads the
// level tables itself and builds the board in its first frame.
std::vector<EColor> BuildStageOne(std::uint32_t seed) {
    platform::Engine engine;
    platform::Runner runner(engine);
    scenes::RegisterScenes(engine);
    StageManager::StageNumber = 1;
    EXPECT_TRUE(engine.LoadSceneNow("GameScene"));
    platform::Random::InitState(seed);
    runner.RunFrame();

    const TileManager* tiles = TileManager::GetInstance();
    EXPECT_EQ(tiles->TileDictionary().size(), 81u);
    // The level fixes four blocks: red, red and yellow on row 4, red above the yellow one.
    EXPECT_EQ(tiles->GetTileOrNull({2, 4})->NormalBlock()->Color(), EColor::RED);
    EXPECT_EQ(tiles->GetTileOrNull({3, 4})->NormalBlock()->Color(), EColor::RED);
    EXPECT_EQ(tiles->GetTileOrNull({4, 4})->NormalBlock()->Color(), EColor::YELLOW);
    EXPECT_EQ(tiles->GetTileOrNull({4, 3})->NormalBlock()->Color(), EColor::RED);
    BlockManager* blocks = BlockManager::GetInstance();
    EXPECT_EQ(blocks->Blocks().size(), 81u);
    EXPECT_FALSE(blocks->PopCheck(true));
    blocks->ClearPopCondition();
    EXPECT_TRUE(blocks->HintCheck().has_value());
    return BoardColours();
}

TEST(GameSceneBoardTest, LevelFileBuildsHeadlessAndTheSameSeedGivesTheSameBoard) {
    platform::Log::ResetErrorCount();
    const std::vector<EColor> first = BuildStageOne(2024);
    EXPECT_EQ(BuildStageOne(2024), first);
    EXPECT_NE(BuildStageOne(2025), first) << "the seed decides the random blocks";
    EXPECT_EQ(platform::Log::ErrorCount(), 0) << platform::Log::LastError();
    StageManager::StageNumber = 0;
}

}  // namespace
