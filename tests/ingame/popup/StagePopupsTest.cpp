// The popups of a running stage as their templates make them: the mission guide's touch lock, the
// booster popups, the pause popup's sound switch and the added moves.
#include <gtest/gtest.h>

#include "app/templates/PopupTemplates.h"
#include "app/templates/ShopTemplates.h"
#include "app/templates/StagePopupTemplates.h"
#include "board/StageManager.h"
#include "common/AnimationManager.h"
#include "ingame/popup/PopupManager.h"
#include "ingame/popup/StageEndPopups.h"
#include "ingame/popup/StagePopups.h"
#include "platform/EngineFixture.h"
#include "platform/PrefsTestSupport.h"
#include "platform/log/Log.h"
#include "platform/loop/Runner.h"
#include "services/PlayerData.h"

namespace {

class StagePopupsTest : public platform::testing::EngineTest {
protected:
    StagePopupsTest() {
        platform::Log::SetQuiet(true);
        templates::RegisterPopupTemplates(engine);
        templates::RegisterShopTemplates(engine);
        hub = templates::BuildPopupHub();
        player = platform::GameObject::Create("PlayerData")->AddComponent<PlayerData>();
        player->LoadData();
    }
    ~StagePopupsTest() override { AnimationManager::Clear(); }

    template <class T>
    T* Top() {
        platform::GameObject* top = hub->Top();
        return top ? top->GetComponent<T>() : nullptr;
    }

    platform::testing::ScopedPrefs prefs;
    platform::Engine engine;
    platform::Runner runner{engine};
    PopupManager* hub = nullptr;
    PlayerData* player = nullptr;
};

// A touch within the first half second does nothing; the first touch after it closes the guide;
// a second touch does nothing more.
TEST_F(StagePopupsTest, TheMissionGuideIgnoresTouchesForHalfASecondThenClosesOnce) {
    hub->OnClickMissionGuid();
    runner.RunFrames(10);
    auto* guide = Top<PopupMissionGuid>();
    ASSERT_NE(guide, nullptr);
    guide->OnClickScreen();
    runner.RunFrames(5);
    EXPECT_EQ(Top<PopupMissionGuid>(), guide) << "closed while locked";
    runner.RunFrames(30);
    guide->OnClickScreen();
    guide->OnClickScreen();
    runner.RunFrames(40);
    EXPECT_EQ(Top<PopupMissionGuid>(), nullptr);
    EXPECT_EQ(AnimationManager::AnimCount.Value(), 0) << "the closing clip gave the turn back";
}

// Buying with exactly the price leaves 0 coins and adds four; one coin less opens the shop and
// takes nothing.
TEST_F(StagePopupsTest, BuyingABoosterTakesItsPriceOnlyWithTheFourBoosters) {
    const int price = templates::kBoosterPrices[0];
    const int hammers = player->ItemHammer();
    player->Gold(price - 1);
    hub->OnClickBuyItem(0);
    runner.RunFrame();
    auto* buy = Top<BuyItemPopup>();
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->_itemPayGold.Get()->text, std::to_string(price));
    buy->BuyItem();
    runner.RunFrame();
    EXPECT_EQ(player->Gold(), price - 1);
    EXPECT_EQ(player->ItemHammer(), hammers);
    EXPECT_EQ(hub->Top()->name, PopupList::GetInstance()->Popup_Shop_Play) << "the shop opens";
    EXPECT_NE(platform::FindObjectOfType<BuyItemPopup>(), nullptr) << "the purchase stays open";

    player->Gold(price);
    buy->BuyItem();
    runner.RunFrame();
    EXPECT_EQ(player->Gold(), 0);
    EXPECT_EQ(player->ItemHammer(), hammers + 4);
    EXPECT_EQ(platform::FindObjectOfType<BuyItemPopup>(), nullptr);
}

// The hammer shows no blast outline; the cross only its own.
TEST_F(StagePopupsTest, TheBoosterPopupShowsTheBoostersPictureAndOnlyItsOwnOutline) {
    player->ItemHammer(1);
    hub->OnClickUseItem(0);
    auto* use = Top<UseItemPopup>();
    ASSERT_NE(use, nullptr);
    for (const auto& shadow : use->_itemShadow) EXPECT_FALSE(shadow.Get()->activeSelf());
    EXPECT_TRUE(use->_itemList[0].Get()->activeSelf());
    EXPECT_EQ(use->_itemName.Get()->text, "Hammer");
    use->ItemSetting(1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(use->_itemShadow[i].Get()->activeSelf(), i == 1) << i;
    use->PressedBackKey();
    runner.RunFrame();
    EXPECT_EQ(Top<UseItemPopup>(), nullptr);
}

// Switching the music off in the pause popup and opening it again shows the switch off.
TEST_F(StagePopupsTest, ThePausePopupRemembersTheMusicSwitch) {
    hub->OnGamePause();
    runner.RunFrame();
    auto* pause = Top<GamePausePopup>();
    ASSERT_NE(pause, nullptr);
    pause->_soundBGM.Get()->SetIsOn(false);
    EXPECT_FALSE(player->IsPlayBGM());
    pause->PressedBackKey();
    runner.RunFrames(20);
    EXPECT_EQ(Top<GamePausePopup>(), nullptr);
    hub->OnGamePause();
    runner.RunFrame();
    EXPECT_FALSE(Top<GamePausePopup>()->_soundBGM.Get()->isOn());
}

// The continue's added-moves clip adds its moves one by one and holds the turn while it plays.
TEST_F(StagePopupsTest, TheAddedMovesClipAddsOneMovePerEvent) {
    auto* stage = platform::GameObject::Create("StageManager")->AddComponent<StageManager>();
    stage->PreMoveCount = 0;
    ASSERT_TRUE(hub->OnClickMovePlus(0));
    runner.RunFrames(3);
    EXPECT_EQ(AnimationManager::AnimCount.Value(), 1);
    runner.RunFrames(120);
    EXPECT_EQ(stage->PreMoveCount, templates::kContinueMoves);
    EXPECT_EQ(AnimationManager::AnimCount.Value(), 0);
    EXPECT_EQ(platform::FindObjectOfType<MovePlusPopup>(), nullptr);
}

}  // namespace
