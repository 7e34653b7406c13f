#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "common/AnimationManager.h"
#include "engine/logic/LogicManager.h"
#include "engine/logic/LogicStates.h"
#include "platform/loop/Runner.h"

using platform::Engine;
using platform::GameObject;

namespace {

class CountingState : public LogicState {
public:
    explicit CountingState(int& updates) : updates_(updates) {}
    void Enter() override { STATE_NAME = "COUNTING"; }
    void Update() override { ++updates_; }
    void Exit() override {}

private:
    int& updates_;
};

class LogicManagerTest : public ::testing::Test {
protected:
    void SetUp() override { logic = GameObject::Create("LogicManager")->AddComponent<LogicManager>(); }

    Engine engine;
    platform::Runner runner{engine};
    LogicManager* logic = nullptr;
};

// Whatever a stage left behind in the middle of a cascade never reaches the next one.
TEST_F(LogicManagerTest, InitPutsTheTurnsProcessWideValuesAtRestAndEntersMapSetting) {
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
    logic->ChangeLogicState(std::make_unique<CountingState>(updates));

    logic->ChangeLogicState(nullptr);
    runner.RunFrame();

    EXPECT_EQ(logic->GetStateName(), "COUNTING");
    EXPECT_EQ(updates, 1);
}

TEST_F(LogicManagerTest, WithoutADebugLabelEachFrameOnlyAdvancesTheStateOnce) {
    int updates = 0;
    logic->ChangeLogicState(std::make_unique<CountingState>(updates));

    runner.RunFrames(3);

    EXPECT_EQ(updates, 3);
}

TEST_F(LogicManagerTest, DebugLabelShowsTheCurrentStateNameEveryFrame) {
    auto* label = GameObject::Create("StateName")->AddComponent<StateNameLabel>();
    logic->stateName = label;
    runner.RunFrame();
    EXPECT_EQ(label->text, "");

    int updates = 0;
    logic->ChangeLogicState(std::make_unique<CountingState>(updates));
    runner.RunFrame();

    EXPECT_EQ(label->text, "COUNTING");
}

TEST_F(LogicManagerTest, ClearExitsTheStateLeavesNoneAndResetsTheObstacleFlag) {
    logic->Init();
    LogicStates::ObstacleLogic::ObstacleActive = false;

    logic->Clear();

    EXPECT_FALSE(logic->GetStateName().has_value());
    EXPECT_TRUE(LogicStates::ObstacleLogic::ObstacleActive);
}

struct NamedState {
    std::function<std::unique_ptr<LogicState>()> make;
    const char* name;
};

TEST(LogicStatesTest, EveryTurnStateNamesItselfWhenEntered) {
    const NamedState states[] = {
        {[] { return std::make_unique<LogicStates::MapSettingLogic>(); }, "MAPSETTING"},
        {[] { return std::make_unique<LogicStates::PopLogic>(); }, "POP"},
        {[] { return std::make_unique<LogicStates::ItemCreateLogic>(); }, "ITEM_CREATE"},
        {[] { return std::make_unique<LogicStates::DropLogic>(); }, "DROP"},
        {[] { return std::make_unique<LogicStates::ObstacleLogic>(); }, "OBSTACLE"},
        {[] { return std::make_unique<LogicStates::WaitUserInputLogic>(); }, "WAITUSERINPUT"},
        {[] { return std::make_unique<LogicStates::CombineBombLogic>(); }, "COMBINE"},
        {[] { return std::make_unique<LogicStates::VictoryLogic>(); }, "VICTORY_BOMB"},
        {[] { return std::make_unique<LogicStates::BonusBombLogic>(); }, "BONUS_BOMB"},
    };
    for (const NamedState& entry : states) {
        std::unique_ptr<LogicState> state = entry.make();
        EXPECT_FALSE(state->GetStateName().has_value()) << entry.name;
        StateMachine machine;
        machine.ChangeState(std::move(state));
        EXPECT_EQ(machine.GetStateName(), entry.name);
    }
}

}  // namespace
