/*
 * Counts stars into a gauge and pays out a chest once the gauge is full. PlusMyStar raises the
 * count; when the last star finds the gauge full, an animation starts whose event calls UnLockPop,
 * and OpenChest then spends the fill and asks the hub for the popup. In the popup, StartAnim plays
 * the opening clip, its "ChestOpened" event starts WhatItem, and that routine draws and grants the
 * rewards before it reveals them step by step. Null references are skipped throughout, so an
 * unassigned picture or text costs only its own effect.
 */
#include "ingame/popup/StarChest.h"

#include <algorithm>
#include <string>

#include "ingame/popup/PopupManager.h"
#include "services/PlayerData.h"
#include "services/RewardItem.h"

namespace {

// The search starts at the object itself and climbs parent by parent, so the nearest hub wins. A
// null object gives null, which lets callers pass an empty reference's Get() directly.
PopupManager* HubAbove(const platform::GameObject* object) {
    for (const platform::GameObject* at = object; at; at = at->parent())
        if (PopupManager* hub = at->GetComponent<PopupManager>()) return hub;
    return nullptr;
}

// The clip is passed as a member pointer, so callers can name it without holding the sound
// manager; with no manager nothing plays.
void Play(SoundManager::Clip SoundManager::*clip) {
    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->*clip);
}

void Show(const platform::Ref<platform::GameObject>& ref, bool on) {
    if (platform::GameObject* object = ref.Get()) object->SetActive(on);
}

void Trigger(platform::GameObject* object, const char* trigger) {
    if (auto* animator = object ? object->GetComponent<platform::Animator>() : nullptr) animator->SetTrigger(trigger);
}

