#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "CaseNames.h"
#include "engine/logic/LogicStates.h"
#include "engine/logic/TurnFixture.h"

namespace {

using turntest::Trace;

using turntest::kBoard;

// Every change of state a cascade may make, the waiting state's own changes excluded.
const std::set<std::pair<std::string, std::string>> kCascadeSteps = {
    {"MAPSETTING", "POP"}, {"POP", "ITEM_CREATE"},  {"POP", "DROP"}, {"POP", "POP"},
    {"POP", "OBSTACLE"},   {"ITEM_CREATE", "DROP"}, {"DROP", "POP"}, {"OBSTACLE", "WAITUSERINPUT"},
    {"OBSTACLE", "DROP"},  {"OBSTACLE", "POP"},
};

void ExpectOnlyCascadeSteps(const Trace& trace) {
    for (std::size_t i = 1; i < trace.size(); ++i)
        EXPECT_TRUE(kCascadeSteps.count({trace[i - 1], trace[i]}))
            << "step " << i << ": " << trace[i - 1] << " -> " << trace[i];
}

class CascadeStatesTest : public turntest::TurnFixture {
protected:
    // A settled board of three colours, with the trace emptied.
    void SettledBoard() {
        LoadRecord(boardtest::StageRecord(kBoard));
        ASSERT_TRUE(Settle());
        trace.clear();
        comboCounts.clear();
    }

    // Three blocks of row 1 turn blue, a colour the stage never deals: a ready match of exactly three.
    void ReadyMatch() {
        for (int column = 1; column <= 3; ++column) {
            GameBlock* block = Tiles()->GetTileOrNull({column, 1})->NormalBlock();
            block->Setting(EColor::BLUE, block->ID(), block->HP(), block->ETC());
        }
    }

    static int BlocksOf(EColor color) {
        int count = 0;
        for (GameBlock* block : Blocks()->Blocks())
            if (block->Tile() && block->Color() == color) ++count;
        return count;
    }

    static int FilledCells() {
        int count = 0;
        for (const auto& ref : Tiles()->TileDictionary())
            if (ref.Get() && ref->TileKind() != ETileKind::VOID && ref->NormalBlock()) ++count;
        return count;
    }
};

// The previous stage was left in the middle of a move, before its obstacle phase.
TEST_F(CascadeStatesTest, AFreshBoardGoesFromMapSettingThroughPopAndObstacleToWaiting) {
    LogicStates::ObstacleLogic::ObstacleActive = false;
    LoadRecord(boardtest::StageRecord(kBoard));

    ASSERT_TRUE(Settle());

    EXPECT_EQ(trace, (Trace{"MAPSETTING", "POP", "OBSTACLE", "WAITUSERINPUT"}));
    // No move was made, so no obstacle phase ran.
    EXPECT_TRUE(LogicStates::ObstacleLogic::ObstacleActive);
    EXPECT_EQ(StageManager::GetInstance()->ComboCount, 0);
}

TEST_F(CascadeStatesTest, MapSettingWaitsForTheBusyCounterBeforeThePopState) {
    AnimationManager::AnimCount.Raise();  // left raised by an earlier stage: put at rest by Init
    LoadRecord(boardtest::StageRecord(kBoard));
    platform::GameObject::Create("Overlay")->AddComponent<turntest::OverlayStandIn>();

    runner.RunFrames(30);
    EXPECT_EQ(State(), "MAPSETTING");
    EXPECT_EQ(AnimationManager::AnimCount.Value(), 1);

    AnimationManager::AnimCount.Lower();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(trace, (Trace{"MAPSETTING", "POP", "OBSTACLE", "WAITUSERINPUT"}));
}

TEST_F(CascadeStatesTest, AReadyMatchPopsDropsAndRefillsUntilTheBoardSettlesAfterTheMovesObstaclePhase) {
    SettledBoard();
    const int filled = FilledCells();
    ReadyMatch();
    // As after a spent move: this move's obstacle phase is still due.
    LogicStates::ObstacleLogic::ObstacleActive = false;

    Logic()->ChangeLogicState<LogicStates::PopLogic>();
    ASSERT_TRUE(Settle());

    ASSERT_GE(trace.size(), 8u);
    EXPECT_EQ(Trace(trace.begin(), trace.begin() + 4), (Trace{"POP", "ITEM_CREATE", "DROP", "POP"}));
    // Settled once for the move's obstacle phase, then once more before waiting.
    EXPECT_EQ(Trace(trace.end() - 4, trace.end()), (Trace{"OBSTACLE", "POP", "OBSTACLE", "WAITUSERINPUT"}));
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "OBSTACLE"), 2);
    ExpectOnlyCascadeSteps(trace);
    EXPECT_TRUE(LogicStates::ObstacleLogic::ObstacleActive);

    EXPECT_EQ(BlocksOf(EColor::BLUE), 0);
    EXPECT_EQ(FilledCells(), filled);
    // Every pop visit that popped counts for the combo and goes on to item creation; the count
    // stands until the waiting state closes the combo.
    const auto firstObstacle = std::find(trace.begin(), trace.end(), "OBSTACLE") - trace.begin();
    EXPECT_EQ(comboCounts[static_cast<std::size_t>(firstObstacle)],
              std::count(trace.begin(), trace.end(), "ITEM_CREATE"));
    Blocks()->ClearPopCondition();
    EXPECT_FALSE(Blocks()->PopCheck(false));
}

