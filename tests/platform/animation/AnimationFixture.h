#pragma once
// Shared pieces of the animation tests: an engine on the simulated clock with a runner, and a
// component that answers named animation events by writing "<frame> <name>" to a journal.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/animation/AnimationEvents.h"
#include "platform/animation/Animator.h"
#include "platform/log/Log.h"
#include "platform/loop/Runner.h"

namespace platform::testing {

using Journal = std::vector<std::string>;

class EventListener : public Component, public AnimationEventTarget {
public:
    EventListener(Journal& journal, std::initializer_list<std::string> names) : journal_(journal) {
        for (const std::string& n : names)
            RegisterAnimationEvent(n, [this, n](const AnimationEvent& e) {
                std::string line = std::to_string(Time::frameCount()) + " " + n;
                if (e.intParameter) line += " i=" + std::to_string(e.intParameter);
                if (e.floatParameter != 0.f) line += " f=" + std::to_string(e.floatParameter);
                if (!e.stringParameter.empty()) line += " s=" + e.stringParameter;
                journal_.push_back(line);
            });
    }

private:
    Journal& journal_;
};

class AnimationTest : public ::testing::Test {
protected:
    AnimationTest() { Log::ResetErrorCount(); }
    ~AnimationTest() override { Log::SetQuiet(false); }

    // For tests that provoke errors on purpose: keeps the console clean, the count still counts.
    static void ExpectErrors() { Log::SetQuiet(true); }

    // An object with an animator on the given controller and a listener for the given events.
    Animator* MakeAnimated(const std::string& name, std::shared_ptr<const AnimatorController> controller,
                           std::initializer_list<std::string> events = {}) {
        GameObject* o = GameObject::Create(name);
        o->AddComponent<EventListener>(journal, events);
        Animator* a = o->AddComponent<Animator>();
        a->SetController(std::move(controller));
        return a;
    }
    Animator* MakeAnimated(const std::string& name, AnimatorController controller,
                           std::initializer_list<std::string> events = {}) {
        return MakeAnimated(name, std::move(controller).Build(), events);
    }

    Engine engine;
    Runner runner{engine};
    Journal journal;
};

}  // namespace platform::testing
