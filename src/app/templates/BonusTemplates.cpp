/*
 * Builds the weekly bonus, roulette and daily gift popups, the small flying coin and the bar over
 * the map, all in code. RegisterBonusTemplates gives the engine one builder per template name, and
 * FillBonusPopupList puts the popup names of the same constants into the popup list. A popup
 * builder adds the popup component first, then creates the panel and its children and stores
 * pointers to them in that component, and adds the root's animator last. Clips find their targets
 * by child name, with an empty path for the animator's own object, so renaming a child such as
 * "Panel", "Check" or "Today" also means changing the clip keys. Visibility set here is only the
 * starting state; switching it later is left to the components.
 */
#include "app/templates/BonusTemplates.h"

#include <array>
#include <cmath>
#include <memory>

#include "app/templates/PopupParts.h"
#include "app/templates/UiBuilders.h"
#include "ingame/AnimationBehaviours.h"
#include "ingame/AnimationListener.h"
#include "ingame/CoinMoveController.h"
#include "ingame/popup/PopupList.h"
#include "ingame/popup/PopupManager.h"
#include "meta/DailyBonusPopup.h"
#include "meta/RoulettePopup.h"
#include "meta/WeeklyBonusPop.h"
#include "meta/WorldMapReward.h"
#include "platform/animation/Animator.h"

using platform::AnimatorController;
using platform::Clip;
using platform::GameObject;
using platform::KeyActive;
using platform::KeyColor;
using platform::KeyScale;
using platform::Vector2;
using platform::Vector3;