// While an animation counter stays raised on a settled board the cascade keeps cycling and
// never reaches the obstacle state; once it is lowered the board settles.
class RaisedCounterTest : public CascadeStatesTest, public ::testing::WithParamInterface<BusyCounter*> {};

TEST_P(RaisedCounterTest, KeepsTheSettledBoardCyclingShortOfTheObstacleState) {
    BusyCounter& counter = *GetParam();
    SettledBoard();
    counter.Raise();

    Logic()->ChangeLogicState<LogicStates::PopLogic>();
    runner.RunFrames(30);

    EXPECT_EQ(std::count(trace.begin(), trace.end(), "OBSTACLE"), 0);
    EXPECT_GE(std::count(trace.begin(), trace.end(), "ITEM_CREATE"), 5);
    ExpectOnlyCascadeSteps(trace);

    counter.Lower();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Trace(trace.end() - 2, trace.end()), (Trace{"OBSTACLE", "WAITUSERINPUT"}));
}

INSTANTIATE_TEST_SUITE_P(Counters, RaisedCounterTest,
                         ::testing::Values(&AnimationManager::AnimCount, &AnimationManager::RainbowCount),
                         [](const auto& info) { return std::string(info.param->Name()); });

template <class State>
void EnterState(LogicManager& logic) {
    logic.ChangeLogicState<State>();
}

struct SkipCase {
    const char* name;
    void (*enter)(LogicManager&);
    int frames;  // frames until the skip test has run (0: in Enter)
};

class SkipTest : public CascadeStatesTest, public ::testing::WithParamInterface<SkipCase> {};

// With a ready match and a gap to fill, which the skip must leave alone.
TEST_P(SkipTest, AfterTheCeremonyWasSkippedTheStateGoesStraightToWaitingWithoutTouchingTheBoard) {
    SettledBoard();
    ReadyMatch();
    GameTile* start = Tiles()->GetTileOrNull({0, 0});
    GameBlock* top = start->NormalBlock();
    start->RemoveBlock(top);
    top->Clear();
    const std::vector<std::string> board = BoardPicture();
    LogicStates::ObstacleLogic::ObstacleActive = false;
    StageManager::GetInstance()->IsSkipOn = true;

    GetParam().enter(*Logic());
    runner.RunFrames(GetParam().frames);

    EXPECT_EQ(State(), "WAITUSERINPUT");
    EXPECT_EQ(BoardPicture(), board);
}

