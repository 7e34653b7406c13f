// The bonuses in the running game: the weekly bonus after the intro on a first day, collected
// with the pointer; the roulette from the map's bar, closed with the back key; and every clip
// event of the bonus templates reaching a handler.
#include "app/templates/BonusTemplates.h"
#include "app/templates/PopupTemplates.h"
#include "ingame/popup/GetCoinPopup.h"
#include "meta/MetaFixture.h"
#include "meta/RoulettePopup.h"
#include "meta/WeeklyBonusPop.h"
#include "platform/animation/AnimationCheck.h"
#include "services/PlayerData.h"

namespace {

using meta::testing::GameFlowTest;
using platform::GameObject;

class BonusFlow : public GameFlowTest {
protected:
    void PressBack() {
        platform::Input::PressBackKey();
        runner.RunFrame();
    }
    void ToMapThroughTheIntro() {
        ASSERT_TRUE(engine.LoadSceneNow(scenes::kFirstScene));
        ASSERT_GE(RunUntilScene("MainScene"), 0);
        RunUntil([] { return false; }, 60);
        Tap(*GameObject::Find("Play"));
    }
};

TEST_F(BonusFlow, TheFirstDaysBonusOpensAfterTheIntroAndIsCollectedWithThePointerOnce) {
    ToMapThroughTheIntro();
    ASSERT_GE(RunUntil([] { return GameObject::Find(templates::kWeeklyBonusTemplate) != nullptr; }, 300), 0)
        << "the weekly bonus did not open after the intro";
    EXPECT_EQ(GameObject::Find("Intro"), nullptr) << "it opens once the intro is gone";
    runner.RunFrame();  // it starts
    PlayerData* player = PlayerData::GetInstance();
    EXPECT_EQ(player->WeeklyXDay(), 1);
    EXPECT_EQ(player->DailyDay(), meta::testing::FixedToday().day);
    const int gold = player->Gold();
    // The back key waits for the reveal; the pointer collects at once.
    PressBack();
    RunUntil([] { return false; }, 30);
    EXPECT_NE(GameObject::Find(templates::kWeeklyBonusTemplate), nullptr);
    Tap(*GameObject::Find("ConfirmButton"));
    EXPECT_EQ(player->Gold(), gold + 100);
    ASSERT_NE(GameObject::Find(templates::kGetCoinTemplate), nullptr) << "the coins fly";
    ASSERT_GE(RunUntil([] { return GameObject::Find(templates::kWeeklyBonusTemplate) == nullptr; }, 300), 0);
    EXPECT_EQ(player->Gold(), gold + 100);
}

TEST_F(BonusFlow, TheRouletteOpensFromTheMapsBarAndTheBackKeyClosesIt) {
    ReachMap();
    GameObject* button = GameObject::Find("RouletteOn");
    ASSERT_NE(button, nullptr);
    Tap(*button);
    GameObject* popup = GameObject::Find(templates::kRouletteTemplate);
    ASSERT_NE(popup, nullptr);
    RunUntil([] { return false; }, 40);
    PressBack();
    EXPECT_GE(RunUntil([] { return GameObject::Find(templates::kRouletteTemplate) == nullptr; }, 120), 0);
}

TEST_F(BonusFlow, EveryClipEventOfTheBonusTemplatesHasAHandlerOnItsObject) {
    for (const char* name : {templates::kWeeklyBonusTemplate, templates::kRouletteTemplate,
                             templates::kDailyBonusTemplate, templates::kWeeklyCoinTemplate}) {
        GameObject* object = engine.Instantiate(name);
        ASSERT_NE(object, nullptr) << name;
        for (const auto& missing : platform::FindMissingAnimationHandlers(*object)) ADD_FAILURE() << missing.Describe();
        platform::Destroy(object);
    }
}

}  // namespace
