/*
 * Spin is the centre of the popup. A button handler starts it and records the spin in PlayerData;
 * Spin draws a slot, credits it, turns the wheel, fills the prize display and then waits on
 * isSpining. The display's animation events come back to the popup: the first shows the collect
 * button, and the one after "Off" clears isSpining, so Spin goes on to offer the advertised spin
 * or close. RouletteStatus shares just the PlayerData flags and the time stamp with the popup, and
 * runs the cool-down from them.
 */
#include "meta/RoulettePopup.h"

#include <algorithm>
#include <charconv>

#include "ingame/popup/PopupManager.h"
#include "platform/animation/Animator.h"
#include "platform/device/Application.h"
#include "platform/log/Log.h"
#include "platform/loop/Clock.h"
#include "platform/random/Random.h"
#include "platform/ui/RectTransform.h"
#include "services/ADManager.h"
#include "services/FirebaseManager.h"
#include "services/PlayerData.h"
#include "services/SoundManager.h"

using platform::GameObject;

namespace {
void Show(const platform::Ref<GameObject>& object, bool value) {
    if (GameObject* o = object.Get()) o->SetActive(value);
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Slots and the prize display

int RouletteItemStatus::GetIntValue() const {
    const platform::Text* text = mText.Get();
    if (!text) return 0;
    int value = 0;
    const std::string& s = text->text;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The number must use up the whole text: "100" gives 100, while "x100", "100 " and a value too
    // large for int give 0.
    return ec == std::errc() && end == s.data() + s.size() ? value : 0;
}

void RouletteItemStatus::ChangeItem(const platform::Sprite& sprite, const std::string& text) {
    if (platform::Image* image = mImage.Get()) image->sprite = sprite;
    if (platform::Text* label = mText.Get()) label->text = text;
}

AnimationGetItem::AnimationGetItem() {
    RegisterAnimationEvent("AnimationControlEnd", [this] { AnimationControlEnd(); });
    RegisterAnimationEvent("AnimationControlActive", [this] { AnimationControlActive(); });
}

void AnimationGetItem::ChangeItem(const platform::Sprite& sprite, int intValue, std::optional<platform::Vector2> rect) {
    if (platform::Image* image = mImage.Get()) {
        image->sprite = sprite;
        // Without a size the picture keeps the one it has.
        if (rect)
            if (auto* rt = image->GetComponent<platform::RectTransform>()) rt->sizeDelta = *rect;
    }
    if (platform::Text* text = mText.Get()) text->text = std::to_string(intValue);
    // Activated last, so the display appears with the new picture and amount already in place.
    gameObject().SetActive(true);
}

void AnimationGetItem::AnimationControlEnd() {
    GameObject* parent = ParentObject.Get();
    if (RoulettePopup* roulette = parent ? parent->GetComponent<RoulettePopup>() : nullptr)
        roulette->GetItemAnimationEnd();
}

void AnimationGetItem::AnimationControlActive() {
    GameObject* parent = ParentObject.Get();
    if (RoulettePopup* roulette = parent ? parent->GetComponent<RoulettePopup>() : nullptr)
        roulette->GetItemAnimaion_Off_End();
}

// ---------------------------------------------------------------------------------------------
// The draw

float RoulettePopup::TotalWeight(const std::vector<float>& weights) {
    float total = 0.f;
    // Negative weights count as 0 here and in DrawSlot alike. The two must agree, or the range of
    // the draw would not match the slots: {10, -5, 30} totals 40 in both.
    for (float w : weights) total += std::max(0.f, w);
    return total;
}

std::optional<int> RoulettePopup::DrawSlot(const std::vector<float>& weights, float r) {
    std::optional<int> lastWeighted;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const float w = std::max(0.f, weights[i]);
        // Skipping weightless slots keeps lastWeighted from naming a slot that must not win.
        if (w <= 0.f) continue;
        lastWeighted = static_cast<int>(i) + 1;
        r -= w;
        // With weights {10, 0, 30} a draw of 9.5 gives slot 1. A draw of 10 leaves exactly 0 after
        // slot 1, which is not below 0, so it goes on to slot 3. A draw of 40 ends at 0 after slot
        // 3 and is caught by the return after the loop.
        if (r < 0.f) return lastWeighted;
    }
    return lastWeighted;
}

RewardItem RoulettePopup::SlotReward(int slot) {
    // The credited reward comes from this table, but the amount shown to the player comes from the
    // slot's text in the scene, so a change here needs the same change there.
    switch (slot) {
        case 1:
            return {EUseItem::HAMMER, 1};
        case 2:
            return {EUseItem::NONE, 100};
        case 3:
            return {EUseItem::COLOR, 1};
        case 4:
            return {EUseItem::NONE, 150};
        case 5:
            return {EUseItem::BOMB, 1};
        case 6:
            return {EUseItem::NONE, 50};
        case 7:
            return {EUseItem::CROSS, 1};
        case 8:
            return {EUseItem::NONE, 200};
        default:
            return {EUseItem::NONE, 0};
    }
}

// ---------------------------------------------------------------------------------------------
// The popup

bool RoulettePopup::HasNetwork() {
    return platform::Application::internetReachability() != platform::NetworkReachability::NotReachable;
}

void RoulettePopup::PlaySound(int number) {
    if (AnimationListener* listener = _listener.Get()) listener->Play(number);
}

void RoulettePopup::OnPopupSetting() {
    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->Popup);
    // The division is in whole numbers: 8 slots give 45 degrees, 7 give 51. Spin needs this value,
    // so the setup has to run before the first spin.
    deg = ItemList.empty() ? 0.f : static_cast<float>(360 / static_cast<int>(ItemList.size()));
}