namespace templates {

namespace {

// A click on a button calls the component's operation while the component lives.
template <class C>
void Bind(platform::Button* button, C* owner, void (C::*operation)()) {
    // The listener keeps a Ref and not the raw pointer, because a click can arrive after the
    // component is gone; Get then gives null and the click does nothing.
    const platform::Ref<C> ref(owner);
    button->onClick.AddListener(owner, [ref, operation] {
        if (C* live = ref.Get()) (live->*operation)();
    });
}

// The same for a popup's button, which also plays the popup's button sound.
template <class P>
void BindPopup(platform::Button* button, P* popup, void (P::*operation)()) {
    // P is deduced from both the popup and the operation, so the operation has to be declared in
    // the popup's own class. One that is merely inherited has the base's member type and does not
    // compile here.
    const platform::Ref<P> ref(popup);
    button->onClick.AddListener(popup, [ref, operation] {
        if (P* live = ref.Get()) {
            // The popup is checked once for both calls, so OnButtonClick has to leave it alive for
            // the operation that follows. The operation comes second since it may be the one that
            // closes the popup.
            live->OnButtonClick();
            (live->*operation)();
        }
    });
}

// Makes a button placed from the parent's centre, with its label on a stretched child so the text
// area follows the button's size.
platform::Button* TextButton(const std::string& name, GameObject* parent, Vector2 at, Vector2 size,
                             const std::string& sprite, const std::string& label, int fontSize = 50) {
    GameObject* object = ui::Rect(name, parent, {0.5f, 0.5f}, at, size);
    platform::Button* button = ui::AddButton(*object, sprite);
    ui::AddText(*ui::Stretch("Text", object), label, fontSize);
    return button;
}

// A popup opens by growing its panel and closes by shrinking it; the end of the closing clip
// destroys the popup. openEvent, when given, is called as the opening ends.
std::shared_ptr<const AnimatorController> PopupController(const std::string& prefix, const char* openEvent) {
    // Builds a new controller on each call, unlike the static ones below, since the clip names and
    // the opening event differ from popup to popup. The keys move only the child "Panel", so the
    // backdrop keeps its size while the panel grows or shrinks.
    AnimatorController c;
    c.Trigger("Off");
    platform::AnimationClip open(prefix + "_Open", 0.35f);
    // The panel overshoots to 1.04 at 0.25 s and settles at 1 by 0.35 s. The optional event sits
    // on that last key, so what it starts finds the panel at full size.
    open.Key("Panel", 0.f, KeyScale(0.7f)).Key("Panel", 0.25f, KeyScale(1.04f)).Key("Panel", 0.35f, KeyScale(1.f));
    if (openEvent) open.Event(0.35f, openEvent);
    c.State("Open", std::move(open));
    c.State("Idle");
    c.State("Off", Clip(prefix + "_Off", 0.25f).Key("Panel", 0.f, KeyScale(1.f)).Key("Panel", 0.25f, KeyScale(0.6f)))
        .AddBehaviour<EventAnim>();
    // Nothing leads out of "Gone", and "Off" is reached only from "Open" and "Idle", so a second
    // "Off" trigger cannot replay the closing.
    c.State("Gone");
    c.Transition("Open", "Idle").ExitTime(1.f);
    // A close asked for during the opening goes straight to "Off" without waiting for "Idle".
    c.Transition("Open", "Off").If("Off");
    c.Transition("Idle", "Off").If("Off");
    c.Transition("Off", "Gone").ExitTime(1.f);
    return std::move(c).Build();
}

// ---------------------------------------------------------------------------------------------
// The weekly bonus

constexpr int kWeekDays = 7;
// Indexed by the number of a reward's useItem, with the coin in the place of NONE. The order
// therefore has to follow EUseItem, and a new item kind needs a picture here before a reward may
// use it, or the lookup reads past the end.
const std::array<platform::Sprite, 5> kRewardPictures = {
    platform::Sprite("Coin"), platform::Sprite("Item_Hammer_Button"), platform::Sprite("Item_Cross_Button"),
    platform::Sprite("Item_Bomb_Button"), platform::Sprite("Item_Color_Button")};
// One entry per day. With NONE the number is an amount of coins, otherwise it is how many of the
// item are given. The last entry is an empty filler that keeps the list at seven; the seventh
// day's rewards are in kLastDayRewards.
const std::array<RewardItem, kWeekDays> kDayRewards = {{{EUseItem::NONE, 100},
                                                        {EUseItem::HAMMER, 1},
                                                        {EUseItem::NONE, 150},
                                                        {EUseItem::CROSS, 1},
                                                        {EUseItem::NONE, 200},
                                                        {EUseItem::BOMB, 1},
                                                        {EUseItem::NONE, 0}}};
const std::array<RewardItem, 3> kLastDayRewards = {{{EUseItem::NONE, 300}, {EUseItem::COLOR, 1}, {EUseItem::HAMMER, 2}}};

// Coins show as a bare number and items as a count: {NONE, 150} gives "150" and {HAMMER, 2} gives
// "x2".
std::string AmountText(const RewardItem& reward) {
    return (reward.useItem == EUseItem::NONE ? "" : "x") + std::to_string(reward.intValue);
}

// A day's cover: passed days ("On") show a check and dim, today's ("DDay") pulses and reaches the
// checkpoint that lets the reveal go on.
std::shared_ptr<const AnimatorController> CoverController() {
    // One controller is built on the first call and shared by the seven covers. Each of the three
    // looks is entered from "Idle" and has no transition out, so a cover takes one look and keeps
    // it.
    static const auto controller = [] {
        AnimatorController c;
        c.Trigger("On").Trigger("Off").Trigger("DDay");
        c.State("Idle", Clip("Cover_Idle", 0.f).Key("Check", 0.f, KeyActive(false)).Key("Today", 0.f, KeyActive(false)));
        c.State("On", Clip("Cover_On", 0.2f)
                          .Key("Check", 0.f, KeyActive(true))
                          .Key("", 0.f, KeyColor(1.f, 1.f, 1.f, 1.f))
                          .Key("", 0.2f, KeyColor(0.55f, 0.55f, 0.6f, 1.f)));
        c.State("Off", Clip("Cover_Off", 0.f).Key("Check", 0.f, KeyActive(false)));
        // The checkpoint comes at 0.5 s, shortly before the pulse is back at its normal size at
        // 0.6 s, so the next step may begin while the cover is still settling.
        c.State("DDay", Clip("Cover_DDay", 0.6f)
                            .Key("Today", 0.f, KeyActive(true))
                            .Key("", 0.f, KeyScale(1.f))
                            .Key("", 0.3f, KeyScale(1.15f))
                            .Key("", 0.6f, KeyScale(1.f))
                            .Event(0.5f, "CheckAnimationEnd"));
        c.Transition("Idle", "On").If("On");
        c.Transition("Idle", "Off").If("Off");
        c.Transition("Idle", "DDay").If("DDay");
        return std::move(c).Build();
    }();
    return controller;
}

// The flying item appears as it is shown and closes by shrinking, with a small coin burst.
std::shared_ptr<const AnimatorController> FlyingItemController() {
    // "Show" has no timed exit, so the item stays at full size until "Off" is triggered.
    // "CoinCreate" comes at the very start of the shrinking, while the item is still full size,
    // and "EndAnim" when its scale has reached 0.
    static const auto controller = [] {
        AnimatorController c;
        c.Trigger("Off");
        c.State("Show", Clip("Item_Show", 0.2f).Key("", 0.f, KeyScale(0.6f)).Key("", 0.2f, KeyScale(1.f)));
        c.State("Off", Clip("Item_Off", 0.3f)
                           .Key("", 0.f, KeyScale(1.f))
                           .Key("", 0.3f, KeyScale(0.f))
                           .Event(0.f, "CoinCreate")
                           .Event(0.3f, "EndAnim"));
        c.Transition("Show", "Off").If("Off");
        return std::move(c).Build();
    }();
    return controller;
}

// Makes one item in its landing place, hidden until it is needed. The coin picture and the "0" are
// only starting contents, which can be replaced through the _mImage and _mText pointers stored
// here.
WeeklyGetItem* BuildFlyingItem(const std::string& name, GameObject* panel, Vector3 landing, WeeklyBonusPop* popup) {
    GameObject* object = ui::Rect(name, panel, {0.5f, 0.5f}, {0.f, 0.f}, {220.f, 260.f});
    object->transform().localPosition = landing;
    auto* item = object->AddComponent<WeeklyGetItem>();
    GameObject* picture = ui::Rect("Picture", object, {0.5f, 0.5f}, {0.f, 20.f}, {100.f, 100.f});
    item->_mImage = ui::AddImage(*picture, "Coin");
    item->_mText = ui::AddText(*ui::Rect("Amount", object, {0.5f, 0.f}, {0.f, 20.f}, {220.f, 60.f}), "0", 50);
    item->ParentPop = popup;
    // The item holds the coin's template name and not an object, so that name has to be
    // registered, which RegisterBonusTemplates does.
    item->_coinBase = kWeeklyCoinTemplate;
    object->AddComponent<platform::Animator>()->SetController(FlyingItemController());
    object->SetActive(false);
    return item;
}

// Lays out seven day covers, the landing items below them and the two buttons, and fills the
// popup's lists along the way. The covers' loop runs in day order because the lists are matched by
// position.
void BuildWeeklyBonus(GameObject& root) {
    parts::Backdrop(root);
    auto* popup = root.AddComponent<WeeklyBonusPop>();
    GameObject* panel = ui::Rect("Panel", &root, {0.5f, 0.5f}, {0.f, 0.f}, {980.f, 1380.f});
    ui::AddImage(*panel, "Popup_WeeklyBonus");
    ui::AddText(*ui::Rect("Title", panel, {0.5f, 1.f}, {0.f, -90.f}, {900.f, 110.f}), "Weekly Bonus", 76);
    ui::AddText(*ui::Rect("Hint", panel, {0.5f, 1.f}, {0.f, -175.f}, {900.f, 60.f}),
                "Come back daily: a missed day starts the week again", 32);

    // Days 1 to 4 on the first row, 5 and 6 and the big last day on the second.
    constexpr float kCoverW = 200.f, kCoverH = 250.f;
    // Centres in the panel's space. Small covers are 200 wide and stand 230 apart, leaving gaps of
    // 30. The last day is 430 wide around x = 230, so it runs from 15 to 445, exactly under days 3
    // and 4 (115 - 100 = 15 and 345 + 100 = 445).
    const std::array<Vector3, kWeekDays> places = {{{-345.f, 260.f, 0.f},
                                                    {-115.f, 260.f, 0.f},
                                                    {115.f, 260.f, 0.f},
                                                    {345.f, 260.f, 0.f},
                                                    {-345.f, -30.f, 0.f},
                                                    {-115.f, -30.f, 0.f},
                                                    {230.f, -30.f, 0.f}}};
    for (int day = 0; day < kWeekDays; ++day) {
        const bool last = day == kWeekDays - 1;
        const Vector2 size = last ? Vector2{430.f, kCoverH} : Vector2{kCoverW, kCoverH};
        GameObject* cover = ui::Rect("Day" + std::to_string(day + 1), panel, {0.5f, 0.5f}, {0.f, 0.f}, size);
        cover->transform().localPosition = places[static_cast<std::size_t>(day)];
        ui::AddImage(*cover, "Bonus_DayCover");
        ui::AddText(*ui::Rect("Label", cover, {0.5f, 1.f}, {0.f, -32.f}, {size.x, 50.f}),
                    "Day " + std::to_string(day + 1), 38);
        if (last) {
            for (std::size_t i = 0; i < kLastDayRewards.size(); ++i) {
                // Spreads the three rewards around the cover's centre: i = 0, 1, 2 gives x = -130,
                // 0, 130.
                const float x = (static_cast<float>(i) - 1.f) * 130.f;
                GameObject* icon = ui::Rect("Reward" + std::to_string(i), cover, {0.5f, 0.5f}, {x, 0.f}, {96.f, 96.f});
                ui::AddImage(*icon, kRewardPictures[static_cast<std::size_t>(kLastDayRewards[i].useItem)].name);
                ui::AddText(*ui::Rect("Amount" + std::to_string(i), cover, {0.5f, 0.f}, {x, 38.f}, {130.f, 50.f}),
                            AmountText(kLastDayRewards[i]), 36);
                // Where each last-day item flies from.
                GameObject* from = ui::Rect("From" + std::to_string(i), panel, {0.5f, 0.5f}, {0.f, 0.f}, {1.f, 1.f});
                // The marker is a child of the panel, as the flying items are, so both positions
                // are in the same space and need no conversion. The cover's centre is added for
                // that reason: the first marker stands at 230 - 130 = 100.
                from->transform().localPosition = places[static_cast<std::size_t>(day)] + Vector3(x, 0.f, 0.f);
                popup->LastDayRewardTransform.emplace_back(from->GetComponent<platform::RectTransform>());
            }
        } else {
            const RewardItem& reward = kDayRewards[static_cast<std::size_t>(day)];
            ui::AddImage(*ui::Rect("Reward", cover, {0.5f, 0.5f}, {0.f, 0.f}, {110.f, 110.f}),
                         kRewardPictures[static_cast<std::size_t>(reward.useItem)].name);
            ui::AddText(*ui::Rect("Amount", cover, {0.5f, 0.f}, {0.f, 38.f}, {kCoverW, 50.f}), AmountText(reward), 40);
        }
        // The frame is 24 larger than the cover each way, so 12 shows on every side: 224 by 274
        // around a small cover and 454 by 274 around the last one.
        GameObject* today = ui::Rect("Today", cover, {0.5f, 0.5f}, {0.f, 0.f}, {size.x + 24.f, size.y + 24.f});
        ui::AddImage(*today, "Bonus_Today");
        today->SetActive(false);
        GameObject* check = ui::Rect("Check", cover, {1.f, 1.f}, {-36.f, -36.f}, {80.f, 80.f});
        ui::AddImage(*check, "Bonus_Check");
        check->SetActive(false);
        auto* checker = cover->AddComponent<WeeklyBonusChecker>();
        checker->weeklyBonusPop = popup;
        auto* animator = cover->AddComponent<platform::Animator>();
        animator->SetController(CoverController());
        // The animator, transform and reward of a day are added in the same pass, so one index
        // means the same day in all three lists. Skipping an entry for some day would shift the
        // ones after it.
        popup->DailyBonusItem_Cover.emplace_back(animator);
        popup->_DailyTransform.emplace_back(cover->GetComponent<platform::RectTransform>());
        popup->_DailyBonusCount.push_back(kDayRewards[static_cast<std::size_t>(day)]);
    }
    popup->_RewardItemSpriteList.assign(kRewardPictures.begin(), kRewardPictures.end());
    popup->LastDayRewardItem.assign(kLastDayRewards.begin(), kLastDayRewards.end());

    // Today's reward lands under the covers.
    popup->getItem = BuildFlyingItem("GetItem", panel, {0.f, -330.f, 0.f}, popup);
    // The three last-day items stand at x = -250, 0 and 250; at 220 wide they leave gaps of 30.
    // They share the height of the single item above, whose place the middle one takes. Their
    // order matches LastDayRewardItem and LastDayRewardTransform.
    for (std::size_t i = 0; i < kLastDayRewards.size(); ++i)
        popup->LastGetItem.emplace_back(BuildFlyingItem(
            "LastGetItem" + std::to_string(i), panel, {(static_cast<float>(i) - 1.f) * 250.f, -330.f, 0.f}, popup));

    platform::Button* collect =
        TextButton("ConfirmButton", panel, {0.f, -560.f}, {460.f, 130.f}, "Map_PlayButton", "Collect", 56);
    BindPopup(collect, popup, &WeeklyBonusPop::GetCoinButton);
    popup->ConfirmButton = &collect->gameObject();
    platform::Button* close = TextButton("X_Button", panel, {420.f, 620.f}, {100.f, 100.f}, "Popup_Button", "X", 56);
    BindPopup(close, popup, &WeeklyBonusPop::OffPopupSetting);
    popup->X_Button = &close->gameObject();

    // "GetDailyBonus" is called as the opening ends, so handing out the day's bonus waits until
    // the panel has finished growing.
    root.AddComponent<platform::Animator>()->SetController(PopupController("Weekly", "GetDailyBonus"));
}

// A pooled coin is a root object of its own and is not made through ui::Rect, so its RectTransform
// is added and sized by hand.
void BuildWeeklyCoin(GameObject& root) {
    auto* rt = root.AddComponent<platform::RectTransform>();
    rt->sizeDelta = {48.f, 48.f};
    ui::AddImage(root, "Coin");
    root.AddComponent<CoinMoveController>();
}

// ---------------------------------------------------------------------------------------------
// The roulette

constexpr int kSlots = 8;
// The slots' weights, pictures and value texts, slot 1 first (the rewards are fixed in the rules).
constexpr std::array<float, kSlots> kSlotWeights = {12.f, 18.f, 5.f, 12.f, 10.f, 25.f, 10.f, 8.f};
// Pictures, texts and weights are read by the same index, slot number minus one, so a change of
// order has to be made in all three. The weights add up to 100 and can be read as percentages:
// slot 6, showing 50 coins, has 25, and slot 3, showing a single item, has 5. Pictures and texts
// change only what the wheel shows.
const std::array<const char*, kSlots> kSlotPictures = {"Item_Hammer_Button", "Coin", "Item_Color_Button", "Coin",
                                                       "Item_Bomb_Button",   "Coin", "Item_Cross_Button", "Coin"};
const std::array<const char*, kSlots> kSlotTexts = {"1", "100", "1", "150", "1", "50", "1", "200"};
constexpr float kWheelSize = 760.f, kSlotRadius = 262.f;
constexpr float kSpinTime = 4.f, kSpinStartSpeed = 900.f;

// Two events mark the prize's stages: "AnimationControlEnd" when it has popped up to full size,
// and "AnimationControlActive" when it has shrunk away. "Off" is accepted from "Show" too, so
// collecting early works during the pop.
std::shared_ptr<const AnimatorController> PrizeController() {
    static const auto controller = [] {
        AnimatorController c;
        c.Trigger("Off");
        c.State("Show", Clip("Prize_Show", 0.45f)
                            .Key("", 0.f, KeyScale(0.3f))
                            .Key("", 0.3f, KeyScale(1.1f))
                            .Key("", 0.45f, KeyScale(1.f))
                            .Event(0.45f, "AnimationControlEnd"));
        c.State("Idle");
        c.State("Off", Clip("Prize_Off", 0.3f)
                           .Key("", 0.f, KeyScale(1.f))
                           .Key("", 0.3f, KeyScale(0.f))
                           .Event(0.3f, "AnimationControlActive"));
        c.Transition("Show", "Idle").ExitTime(1.f);
        c.Transition("Show", "Off").If("Off");
        c.Transition("Idle", "Off").If("Off");
        return std::move(c).Build();
    }();
    return controller;
}

// The glow grows while its alpha falls to 0, so nothing of it is visible by the end of the clip.
// "Done" gives the state with the SubPartActive behaviour an end to move on to.
std::shared_ptr<const AnimatorController> SparkleController() {
    static const auto controller = [] {
        AnimatorController c;
        c.State("Sparkle", Clip("Sparkle", 0.6f)
                               .Key("", 0.f, KeyScale(0.4f))
                               .Key("", 0.6f, KeyScale(1.6f))
                               .Key("", 0.f, KeyColor(1.f, 1.f, 1.f, 1.f))
                               .Key("", 0.6f, KeyColor(1.f, 1.f, 1.f, 0.f)))
            .AddBehaviour<SubPartActive>();
        c.State("Done");
        c.Transition("Sparkle", "Done").ExitTime(1.f);
        return std::move(c).Build();
    }();
    return controller;
}

// Builds the wheel with its slots, the buttons that take turns under it, and the prize and glow
// over it. The wheel, prize and glow share the centre (0, 110) of the panel.
void BuildRoulette(GameObject& root) {
    parts::Backdrop(root);
    auto* popup = root.AddComponent<RoulettePopup>();
    popup->_listener = root.AddComponent<AnimationListener>();
    GameObject* panel = ui::Rect("Panel", &root, {0.5f, 0.5f}, {0.f, 0.f}, {980.f, 1560.f});
    ui::AddImage(*panel, "Popup_Roulette");
    ui::AddText(*ui::Rect("Title", panel, {0.5f, 1.f}, {0.f, -90.f}, {900.f, 110.f}), "Lucky Roulette", 76);
    ui::AddText(*ui::Rect("Hint", panel, {0.5f, 1.f}, {0.f, -175.f}, {900.f, 60.f}),
                "One free spin a day, and one more for an ad", 38);

    GameObject* wheel = ui::Rect("Wheel", panel, {0.5f, 0.5f}, {0.f, 110.f}, {kWheelSize, kWheelSize});
    ui::AddImage(*wheel, "Bonus_Wheel");
    popup->RouletteBase = wheel;
    const float slotDegrees = 360.f / static_cast<float>(kSlots);
    for (int slot = 1; slot <= kSlots; ++slot) {
        // Slot k spans k to k+1 slot angles clockwise from the pointer at the top.
        const float a = (static_cast<float>(slot) + 0.5f) * slotDegrees * platform::Mathf::Deg2Rad;
        // Sine for x and cosine for y measure the angle clockwise from the top. A slot is 45
        // degrees, and the half step puts the contents in its middle: slot 1 is at 1.5 * 45 = 67.5
        // degrees, about (242, 100), and slot 8 at 382.5, which is 22.5, about (100, 242), just
        // right of the pointer.
        const Vector2 at{kSlotRadius * std::sin(a), kSlotRadius * std::cos(a)};
        GameObject* object = ui::Rect("Slot" + std::to_string(slot), wheel, {0.5f, 0.5f}, at, {150.f, 170.f});
        auto* info = object->AddComponent<RouletteItemStatus>();
        info->mImage = ui::AddImage(*ui::Rect("Picture", object, {0.5f, 0.5f}, {0.f, 20.f}, {96.f, 96.f}),
                                    kSlotPictures[static_cast<std::size_t>(slot - 1)]);
        info->mText = ui::AddText(*ui::Rect("Value", object, {0.5f, 0.f}, {0.f, 22.f}, {150.f, 50.f}),
                                  kSlotTexts[static_cast<std::size_t>(slot - 1)], 40);
        // Added from slot 1 upwards, so entry 0 is slot 1, as in ItemList below.
        popup->RouletteItems_Info.emplace_back(info);
    }
    ui::AddImage(*ui::Rect("Hub", wheel, {0.5f, 0.5f}, {0.f, 0.f}, {130.f, 130.f}), "Coin");
    // A child of the panel and not of the wheel, so it stays at the top while the wheel turns. Its
    // centre is on the wheel's rim, at 110 + 380 = 490.
    ui::AddImage(*ui::Rect("Pointer", panel, {0.5f, 0.5f}, {0.f, 110.f + kWheelSize * 0.5f}, {90.f, 100.f}),
                 "Bonus_Pointer");
    popup->ItemList.assign(kSlotWeights.begin(), kSlotWeights.end());
    // The curve climbs from 0 to 1080, three times 360, in 4 seconds. It leaves with a slope of
    // 900 against an average of 270, so it is steep at first and has to flatten later.
    popup->SpinSpeedController.SetKeys(
        {platform::Keyframe(0.f, 0.f, 0.f, kSpinStartSpeed), platform::Keyframe(kSpinTime, 1080.f)});

    platform::Button* spin = TextButton("SpinButton", panel, {0.f, -450.f}, {520.f, 140.f}, "Map_PlayButton",
                                        "Spin (free)", 58);
    BindPopup(spin, popup, &RoulettePopup::OnClickButtonSpin);
    popup->SpinButton = &spin->gameObject();
    // This button, the spin button and the offline notice below occupy the same place, so only one
    // of them should be active at a time. The spin button is the one that starts visible.
    platform::Button* more = TextButton("MoreAdsButton", panel, {0.f, -450.f}, {620.f, 140.f}, "Bonus_AdButton",
                                        "Watch an ad: spin again", 46);
    BindPopup(more, popup, &RoulettePopup::OnClickAdsOneMore);
    popup->MoreAdsButton = &more->gameObject();
    more->gameObject().SetActive(false);
    // A plain picture with text and no button, so a tap on it starts nothing.
    GameObject* offline = ui::Rect("MoreNoAdsButton", panel, {0.5f, 0.5f}, {0.f, -450.f}, {620.f, 140.f});
    ui::AddImage(*offline, "Bonus_Disabled");
    ui::AddText(*ui::Stretch("Text", offline), "No network: no extra spin", 42);
    offline->SetActive(false);
    popup->MoreNoAdsButton = offline;
    platform::Button* collect =
        TextButton("GetItemButton", panel, {0.f, -620.f}, {460.f, 130.f}, "Map_PlayButton", "Collect", 56);
    BindPopup(collect, popup, &RoulettePopup::OnClickGetItem);
    popup->GetItemButton = &collect->gameObject();
    collect->gameObject().SetActive(false);
    platform::Button* close = TextButton("X_Button", panel, {420.f, 700.f}, {100.f, 100.f}, "Popup_Button", "X", 56);
    BindPopup(close, popup, &RoulettePopup::OffPopupSetting);
    popup->X_Button = &close->gameObject();

    // The prize shows over the wheel until it is collected.
    GameObject* prize = ui::Rect("Prize", panel, {0.5f, 0.5f}, {0.f, 110.f}, {520.f, 420.f});
    ui::AddImage(*prize, "Popup_Prize");
    auto* display = prize->AddComponent<AnimationGetItem>();
    ui::AddText(*ui::Rect("Title", prize, {0.5f, 1.f}, {0.f, -60.f}, {500.f, 70.f}), "You won", 52);
    display->mImage = ui::AddImage(*ui::Rect("Picture", prize, {0.5f, 0.5f}, {0.f, 0.f}, {96.f, 96.f}), "Coin");
    display->mImage->transform().localScale = {1.6f, 1.6f, 1.f};
    display->mText = ui::AddText(*ui::Rect("Amount", prize, {0.5f, 0.f}, {0.f, 60.f}, {500.f, 70.f}), "0", 60);
    display->ParentObject = &root;
    prize->AddComponent<platform::Animator>()->SetController(PrizeController());
    prize->SetActive(false);
    popup->animationGetItem = display;

    GameObject* sparkle = ui::Rect("Sparkle", panel, {0.5f, 0.5f}, {0.f, 110.f}, {600.f, 600.f});
    ui::AddImage(*sparkle, "Effect_Glow");
    sparkle->AddComponent<platform::Animator>()->SetController(SparkleController());
    sparkle->SetActive(false);
    popup->getItemParticle = sparkle;

    root.AddComponent<platform::Animator>()->SetController(PopupController("Roulette", nullptr));
}

// ---------------------------------------------------------------------------------------------
// The daily gift

std::shared_ptr<const AnimatorController> GiftCoinController() {
    // The coin grows to 1.3 for the plain gift and to 1.6 for the doubled one. Neither state leads
    // back to "Idle", so the first choice stands and a later trigger has no transition to use.
    static const auto controller = [] {
        AnimatorController c;
        c.Trigger("Normal").Trigger("Twice");
        c.State("Idle");
        c.State("Normal", Clip("Gift_Normal", 0.3f).Key("", 0.f, KeyScale(1.f)).Key("", 0.3f, KeyScale(1.3f)));
        c.State("Twice", Clip("Gift_Twice", 0.3f).Key("", 0.f, KeyScale(1.f)).Key("", 0.3f, KeyScale(1.6f)));
        c.Transition("Idle", "Normal").If("Normal");
        c.Transition("Idle", "Twice").If("Twice");
        return std::move(c).Build();
    }();
    return controller;
}

// The two buttons are the choices offered here, and no X button is made. Their captions are
// written from the DailyBonusPopup constants, so changing an amount there changes the text as
// well.
void BuildDailyBonus(GameObject& root) {
    parts::Backdrop(root);
    auto* popup = root.AddComponent<DailyBonusPopup>();
    GameObject* panel = ui::Rect("Panel", &root, {0.5f, 0.5f}, {0.f, 0.f}, {900.f, 900.f});
    ui::AddImage(*panel, "Popup_DailyBonus");
    ui::AddText(*ui::Rect("Title", panel, {0.5f, 1.f}, {0.f, -90.f}, {840.f, 110.f}), "Daily Gift", 76);
    GameObject* coin = ui::Rect("Coin", panel, {0.5f, 0.5f}, {0.f, 90.f}, {220.f, 220.f});
    ui::AddImage(*coin, "Coin");
    auto* coinAnimator = coin->AddComponent<platform::Animator>();
    coinAnimator->SetController(GiftCoinController());
    popup->CoinAnimator = coinAnimator;
    platform::Button* take = TextButton("NormalButton", panel, {-200.f, -250.f}, {360.f, 140.f}, "Map_PlayButton",
                                        "Take " + std::to_string(DailyBonusPopup::NormalCoins), 50);
    BindPopup(take, popup, &DailyBonusPopup::OnClickDailyBonus);
    platform::Button* twice = TextButton("RewardButton", panel, {200.f, -250.f}, {360.f, 140.f}, "Bonus_AdButton",
                                         "Ad: " + std::to_string(DailyBonusPopup::TwiceCoins), 50);
    BindPopup(twice, popup, &DailyBonusPopup::OnCilckRewardDailyBonus);
    root.AddComponent<platform::Animator>()->SetController(PopupController("Daily", nullptr));
}

// ---------------------------------------------------------------------------------------------
// The bar over the map

GameObject* BarSlot(const std::string& name, GameObject* bar, int index) {
    // Slots are counted from 0 with index 2 in the middle: index 0 is at (0 - 2) * 200 = -400 and
    // index 4 at 400. At 180 wide they leave gaps of 20. The 2 assumes five slots and has to
    // change with their number.
    constexpr float kSlotWidth = 200.f;
    return ui::Rect(name, bar, {0.5f, 0.5f}, {(static_cast<float>(index) - 2.f) * kSlotWidth, 0.f}, {180.f, 170.f});
}

platform::Button* IconButton(GameObject* slot, const std::string& name, const std::string& sprite,
                             const std::string& label) {
    GameObject* object = ui::Stretch(name, slot);
    platform::Button* button = ui::AddButton(*object, sprite);
    ui::AddText(*ui::Rect("Label", object, {0.5f, 0.f}, {0.f, 18.f}, {200.f, 44.f}), label, 32);
    return button;
}

// Puts a coin in the button's upper right corner and returns it, so the owner can keep it as its
// CoinImage.
GameObject* Badge(GameObject* button) {
    GameObject* badge = ui::Rect("CoinBadge", button, {1.f, 1.f}, {-22.f, -22.f}, {64.f, 64.f});
    ui::AddImage(*badge, "Coin");
    return badge;
}

// A timed button: its usable look, and its greyed twin with the time left.
struct TimedButton {
    platform::Button* enabled;
    GameObject* disabled;
    platform::Text* time;
};

// Both looks fill the same slot, and the usable one starts visible. They are children of the slot,
// so a component on the slot itself stays active whichever look is hidden. The time text starts
// empty, to be written by its owner.
TimedButton Timed(GameObject* slot, const std::string& name, const std::string& sprite, const std::string& label) {
    TimedButton b;
    b.enabled = IconButton(slot, name + "On", sprite, label);
    b.disabled = ui::Stretch(name + "Off", slot);
    ui::AddImage(*b.disabled, "Bonus_Disabled");
    b.time = ui::AddText(*ui::Rect("Time", b.disabled, {0.5f, 0.5f}, {0.f, 0.f}, {180.f, 60.f}), "", 44);
    b.disabled->SetActive(false);
    return b;
}

}  // namespace

void RegisterBonusTemplates(platform::Engine& engine) {
    engine.RegisterTemplate(kWeeklyBonusTemplate, BuildWeeklyBonus);
    engine.RegisterTemplate(kWeeklyCoinTemplate, BuildWeeklyCoin);
    engine.RegisterTemplate(kRouletteTemplate, BuildRoulette);
    engine.RegisterTemplate(kDailyBonusTemplate, BuildDailyBonus);
}

// The list carries template names, which have to be among those registered above for a popup to be
// created from them.
void FillBonusPopupList(PopupList& list) {
    list.Popup_WeeklyBonus = kWeeklyBonusTemplate;
    list.Popup_Roulette = kRouletteTemplate;
    list.Popup_DailyBonus = kDailyBonusTemplate;
}

// Gives each slot a component and binds its button to it. The hub must not be null, since it is
// dereferenced below for the last two slots.
void BuildBonusBar(GameObject* parent, PopupManager* hub) {
    GameObject* bar = ui::Rect("BonusBar", parent, {0.5f, 1.f}, {0.f, -110.f}, {1060.f, 200.f});
    ui::AddImage(*bar, "Hud_Top_BG");

    GameObject* gift = BarSlot("DailyGiftButton", bar, 0);
    auto* giftButton = gift->AddComponent<DailyBonusButton>();
    Bind(IconButton(gift, "Button", "Bonus_Gift", "Gift"), giftButton, &DailyBonusButton::OnClick);

    GameObject* wheel = BarSlot("RouletteButton", bar, 1);
    auto* roulette = wheel->AddComponent<RouletteStatus>();
    const TimedButton rouletteLooks = Timed(wheel, "Roulette", "Bonus_Roulette", "Roulette");
    Bind(rouletteLooks.enabled, roulette, &RouletteStatus::OnClickButton);
    // The status component switches between these two looks, so it gets the objects and the time
    // text, not the button component.
    roulette->enableRewardButton = &rouletteLooks.enabled->gameObject();
    roulette->disableRewardButton = rouletteLooks.disabled;
    roulette->timeText = rouletteLooks.time;
    roulette->popupManager = hub;

    GameObject* coins = BarSlot("AdCoinButton", bar, 2);
    auto* reward = coins->AddComponent<WorldMapReward>();
    const TimedButton coinLooks = Timed(coins, "AdCoin", "Bonus_FreeCoins", "Free coins");
    Bind(coinLooks.enabled, reward, &WorldMapReward::ShowAd);
    reward->enableRewardButton = &coinLooks.enabled->gameObject();
    reward->disableRewardButton = coinLooks.disabled;
    reward->timeText = coinLooks.time;
    reward->popupManager = hub;

    GameObject* more = BarSlot("MoreGamesButton", bar, 3);
    auto* moreCoin = more->AddComponent<MoreGameCoin>();
    platform::Button* moreButton = IconButton(more, "Button", "Bonus_MoreGames", "Games");
    Bind(moreButton, moreCoin, &MoreGameCoin::OnClickMoreGameButton);
    // These last two components take the hub's game object, while the roulette and free coin ones
    // take the PopupManager itself.
    moreCoin->PopupManager = &hub->gameObject();
    moreCoin->CoinImage = Badge(&moreButton->gameObject());

    GameObject* video = BarSlot("VideoChannelButton", bar, 4);
    auto* videoCoin = video->AddComponent<FaceBookCoin>();
    platform::Button* videoButton = IconButton(video, "Button", "Bonus_Video", "Videos");
    Bind(videoButton, videoCoin, &FaceBookCoin::OnClickFaceBookButton);
    videoCoin->PopupManager = &hub->gameObject();
    videoCoin->CoinImage = Badge(&videoButton->gameObject());
}

}  // namespace templates
