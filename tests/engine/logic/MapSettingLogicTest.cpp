/*
 * Checks what the map setting state builds from a stage record and when it hands the turn on to
 * the pop state. A record is drawn as rows of text and adjusted before the scene is loaded;
 * loading already enters the state, so the results can be read from the managers without running a
 * frame.
 */
#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "board/StageManager.h"
#include "board/TileManager.h"
#include "engine/BlockManager.h"
#include "engine/logic/LogicManager.h"
#include "engine/logic/MapSettingLogic.h"
#include "engine/logic/ObstacleLogic.h"

namespace {

using boardtest::AddObject;
using boardtest::StageRecord;

class MapSettingLogicTest : public boardtest::BoardFixture {};

TEST_F(MapSettingLogicTest, EnterBuildsProgressRegistryAndBoardFromTheRecord) {
    StageMapData record = StageRecord({"S S S", ". . .", "E E E"});
    record.moveCount = 17;
    // Packed as count * 10000 + id * 10 + color: 120001 is count 12, id 0 and color 1, which must
    // register as a NORMAL mission.
    record.missions = {120001};
    boardtest::LoadStageScene(engine, runner, record);

    EXPECT_EQ(LogicManager::GetInstance()->GetStateName(), "MAPSETTING");
    const StageManager* stage = StageManager::GetInstance();
    EXPECT_EQ(stage->PreMoveCount, 17);
    EXPECT_EQ(stage->GetBlockColorCount(), 3);
    EXPECT_TRUE(stage->IsMissionBeing(EID::NORMAL));
    EXPECT_FALSE(stage->IsMissionBeing(EID::ICE));
    EXPECT_EQ(BlockManager::GetInstance()->Blocks().size(), 9u);
    const TileManager* tiles = TileManager::GetInstance();
    EXPECT_EQ(tiles->TileDictionary().size(), 81u);
    EXPECT_TRUE(tiles->IsRailEnd);
}

// A board without the opening camera tour goes on to the cascade at the first update, in the same
// frame; a running tour holds it.
TEST_F(MapSettingLogicTest, TheFirstUpdateMovesOnToThePopStateOnceTheCameraTourHasEnded) {
    boardtest::LoadStageScene(engine, runner, StageRecord({"S S S", ". . .", "E E E"}));
    // Five frames pass without a change because the turn is still held; after the release a single
    // frame is enough.
    runner.RunFrames(5);
    EXPECT_EQ(LogicManager::GetInstance()->GetStateName(), "MAPSETTING");

    boardtest::ReleaseTurn();
    runner.RunFrame();

    EXPECT_EQ(LogicManager::GetInstance()->GetStateName(), "POP");
}

TEST_F(MapSettingLogicTest, PlacedLavaAndBandageSeedTheObstacleCounters) {
    // The stale 99s show that entering replaces the counters instead of adding to them. Lava sums
    // the last argument of its objects, 3 + 2 = 5, rather than counting the two objects.
    LogicStates::ObstacleLogic::LavaCount = 99;
    LogicStates::ObstacleLogic::BandageCount = 99;
    StageMapData record = StageRecord({"S S S", ". . .", "E E E"});
    AddObject(record, {0, 1}, EID::LAVA, 0, EColor::NONE, 3);
    AddObject(record, {2, 1}, EID::LAVA, 0, EColor::NONE, 2);
    AddObject(record, {1, 2}, EID::BANDAGE, 0, EColor::NONE, 1);
    boardtest::LoadStageScene(engine, runner, record);

    EXPECT_EQ(LogicStates::ObstacleLogic::LavaCount, 5);
    EXPECT_EQ(LogicStates::ObstacleLogic::BandageCount, 1);
}

TEST_F(MapSettingLogicTest, SceneWithoutItsManagersBuildsNothingAndSaysSo) {
    ExpectErrors();
    LogicStates::MapSettingLogic state;
    // Entered by hand with no scene loaded: the state must still take its name, and the logged
    // error must mention MapSettingLogic.
    state.Enter();
    EXPECT_EQ(state.GetStateName(), "MAPSETTING");
    EXPECT_NE(platform::Log::LastError().find("MapSettingLogic"), std::string::npos);
}

}  // namespace