FB_PRINT_CASES_BY(SkipCase, name)
INSTANTIATE_TEST_SUITE_P(States, SkipTest,
                         ::testing::Values(SkipCase{"Pop", &EnterState<LogicStates::PopLogic>, 0},
                                           SkipCase{"Drop", &EnterState<LogicStates::DropLogic>, 0},
                                           SkipCase{"ItemCreate", &EnterState<LogicStates::ItemCreateLogic>, 1},
                                           SkipCase{"ObstacleUpdate", &EnterState<LogicStates::ObstacleLogic>, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RefillCase {
    const char* name;
    float createTimeBefore;
    bool creates;
};

class RefillTest : public CascadeStatesTest, public ::testing::WithParamInterface<RefillCase> {};

// One frame is 1/60 s; the creation interval 0.1 s.
TEST_P(RefillTest, TheDropStateRefillsOnlyOnceItsUpdatesAddUpToMoreThanTheCreationInterval) {
    const RefillCase& c = GetParam();
    SettledBoard();
    GameTile* start = Tiles()->GetTileOrNull({2, 0});
    GameBlock* top = start->NormalBlock();
    start->RemoveBlock(top);
    top->Clear();
    LogicStates::DropLogic::createTime = c.createTimeBefore;

    Logic()->ChangeLogicState<LogicStates::DropLogic>();
    runner.RunFrame();  // the drop state's one update, then the pop state

    EXPECT_EQ(State(), "POP");
    EXPECT_EQ(start->NormalBlock() != nullptr, c.creates);
    if (c.creates)
        EXPECT_EQ(LogicStates::DropLogic::createTime, 0.f);
    else
        EXPECT_NEAR(LogicStates::DropLogic::createTime, c.createTimeBefore + 1.f / 60.f, 1e-5f);
}

FB_PRINT_CASES_BY(RefillCase, name)
INSTANTIATE_TEST_SUITE_P(Intervals, RefillTest,
                         ::testing::Values(RefillCase{"FirstUpdate", 0.f, false}, RefillCase{"JustShort", 0.08f, false},
                                           RefillCase{"JustPast", 0.09f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CascadeStatesTest, EnteringTheWaitingStateSnapsEveryBlockOntoItsCellAndClearsTheDamageMarks) {
    SettledBoard();
    GameTile* cell = Tiles()->GetTileOrNull({1, 2});
    GameBlock* block = cell->NormalBlock();
    block->transform().SetPosition(cell->GetPosition() + platform::Vector3{0.3f, 0.2f, 0.f});
    cell->IsDamagedThisTurn = true;

    Logic()->ChangeLogicState<LogicStates::WaitUserInputLogic>();

    EXPECT_EQ(block->transform().position(), cell->GetPosition());
    EXPECT_FALSE(cell->IsDamagedThisTurn);
}

TEST_F(CascadeStatesTest, LeavingItemCreationForgetsTheSwappedPair) {
    SettledBoard();
    Blocks()->InputSwapBlock(Tiles()->GetTileOrNull({1, 2})->NormalBlock(),
                             Tiles()->GetTileOrNull({2, 2})->NormalBlock());

    Logic()->ChangeLogicState<LogicStates::ItemCreateLogic>();
    runner.RunFrame();  // no block moves: on to the drop state

    EXPECT_EQ(State(), "DROP");
    EXPECT_EQ(Blocks()->FirstSwapBlock(), nullptr);
    EXPECT_EQ(Blocks()->SecondSwapBlock(), nullptr);
}

TEST_F(CascadeStatesTest, LeavingThePopStateClearsThePhaseMarks) {
    SettledBoard();
    GameTile* cell = Tiles()->GetTileOrNull({3, 2});
    Logic()->ChangeLogicState<LogicStates::PopLogic>();
    cell->IsDamagedThisTurn = true;
    cell->IsBombActive = true;
    cell->NormalBlock()->IsBombed = true;

    runner.RunFrame();  // settling: on to the obstacle state

    EXPECT_NE(State(), "POP");
    EXPECT_FALSE(cell->IsDamagedThisTurn);
    EXPECT_FALSE(cell->IsBombActive);
    EXPECT_FALSE(cell->NormalBlock()->IsBombed);
}

}  // namespace
