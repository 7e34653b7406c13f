/*
 * Drives a LogicManager that has no stage loaded and checks how it enters, updates, keeps and
 * drops its states. State changes are made directly on the manager, while updates arrive only
 * through frames run by the runner. The turn's counters and flags are static and therefore outlive
 * a single test's engine, which is why Init and Clear are checked for putting them back. The last
 * test leaves the manager out and puts each turn state into a StateMachine of its own.
 */
#include <gtest/gtest.h>

#include "common/AnimationManager.h"
#include "engine/logic/LogicManager.h"
#include "engine/logic/LogicStates.h"
#include "platform/loop/Runner.h"

using platform::Engine;
using platform::GameObject;

namespace {

// Counts its updates in an int owned by the test, which must outlive the state because only a
// reference is kept.
class CountingState : public LogicState {
public:
    explicit CountingState(int& updates) : updates_(updates) {}
    // With the name cleared here and set only in Enter, reading COUNTING proves that the state was
    // entered.
    void Restart() override { STATE_NAME.reset(); }
    void Enter() override { STATE_NAME = "COUNTING"; }
    void Update() override { ++updates_; }
    void Exit() override {}

private:
    int& updates_;
};

class LogicManagerTest : public ::testing::Test {
protected:
    void SetUp() override { logic = GameObject::Create("LogicManager")->AddComponent<LogicManager>(); }

    // The engine must stay declared before the runner, which is constructed from it and destroyed
    // first.
    Engine engine;
    platform::Runner runner{engine};
    LogicManager* logic = nullptr;
};

// Whatever a stage left behind in the middle of a cascade never reaches the next one.
TEST_F(LogicManagerTest, InitPutsTheTurnsProcessWideValuesAtRestAndEntersMapSetting) {
    // Every value starts away from its resting value, otherwise the checks would pass even if Init
    // did nothing.
    LogicStates::ObstacleLogic::ObstacleActive = false;
    LogicStates::ObstacleLogic::LavaCount = 4;
    LogicStates::ObstacleLogic::BandageCount = 2;
    LogicStates::DropLogic::createTime = 0.07f;
    AnimationManager::AnimCount.Raise();
    AnimationManager::RainbowCount.Raise();
    AnimationManager::FactionCount.Raise();

    logic->Init();

    EXPECT_TRUE(LogicStates::ObstacleLogic::ObstacleActive);
    EXPECT_EQ(LogicStates::ObstacleLogic::LavaCount, 0);
    EXPECT_EQ(LogicStates::ObstacleLogic::BandageCount, 0);
    EXPECT_EQ(LogicStates::DropLogic::createTime, 0.f);
    EXPECT_EQ(AnimationManager::AnimCount.Value(), 0);
    EXPECT_EQ(AnimationManager::RainbowCount.Value(), 0);
    EXPECT_EQ(AnimationManager::FactionCount.Value(), 0);
    EXPECT_EQ(logic->GetStateName(), "MAPSETTING");
}

TEST_F(LogicManagerTest, NullStateLeavesTheCurrentStateRunning) {
    int updates = 0;
    CountingState counting(updates);
    logic->ChangeLogicState(&counting);

    logic->ChangeLogicState(nullptr);
    // One frame after the null change must give exactly one update, so the old state is still
    // being driven and not just still named.
    runner.RunFrame();

    EXPECT_EQ(logic->GetStateName(), "COUNTING");
    EXPECT_EQ(updates, 1);
}

TEST_F(LogicManagerTest, WithoutADebugLabelEachFrameOnlyAdvancesTheStateOnce) {
    int updates = 0;
    CountingState counting(updates);
    logic->ChangeLogicState(&counting);

    runner.RunFrames(3);

    EXPECT_EQ(updates, 3);
}

TEST_F(LogicManagerTest, DebugLabelShowsTheCurrentStateNameEveryFrame) {
    auto* label = GameObject::Create("StateName")->AddComponent<StateNameLabel>();
    logic->stateName = label;
    runner.RunFrame();
    EXPECT_EQ(label->text, "");

    int updates = 0;
    CountingState counting(updates);
    logic->ChangeLogicState(&counting);
    runner.RunFrame();

    EXPECT_EQ(label->text, "COUNTING");
}

TEST_F(LogicManagerTest, ClearExitsTheStateLeavesNoneAndResetsTheObstacleFlag) {
    logic->Init();
    // Lowered only after Init, which raises the flag itself; the check below therefore sees the
    // work of Clear.
    LogicStates::ObstacleLogic::ObstacleActive = false;

    logic->Clear();

    EXPECT_FALSE(logic->GetStateName().has_value());
    EXPECT_TRUE(LogicStates::ObstacleLogic::ObstacleActive);
}

// Entered again, a state starts its visit afresh.
template <class State>
void ExpectNamesItself(const char* name) {
    State state;
    EXPECT_FALSE(state.GetStateName().has_value()) << name;
    StateMachine machine;
    machine.ChangeState(&state);
    EXPECT_EQ(machine.GetStateName(), name);
    // The 5 marks the first visit. Changing to the state already current must still enter it
    // again, which shows as StateTime back at 0.
    state.StateTime = 5.f;
    machine.ChangeState(&state);
    EXPECT_EQ(machine.GetStateName(), name);
    EXPECT_EQ(state.StateTime, 0.f) << name;
}

TEST(LogicStatesTest, EveryTurnStateNamesItselfWhenEntered) {
    ExpectNamesItself<LogicStates::MapSettingLogic>("MAPSETTING");
    ExpectNamesItself<LogicStates::PopLogic>("POP");
    ExpectNamesItself<LogicStates::ItemCreateLogic>("ITEM_CREATE");
    ExpectNamesItself<LogicStates::DropLogic>("DROP");
    ExpectNamesItself<LogicStates::ObstacleLogic>("OBSTACLE");
    ExpectNamesItself<LogicStates::WaitUserInputLogic>("WAITUSERINPUT");
    ExpectNamesItself<LogicStates::CombineBombLogic>("COMBINE");
    ExpectNamesItself<LogicStates::VictoryLogic>("VICTORY_BOMB");
    ExpectNamesItself<LogicStates::BonusBombLogic>("BONUS_BOMB");
}

}  // namespace
