// The game as a phone starts it: first scene, loader, intro, world map; a stage from its button
// and back to the map through the pause popup the back key opens.
#include <algorithm>

#include "common/AnimationManager.h"
#include "engine/logic/LogicManager.h"
#include "ingame/popup/StagePopups.h"
#include "meta/IntroController.h"
#include "meta/LoadManager.h"
#include "meta/MetaFixture.h"
#include "platform/ui/Graphic.h"
#include "services/PlayerData.h"

namespace {

using meta::testing::GameFlowTest;

TEST_F(GameFlowTest, TheFirstSceneReachesTheMapThroughTheLoaderWithItsBarFilledStepByStep) {
    ASSERT_TRUE(engine.LoadSceneNow(scenes::kFirstScene));
    std::vector<int> targets;
    float lastFill = 0.f;
    bool heldWhileLoading = true;
    const int frames = RunUntil([&] {
        if (const LoadManager* loader = platform::FindObjectOfType<LoadManager>()) {
            const LoadingBarController* bar = loader->LoadingGauge.Get();
            if (bar && (targets.empty() || targets.back() != bar->Persent())) targets.push_back(bar->Persent());
            if (bar && bar->_mImage) lastFill = bar->_mImage->fillAmount();
            if (loader->mainScene() && !loader->finished())
                heldWhileLoading = heldWhileLoading && !loader->mainScene()->allowSceneActivation;
        }
        return Active() == "MainScene";
    });
    ASSERT_GE(frames, 0);
    EXPECT_EQ(targets, (std::vector<int>{0, 10, 30, 60, 70, 80, 90}));
    EXPECT_FLOAT_EQ(lastFill, 0.9f);
    EXPECT_TRUE(heldWhileLoading);
    EXPECT_EQ(scenes, (std::vector<std::string>{"StartScene", "LoadScene", "MainScene"}));
    EXPECT_TRUE(LoadingImageManager::_isGameStart) << "the first arrival runs the intro";
    EXPECT_EQ(LoadingImageManager::LoadingImageNumber, 100);
    EXPECT_EQ(PlayerData::LoadGameString(WeeklyRetentionIndicator::kStartDayKey), "2026-03-10");
    EXPECT_TRUE(engine.device().neverSleep);
    ASSERT_NE(Map(), nullptr);
    EXPECT_EQ(Map()->MyLevel, 1);
}

TEST_F(GameFlowTest, AStageButtonStartsItsStageThroughTheOverlayAndTheBackKeyReturnsToTheMap) {
    ReachMap();
    ASSERT_NE(Map(), nullptr);
    EXPECT_FALSE(LoadingImageManager::_isGameStart);

    // The button of stage 1, the player's next stage.
    StageButton* first = nullptr;
    for (StageButton* button : platform::FindObjectsOfType<StageButton>())
        if (button->getStageNum() == 1 && !button->IsPlayButton()) first = button;
    ASSERT_NE(first, nullptr);
    Tap(first->gameObject());
    const int toStage = RunUntilScene("GameScene");
    ASSERT_GE(toStage, 0) << "the stage did not open";
    EXPECT_EQ(StageManager::StageNumber, 1);
    EXPECT_GE(LoadingImageManager::LoadingImageNumber, 0);
    EXPECT_LE(LoadingImageManager::LoadingImageNumber, 9) << "a stage opens over a tip image";
    // The new scene's overlay uncovers the board, then gives the turn engine its go.
    ASSERT_GE(RunUntil(
                  [] {
                      return platform::GameObject::Find("Popup_LoadingTutorial") == nullptr &&
                             AnimationManager::AnimCount.Value() == 0;
                  },
                  300),
              0);
    ASSERT_GE(RunUntil([] {
                  const LogicManager* logic = LogicManager::GetInstance();
                  return logic && logic->GetStateName() == std::optional<std::string>("WAITUSERINPUT");
              }),
              0)
        << "the stage never became playable";

    // The back key closes the mission guide, skips stage 1's tutorial, then pauses the stage; the pause popup's map
    // button leads to the map.
    ASSERT_GE(RunUntil([] {
                  platform::Input::PressBackKey();
                  return platform::FindObjectOfType<GamePausePopup>() != nullptr;
              }),
              0)
        << "the back key did not pause the stage";
    platform::FindObjectOfType<GamePausePopup>()->OnClickGoMain();
    const int toMap = RunUntilScene("MainScene");
    ASSERT_GE(toMap, 0) << "the pause popup did not lead to the map";
    runner.RunFrame();
    EXPECT_EQ(platform::FindObjectOfType<IntroController>(), nullptr) << "a later arrival shows no intro";
    EXPECT_EQ(scenes, (std::vector<std::string>{"StartScene", "LoadScene", "MainScene", "GameScene", "MainScene"}));
    // Both changes are covered for a moment and take well under two seconds.
    EXPECT_GT(toStage, 10);
    EXPECT_LT(toStage, 120);
    EXPECT_GT(toMap, 10);
    EXPECT_LT(toMap, 120);
}

}  // namespace
