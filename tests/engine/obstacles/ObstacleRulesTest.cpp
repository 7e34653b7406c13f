#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/AnimationManager.h"
#include "engine/obstacles/DrawnObstacles.h"
#include "engine/obstacles/Fizz.h"
#include "engine/obstacles/ObstacleFixture.h"
#include "platform/random/Random.h"

namespace {

using obstacletest::ObstacleFixture;

class ObstacleRulesTest : public ObstacleFixture {
protected:
    ~ObstacleRulesTest() override { AnimationManager::Clear(); }

    // The match search and pop of the registry, as the pop state runs them.
    void PopMatches() {
        manager->ClearPopCondition();
        ASSERT_TRUE(manager->PopCheck(false));
        manager->Pop();
    }
    // One pop phase ends: the damage marks and the blast-wave marks go.
    void EndPopPhase() {
        for (GameTile* cell : cells) cell->IsDamagedThisTurn = false;
        manager->BombEnd();
    }
    std::string SpriteOf(const GameBlock* block) const { return block->Renderer()->sprite.name; }
};

// "r r r" over a row whose middle cell has gold (two hit points) on its floor, a box below. The
// top row falls upward, off the board, so its blocks stand still.
TEST_F(ObstacleRulesTest, AFloorObstacleTakesAHitOnACellAlreadyDamagedInThePhase) {
    BuildBoard({".^ .^ .^", ". . ."});
    StartStage(EID::GOLD);
    GameBlock* gold = Place(At(1, 0), EID::GOLD, EColor::NONE, 2);
    GameBlock* box = Place(At(1, 1), EID::BOX, EColor::NONE, 3);
    PlaceBlocks<NormalBlock>({"r r r", ". . ."});

    PopMatches();
    // The middle block's pop marked its cell, and still the floor under it took the hit.
    EXPECT_TRUE(At(1, 0)->IsDamagedThisTurn);
    EXPECT_EQ(gold->HP(), 1);
    EXPECT_EQ(SpriteOf(gold), "GOLD_NONE_1");
    // The box below took one side pop; the second hit of the phase on its cell does nothing.
    EXPECT_EQ(box->HP(), 2);
    At(0, 1)->RegisterSidePop(EColor::RED);
    At(1, 1)->BombPop();
    EXPECT_EQ(box->HP(), 2);

    // In a later blast wave the floor is hit again through the same damaged cell, and breaks.
    manager->BombEnd();
    At(1, 0)->RegisterFloorPop();
    EXPECT_FALSE(OnCell(At(1, 0), gold));
    EXPECT_EQ(Counted(), 1);
}

// ". B ." where B is a box whose row lacks Break: side pops bring it to 0 and it stays there.
TEST_F(ObstacleRulesTest, WithoutBreakASidePopLeavesItAtZeroAndABlastRemovesIt) {
    BuildBoard({". . ."});
    StartStage(EID::BOX);
    GameBlock* box = Place(At(1, 0), EID::BOX, EColor::NONE, 1);
    BlockProperty row = *data->GetObstacleDataOrNULL(EID::BOX);
    row.popProperty.Break = false;
    box->SetProperty(row);

    At(0, 0)->RegisterSidePop(EColor::RED);
    EXPECT_TRUE(OnCell(At(1, 0), box));
    EXPECT_EQ(box->HP(), 0);
    EXPECT_EQ(stage->PreScore, 25);
    EndPopPhase();
    // Each further side pop that reaches it gives its points again; it still stays.
    At(2, 0)->RegisterSidePop(EColor::RED);
    EXPECT_TRUE(OnCell(At(1, 0), box));
    EXPECT_EQ(stage->PreScore, 50);
    EXPECT_EQ(Counted(), 0);
    EndPopPhase();

    At(1, 0)->BombPop();
    EXPECT_FALSE(OnCell(At(1, 0), box));
    EXPECT_EQ(stage->PreScore, 75);
    EXPECT_EQ(Counted(), 1);
}

// "r r r" with a jail over the middle block: the jail takes the pop, the block it held stays.
TEST_F(ObstacleRulesTest, AJailTakesTheMatchMeantForTheBlockItHolds) {
    BuildBoard({". . ."});
    StartStage(EID::JAIL);
    const std::vector<NormalBlock*> row = PlaceBlocks<NormalBlock>({"r r r"});
    GameBlock* jail = Place(At(1, 0), EID::JAIL, EColor::NONE, 1);

    PopMatches();
    EXPECT_EQ(At(0, 0)->NormalBlock(), nullptr);
    EXPECT_EQ(At(1, 0)->NormalBlock(), row[1]);
    EXPECT_EQ(At(2, 0)->NormalBlock(), nullptr);
    EXPECT_FALSE(OnCell(At(1, 0), jail));
    EXPECT_EQ(At(1, 0)->GetTopBlockOrNull(), nullptr);
    EXPECT_EQ(Counted(), 1);
    // Three blocks' pops and the jail's.
    EXPECT_EQ(stage->PreScore, 4 * 50);
}

// "b b G": a blue gift box matched with two blue blocks opens and leaves one special block.
TEST_F(ObstacleRulesTest, AGiftBoxThatLeavesReleasesExactlyOneSpecialBlockOnItsCell) {
    BuildBoard({".^ .^ .^", ". . ."});
    StartStage(EID::GIFTBOX);
    PlaceBlocks<NormalBlock>({"b b .", ". . ."});
    GameBlock* gift = Place(At(2, 0), EID::GIFTBOX, EColor::BLUE, 1);
    GameBlock* blasted = Place(At(2, 1), EID::GIFTBOX, EColor::GREEN, 1);
    platform::Random::InitState(7);

    PopMatches();
    At(2, 1)->BombPop();
    EXPECT_FALSE(OnCell(At(2, 0), gift));
    EXPECT_FALSE(OnCell(At(2, 1), blasted));
    ASSERT_EQ(manager->GiftList().size(), 2u);
    EXPECT_EQ(Counted(), 2);

    manager->CreateGiftBlock();
    EXPECT_TRUE(manager->GiftList().empty());
    for (GameTile* cell : {At(2, 0), At(2, 1)}) {
        const GameBlock* released = cell->NormalBlock();
        ASSERT_NE(released, nullptr);
        const EID id = released->ID();
        EXPECT_TRUE(id == EID::VERTICAL || id == EID::HORIZONTAL || id == EID::RHOMBUS || id == EID::COLOR_BOMB)
            << ToString(id);
        if (id != EID::COLOR_BOMB) {
            EXPECT_GE(static_cast<int>(released->Color()), static_cast<int>(EColor::RED));
            EXPECT_LE(static_cast<int>(released->Color()), static_cast<int>(EColor::PURPLE));
        }
        EXPECT_EQ(cell->LiveBlocks().size(), 1u);
    }
}

TEST_F(ObstacleRulesTest, GiftDrawsFollowTheirShares) {
    platform::Random::InitState(3);
    int counts[6] = {};
    int colours[7] = {};
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        const BlockInfo info = ObstacleBlock::DrawGiftBlock();
        ++counts[static_cast<int>(info.ID)];
        ++colours[static_cast<int>(info.color)];
        EXPECT_EQ(info.HP, 1);
    }
    // 41 % vertical, 40 % horizontal, 15 % rhombus, 4 % colour bomb; never orange.
    EXPECT_NEAR(counts[static_cast<int>(EID::VERTICAL)] / double(kDraws), 0.41, 0.02);
    EXPECT_NEAR(counts[static_cast<int>(EID::HORIZONTAL)] / double(kDraws), 0.40, 0.02);
    EXPECT_NEAR(counts[static_cast<int>(EID::RHOMBUS)] / double(kDraws), 0.15, 0.02);
    EXPECT_NEAR(counts[static_cast<int>(EID::COLOR_BOMB)] / double(kDraws), 0.04, 0.01);
    EXPECT_EQ(colours[static_cast<int>(EColor::ORANGE)], 0);
}

