/*
 * Checks how scenes are registered, loaded at once, at the end of a frame or in the background,
 * and what survives the change. The fixture registers two builders and loads Title before each
 * test body. Tests then request Game, play frames and look at the active name, object look-ups and
 * the journal. A requested change takes effect in a later part of the frame, so a frame has to be
 * played before its result can be seen.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/loop/Engine.h"

namespace platform::testing {
namespace {

// Two scenes, each with one recorded object named after the scene.
class Scenes : public EngineTest {
protected:
    // The lambda copies the name pointer, which stays valid because it points to a string literal.
    // Loading at once makes Title active without playing a frame, and Take drops the lines of its
    // creation.
    Scenes() {
        for (const char* name : {"Title", "Game"})
            engine.RegisterScene(name, [this, name](Scene&) { MakeRecorded(std::string(name) + "Root"); });
        engine.LoadSceneNow("Title");
        Take();
    }
};

// Asks for a scene change in Update and reports what LateUpdate of the same frame still saw.
struct SceneAsker : Component {
    std::string target;
    std::string* seenInLateUpdate = nullptr;  // the asker goes with its scene: report outside it
    void Update() override {
        // Empties target while passing it on, so the request is made once and not again in later
        // frames.
        if (!target.empty()) SceneManager::LoadScene(std::exchange(target, {}));
    }
    // Writes through the pointer without a check, so a test must set it before the first frame.
    void LateUpdate() override { *seenInLateUpdate = SceneManager::GetActiveSceneName(); }
};

TEST_F(Scenes, BuildersAreRegisteredByName) {
    EXPECT_TRUE(engine.HasScene("Game"));
    EXPECT_FALSE(engine.HasScene("Shop"));
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Title");
    EXPECT_NE(GameObject::Find("TitleRoot"), nullptr);
}

TEST_F(Scenes, LoadSceneIsAppliedAtTheFramesSceneChangePointAndDestroysTheOldScene) {
    // A Ref turns false once its object is destroyed, which a plain pointer could not show.
    Ref<GameObject> old = GameObject::Find("TitleRoot");
    auto* asker = GameObject::Create("Asker")->AddComponent<SceneAsker>();
    Ref<SceneAsker> askerRef = asker;
    std::string seen;
    asker->target = "Game";
    asker->seenInLateUpdate = &seen;

    runner.RunFrame();
    EXPECT_EQ(seen, "Title") << "the change waits for the end of the frame";
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Game");
    EXPECT_FALSE(old);
    EXPECT_FALSE(askerRef);
    EXPECT_NE(GameObject::Find("GameRoot"), nullptr);
    // GameRoot has no Start line yet: it was built at the end of this frame, after the updates.
    const Journal j = Take();
    // The old scene goes through the destroy path; the new one is built after it.
    EXPECT_EQ(j, (Journal{"TitleRoot.Start", "TitleRoot.Update", "TitleRoot.LateUpdate", "TitleRoot.OnDisable",
                          "TitleRoot.OnDestroy", "GameRoot.Awake", "GameRoot.OnEnable"}));
}

TEST_F(Scenes, ObjectsKeptAcrossLoadsSurviveWithTheirChildren) {
    GameObject* keeper = GameObject::Create("Keeper");
    GameObject* child = GameObject::Create("KeeperChild", keeper);
    child->AddComponent<Host>();
    // Passing the child moves the root above it, which is why keeper's scene changes.
    DontDestroyOnLoad(child);  // the whole root goes along
    EXPECT_EQ(keeper->scene(), engine.dontDestroyScene());

    engine.LoadScene("Game");
    runner.RunFrame();
    // Compares pointers: the same object must survive, not a new one of that name.
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);
    EXPECT_NE(FindObjectOfType<Host>(), nullptr) << "look-ups cover the kept objects too";
    EXPECT_EQ(GameObject::Find("TitleRoot"), nullptr);
}

TEST_F(Scenes, ABackgroundLoadWaitsWhileActivationIsHeldAndActivatesOnceReleased) {
    auto op = SceneManager::LoadSceneAsync("Game");
    op->allowSceneActivation = false;

    runner.RunFrames(5);
    // A held load stops at 0.9; progress reaches 1 when the scene is activated.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Title");

    op->allowSceneActivation = true;
    runner.RunFrame();
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.f);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Game");
}

TEST_F(Scenes, ListenersHearTheOldAndNewActiveSceneNamesUntilRemoved) {
    std::vector<std::pair<std::string, std::string>> heard;
    int token = engine.AddActiveSceneChangedListener(
        [&](const std::string& from, const std::string& to) { heard.emplace_back(from, to); });

    engine.LoadScene("Game");
    runner.RunFrame();
    // One call for one change, with the old name first.
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, std::string>>{{"Title", "Game"}}));

    engine.RemoveActiveSceneChangedListener(token);
    engine.LoadScene("Title");
    runner.RunFrame();
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Scenes, AnUnknownSceneIsAnErrorThatChangesNothing) {
    ExpectErrors();
    EXPECT_FALSE(SceneManager::LoadScene("Shop"));
    EXPECT_NE(Log::LastError().find("'Shop'"), std::string::npos) << Log::LastError();
    // Even a failed request returns an operation, already done, so a caller polling isDone does
    // not wait for ever.
    auto op = SceneManager::LoadSceneAsync("Shop");
    EXPECT_TRUE(op->isDone);
    EXPECT_FALSE(engine.LoadSceneNow("Shop"));
    // One error from each of the three ways to load.
    EXPECT_EQ(Log::ErrorCount(), 3);

    // Gives a wrongly queued change the chance to take effect before the checks.
    runner.RunFrames(2);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Title");
    EXPECT_NE(GameObject::Find("TitleRoot"), nullptr);
}

}  // namespace
}  // namespace platform::testing
