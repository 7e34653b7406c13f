/*
 * Pays the daily coin gift once and controls the map button that offers it. Both ways of taking
 * the gift meet in Take, which stores the coins with today's date and closes the popup; the button
 * reads that date through TakenToday to decide whether to show itself.
 */
#include "meta/DailyBonusPopup.h"

#include "ingame/popup/PopupList.h"
#include "ingame/popup/PopupManager.h"
#include "meta/BonusRewards.h"
#include "platform/device/Calendar.h"
#include "platform/log/Log.h"
#include "platform/storage/PreferenceStore.h"
#include "services/ADManager.h"
#include "services/PlayerData.h"
#include "services/SoundManager.h"

void DailyBonusPopup::Start() {
    GetTouch = false;
    OnPopupSetting();
}

void DailyBonusPopup::OnPopupSetting() {
    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->DailyBonus);
}

void DailyBonusPopup::OnClickDailyBonus() { Take(NormalCoins, "Normal"); }

void DailyBonusPopup::OnCilckRewardDailyBonus() {
    // Spares the player an advertisement for a gift already taken. Take checks again, because the
    // normal button may be pressed before the reward arrives.
    if (GetTouch) return;
    ADManager* ads = ADManager::GetInstance();
    if (!ads) {
        platform::Log::Error("DailyBonusPopup: no ad manager; the double gift is not offered");
        return;
    }
    // The callback holds a reference instead of the raw pointer, since the popup may be gone when
    // the advertisement ends.
    const platform::Ref<DailyBonusPopup> self(this);
    ads->ShowReward(ERewardedKind::GETITEM, [self] {
        if (DailyBonusPopup* popup = self.Get()) popup->GetCoinTwice();
    });
}

void DailyBonusPopup::GetCoinTwice() { Take(TwiceCoins, "Twice"); }

void DailyBonusPopup::Take(int coins, const char* trigger) {
    if (GetTouch) return;
    if (platform::Animator* coin = CoinAnimator.Get()) coin->SetTrigger(trigger);
    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->GetCoin);
    if (PlayerData* player = PlayerData::GetInstance()) {
        const platform::CivilDate today = platform::Calendar::Today();
        // Coins and date share one batch: coins without the date could be taken twice, and the
        // date without coins would lose the gift.
        platform::PreferenceBatch batch(platform::Prefs());
        bonus::AddReward(*player, {EUseItem::NONE, coins});
        player->DailyBonusYear(today.year);
        player->DailyBonusMonth(today.month);
        player->DailyBonusDay(today.day);
    }
    // Set even when there is no player record, so the closing popup takes no second press.
    GetTouch = true;
    if (platform::GameObject* parent = gameObject().parent())
        if (PopupManager* hub = parent->GetComponent<PopupManager>()) hub->GoldRefresh();
    OffPopupSetting();
}

bool DailyBonusPopup::TakenToday() {
    // Without a player record the gift counts as not taken; a stored day later than today counts
    // as taken.
    const PlayerData* player = PlayerData::GetInstance();
    return player && !bonus::IsBeforeToday(player->DailyBonusYear(), player->DailyBonusMonth(), player->DailyBonusDay());
}

// ---------------------------------------------------------------------------------------------

void DailyBonusButton::Refresh() {
    waiting_ = !DailyBonusPopup::TakenToday();
    gameObject().SetActive(waiting_);
}

// Looked at again once the gift it opened has gone, taken or not.
void DailyBonusButton::Update() {
    // watching_ limits this to one refresh per opened popup instead of one every frame.
    if (watching_ && !opened_.Get()) {
        watching_ = false;
        Refresh();
    }
}

void DailyBonusButton::OnClick() {
    // A press while the opened gift still exists is ignored, so two cannot be open from this
    // button.
    if (!waiting_ || opened_.Get()) return;
    PopupManager* hub = PopupManager::Find();
    const PopupList* list = PopupList::GetInstance();
    if (!hub || !list) return;
    opened_ = hub->Open(list->Popup_DailyBonus);
    watching_ = opened_.Get() != nullptr;
}

int DailyBonus::TimeStamp() { return static_cast<int>(platform::Calendar::NowInstant()); }

platform::Routine DailyBonus::Present(int Time) {
    co_await platform::WaitForEndOfFrame{};
    // Two days are 172800 seconds, so the comparison is true from exactly that value on. Widening
    // before the subtraction keeps the difference from overflowing int.
    if (static_cast<long long>(TimeStamp()) - Time > 172799) platform::Log::Info("OK");
}