// ". . ." / ". F ." / ". . ." with plain blocks around a fizz of two hit points.
TEST_F(ObstacleRulesTest, AFizzExplodesAtItsLastHitPointAndBlastsTheCellsAroundIt) {
    BuildBoard({". . .", ". . .", ". . ."});
    StartStage(EID::FIZZ);
    PlaceBlocks<NormalBlock>({"r g r", "g . g", "r g r"});
    auto* fizz = dynamic_cast<Fizz*>(Place(At(1, 1), EID::FIZZ, EColor::NONE, 2));
    ASSERT_NE(fizz, nullptr);

    At(1, 0)->RegisterSidePop(EColor::RED);
    EXPECT_EQ(fizz->HP(), 1);
    EXPECT_EQ(SpriteOf(fizz), "FIZZ_NONE_1");
    EndPopPhase();
    // The next hit starts the explosion and keeps the last hit point for now; the turn waits.
    At(1, 1)->BombPop();
    EXPECT_TRUE(fizz->IsBomb());
    EXPECT_EQ(fizz->HP(), 1);
    EXPECT_EQ(AnimationManager::AnimCount.Value(), 1);
    // A second wave before the animation's end does nothing.
    manager->BombEnd();
    At(1, 1)->BombPop();
    EXPECT_EQ(fizz->HP(), 1);

    runner.RunFrames(90);
    EXPECT_FALSE(OnCell(At(1, 1), fizz));
    EXPECT_EQ(AnimationManager::AnimCount.Value(), 0);
    EXPECT_EQ(Counted(), 1);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(At(column, row)->NormalBlock(), nullptr) << "cell " << column << "," << row << " was blasted";
}

