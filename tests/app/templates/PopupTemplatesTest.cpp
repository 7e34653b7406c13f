// The popup hub, the coin-gain popup and the HUD as their builders make them.
#include <gtest/gtest.h>

#include "app/templates/HudTemplates.h"
#include "app/templates/PopupTemplates.h"
#include "app/templates/StagePopupTemplates.h"
#include "ingame/GameUI.h"
#include "ingame/HudParts.h"
#include "ingame/popup/GetCoinPopup.h"
#include "ingame/popup/PopupManager.h"
#include "platform/EngineFixture.h"
#include "platform/animation/AnimationCheck.h"
#include "platform/ui/Canvas.h"

namespace {

using platform::GameObject;

class PopupTemplates : public platform::testing::EngineTest {
protected:
    // The base fixture is constructed first, so its engine is ready to take the templates here.
    // gtest builds a new fixture for each test, so every body starts with both sets registered.
    PopupTemplates() {
        templates::RegisterPopupTemplates(engine);
        templates::RegisterHudTemplates(engine);
    }
};

// The templates are instantiated by name, while the HUD is built straight onto a plain scene
// object, so it gets its own check after the loop. Missing handlers are added as non-fatal
// failures, so one run reports the gaps of every object it reaches.
TEST_F(PopupTemplates, EveryClipEventOfThePopupAndHudTemplatesHasAHandlerOnItsObject) {
    for (const char* name :
         {templates::kGetCoinTemplate, ScoreMovement::kTemplateName, templates::kContinueOfferTemplate,
          templates::kMissionFailTemplate, templates::kMovePlusTemplate, templates::kMissionGuideTemplate,
          templates::kGamePauseTemplate, templates::kItemUseTemplate, templates::kItemBuyTemplate,
          templates::kShuffleTemplate, templates::kComboNiceTemplate, templates::kComboPerfectTemplate,
          templates::kComboFantasticTemplate, templates::kMoveWarningTemplate}) {
        GameObject* object = engine.Instantiate(name);
        // Fatal because the next line dereferences the object; a name that fails to instantiate
        // therefore also ends the test before the remaining names and the HUD are checked.
        ASSERT_NE(object, nullptr) << name;
        for (const auto& missing : platform::FindMissingAnimationHandlers(*object)) ADD_FAILURE() << missing.Describe();
    }
    GameObject* scene = GameObject::Create("Scene");
    templates::BuildHud(*scene);
    for (const auto& missing : platform::FindMissingAnimationHandlers(*scene)) ADD_FAILURE() << missing.Describe();
}

TEST_F(PopupTemplates, TheHubIsTheObjectNamedPopupManagerOnACanvasWithTheScenesPopupTable) {
    PopupManager* hub = templates::BuildPopupHub("Pause");
    EXPECT_EQ(PopupManager::Find(), hub);
    EXPECT_EQ(hub->BackKeyPop, "Pause");
    ASSERT_NE(platform::Canvas::Of(hub->gameObject()), nullptr);
    // Stops the test before the next line would read GetCoin through a null instance.
    ASSERT_NE(PopupList::GetInstance(), nullptr);
    EXPECT_EQ(PopupList::GetInstance()->GetCoin, templates::kGetCoinTemplate);
}

TEST_F(PopupTemplates, TheCoinGainPopupCarriesItsCounterAmountAndCoin) {
    GameObject* object = engine.Instantiate(templates::kGetCoinTemplate);
    auto* popup = object->GetComponent<GetCoinPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gold);
    EXPECT_TRUE(popup->gold->UserGoldText);
    EXPECT_TRUE(popup->goldText);
    EXPECT_TRUE(popup->moveObject);
}

TEST_F(PopupTemplates, TheHudSetsEveryViewOfTheGameUI) {
    GameObject* scene = GameObject::Create("Scene");
    const templates::HudObjects hud = templates::BuildHud(*scene);
    GameUI* ui = hud.ui;
    // Many checks below read through ui, so a null must end the test here.
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->moveCountText && ui->stageNumberText && ui->scoreText);
    EXPECT_FALSE(ui->stageNumberText_Test) << "the bare stage number is not shown";
    EXPECT_TRUE(ui->scoreBar && ui->stageMoveCountAnim && ui->skipTextObject && ui->reward_PlayItemObj);
    EXPECT_EQ(ui->stars.size(), 3u);
    // The braced list copies both containers, so they need one common type; each must hold
    // kHudMissionSlots entries with none unset. The image and count lists below are checked for
    // length only.
    for (const auto& list : {ui->missionContainer, ui->missionChecks}) {
        EXPECT_EQ(list.size(), static_cast<std::size_t>(templates::kHudMissionSlots));
        for (const auto& ref : list) EXPECT_TRUE(ref);
    }
    EXPECT_EQ(ui->missionImages.size(), static_cast<std::size_t>(templates::kHudMissionSlots));
    EXPECT_EQ(ui->missionCounts.size(), static_cast<std::size_t>(templates::kHudMissionSlots));
    EXPECT_EQ(ui->itemOutlines.size(), 4u);
    EXPECT_EQ(ui->itemCounts.size(), 4u);
    // These buttons are reached through the returned HudObjects, not through ui, so the builder
    // has to fill both.
    for (platform::Button* button : hud.itemButtons) EXPECT_NE(button, nullptr);
    EXPECT_NE(hud.pauseButton, nullptr);
    EXPECT_NE(hud.rewardPlayItemButton, nullptr);
    EXPECT_FALSE(ui->fadeoutWhenGameClear.empty());
    ASSERT_NE(ui->gameObject().FindChild("UI Top"), nullptr);
}

}  // namespace
