#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/logic/StateMachine.h"

namespace {

// A state that writes what happens to it into a shared journal and can run a hook from inside
// Enter or Update (to change the state re-entrantly).
class ProbeState : public LogicState {
public:
    ProbeState(std::string name, std::vector<std::string>& journal) : name_(std::move(name)), journal_(journal) {}
    ~ProbeState() override { journal_.push_back(name_ + ".~"); }

    void Enter() override {
        STATE_NAME = name_;
        journal_.push_back(name_ + ".Enter");
        if (onEnter) onEnter(*this);
        if (onEnter) journal_.push_back(name_ + ".Enter returns");
    }
    void Update() override {
        journal_.push_back(name_ + ".Update");
        if (onUpdate) onUpdate(*this);
        if (onUpdate) journal_.push_back(name_ + ".Update returns");
    }
    void Exit() override { journal_.push_back(name_ + ".Exit"); }

    std::function<void(ProbeState&)> onEnter;
    std::function<void(ProbeState&)> onUpdate;

private:
    std::string name_;
    std::vector<std::string>& journal_;
};

class StateMachineTest : public ::testing::Test {
protected:
    std::unique_ptr<ProbeState> Make(const std::string& name) { return std::make_unique<ProbeState>(name, journal); }

    std::vector<std::string> journal;
    StateMachine machine;
};

using Journal = std::vector<std::string>;

TEST_F(StateMachineTest, NameIsEmptyBeforeTheFirstStateAndDiffersFromWaitUserInput) {
    EXPECT_FALSE(machine.GetStateName().has_value());
    EXPECT_NE(machine.GetStateName(), std::optional<std::string>("WAITUSERINPUT"));
    machine.Update();  // nothing to run
    EXPECT_TRUE(journal.empty());
}

TEST_F(StateMachineTest, ChangeExitsTheOldStateThenEntersTheNewOne) {
    machine.Init(Make("A"));
    machine.ChangeState(Make("B"));

    EXPECT_EQ(journal, (Journal{"A.Enter", "A.Exit", "B.Enter", "A.~"}));
    EXPECT_EQ(machine.GetStateName(), "B");
}

TEST_F(StateMachineTest, NullStateIsIgnoredByInitAndChange) {
    machine.Init(nullptr);
    EXPECT_EQ(machine.GetCurrentState(), nullptr);

    machine.Init(Make("A"));
    machine.ChangeState(nullptr);

    EXPECT_EQ(journal, (Journal{"A.Enter"}));
    EXPECT_EQ(machine.GetStateName(), "A");
}

TEST_F(StateMachineTest, StateChangedInsideItsOwnEnterEndsNotCurrentAndStaysAliveUntilTheOuterCallReturns) {
    auto a = Make("A");
    a->onEnter = [&](ProbeState& self) {
        machine.ChangeState(Make("B"));
        EXPECT_NE(machine.GetCurrentState(), &self);
        self.StateTime = 1.f;  // the rest of Enter may still touch its own object
    };

    machine.Init(std::move(a));

    EXPECT_EQ(journal, (Journal{"A.Enter", "A.Exit", "B.Enter", "A.Enter returns", "A.~"}));
    EXPECT_EQ(machine.GetStateName(), "B");
}

TEST_F(StateMachineTest, StateChangedInsideUpdateStaysAliveUntilUpdateReturns) {
    auto a = Make("A");
    a->onUpdate = [&](ProbeState&) { machine.ChangeState(Make("B")); };
    machine.Init(std::move(a));

    machine.Update();

    EXPECT_EQ(journal, (Journal{"A.Enter", "A.Update", "A.Exit", "B.Enter", "A.Update returns", "A.~"}));
    EXPECT_EQ(machine.GetStateName(), "B");
}

TEST_F(StateMachineTest, ChainOfChangesFromInsideEnterEndsInTheLastStateAndFreesTheOthersAtTheEnd) {
    auto a = Make("A");
    a->onEnter = [&](ProbeState&) {
        auto b = Make("B");
        b->onEnter = [&](ProbeState&) { machine.ChangeState(Make("C")); };
        machine.ChangeState(std::move(b));
    };

    machine.Init(std::move(a));

    EXPECT_EQ(journal, (Journal{"A.Enter", "A.Exit", "B.Enter", "B.Exit", "C.Enter", "B.Enter returns",
                                "A.Enter returns", "A.~", "B.~"}));
    EXPECT_EQ(machine.GetStateName(), "C");
}

TEST_F(StateMachineTest, ClearExitsTheCurrentStateAndLeavesNone) {
    machine.Init(Make("A"));

    machine.Clear();

    EXPECT_EQ(journal, (Journal{"A.Enter", "A.Exit", "A.~"}));
    EXPECT_EQ(machine.GetCurrentState(), nullptr);
    EXPECT_FALSE(machine.GetStateName().has_value());
    machine.Clear();  // nothing left to exit
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(StateMachineTest, SettingTheCurrentStateDirectlyRunsNeitherExitNorEnter) {
    machine.Init(Make("A"));

    machine.Set_CurrentState(Make("B"));

    EXPECT_EQ(journal, (Journal{"A.Enter", "A.~"}));
    ASSERT_NE(machine.GetCurrentState(), nullptr);
    EXPECT_FALSE(machine.GetStateName().has_value());  // B never entered, so never named itself
}

}  // namespace