// ". A ." with the actiniaria between two blocks of one match (a vertical line through them).
TEST_F(ObstacleRulesTest, AnActiniariaCountsAnItemForEachPoppedNeighbourAndOnePerBlastWave) {
    BuildBoard({". . .", ". . .", ". . ."});
    StartStage(EID::ACTINIARIA);
    GameBlock* actiniaria = Place(At(1, 1), EID::ACTINIARIA);
    At(0, 1)->RegisterSidePop(EColor::RED);
    At(2, 1)->RegisterSidePop(EColor::RED);
    EXPECT_EQ(Counted(), 2);
    At(1, 1)->BombPop();
    At(1, 1)->BombPop();
    EXPECT_EQ(Counted(), 3);
    EXPECT_TRUE(OnCell(At(1, 1), actiniaria));
    EXPECT_EQ(actiniaria->HP(), 1);
}

TEST_F(ObstacleRulesTest, AGiftBoxTagStaysOneSortingStepAboveTheBoxInAndOutOfTheSpotlight) {
    BuildBoard({". . ."});
    StartStage(EID::GIFTBOX);
    auto* gift = dynamic_cast<GiftBox*>(Place(At(1, 0), EID::GIFTBOX, EColor::RED));
    ASSERT_NE(gift, nullptr);
    EXPECT_TRUE(gift->IsTagShown());
    for (bool on : {true, false}) {
        gift->SetHighlight(on);
        EXPECT_EQ(gift->giftTagRenderer->sortingOrder, gift->giftRenderer->sortingOrder + 1) << on;
        EXPECT_EQ(gift->giftRenderer->sortingOrder, 400 + (on ? 1000 : 0)) << on;
    }
    EXPECT_EQ(gift->Renderer(), gift->giftRenderer.Get());
    EXPECT_EQ(SpriteOf(gift), "GIFTBOX_RED_1");
}

}  // namespace

struct RelicCountCase {
    const char* name;
    EID relic;
    int missing;   // still missing of the relic's mission
    int onBoard;   // relics of the kind already on the board
    int coolTime;  // before the obstacle visit
    int expected;  // after it
};

class RelicCountTest : public ObstacleFixture, public ::testing::WithParamInterface<RelicCountCase> {};

// One obstacle visit's count: a kind comes closer to its next drop while fewer of it are on the
// board than half its missing count, at least one; the other kind is left alone here.
TEST_P(RelicCountTest, ARelicComesCloserWhileFewerThanHalfItsMissingCountAreOnTheBoard) {
    const RelicCountCase& c = GetParam();
    const EID other = c.relic == EID::DROP_RELIC1 ? EID::DROP_RELIC2 : EID::DROP_RELIC1;
    BuildBoard({". . . ."});
    StartStage(c.relic);
    stage->preMissions.at(0)->count = c.missing;
    for (int i = 0; i < c.onBoard; ++i) Place(At(i, 0), c.relic);
    manager->SetRelicCoolTime(c.relic, c.coolTime);
    manager->SetRelicCoolTime(other, 0);

    manager->RelicCountCheck();
    EXPECT_EQ(manager->GetRelicCoolTime(c.relic), c.expected);
    EXPECT_EQ(manager->GetRelicCoolTime(other), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RelicCountTest,
    ::testing::Values(RelicCountCase{"SixMissingTwoOnBoard", EID::DROP_RELIC1, 6, 2, 1, 0},
                      RelicCountCase{"SixMissingThreeOnBoard", EID::DROP_RELIC1, 6, 3, 1, 1},
                      RelicCountCase{"OneMissingNoneOnBoard", EID::DROP_RELIC1, 1, 0, 2, 1},
                      RelicCountCase{"OneMissingOneOnBoard", EID::DROP_RELIC1, 1, 1, 2, 2},
                      RelicCountCase{"AlreadyDue", EID::DROP_RELIC1, 6, 0, 0, 0},
                      RelicCountCase{"Relic2SixMissingTwoOnBoard", EID::DROP_RELIC2, 6, 2, 2, 1},
                      RelicCountCase{"Relic2SixMissingThreeOnBoard", EID::DROP_RELIC2, 6, 3, 2, 2}),
    [](const auto& info) { return std::string(info.param.name); });
