#pragma once
// Shared fixture for the engine layer's tests: one engine on the simulated clock, a runner, and a
// journal that components, routines and tweens write to so a test can compare call orders.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/log/Log.h"
#include "platform/loop/Runner.h"
#include "platform/objects/GameObject.h"

namespace platform::testing {

using Journal = std::vector<std::string>;

// Writes every lifecycle call as "<label>.<Callback>".
class Recorder : public Component {
public:
    Recorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) { journal_.push_back(label_ + "." + what); }
    Journal& journal_;
    std::string label_;
};

// A component that does nothing itself; routines and tweens are hung on it.
class Host : public Component {};

class EngineTest : public ::testing::Test {
protected:
    EngineTest() { Log::ResetErrorCount(); }
    ~EngineTest() override { Log::SetQuiet(false); }

    // For tests that provoke errors on purpose: keeps the console clean, the count still counts.
    static void ExpectErrors() { Log::SetQuiet(true); }

    // Hands back what was journaled so far and starts a fresh page.
    Journal Take() { return std::exchange(journal, {}); }

    GameObject* MakeRecorded(const std::string& label, GameObject* parent = nullptr) {
        GameObject* o = GameObject::Create(label, parent);
        o->AddComponent<Recorder>(journal, label);
        return o;
    }

    Journal journal;  // first, so it outlives the engine's teardown callbacks
    Engine engine;
    Runner runner{engine};
};

}  // namespace platform::testing