void RoulettePopup::OffPopupSetting() {
    // isSpining stays true until the prize display has gone, so neither the close button nor the
    // back key can close the popup before the prize is collected.
    if (isSpining) return;
    CloseWith("Off");
}

void RoulettePopup::OnButtonClick() {
    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->Popup);
}

void RoulettePopup::CheckProgress(bool isDailySpin) {
    // True means the free spin is used up, so its button gives way to the advertised one or,
    // offline, to its no-network variant.
    if (!isDailySpin) return;
    Show(SpinButton, false);
    Show(HasNetwork() ? MoreAdsButton : MoreNoAdsButton, true);
}

void RoulettePopup::OnClickButtonSpin() {
    if (isSpining) return;
    Show(SpinButton, false);
    StartRoutine(Spin());
    if (PlayerData* player = PlayerData::GetInstance()) {
        player->IsDailyRoulette(true);
        // The free spin's day is kept too: without it every return to the map on a later day
        // than the last advertised spin would hand out another free spin.
        bonus::SetRouletteStamp(*player, platform::Calendar::Now());
    }
}

void RoulettePopup::OnClickAdsOneMore() {
    // One advertised spin per popup, and none while the wheel turns.
    if (isSpining || _ShowAdsSpin) return;
    ADManager* ads = ADManager::GetInstance();
    if (!ads) {
        platform::Log::Error("RoulettePopup: no ad manager; the extra spin is not offered");
        return;
    }
    // The advertisement can outlast the popup, so the callback holds a reference that it checks
    // and not a bare this.
    const platform::Ref<RoulettePopup> self(this);
    ads->ShowReward(ERewardedKind::GETITEM, [self] {
        if (RoulettePopup* popup = self.Get()) popup->RewardedSpin();
    });
}

void RoulettePopup::RewardedSpin() {
    // A reward reported twice starts one spin only. The flag is set here and not on the button
    // press, so an advertisement that brings no reward leaves the offer open.
    if (_ShowAdsSpin) return;
    _ShowAdsSpin = true;
    Show(MoreAdsButton, false);
    StartRoutine(Spin());
    PlayerData* player = PlayerData::GetInstance();
    if (!player) return;
    if (FirebaseManager* analytics = FirebaseManager::GetInstance())
        analytics->FirebaseLogEvent("Roulette_Reward", {{"AdsResult", "True"}});
    // RouletteStatus::Update watches this flag and starts the cool-down when it changes; the stamp
    // set right after it is the moment that cool-down counts from.
    player->IsAdsRoulette(true);
    bonus::SetRouletteStamp(*player, platform::Calendar::Now());
}

