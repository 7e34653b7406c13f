// The roulette: the weighted draw reaches every slot with its weight, a spin credits its slot's
// reward once and stops the wheel inside that slot, and the world-map button gives one free spin
// a day and one advertised spin more, then counts its cool-down down.
#include <array>
#include <cmath>

#include "meta/BonusFixture.h"
#include "meta/RoulettePopup.h"
#include "platform/animation/Animator.h"
#include "services/PlayerData.h"

namespace {

using namespace bonus_testing;

// One draw: the slot weights, the number drawn and the slot expected. Slots count from 1, so an
// expected 3 means weights[2].
struct DrawCase {
    const char* name;
    std::vector<float> weights;
    float r;
    // Holds nullopt when no slot has a weight above zero, which leaves the draw nothing to pick.
    std::optional<int> slot;
};

class RouletteDraw : public ::testing::TestWithParam<DrawCase> {};

TEST_P(RouletteDraw, TheDrawFallsInTheFirstSlotAfterWhoseWeightItDropsBelowZero) {
    EXPECT_EQ(RoulettePopup::DrawSlot(GetParam().weights, GetParam().r), GetParam().slot);
}

// With eight weights of 1, the draw 2.5 goes 1.5, 0.5, -0.5 and so lands in slot 3. A draw of 0 is
// not below zero until a real weight has been taken off, which skips the two empty slots. A draw
// equal to the total, 4 - 1 - 2 - 1 = 0, never drops below zero and must still give slot 3, the
// last one with a weight.
INSTANTIATE_TEST_SUITE_P(
    Draws, RouletteDraw,
    ::testing::Values(DrawCase{"EvenWeightsTwoAndAHalf", {1, 1, 1, 1, 1, 1, 1, 1}, 2.5f, 3},
                      DrawCase{"ZeroPicksTheFirstWeightedSlot", {0, 0, 2, 1}, 0.f, 3},
                      DrawCase{"TheWholeTotalFallsInTheLastWeightedSlot", {1, 2, 1, 0}, 4.f, 3},
                      DrawCase{"ANegativeWeightCountsAsNone", {-5, 1, 1}, 0.5f, 2},
                      DrawCase{"NoWeightNoSlot", {0, 0}, 0.f, std::nullopt},
                      DrawCase{"NoSlots", {}, 0.f, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Drawn as the spin draws (a uniform float over the total), every slot comes up with its share of
// the weights: within five standard deviations over 200 000 draws.
TEST(RouletteSampling, EachSlotIsDrawnWithItsWeight) {
    // The fixed seed makes the sequence of draws repeatable, so the statistical check below gives
    // the same result on each run.
    platform::Random::InitState(2026);
    // The weights add up to 100, so each one reads as a percentage. The ninth is zero to show that
    // a slot without weight takes no share.
    const std::vector<float> weights = {12.f, 18.f, 5.f, 12.f, 10.f, 25.f, 10.f, 8.f, 0.f};
    const float total = RoulettePopup::TotalWeight(weights);
    constexpr int kDraws = 200000;
    std::vector<int> counts(weights.size(), 0);
    for (int i = 0; i < kDraws; ++i) {
        const std::optional<int> slot = RoulettePopup::DrawSlot(weights, platform::Random::Range(0.f, total));
        // The assertion ends the test before an empty result could be dereferenced on the next
        // line.
        ASSERT_TRUE(slot);
        ++counts[static_cast<std::size_t>(*slot - 1)];
    }
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const double p = weights[i] / total;
        // The standard deviation of a binomial count. Slot 1 has p = 0.12, so 24000 hits are
        // expected with a sigma of about 145, and the check allows roughly 727 either way.
        const double sigma = std::sqrt(kDraws * p * (1.0 - p));
        // The extra 0.5 keeps the tolerance above zero for the weightless slot, whose sigma is 0.
        EXPECT_NEAR(counts[i], kDraws * p, 5.0 * sigma + 0.5) << "slot " << i + 1;
    }
    EXPECT_EQ(counts.back(), 0) << "a slot without weight is never drawn";
}

// The arguments are the slot, the degrees per slot, the full turns and the offset into the slot.
// Slot 3 begins at 3 * 45 = 135, so an offset of 5 and two turns give 140 + 720 = 860. By the same
// rule slot 8 would begin at 360, which SpinAndCollect has to allow for.
TEST(RouletteAngle, SlotThreeOfEightStopsBetweenTwoAndThreeTurnsPastItsEdges) {
    EXPECT_FLOAT_EQ(RoulettePopup::FinalAngle(3, 45.f, 2, 5.f), 140.f + 720.f);
    EXPECT_FLOAT_EQ(RoulettePopup::FinalAngle(3, 45.f, 3, 40.f), 175.f + 1080.f);
    EXPECT_FLOAT_EQ(RoulettePopup::FinalAngle(1, 45.f, 2, 5.f), 770.f);
    EXPECT_FLOAT_EQ(RoulettePopup::FinalAngle(1, 45.f, 3, 40.f), 1165.f);
}

struct CountdownCase {
    double seconds;
    const char* text;
};
class CountdownText : public ::testing::TestWithParam<CountdownCase> {};
TEST_P(CountdownText, ReadsWholeMinutesAndTwoDigitSeconds) {
    // The function needs its namespace here, because the fixture class has the same name and would
    // be found first.
    EXPECT_EQ(bonus::CountdownText(GetParam().seconds), GetParam().text);
}
// Fractions are cut off, not rounded: 299.5 reads 4:59. Minutes run on past an hour, so 3600 reads
// 60:00, and a time just below zero reads 0:00 without a minus sign.
INSTANTIATE_TEST_SUITE_P(Times, CountdownText,
                         ::testing::Values(CountdownCase{65.5, "1:05"}, CountdownCase{9.9, "0:09"},
                                           CountdownCase{299.5, "4:59"}, CountdownCase{3600.0, "60:00"},
                                           CountdownCase{0.0, "0:00"}, CountdownCase{-0.4, "0:00"}));

// What the player owns at one moment. ExpectPaid compares two of these to see what a spin paid,
// and Held fills the fields by position, so their order matters.
struct Holdings {
    int gold, hammer, cross, bomb, color;
    int Total() const { return gold + hammer + cross + bomb + color; }
};

// Builds the world-map button by hand with its enabled and disabled looks, and drives the popup
// through the same buttons a player would press.
class Roulette : public BonusTest {
protected:
    Roulette() {
        StartAds();
        bar = GameObject::Create("Bar");
        status = bar->AddComponent<RouletteStatus>();
        // The references and the cool-down are set before the first frame runs, so the button has
        // them when it first works out its state.
        status->popupManager = hub;
        status->CoolTime = kCoolTime;
        enabled = GameObject::Create("Enabled", bar);
        disabled = GameObject::Create("Disabled", bar);
        status->enableRewardButton = enabled;
        status->disableRewardButton = disabled;
        status->timeText = disabled->AddComponent<platform::Text>();
        runner.RunFrame();
    }
    // Ten minutes in seconds. The expected texts "9:" and "69:59" below follow from this value.
    static constexpr float kCoolTime = 600.f;

    // Gives null while no roulette popup is in the scene, so callers check it before use.
    RoulettePopup* Popup() const {
        GameObject* object = GameObject::Find(templates::kRouletteTemplate);
        return object ? object->GetComponent<RoulettePopup>() : nullptr;
    }
    Holdings Held() const {
        return {player->Gold(), player->ItemHammer(), player->ItemCross(), player->ItemBomb(), player->ItemColor()};
    }
    // The map opens again: a new button reads the record.
    void ReopenMap() {
        // Only the button is rebuilt. The player record stays, so whatever the new button shows
        // must come from the stored flags and stamp.
        platform::Destroy(bar);
        runner.RunFrame();
        bar = GameObject::Create("Bar");
        status = bar->AddComponent<RouletteStatus>();
        status->popupManager = hub;
        status->CoolTime = kCoolTime;
        enabled = GameObject::Create("Enabled", bar);
        disabled = GameObject::Create("Disabled", bar);
        status->enableRewardButton = enabled;
        status->disableRewardButton = disabled;
        status->timeText = disabled->AddComponent<platform::Text>();
        runner.RunFrame();
    }
    // Spins through the free button (or, advertised, through the extra button and its ad), waits
    // for the prize and collects it; the slot the wheel stopped in.
    int SpinAndCollect(bool advertised) {
        RoulettePopup* popup = Popup();
        EXPECT_NE(popup, nullptr);
        // EXPECT_NE does not stop the method, and ASSERT cannot be used in one that returns a
        // value, so a missing popup leaves here with 0, which is no slot number.
        if (!popup) return 0;
        if (advertised) {
            Click("MoreAdsButton");
            RunPastShowing();
        } else {
            Click("SpinButton");
        }
        EXPECT_TRUE(popup->isSpining);
        EXPECT_TRUE(RunUntil([] { return IsShown("GetItemButton"); }, 600)) << "no prize to collect";
        const float angle = popup->RouletteBase->transform().localRotationZ;
        // Turns the resting angle back into a slot: 860 degrees leaves 140 after the full turns,
        // and 140 / 45 cuts down to 3.
        const int slot = static_cast<int>(std::fmod(angle, 360.f) / popup->deg);
        // The bounds are two full turns to the slot's near edge and three to its far edge. For
        // slot 3 at 45 degrees that is 855 to 1260.
        EXPECT_GE(angle, 720.f + popup->deg * static_cast<float>(slot));
        EXPECT_LE(angle, 1080.f + popup->deg * static_cast<float>(slot + 1));
        // At least five degrees inside the slot.
        EXPECT_GE(std::fmod(angle, popup->deg), 5.f - 1e-3f);
        EXPECT_LE(std::fmod(angle, popup->deg), popup->deg - 5.f + 1e-3f);
        Click("GetItemButton");
        // The wait ends when the popup accepts input again, so the caller can close it or spin
        // once more.
        EXPECT_TRUE(RunUntil([popup] { return !popup->isSpining; }, 120));
        runner.RunFrame();
        // Slot 8 begins at a full 360 degrees, which the remainder above turns into 0.
        return slot == 0 ? 8 : slot;
    }
    void ExpectPaid(const Holdings& before, int slot) {
        const RewardItem r = RoulettePopup::SlotReward(slot);
        const Holdings now = Held();
        // The total catches a reward paid twice or a second kind credited as well, which the check
        // of the one kind below would miss.
        EXPECT_EQ(now.Total() - before.Total(), r.intValue) << "slot " << slot;
        // The order must follow the numeric values of EUseItem, because the reward's kind is used
        // as the index.
        const int gained[] = {now.gold - before.gold, now.hammer - before.hammer, now.cross - before.cross,
                              now.bomb - before.bomb, now.color - before.color};
        EXPECT_EQ(gained[static_cast<int>(r.useItem)], r.intValue) << "slot " << slot;
    }

    GameObject* bar = nullptr;
    RouletteStatus* status = nullptr;
    GameObject* enabled = nullptr;
    GameObject* disabled = nullptr;
};

TEST_F(Roulette, OneFreeSpinADayThenOneAdvertisedSpinThenTheCoolDown) {
    EXPECT_TRUE(enabled->activeSelf()) << "the first launch is ready at once";
    status->OnClickButton();
    runner.RunFrame();
    ASSERT_NE(Popup(), nullptr);
    EXPECT_TRUE(IsShown("SpinButton"));
    Holdings before = Held();
    const int freeSlot = SpinAndCollect(false);
    ExpectPaid(before, freeSlot);
    EXPECT_TRUE(player->IsDailyRoulette());
    // Without the extra spin used, the popup offers it.
    EXPECT_TRUE(IsShown("MoreAdsButton"));
    EXPECT_FALSE(IsShown("SpinButton"));

    // The popup closed and the map opened again the same day: only the extra spin is offered.
    Popup()->OffPopupSetting();
    // Closing takes some frames, so the test waits for the popup to go before it rebuilds the map.
    ASSERT_TRUE(RunUntil([] { return !IsOpen(templates::kRouletteTemplate); }, 120));
    ReopenMap();
    EXPECT_TRUE(player->IsDailyRoulette()) << "a return to the map gives no second free spin";
    status->OnClickButton();
    runner.RunFrame();
    EXPECT_FALSE(IsShown("SpinButton"));
    ASSERT_TRUE(IsShown("MoreAdsButton"));

    before = Held();
    const int adsShown = Shows(ERewardedKind::GETITEM);
    const int extraSlot = SpinAndCollect(true);
    EXPECT_EQ(Shows(ERewardedKind::GETITEM), adsShown + 1);
    ExpectPaid(before, extraSlot);
    EXPECT_TRUE(player->IsAdsRoulette());
    // After the advertised spin the popup closes by itself and the button counts down.
    ASSERT_TRUE(RunUntil([] { return !IsOpen(templates::kRouletteTemplate); }, 120));
    runner.RunFrame();
    EXPECT_FALSE(enabled->activeSelf());
    EXPECT_TRUE(disabled->activeSelf());
    // A few frames have passed since the stamp was set, so only the minutes are compared.
    EXPECT_EQ(status->timeText->text.substr(0, 2), "9:");
    RunSeconds(kCoolTime + 1.f);
    EXPECT_TRUE(enabled->activeSelf());
    // The end of the cool-down clears both flags, so the next round starts with a free spin again.
    EXPECT_FALSE(player->IsDailyRoulette());
    EXPECT_FALSE(player->IsAdsRoulette());
}

TEST_F(Roulette, ANewDayBringsBothSpinsBackWhateverTheCoolDown) {
    player->IsDailyRoulette(true);
    player->IsAdsRoulette(true);
    bonus::SetRouletteStamp(*player, Calendar::Now());
    ReopenMap();
    // Shows that the button really was waiting, so the change further down comes from the moved
    // clock alone.
    EXPECT_FALSE(enabled->activeSelf()) << "counting down";
    SetDay(1, 0);
    ReopenMap();
    EXPECT_TRUE(enabled->activeSelf());
    EXPECT_FALSE(player->IsDailyRoulette());
    EXPECT_FALSE(player->IsAdsRoulette());
}

TEST_F(Roulette, AClockSetBackLengthensTheCoolDownAndGivesNoSpinBack) {
    player->IsDailyRoulette(true);
    player->IsAdsRoulette(true);
    bonus::SetRouletteStamp(*player, Calendar::Now());
    // The stamp now lies an hour ahead, so 600 + 3600 = 4200 seconds remain. That is 70:00, and it
    // reads 69:59 once a little time has run.
    clock -= 3600;
    ReopenMap();
    EXPECT_FALSE(enabled->activeSelf());
    EXPECT_EQ(status->timeText->text, "69:59");
    EXPECT_TRUE(player->IsDailyRoulette());
}

TEST_F(Roulette, AfterARestartTheCoolDownCountsFromMidnightOfTheStampsDay) {
    player->IsAdsRoulette(true);
    bonus::SetRouletteStamp(*player, Calendar::Now());
    // The time of day lives for one run only.
    player->RouletteHour(0);
    player->RouletteMinute(0);
    player->RouletteSecond(0);
    // With the time of day at zero the stamp means midnight. The clock stands at ten in the
    // morning, so 36000 seconds have passed against a cool-down of 600.
    ReopenMap();
    EXPECT_TRUE(enabled->activeSelf()) << "ten hours since midnight are past the cool-down";
}

TEST_F(Roulette, TheBackKeyIsIgnoredWhileTheWheelTurnsAndTheExtraSpinIsOffered) {
    status->OnClickButton();
    runner.RunFrame();
    RoulettePopup* popup = Popup();
    Click("SpinButton");
    popup->PressedBackKey();
    runner.RunFrame();
    EXPECT_TRUE(IsOpen(templates::kRouletteTemplate));
    EXPECT_FALSE(IsShown("X_Button"));
    ASSERT_TRUE(RunUntil([] { return IsShown("GetItemButton"); }, 600));
    Click("GetItemButton");
    ASSERT_TRUE(RunUntil([popup] { return !popup->isSpining; }, 120));
    // The same key closes the popup once the prize is collected, so only the spin blocks it.
    popup->PressedBackKey();
    EXPECT_TRUE(RunUntil([] { return !IsOpen(templates::kRouletteTemplate); }, 120));
}

TEST_F(Roulette, WithoutANetworkTheFreeSpinClosesThePopupAndTheExtraSpinShowsItsOfflineButton) {
    // The free spin needs no network and still pays its prize. Only the offer of an advertised
    // spin afterwards falls away.
    platform::Application::SetInternetReachability(platform::NetworkReachability::NotReachable);
    status->OnClickButton();
    runner.RunFrame();
    Click("SpinButton");
    ASSERT_TRUE(RunUntil([] { return IsShown("GetItemButton"); }, 600));
    Click("GetItemButton");
    EXPECT_TRUE(RunUntil([] { return !IsOpen(templates::kRouletteTemplate); }, 120));
    // Opens the popup directly in its extra-spin form, where the missing network swaps the advert
    // button for its offline twin.
    hub->OnClickRoulette(true);
    runner.RunFrame();
    EXPECT_TRUE(IsShown("MoreNoAdsButton"));
    EXPECT_FALSE(IsShown("MoreAdsButton"));
    EXPECT_FALSE(IsShown("SpinButton"));
}

}  // namespace
