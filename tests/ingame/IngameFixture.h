#pragma once
// A game scene's presentation without a board: an engine on the simulated clock, the effect
// templates, the pooled object store listing the pooled effects, and the busy counters at 0.
#include <gtest/gtest.h>

#include <string>

#include "app/templates/EffectTemplates.h"
#include "common/AnimationManager.h"
#include "common/DynamicObjectPool.h"
#include "ingame/CameraWork.h"
#include "platform/log/Log.h"
#include "platform/loop/Runner.h"
#include "platform/random/Random.h"

namespace ingame_testing {

class IngameTest : public ::testing::Test {
protected:
    IngameTest() {
        platform::Log::ResetErrorCount();
        platform::Random::InitState(7);
        // Process-wide values a test before may have left raised.
        AnimationManager::Clear();
        CameraWork::IsMoving = false;
        templates::RegisterEffectTemplates(engine);
    }
    ~IngameTest() override {
        AnimationManager::Clear();
        CameraWork::IsMoving = false;
        platform::Log::SetQuiet(false);
    }

    // The store with every pooled effect template under one parent, nothing buffered yet.
    DynamicObjectPool* MakePool() {
        effects = platform::GameObject::Create("Effects");
        pool = platform::GameObject::Create("DynamicObjectPool")->AddComponent<DynamicObjectPool>();
        for (const std::string& name : templates::PooledEffectTemplateNames()) {
            pool->_objectTemplates.push_back(name);
            pool->_objectParents.push_back(effects);
            pool->_amountToBuffer.push_back(0);
        }
        return pool;
    }

    // Frames until pred holds, at most maxFrames; false when it never held.
    template <class Pred>
    bool RunUntil(Pred pred, int maxFrames = 600) {
        return runner.RunUntil(pred, maxFrames);
    }

    platform::Engine engine;
    platform::Runner runner{engine};
    DynamicObjectPool* pool = nullptr;
    platform::GameObject* effects = nullptr;
};

}  // namespace ingame_testing