void RoulettePopup::GetItemAnimationEnd() { Show(GetItemButton, true); }

void RoulettePopup::OnClickGetItem() {
    // The end of the "Off" clip calls GetItemAnimaion_Off_End, and that is what lets the waiting
    // Spin continue.
    if (AnimationGetItem* display = animationGetItem.Get())
        if (auto* animator = display->GetComponent<platform::Animator>()) animator->SetTrigger("Off");
    Show(GetItemButton, false);
    Show(X_Button, true);
    // The prize was credited when the slot was drawn; only the hub's display catches up now.
    if (GameObject* parent = gameObject().parent())
        if (PopupManager* hub = parent->GetComponent<PopupManager>()) hub->GoldRefresh();
    Show(getItemParticle, true);
    PlaySound(CollectSound);
}

void RoulettePopup::GetItemAnimaion_Off_End() {
    // Ends the wait in Spin and allows closing again.
    isSpining = false;
    if (AnimationGetItem* display = animationGetItem.Get()) display->gameObject().SetActive(false);
}

platform::Routine RoulettePopup::Spin() {
    // Set before the first wait, so further presses on spin or close are ignored from the start.
    isSpining = true;
    Show(X_Button, false);
    const std::optional<int> slot = DrawSlot(ItemList, platform::Random::Range(0.f, TotalWeight(ItemList)));
    if (!slot) {
        platform::Log::Error("RoulettePopup: no slot has a weight; the wheel does not turn");
        isSpining = false;
        // The close button returns, so a wheel without weights does not trap the player in the
        // popup.
        Show(X_Button, true);
        co_return;
    }
    const int turns = platform::Random::Range(2, 4);
    // Five degrees clear of either edge; a slot narrower than that stops in its middle.
    const float offset = deg > 10.f ? platform::Random::Range(5.f, deg - 5.f) : deg * 0.5f;
    // With 45-degree slots, slot 3, 2 turns and offset 10 this is 10 + 135 + 720 = 865 degrees, or
    // 145 after the full turns, which lies inside the slot's span of 135 to 180.
    const float angle = FinalAngle(*slot, deg, turns, offset);
    const std::vector<platform::Keyframe>& keys = SpinSpeedController.keys();
    // The first key is copied and the end time read before SetKeys replaces the keys they come
    // from.
    const platform::Keyframe first = keys.empty() ? platform::Keyframe(0.f, 0.f) : keys.front();
    const float end = keys.size() >= 2 ? keys[1].time : first.time;
    // The curve keeps its start and its duration, and only the final angle changes, so a second
    // spin can reuse it. The zero slopes at the last key bring the wheel to rest gently.
    SpinSpeedController.SetKeys({first, platform::Keyframe(end, angle, 0.f, 0.f)});

    // Credited before the first wait, so a spin that is stopped midway does not cost the player
    // the prize.
    if (PlayerData* player = PlayerData::GetInstance()) bonus::AddReward(*player, SlotReward(*slot));
    PlaySound(SpinSound);

    GameObject* wheel = RouletteBase.Get();
    float elapsed = 0.f;
    while (elapsed < end) {
        elapsed += platform::Time::deltaTime();
        // The wheel is looked up again after each wait, because it may be gone by then.
        if ((wheel = RouletteBase.Get())) wheel->transform().localRotationZ = SpinSpeedController.Evaluate(elapsed);
        co_await platform::WaitForEndOfFrame{};
    }
    // Frame times rarely add up to the exact duration, so the wheel is placed on the end key
    // itself. When the duration is 0 the loop does not run and this line alone sets the angle.
    if ((wheel = RouletteBase.Get())) wheel->transform().localRotationZ = SpinSpeedController.Evaluate(end);

    // Slots count from 1 and the list from 0, so slot 3 reads entry 2; a list that is too short
    // gives no info.
    const std::size_t index = static_cast<std::size_t>(*slot - 1);
    RouletteItemStatus* info = index < RouletteItems_Info.size() ? RouletteItems_Info[index].Get() : nullptr;
    AnimationGetItem* display = animationGetItem.Get();
    if (info && display) {
        const platform::Image* picture = info->GetImage();
        const platform::RectTransform* frame = picture ? picture->GetComponent<platform::RectTransform>() : nullptr;
        display->ChangeItem(picture ? picture->sprite : platform::Sprite(), info->GetIntValue(),
                            frame ? std::optional(frame->sizeDelta) : std::nullopt);
    } else {
        // Nothing to show: the prize is in the record already, so the spin ends here.
        isSpining = false;
    }
    PlaySound(PrizeSound);
    // Holds the spin open while the player looks at the prize and collects it.
    co_await platform::WaitWhile([this] { return isSpining; });

    // Only a free spin with a network leads to the advertised offer. After the advertised spin, or
    // offline, the popup closes, which OffPopupSetting permits now that isSpining is false.
    if (!_ShowAdsSpin && HasNetwork()) {
        Show(GetItemButton, false);
        Show(MoreAdsButton, true);
    } else {
        OffPopupSetting();
    }
    co_await platform::WaitForEndOfFrame{};
}

