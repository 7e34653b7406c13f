/*
 * Loads the game scene into a fresh engine and runs one frame. The managers must exist as soon as
 * the load returns, while the turn loop enters its first state only inside that frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scenes/Scenes.h"
#include "common/DynamicObjectPool.h"
#include "engine/logic/LogicManager.h"
#include "engine/logic/PlayManager.h"
#include "platform/loop/Runner.h"

TEST(GameSceneTest, FirstFrameStartsTheTurnLoopInMapSettingAt60FramesWithoutVSync) {
    platform::Engine engine;
    scenes::RegisterScenes(engine);
    ASSERT_TRUE(engine.LoadSceneNow("GameScene"));
    ASSERT_NE(PlayManager::GetInstance(), nullptr);
    ASSERT_NE(DynamicObjectPool::GetInstance(), nullptr);
    LogicManager* logic = LogicManager::GetInstance();
    ASSERT_NE(logic, nullptr);
    EXPECT_FALSE(logic->GetStateName().has_value());  // nothing entered before the scene starts

    std::vector<std::string> entered;
    // The listener has to be set before the frame runs, because MAPSETTING is entered during it
    // and would otherwise go unrecorded.
    logic->GetStateMachine().SetEnterListener(
        [&](const LogicState& state) { entered.push_back(state.GetStateName().value_or("")); });

    platform::Runner(engine).RunFrame();

    ASSERT_FALSE(entered.empty());
    EXPECT_EQ(entered.front(), "MAPSETTING");
    EXPECT_EQ(engine.device().targetFrameRate, 60);
    EXPECT_EQ(engine.device().vSyncCount, 0);
}
