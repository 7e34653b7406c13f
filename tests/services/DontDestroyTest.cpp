#include <gtest/gtest.h>

#include "platform/EngineFixture.h"
#include "platform/loop/Engine.h"
#include "services/DontDestroy.h"

namespace {

using platform::GameObject;

class DontDestroyTest : public platform::testing::EngineTest {
protected:
    DontDestroyTest() {
        // The start-up scene: a service object marked to stay, with a child, beside a plain one.
        engine.RegisterScene("Startup", [](platform::Scene&) {
            GameObject* services = GameObject::Create("Services");
            services->AddComponent<DontDestroy>();
            GameObject::Create("Store", services);
            GameObject::Create("Backdrop");
        });
        engine.RegisterScene("MainScene", [](platform::Scene&) { GameObject::Create("Map"); });
    }
};

TEST_F(DontDestroyTest, MarkedObjectAndItsChildrenOutliveLaterSceneLoads) {
    engine.LoadSceneNow("Startup");
    runner.RunFrame();
    for (const char* next : {"MainScene", "Startup", "MainScene"}) {
        ASSERT_TRUE(platform::SceneManager::LoadScene(next));
        runner.RunFrame();
    }
    ASSERT_NE(GameObject::Find("Services"), nullptr);
    EXPECT_NE(GameObject::Find("Services")->FindChild("Store"), nullptr);
    EXPECT_NE(GameObject::Find("Map"), nullptr);
    EXPECT_EQ(GameObject::Find("Backdrop"), nullptr);
}

// The mark is made when the object starts, so a load before its first frame still takes it.
TEST_F(DontDestroyTest, ObjectLeftBeforeItStartedGoesWithItsScene) {
    engine.LoadSceneNow("Startup");
    engine.LoadSceneNow("MainScene");
    EXPECT_EQ(GameObject::Find("Services"), nullptr);
}

}  // namespace
