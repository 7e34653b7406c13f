// The weekly bonus on a calendar clock the test sets: when it is due, the week's seven days, a
// missed day, the wrap after the last day, the clock set back and forth and a daylight-saving
// night, and the grant exactly once by whichever comes first.
#include <array>
#include <optional>

#include "ingame/popup/GetCoinPopup.h"
#include "meta/BonusFixture.h"
#include "meta/WeeklyBonusPop.h"
#include "platform/PrefsTestSupport.h"
#include "services/PlayerData.h"

namespace {

using namespace bonus_testing;

// What the template pays on each day of the week; the last day pays its list.
constexpr std::array<RewardItem, 6> kOrdinary = {{{EUseItem::NONE, 100},
                                                  {EUseItem::HAMMER, 1},
                                                  {EUseItem::NONE, 150},
                                                  {EUseItem::CROSS, 1},
                                                  {EUseItem::NONE, 200},
                                                  {EUseItem::BOMB, 1}}};

struct Holdings {
    int gold, hammer, cross, bomb, color;
    bool operator==(const Holdings&) const = default;
};

class WeeklyBonus : public BonusTest {
protected:
    Holdings Held() const {
        return {player->Gold(), player->ItemHammer(), player->ItemCross(), player->ItemBomb(), player->ItemColor()};
    }
    static Holdings Plus(Holdings h, const RewardItem& r) {
        int* field[] = {&h.gold, &h.hammer, &h.cross, &h.bomb, &h.color};
        *field[static_cast<int>(r.useItem)] += r.intValue;
        return h;
    }
    WeeklyBonusPop* Popup() const {
        GameObject* object = GameObject::Find(templates::kWeeklyBonusTemplate);
        return object ? object->GetComponent<WeeklyBonusPop>() : nullptr;
    }
    void StoreShownOn(CivilDate day) {
        player->DailyYear(day.year);
        player->DailyMonth(day.month);
        player->DailyDay(day.day);
    }
    CivilDate Shown() const { return {player->DailyYear(), player->DailyMonth(), player->DailyDay()}; }
    // Opens today's bonus, if due, and lets it run to its end by itself.
    bool PlayToday() {
        if (!hub->CallWeeklyBonus()) return false;
        EXPECT_TRUE(RunUntil([] { return !IsOpen(templates::kWeeklyBonusTemplate) && !IsOpen(templates::kGetCoinTemplate); }, 900))
            << "the weekly bonus did not close by itself";
        return true;
    }
};

struct DueCase {
    const char* name;
    std::optional<long> shownDaysAgo;  // none: never shown
    int weekDay;
    bool opens;
    int weekDayAfterHub;
};

class WeeklyBonusDue : public WeeklyBonus, public ::testing::WithParamInterface<DueCase> {};

TEST_P(WeeklyBonusDue, TheHubOpensTheBonusOnlyOnALaterDayAndRestartsTheWeekAfterAMissedDay) {
    const DueCase& c = GetParam();
    if (c.shownDaysAgo) StoreShownOn(Calendar::AddDays(kDay, -*c.shownDaysAgo));
    player->WeeklyXDay(c.weekDay);
    GameObject* popup = hub->CallWeeklyBonus();
    EXPECT_EQ(popup != nullptr, c.opens);
    EXPECT_EQ(player->WeeklyXDay(), c.weekDayAfterHub);
    if (c.opens) {
        EXPECT_EQ(Shown(), kDay);
    }
    // The popup takes the day and moves the week on when it starts.
    runner.RunFrame();
    if (c.opens) {
        EXPECT_EQ(Popup()->_xDay, c.weekDayAfterHub);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Days, WeeklyBonusDue,
    ::testing::Values(DueCase{"NeverShown", std::nullopt, 0, true, 0}, DueCase{"ShownToday", 0L, 3, false, 3},
                      DueCase{"ShownYesterday", 1L, 3, true, 3}, DueCase{"ShownTwoDaysAgo", 2L, 3, true, 0},
                      DueCase{"ShownAWeekAgo", 7L, 5, true, 0},
                      // The clock was set back before the day it was last shown.
                      DueCase{"ShownTomorrow", -1L, 3, false, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeeklyBonus, SevenDaysInARowPayEachDayOnceThenTheLastDaysListAndTheWeekWraps) {
    for (int day = 0; day < 6; ++day) {
        SetDay(day);
        const Holdings before = Held();
        ASSERT_TRUE(PlayToday()) << "day " << day;
        EXPECT_EQ(Held(), Plus(before, kOrdinary[static_cast<std::size_t>(day)])) << "day " << day;
        EXPECT_EQ(player->WeeklyXDay(), day + 1);
        // Opened again the same day: nothing.
        EXPECT_FALSE(PlayToday());
    }
    SetDay(6);
    Holdings expected = Held();
    for (const RewardItem& r : {RewardItem{EUseItem::NONE, 300}, {EUseItem::COLOR, 1}, {EUseItem::HAMMER, 2}})
        expected = Plus(expected, r);
    ASSERT_NE(hub->CallWeeklyBonus(), nullptr);
    // The last day's coins show their own amount in the coin popup; the colour booster flies larger.
    ASSERT_TRUE(RunUntil([] { return IsOpen(templates::kGetCoinTemplate); }, 600));
    EXPECT_EQ(GameObject::Find(templates::kGetCoinTemplate)->GetComponent<GetCoinPopup>()->goldText->text, "300");
    const WeeklyBonusPop* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FLOAT_EQ(popup->LastGetItem[1]->_mImage->transform().localScale.x, 2.2f);
    EXPECT_FLOAT_EQ(popup->LastGetItem[0]->_mImage->transform().localScale.x, 2.f);
    ASSERT_TRUE(RunUntil([] { return !IsOpen(templates::kWeeklyBonusTemplate) && !IsOpen(templates::kGetCoinTemplate); }, 900));
    EXPECT_EQ(Held(), expected);
    EXPECT_EQ(player->WeeklyXDay(), 0);
    // The next day is the first of a new week.
    SetDay(7);
    const Holdings before = Held();
    ASSERT_TRUE(PlayToday());
    EXPECT_EQ(Held(), Plus(before, kOrdinary[0]));
}

TEST_F(WeeklyBonus, AMissedDaySendsTheWeekBackToItsFirstDay) {
    SetDay(0);
    ASSERT_TRUE(PlayToday());
    SetDay(1);
    ASSERT_TRUE(PlayToday());
    EXPECT_EQ(player->WeeklyXDay(), 2);
    SetDay(3);  // day 2 was missed
    const Holdings before = Held();
    ASSERT_TRUE(PlayToday());
    EXPECT_EQ(Held(), Plus(before, kOrdinary[0]));
    EXPECT_EQ(player->WeeklyXDay(), 1);
}

TEST_F(WeeklyBonus, SettingTheClockBackAndForthNeverPaysADayTwice) {
    SetDay(5);
    ASSERT_TRUE(PlayToday());
    const Holdings paid = Held();
    for (long day : {4L, 0L, 5L}) {
        SetDay(day);
        EXPECT_FALSE(PlayToday()) << "day " << day;
    }
    EXPECT_EQ(Held(), paid);
    // The next real day goes on with the week.
    SetDay(6);
    ASSERT_TRUE(PlayToday());
    EXPECT_EQ(Held(), Plus(paid, kOrdinary[1]));
}

// In Berlin the night into 30 March 2026 follows a day of 23 hours: half an hour after midnight
// only 23.5 hours have passed since the start of the 29th, yet it is the next day.
TEST_F(WeeklyBonus, ADaylightSavingNightNeitherLosesNorSkipsADay) {
    platform::testing::ScopedEnv tz("TZ", std::string("Europe/Berlin"));
    tzset();
    StoreShownOn({2026, 3, 29});
    player->WeeklyXDay(3);
    SetNow({2026, 3, 30}, 0, 30);
    ASSERT_EQ(std::difftime(clock, Calendar::InstantOf({{2026, 3, 29}, 0, 0, 0})), 23.5 * 3600.);
    EXPECT_NE(hub->CallWeeklyBonus(), nullptr);
    EXPECT_EQ(player->WeeklyXDay(), 3) << "the week goes on";
    // The autumn night has 25 hours; 23:30 on the long day is still the same day.
    StoreShownOn({2026, 10, 25});
    SetNow({2026, 10, 25}, 23, 30);
    EXPECT_EQ(hub->CallWeeklyBonus(), nullptr);
}

TEST_F(WeeklyBonus, CollectingDuringTheRevealPaysAtOnceStopsTheFlightAndClearsTodaysCover) {
    ASSERT_NE(hub->CallWeeklyBonus(), nullptr);
    runner.RunFrame();
    WeeklyBonusPop* popup = Popup();
    ASSERT_NE(popup, nullptr);
    // The back key is ignored until the reward can be collected.
    popup->PressedBackKey();
    runner.RunFrame();
    EXPECT_TRUE(IsOpen(templates::kWeeklyBonusTemplate));
    ASSERT_TRUE(RunUntil([&] { return popup->getItem->gameObject().activeSelf(); }, 120)) << "the item never flew";
    RunSeconds(0.2f);
    const Holdings before = Held();
    Click("ConfirmButton");
    EXPECT_EQ(Held(), Plus(before, kOrdinary[0]));
    EXPECT_FLOAT_EQ(popup->DailyBonusItem_Cover[0]->GetComponent<platform::Image>()->color.a, 0.f);
    const platform::Vector3 stopped = popup->getItem->transform().localPosition;
    RunSeconds(0.3f);
    if (popup->getItem->gameObject().activeSelf()) {
        EXPECT_EQ(popup->getItem->transform().localPosition, stopped);
    }
    // Closing afterwards, by the button or the key, pays nothing more.
    popup->OffPopupSetting();
    ASSERT_TRUE(RunUntil([] { return !IsOpen(templates::kWeeklyBonusTemplate) && !IsOpen(templates::kGetCoinTemplate); }, 600));
    EXPECT_EQ(Held(), Plus(before, kOrdinary[0]));
}

TEST_F(WeeklyBonus, ClosingWithTheBackKeyBeforeCollectingPaysTheSameReward) {
    player->WeeklyXDay(1);
    StoreShownOn(Calendar::AddDays(kDay, -1));
    ASSERT_NE(hub->CallWeeklyBonus(), nullptr);
    runner.RunFrame();
    WeeklyBonusPop* popup = Popup();
    // The scene's clip offers the reward before anything flew.
    popup->GetReward();
    const Holdings before = Held();
    popup->PressedBackKey();
    EXPECT_EQ(Held(), Plus(before, kOrdinary[1]));
    popup->GetCoinButton();
    ASSERT_TRUE(RunUntil([] { return !IsOpen(templates::kWeeklyBonusTemplate); }, 600));
    EXPECT_EQ(Held(), Plus(before, kOrdinary[1]));
}

TEST_F(WeeklyBonus, ADamagedWeekDayStartsTheWeekAnew) {
    player->WeeklyXDay(42);
    ASSERT_NE(hub->CallWeeklyBonus(), nullptr);
    runner.RunFrame();
    EXPECT_EQ(Popup()->_xDay, 0);
    EXPECT_EQ(player->WeeklyXDay(), 1);
}

}  // namespace