// The booster of a chest code, 0 hammer, 1 cross, 2 bomb, 3 colour.
EUseItem BoosterOf(int code) {
    switch (code) {
        case 0:
            return EUseItem::HAMMER;
        case 1:
            return EUseItem::CROSS;
        case 2:
            return EUseItem::BOMB;
        // Code 3 lands here, and so would a code outside 0 to 3.
        default:
            return EUseItem::COLOR;
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The gauge

StarChestStatus::StarChestStatus() {
    // The name must match the event in the gauge's clip; the touch lock of a full gauge is
    // released only through this call.
    RegisterAnimationEvent("UnLockPop", [this] { UnLockPop(); });
}

float StarChestStatus::Fill() const {
    // A need of zero or less counts as a full bar and avoids the division by zero. IsChestReady
    // still answers false for it, so such a gauge can play its clip but opens no chest.
    if (_needStar <= 0) return 1.f;
    return std::clamp(static_cast<float>(_myStar) / static_cast<float>(_needStar), 0.f, 1.f);
}

// The text shows the raw count while the bar is clamped: 4 of 3 stars reads "4 / 3" with the bar
// at 1.0.
void StarChestStatus::StarGaugeSetting(int MyStar, int NeedStar) {
    _myStar = MyStar;
    _needStar = NeedStar;
    if (platform::Text* text = StarText.Get()) text->text = std::to_string(MyStar) + " / " + std::to_string(NeedStar);
    if (platform::Image* gauge = StarGauge.Get()) gauge->SetFillAmount(Fill());
}

void StarChestStatus::PlusMyStar(int num) {
    // Adds exactly one star whatever num holds; num only tells whether this call is the last.
    StarGaugeSetting(_myStar + 1, _needStar);
    if (num != 1) return;
    // On a full gauge the touch lock stays on while the clip plays, and UnLockPop lifts it at the
    // end. A gauge that is not full has no clip to wait for, so the lock is lifted below at once.
    if (Fill() >= 1.f) {
        Trigger(&gameObject(), "StarChestOn");
        return;
    }
    if (PopupManager* hub = HubAbove(_parentPopup.Get())) hub->UnLockTouch();
}

void StarChestStatus::UnLockPop() {
    Trigger(&gameObject(), "StarChestOff");
    if (PopupManager* hub = HubAbove(_parentPopup.Get())) hub->UnLockTouch();
    OpenChest();
}

bool StarChestStatus::IsChestReady() const { return _needStar > 0 && _myStar >= _needStar; }

// Stars above the need carry over: with 4 stars of 3 the first call leaves 1 and returns true, and
// a second call returns false. Without a hub it returns before the fill is spent, so the chest
// stays available.
bool StarChestStatus::OpenChest() {
    if (!IsChestReady()) return false;
    PopupManager* hub = HubAbove(_parentPopup.Get());
    if (!hub) return false;
    // The fill is spent as its chest opens, so the gauge's event and the button cannot both open it.
    StarGaugeSetting(_myStar - _needStar, _needStar);
    hub->OnClickStarChest();
    return true;
}

// ---------------------------------------------------------------------------------------------
// The popup

void StarChestPopup::PressedBackKey() {
    // The back key works only while the close button is visible, so it cannot close the popup
    // earlier than the button could.
    const platform::GameObject* close = _buttonClose.Get();
    if (close && close->activeInHierarchy()) OffPopupSetting();
}

void StarChestPopup::OffPopupSetting() {
    PlaySound(&SoundManager::StarBoxClose);
    CloseWith("Off");
}

// ---------------------------------------------------------------------------------------------
// The chest

StarChestScript::StarChestScript() {
    RegisterAnimationEvent("ChestOpened", [this] { ChestOpened(); });
    RegisterAnimationEvent("EndAnim", [this] { EndAnim(); });
}

void StarChestScript::StartAnim() {
    // EndAnim shows the open button again but does not clear opened_, so a later press still ends
    // here.
    if (opened_) return;
    opened_ = true;
    Trigger(&gameObject(), "Open");
    Play(&SoundManager::StarBoxGetItem);
    Show(OpenButton, false);
}

void StarChestScript::ChestOpen() { Show(ChestParticle, true); }

void StarChestScript::ChestOpened() {
    // The chest's own animator is left out because StartAnim has already sent it "Open".
    for (platform::Animator* animator : gameObject().GetComponentsInChildren<platform::Animator>())
        if (&animator->gameObject() != &gameObject()) animator->SetTrigger("Open");
    ChestOpen();
    StartRoutine(WhatItem());
}

// Pictures and amounts are set before the first wait, so they are ready when their holders appear.
// The waits add up: the left reward comes at 0.98 s, the right at 1.46 s and the close button at
// 1.86 s.
platform::Routine StarChestScript::WhatItem() {
    // Granted before they are shown: leaving early keeps them.
    const int goldSlot = std::max(0, bonus::PickWeighted({kGoldWeights.begin(), kGoldWeights.end()}));
    // A negative draw was raised to slot 0 above, so the cast to an unsigned index cannot wrap.
    grantedGold = Gold[static_cast<std::size_t>(goldSlot)];
    // The weights 3, 2, 2, 1 add up to 8, so code 0 comes up three times in eight and code 3 once
    // in eight.
    grantedItem = std::max(0, bonus::PickWeighted({kItemWeights.begin(), kItemWeights.end()}));
    PlayerData* player = PlayerData::Loaded();
    if (player) {
        // Coins travel as a reward with the booster NONE and the amount as its count.
        bonus::AddReward(*player, RewardItem{EUseItem::NONE, grantedGold});
        bonus::AddReward(*player, RewardItem{BoosterOf(grantedItem), 1});
    }
    if (platform::Image* left = lItem.Get()) left->sprite = GoldImage;
    if (platform::Text* text = _goldText.Get()) text->text = std::to_string(grantedGold);
    // A list shorter than the booster codes leaves the old sprite in place instead of reading past
    // its end.
    if (platform::Image* right = rItem.Get(); right && static_cast<std::size_t>(grantedItem) < ItemList.size())
        right->sprite = ItemList[static_cast<std::size_t>(grantedItem)];
    // Without a player record the chest still plays its reveal, but nothing was granted and the
    // hub is not called.
    if (player)
        if (PopupManager* hub = HubAbove(&gameObject())) hub->ChestOpen();

    co_await platform::WaitForSeconds(0.98f);
    Show(ChestLight, true);
    if (platform::Image* left = lItem.Get()) {
        // The image's parent is switched on and animated, not the image itself; Trigger accepts a
        // null holder.
        platform::GameObject* holder = left->gameObject().parent();
        if (holder) holder->SetActive(true);
        Trigger(holder, "Left");
    }
    co_await platform::WaitForSeconds(0.48f);
    if (platform::Image* right = rItem.Get()) {
        platform::GameObject* holder = right->gameObject().parent();
        if (holder) holder->SetActive(true);
        Trigger(holder, "Right");
    }
    Play(&SoundManager::StarBoxGetItem);
    co_await platform::WaitForSeconds(0.4f);
    Show(CloseButton, true);
    Trigger(CloseButton.Get(), "Start");
    Play(&SoundManager::StarBoxClose);
}

void StarChestScript::EndAnim() {
    Show(CloseButton, false);
    Show(ChestLight, false);
    Show(OpenButton, true);
}

// ---------------------------------------------------------------------------------------------
// Small reward pieces

void SimpleChest::StartOpen(const platform::Sprite& sprite, int intValue) {
    if (platform::Image* image = rewardImage.Get()) image->sprite = sprite;
    if (platform::Text* text = rewardText.Get()) text->text = "+ " + std::to_string(intValue);
    Trigger(&gameObject(), "Open2");
}

void SimpleChest::SetActiveFalse() { Show(_chest, false); }

void RewardItemPop::Start() {
    PlayerData* player = PlayerData::Loaded();
    // With no loaded player record the popup grants nothing.
    if (!player) return;
    for (EUseItem booster : {EUseItem::HAMMER, EUseItem::COLOR, EUseItem::CROSS, EUseItem::BOMB})
        bonus::AddReward(*player, RewardItem{booster, 3});
}
