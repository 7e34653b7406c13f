// The coin-gain popup: where its coin flies, and how its clip lets the counters count the gain.
#include <gtest/gtest.h>

#include "ingame/popup/GetCoinPopup.h"
#include "ingame/popup/PopupFixture.h"
#include "platform/ui/Canvas.h"

namespace popup_testing {
namespace {

using platform::Vector3;

class CoinGainPopup : public PopupTest {
protected:
    CoinGainPopup() { player = AddPlayer(); }

    // A coin counter anchored to the top centre of its parent, 300 right of and 80 below it.
    UserGold* MakeCounter(const std::string& barName, platform::Vector2 offset = {300.f, -80.f}) {
        // Each counter gets a canvas of its own, named after its bar. The bar fills that canvas,
        // so the counter's top-centre anchor is the top centre of the screen.
        GameObject* canvas = MakeCanvas(barName + "Canvas", 20);
        GameObject* bar = GameObject::Create(barName, canvas);
        auto* barRect = bar->AddComponent<platform::RectTransform>();
        barRect->anchorMin = {0.f, 0.f};
        barRect->anchorMax = {1.f, 1.f};
        barRect->sizeDelta = {0.f, 0.f};
        // The siblings before and after put the counter at index 1. As a lone child it would come
        // back to index 0 wherever it was inserted, and a wrong place would go unnoticed.
        GameObject::Create("Before", bar);
        GameObject* object = GameObject::Create("Gold", bar);
        GameObject::Create("After", bar);
        auto* rt = object->AddComponent<platform::RectTransform>();
        rt->anchorMin = rt->anchorMax = {0.5f, 1.f};
        rt->anchoredPosition = offset;
        rt->sizeDelta = {200.f, 60.f};
        auto* gold = object->AddComponent<UserGold>();
        gold->UserGoldText = object->AddComponent<platform::Text>();
        return gold;
    }

    // Gives null when the hub opens no popup, or one without a GetCoinPopup component.
    GetCoinPopup* OpenCoin(int value) {
        GameObject* popup = hub->GetCoin(value);
        return popup ? popup->GetComponent<GetCoinPopup>() : nullptr;
    }

