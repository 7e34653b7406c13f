#include <gtest/gtest.h>

#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

#include "board/BoardFixture.h"
#include "engine/BlockManager.h"
#include "engine/logic/AutoPlayFixture.h"

#ifndef FIZZLE_LONG_PLAY_SEEDS
#define FIZZLE_LONG_PLAY_SEEDS 10
#endif

namespace {

using turntest::AutoPlayLaunch;
using turntest::AutoPlayResult;

// The stages that bring in the obstacles, one kind or a pair each: from 11 those hit by matches
// and blasts, from 31 those that act after every move (lava, time bombs, chameleons, turn boxes,
// double blocks, creators, factions), then the board objects (45 and 49: gears).
constexpr int kFirstObstacleStage = 11;
constexpr int kLastObstacleStage = 40;
constexpr int kMaxFrames = 60 * 60 * 20;  // twenty simulated minutes: far beyond any try

// The stages that bring in the board objects: each alone from 41, then mixed with earlier obstacles;
// 53 mixes rainbow boxes with gift boxes.
constexpr int kBoardObjectStages[] = {41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 53};
// Boards of several screens, played one screen at a time: two across (51), two down (52); then
// three down (54, 57: relics falling to the bottom), three across (55; 58 right to left), two by
// two (56, 59) and three by three (60), with gift, rainbow and invisible boxes.
constexpr int kMultiScreenStages[] = {51, 52, 54, 55, 56, 57, 58, 59, 60};

std::vector<int> ObstacleStages() {
    std::vector<int> stages(kLastObstacleStage - kFirstObstacleStage + 1);
    std::iota(stages.begin(), stages.end(), kFirstObstacleStage);
    stages.insert(stages.end(), std::begin(kBoardObjectStages), std::end(kBoardObjectStages));
    stages.insert(stages.end(), std::begin(kMultiScreenStages), std::end(kMultiScreenStages));
    return stages;
}

std::string StageName(const ::testing::TestParamInfo<int>& info) { return "stage_" + std::to_string(info.param); }

class ObstacleStageTest : public ::testing::TestWithParam<int> {};

TEST_P(ObstacleStageTest, AutomaticPlayEndsTheSameWayForTheSameSeed) {
    const AutoPlayResult first = AutoPlayLaunch().Play(GetParam(), 1, kMaxFrames);
    const AutoPlayResult second = AutoPlayLaunch().Play(GetParam(), 1, kMaxFrames);
    ASSERT_TRUE(first.ended) << "no result after " << first.frames << " frames\n" << first.stallReport;
    ASSERT_EQ(first.book.size(), 1u);
    EXPECT_GT(first.movesSpent, 0);
    EXPECT_EQ(second.frames, first.frames);
    EXPECT_EQ(second.score, first.score);
    EXPECT_EQ(second.movesLeft, first.movesLeft);
    EXPECT_EQ(second.book[0]._isClearCount, first.book[0]._isClearCount);
}

INSTANTIATE_TEST_SUITE_P(Stages, ObstacleStageTest, ::testing::ValuesIn(ObstacleStages()), StageName);

class ObstacleCascadeTest : public turntest::TurnFixture {};

// Three red gift boxes of two hit points in a line on a settled board: each pop visit takes one
// hit point, the second breaks them, and the released specials go off; the turn then rests.
TEST_F(ObstacleCascadeTest, ThreeSameColourMatchableObstaclesInALineLetTheTurnComeToRest) {
    std::vector<std::string> picture(9, ". . . . . . . . .");
    picture.front() = "S S S S S S S S S";
    picture.back() = "E E E E E E E E E";
    StageMapData record = boardtest::StageRecord(picture);
    for (int x = 3; x <= 5; ++x) boardtest::AddObject(record, {x, 8}, EID::GIFTBOX, 0, EColor::RED, 2);
    LoadRecord(record, 4);

    ASSERT_TRUE(Settle(60 * 60));
    EXPECT_EQ(State(), "WAITUSERINPUT");
    EXPECT_TRUE(Blocks()->GetBlocksToUseID(EID::GIFTBOX).empty());
    EXPECT_EQ(StageManager::GetInstance()->PreMoveCount, record.moveCount);
}

// Time bombs set to go off in the second move's obstacle phase, on a stage whose mission cannot
// be met in its six moves: the bombs go off into ice and lava, automatic play goes on over them,
// and the stage ends through its failure with a recorded result.
TEST(ObstacleTimeBombPlay, BombsGoOffMidStageAndTheLostStageEndsWithAResult) {
    std::vector<std::string> picture(9, ". . . . . . . . .");
    picture.front() = "S S S S S S S S S";
    picture.back() = "E E E E E E E E E";
    StageMapData record = boardtest::StageRecord(picture);
    record.moveCount = 6;
    record.missions = {9990000};  // 999 red blocks
    for (int x : {1, 4, 7}) {
        boardtest::AddObject(record, {x, 3}, EID::TIMEBOMB_ICE, 2, EColor::NONE, 1);
        boardtest::AddObject(record, {x, 6}, EID::TIMEBOMB_LAVA, 2, EColor::NONE, 1);
    }
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        AutoPlayLaunch launch;
        const AutoPlayResult result = launch.PlayRecord(record, seed, kMaxFrames);
        ASSERT_TRUE(result.ended) << "seed " << seed << ": no result after " << result.frames << " frames";
        EXPECT_EQ(result.movesLeft, 0) << "seed " << seed;
        EXPECT_EQ(result.book.at(0)._isClearCount, 0) << "seed " << seed;
        const BlockManager* blocks = BlockManager::GetInstance();
        EXPECT_TRUE(blocks->GetBlocksToUseID(EID::TIMEBOMB_ICE).empty()) << "seed " << seed;
        EXPECT_TRUE(blocks->GetBlocksToUseID(EID::TIMEBOMB_LAVA).empty()) << "seed " << seed;
    }
}

// Every obstacle stage can be cleared: the automatic play clears it on at least three of ten
// seeds. With fewer seeds (the sanitizer run) each try must still end with a result.
class ObstacleStageLadder : public ::testing::TestWithParam<int> {};

TEST_P(ObstacleStageLadder, AutomaticPlayClearsTheStageOnAtLeastThreeOfTenSeeds) {
    constexpr int kSeeds = FIZZLE_LONG_PLAY_SEEDS;
    int clears = 0;
    int movesLeft = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        const AutoPlayResult result = AutoPlayLaunch().Play(GetParam(), static_cast<std::uint32_t>(seed), kMaxFrames);
        ASSERT_TRUE(result.ended) << "seed " << seed << ": no result after " << result.frames << " frames\n"
                                  << result.stallReport;
        if (result.book.at(0)._isClearCount > 0) {
            ++clears;
            movesLeft += result.movesLeft;
        }
    }
    std::printf("stage %d: cleared %d of %d, %.1f moves left on average\n", GetParam(), clears, kSeeds,
                clears ? static_cast<double>(movesLeft) / clears : 0.0);
    if (kSeeds >= 10) {
        EXPECT_GE(clears * 10, 3 * kSeeds);
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, ObstacleStageLadder, ::testing::ValuesIn(ObstacleStages()), StageName);

}  // namespace
