/*
 * Checks the order in which a state machine exits, restarts and enters its states, including
 * changes made from inside a running Enter or Update. Three probe states append each call to one
 * shared journal, and the tests compare the whole journal, so a missing, extra or misplaced call
 * fails. Hooks on the probes make the nested changes, which take effect at once rather than being
 * queued.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/logic/StateMachine.h"

namespace {

// A state that writes what happens to it into a shared journal and can run a hook from inside
// Enter or Update (to change the state re-entrantly).
class ProbeState : public LogicState {
public:
    ProbeState(std::string name, std::vector<std::string>& journal) : name_(std::move(name)), journal_(journal) {}

    // Clears the name as well as the time, so a state has a name only after its Enter has run.
    void Restart() override {
        STATE_NAME.reset();
        StateTime = 0.f;
    }
    // The name and the journal entry are set before the hook runs, because the hook may already
    // leave this state. The closing "returns" entry is written only when a hook is set, which
    // keeps the journals of plain states short.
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
    // Declared before the states, which keep a reference to it, and before the machine, which is
    // given pointers to them. Destruction runs in reverse, so the machine goes first.
    std::vector<std::string> journal;
    ProbeState a{"A", journal}, b{"B", journal}, c{"C", journal};
    StateMachine machine;
};

using Journal = std::vector<std::string>;

TEST_F(StateMachineTest, NameIsEmptyBeforeTheFirstStateAndDiffersFromWaitUserInput) {
    EXPECT_FALSE(machine.GetStateName().has_value());
    // An empty optional equals no string, so comparing the name with a state's name is false
    // before Init.
    EXPECT_NE(machine.GetStateName(), std::optional<std::string>("WAITUSERINPUT"));
    machine.Update();  // nothing to run
    EXPECT_TRUE(journal.empty());
}

TEST_F(StateMachineTest, ChangeExitsTheOldStateThenEntersTheNewOne) {
    machine.Init(&a);
    machine.ChangeState(&b);

    EXPECT_EQ(journal, (Journal{"A.Enter", "A.Exit", "B.Enter"}));
    EXPECT_EQ(machine.GetStateName(), "B");
}

TEST_F(StateMachineTest, NullStateIsIgnoredByInitAndChange) {
    machine.Init(nullptr);
    EXPECT_EQ(machine.GetCurrentState(), nullptr);

    machine.Init(&a);
    machine.ChangeState(nullptr);

    EXPECT_EQ(journal, (Journal{"A.Enter"}));
    EXPECT_EQ(machine.GetStateName(), "A");
}

TEST_F(StateMachineTest, StateChangedInsideItsOwnEnterEndsNotCurrent) {
    a.onEnter = [&](ProbeState& self) {
        machine.ChangeState(&b);
        // The change is complete when ChangeState returns, while A's own Enter is still on the
        // call stack.
        EXPECT_NE(machine.GetCurrentState(), &self);
    };

    machine.Init(&a);

    EXPECT_EQ(journal, (Journal{"A.Enter", "A.Exit", "B.Enter", "A.Enter returns"}));
    EXPECT_EQ(machine.GetStateName(), "B");
}

TEST_F(StateMachineTest, StateChangedInsideUpdateEndsNotCurrent) {
    a.onUpdate = [&](ProbeState&) { machine.ChangeState(&b); };
    machine.Init(&a);

    machine.Update();

    EXPECT_EQ(journal, (Journal{"A.Enter", "A.Update", "A.Exit", "B.Enter", "A.Update returns"}));
    EXPECT_EQ(machine.GetStateName(), "B");
}

TEST_F(StateMachineTest, ChainOfChangesFromInsideEnterEndsInTheLastState) {
    a.onEnter = [&](ProbeState&) { machine.ChangeState(&b); };
    b.onEnter = [&](ProbeState&) { machine.ChangeState(&c); };

    machine.Init(&a);

    // Nested calls unwind from the inside: C is entered within B's Enter, itself within A's, so
    // B's "returns" entry comes before A's.
    EXPECT_EQ(journal,
              (Journal{"A.Enter", "A.Exit", "B.Enter", "B.Exit", "C.Enter", "B.Enter returns", "A.Enter returns"}));
    EXPECT_EQ(machine.GetStateName(), "C");
}

// A state that goes to its own kind is the same object: it exits, restarts and enters again.
TEST_F(StateMachineTest, ChangingToTheCurrentStateExitsRestartsAndEntersItAgain) {
    machine.Init(&a);
    // A nonzero time makes the reset by Restart visible, since Restart writes nothing to the
    // journal.
    a.StateTime = 2.f;

    machine.ChangeState(&a);

    EXPECT_EQ(journal, (Journal{"A.Enter", "A.Exit", "A.Enter"}));
    EXPECT_EQ(a.StateTime, 0.f);
    EXPECT_EQ(machine.GetCurrentState(), &a);
}

TEST_F(StateMachineTest, ListenerSeesEveryStateEnteredInOrderOnceTheOuterCallReturns) {
    std::vector<std::string> seen;
    machine.SetEnterListener([&](const LogicState& state) { seen.push_back(state.GetStateName().value_or("")); });
    a.onEnter = [&](ProbeState&) {
        machine.ChangeState(&b);
        // B has been entered by now, yet the listener has heard of neither state: reports wait
        // until the outer Init finishes, then come in order of entry, A before B.
        EXPECT_TRUE(seen.empty());
    };

    machine.Init(&a);
    machine.ChangeState(&c);

    EXPECT_EQ(seen, (Journal{"A", "B", "C"}));
}

TEST_F(StateMachineTest, ClearExitsTheCurrentStateAndLeavesNone) {
    machine.Init(&a);

    machine.Clear();

    EXPECT_EQ(journal, (Journal{"A.Enter", "A.Exit"}));
    EXPECT_EQ(machine.GetCurrentState(), nullptr);
    EXPECT_FALSE(machine.GetStateName().has_value());
    machine.Clear();  // nothing left to exit
    // Still the two entries from before, so the second Clear did not call Exit again.
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(StateMachineTest, SettingTheCurrentStateDirectlyRunsNeitherExitNorEnter) {
    machine.Init(&a);

    machine.Set_CurrentState(&b);

    EXPECT_EQ(journal, (Journal{"A.Enter"}));
    EXPECT_EQ(machine.GetCurrentState(), &b);
    EXPECT_FALSE(machine.GetStateName().has_value());  // B never entered, so never named itself
}

}  // namespace