    PlayerData* player = nullptr;
};

// Under the full-screen popup (pivot at the screen's centre, 540 x 960) the counter lies at
// (540 + 300, 1920 - 80), that is 300 right of and 880 above the popup's centre.
constexpr Vector3 kCounterUnderPopup{300.f, 880.f, 0.f};

TEST_F(CoinGainPopup, TheCoinEndsRightOfAndBelowACounterInTheTopBar) {
    UserGold* counter = MakeCounter("UI Top");
    runner.RunFrame();
    GetCoinPopup* popup = OpenCoin(100);
    ASSERT_NE(popup, nullptr);
    // The name of the counter's bar selects the offset. For "UI Top" the end is (300 + 15, 880 -
    // 30), that is (315, 850).
    EXPECT_EQ(popup->EndPosition, kCounterUnderPopup + Vector3(15.f, -30.f, 0.f));
    EXPECT_EQ(popup->goldText->text, "100");

    // The counter was only borrowed for the reading.
    EXPECT_EQ(counter->gameObject().parent()->name, "UI Top");
    EXPECT_EQ(counter->gameObject().GetSiblingIndex(), 1);
}

TEST_F(CoinGainPopup, TheCoinEndsLeftOfACounterElsewhere) {
    MakeCounter("Shop");
    runner.RunFrame();
    // The counter has the same place as in the test above and only the bar's name differs, so the
    // end is (300 - 95, 880), that is (205, 880).
    EXPECT_EQ(OpenCoin(100)->EndPosition, kCounterUnderPopup + Vector3(-95.f, 0.f, 0.f));
}

TEST_F(CoinGainPopup, TheHighestActiveCounterOtherThanThePopupsOwnIsTheTarget) {
    UserGold* low = MakeCounter("Low", {0.f, -600.f});
    UserGold* high = MakeCounter("High", {0.f, -100.f});
    UserGold* hidden = MakeCounter("Hidden", {0.f, -10.f});
    runner.RunFrame();
    // By height alone this counter would win, since -10 lies above -100 and -600. Being inactive
    // must rule it out.
    hidden->gameObject().SetActive(false);
    EXPECT_EQ(hub->GetGold(low), high);
    // The counter passed in is left out of the search, so asking on behalf of the highest one
    // yields the next below it.
    EXPECT_EQ(hub->GetGold(high), low);
    EXPECT_EQ(hub->GetGold(hidden), high);
}

TEST_F(CoinGainPopup, WithNoOtherCounterThePopupStaysWithItsOwnAndComputesNoFlight) {
    runner.RunFrame();
    GetCoinPopup* popup = OpenCoin(40);
    // With no other candidate GetGold hands back its own argument. The popup has to recognise that
    // case, and its end position stays at zero.
    EXPECT_EQ(hub->GetGold(popup->gold.Get()), popup->gold.Get());
    EXPECT_EQ(popup->EndPosition, Vector3(0.f, 0.f, 0.f));
    RunSeconds(0.4f);
    EXPECT_EQ(popup->GetComponent<platform::Animator>()->currentStateName(), "Me");
}

TEST_F(CoinGainPopup, ThePathHoldsFiftyFourPointsCrowdedAtTheStart) {
    const auto path = GetCoinPopup::FlightPath({0.f, 180.f}, {300.f, 880.f});
    ASSERT_EQ(path.size(), 54u);
    EXPECT_EQ(path.front(), platform::Vector2(0.f, 180.f));
    // The points run from index 0 to 53, so these are the first and the last of 53 steps. A
    // smaller first step means the coin starts slowly and speeds up.
    const float firstGap = path[1].x - path[0].x;
    const float lastGap = path[53].x - path[52].x;
    EXPECT_LT(firstGap, lastGap);
    // The path may stop short of the target but must not pass it, hence no test for equality.
    EXPECT_LE(path.back().x, 300.f);
    EXPECT_EQ(GetCoinPopup::Lerp({0.f, 0.f}, {10.f, 20.f}, 0.25f), platform::Vector2(2.5f, 5.f));
}

TEST_F(CoinGainPopup, TheCoinFliesToTheCounterWhichCountsUpThenThePopupEndsAndLeavesTheList) {
    UserGold* counter = MakeCounter("UI Top");
    runner.RunFrame();
    ASSERT_EQ(hub->golds.size(), 1u);
    player->Gold(player->Gold() + 100);  // the granting code has raised the coins already
    GetCoinPopup* popup = OpenCoin(100);
    ASSERT_NE(popup, nullptr);
    popup->GetComponent<platform::Animator>()->SetTrigger("Normal");
    EXPECT_EQ(hub->golds.size(), 2u) << "its own counter is registered while it lives";
    // These references turn false once their object is destroyed, whereas the raw popup pointer
    // would dangle. The end position is copied for the same reason, as it is compared while the
    // popup may be going away.
    const platform::Ref<GameObject> coin = popup->moveObject;
    const platform::Ref<GetCoinPopup> alive = popup;
    const Vector3 end = popup->EndPosition;

    bool landed = false;
    // Stops as soon as the popup is gone and gives up after 240 frames, or four seconds.
    for (int frame = 0; frame < 240 && alive; ++frame) {
        runner.RunFrame();
        // The landing is remembered when it is seen, because the coin can no longer be asked once
        // the popup has been destroyed.
        if (coin && coin->transform().localPosition == end) landed = true;
    }
    EXPECT_TRUE(landed);
    EXPECT_FALSE(alive) << "the clip ends by destroying the popup";
    EXPECT_EQ(hub->golds.size(), 1u);
    // The counter is still counting when the popup ends, so it gets another 60 frames to reach the
    // full amount.
    RunSeconds(1.f);
    EXPECT_EQ(counter->MyGold, 100) << "the counter counted the gain up";
}

TEST_F(CoinGainPopup, ThePopupSurvivesTheHubsCleanUpOfStrayChildren) {
    runner.RunFrame();
    OpenCoin(10);
    hub->DeleteExceptionPopup();
    // Destruction may take effect only with the next frame, so the list of children is read after
    // one has run.
    runner.RunFrame();
    EXPECT_EQ(StackNames(), std::vector<std::string>{"GetCoin"});
}

TEST_F(CoinGainPopup, WithoutItsOwnCounterItOnlyShowsTheAmount) {
    runner.RunFrame();
    // Built by hand with a text but no counter, so both AnimationStart and End must cope with an
    // empty gold reference and leave the hub's list empty.
    GameObject* bare = GameObject::Create("Bare", &hub->gameObject());
    auto* popup = bare->AddComponent<GetCoinPopup>();
    popup->goldText = bare->AddComponent<platform::Text>();
    popup->AnimationStart(25);
    popup->End();
    EXPECT_EQ(popup->goldText->text, "25");
    EXPECT_TRUE(hub->golds.empty());
    EXPECT_EQ(popup->EndPosition, Vector3(0.f, 0.f, 0.f));
}

}  // namespace
}  // namespace popup_testing