// ---------------------------------------------------------------------------------------------
// The world-map button

void RouletteStatus::Start() {
    PlayerData* player = PlayerData::GetInstance();
    // Year 0 stands for no spin recorded yet. The stamp is set back by a full cool-down, so a new
    // player has nothing left to wait for.
    if (player && player->RouletteYear() == 0) bonus::SetRouletteStamp(*player, bonus::SecondsAgo(CoolTime));
    StartRoutine(Status());
}

void RouletteStatus::Update() {
    const PlayerData* player = PlayerData::GetInstance();
    if (!player || _isAdsRoulette == player->IsAdsRoulette()) return;
    // The copy is updated before the routine starts, so the next frame sees no change and does not
    // start another.
    _isAdsRoulette = player->IsAdsRoulette();
    StartRoutine(Status());
}

void RouletteStatus::OnClickButton() {
    PopupManager* hub = popupManager.Get();
    if (!hub) return;
    const PlayerData* player = PlayerData::GetInstance();
    // Tells the hub whether the free spin is already used.
    hub->OnClickRoulette(player && player->IsDailyRoulette());
}

void RouletteStatus::SetEnabledLook(bool enabled) {
    Show(enableRewardButton, enabled);
    Show(disableRewardButton, !enabled);
}

platform::Routine RouletteStatus::Status() {
    SetEnabledLook(false);
    PlayerData* player = PlayerData::GetInstance();
    if (!player) {
        SetEnabledLook(true);
        co_return;
    }
    // A new day gives both spins back even when part of the cool-down is left. This is tested only
    // as the routine starts; a countdown already running past midnight goes on to its end.
    if (bonus::IsBeforeToday(player->RouletteYear(), player->RouletteMonth(), player->RouletteDay())) {
        player->IsDailyRoulette(false);
        player->IsAdsRoulette(false);
        _isAdsRoulette = false;
    }
    // Using the free spin alone does not disable the button, since the advertised spin can still
    // be had in the popup.
    if (!player->IsAdsRoulette()) {
        SetEnabledLook(true);
        co_return;
    }
    // With 1800 seconds of cool-down and a spin 600 seconds ago, 1200 remain. An older spin gives
    // 0 or less and the loop is skipped.
    double remaining = CoolTime - platform::Calendar::SecondsSince(bonus::RouletteStamp(*player));
    while (remaining > 0.0) {
        // The calendar is read once, above; from there the countdown follows frame time.
        remaining -= platform::Time::deltaTime();
        if (platform::Text* text = timeText.Get()) text->text = bonus::CountdownText(remaining);
        co_await platform::WaitForEndOfFrame{};
    }
    SetEnabledLook(true);
    // Cleared together with the stored flag, so Update does not take the change for a new
    // advertised spin.
    _isAdsRoulette = false;
    if ((player = PlayerData::GetInstance())) {
        player->IsDailyRoulette(false);
        player->IsAdsRoulette(false);
    }
}
