/*
 * Pays coins for a watched advertisement or for the first press of a link button on a day, and
 * keeps in PlayerData the time or date that blocks the next payment. The ad button runs in a loop:
 * a finished ad stores the stamp and coins, then restarts the countdown, which brings the button
 * back. The link buttons share one path, from press to a delayed payment, and differ only in link,
 * amount and stored date. Each payment writes its stamp or date in the same preference batch as
 * the coins.
 */
#include "meta/WorldMapReward.h"

#include "ingame/popup/PopupManager.h"
#include "meta/BonusRewards.h"
#include "platform/animation/Animator.h"
#include "platform/log/Log.h"
#include "platform/loop/Clock.h"
#include "platform/storage/PreferenceStore.h"
#include "services/ADManager.h"
#include "services/PlayerData.h"
#include "services/ShopManager.h"

using platform::GameObject;

namespace {
void Show(const platform::Ref<GameObject>& object, bool value) {
    if (GameObject* o = object.Get()) o->SetActive(value);
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// The rewarded coin button

void WorldMapReward::Start() {
    // The stamp lives for one run: a new run starts with the button usable.
    if (PlayerData* player = PlayerData::GetInstance(); player && player->WorldMapYear() == 0)
        bonus::SetWorldMapStamp(*player, bonus::SecondsAgo(CoolTime));
    // Also run when the stamp was just set back by CoolTime: nothing is left to wait for, so the
    // button becomes usable at once.
    StartRoutine(Countdown());
}

// Reads the stamp once, then counts down by frame time. With CoolTime 600 and a stamp 150 s old,
// 450 s remain. Without player data the wait is 0.
platform::Routine WorldMapReward::Countdown() {
    Show(enableRewardButton, false);
    Show(disableRewardButton, true);
    const PlayerData* player = PlayerData::GetInstance();
    double remaining = player ? CoolTime - platform::Calendar::SecondsSince(bonus::WorldMapStamp(*player)) : 0.0;
    while (remaining > 0.0) {
        remaining -= platform::Time::deltaTime();
        if (platform::Text* text = timeText.Get()) text->text = bonus::CountdownText(remaining);
        co_await platform::NextFrame{};
    }
    Show(enableRewardButton, true);
    Show(disableRewardButton, false);
}

void WorldMapReward::ShowAd() {
    ADManager* ads = ADManager::GetInstance();
    if (!ads) {
        platform::Log::Error("WorldMapReward: no ad manager; no coins are offered");
        return;
    }
    // The component may be gone by the time the ad ends, so the callback holds a Ref and resolves
    // it again instead of capturing this.
    const platform::Ref<WorldMapReward> self(this);
    ads->ShowReward(ERewardedKind::WORLDMAPCOIN, [self] {
        if (WorldMapReward* button = self.Get()) button->Rewarded();
    });
}

void WorldMapReward::Rewarded() {
    PlayerData* player = PlayerData::GetInstance();
    if (!player) return;
    {
        // The stamp and the coins are written together or not at all.
        platform::PreferenceBatch batch(platform::Prefs());
        bonus::SetWorldMapStamp(*player, platform::Calendar::Now());
        bonus::AddReward(*player, {EUseItem::NONE, RewardedCoin});
    }
    if (PopupManager* hub = popupManager.Get()) hub->GetCoin(RewardedCoin);
    // Ends any countdown still running, so that two never drive the same buttons and text; the new
    // one starts from the stamp just written.
    StopAllRoutines();
    StartRoutine(Countdown());
    ShopManager::Instance()->ActiveItemBuyEvent();
}

// ---------------------------------------------------------------------------------------------
// The link buttons

void LinkCoin::DailyCoinCheck() {
    GameObject* badge = CoinImage.Get();
    if (!badge) return;
    const PlayerData* player = PlayerData::GetInstance();
    if (!player) {
        badge->SetActive(false);
        return;
    }
    const std::optional<platform::CivilDate> day = StoredDay(*player);
    // The difference is negative when the stored day lies before today: stored on the 9th, read on
    // the 10th, it is -1 and the badge shows. The same day gives 0 and a later stored day a
    // positive number, and both hide it.
    badge->SetActive(!day || platform::Calendar::DaysBetween(platform::Calendar::Today(), *day) < 0);
}

void LinkCoin::Press() {
    // The member PopupManager hides the class of that name here, hence the leading :: on the type.
    GameObject* hubObject = PopupManager.Get();
    ::PopupManager* hub = hubObject ? hubObject->GetComponent<::PopupManager>() : nullptr;
    if (hub) OpenLink(*hub);
    const GameObject* badge = CoinImage.Get();
    // The link opens on every press, but payment starts only while the badge is showing.
    if (badge && badge->activeSelf()) StartRoutine(Pay());
}

platform::Routine LinkCoin::Pay() {
    co_await platform::WaitForSeconds(0.1f);
    PlayerData* player = PlayerData::GetInstance();
    const std::optional<platform::CivilDate> day = player ? StoredDay(*player) : std::nullopt;
    // Paid once a day: a second press within the wait finds the day stored already.
    if (!day || platform::Calendar::DaysBetween(platform::Calendar::Today(), *day) < 0) {
        // Without player data the day is empty, so this branch is entered, but nothing is stored
        // or paid and the check below hides the badge.
        if (player) {
            platform::PreferenceBatch batch(platform::Prefs());
            StoreDay(*player, platform::Calendar::Today());
            bonus::AddReward(*player, {EUseItem::NONE, Coins()});
        }
        DailyCoinCheck();
        GameObject* hubObject = PopupManager.Get();
        ::PopupManager* hub = hubObject ? hubObject->GetComponent<::PopupManager>() : nullptr;
        GameObject* coin = player && hub ? hub->GetCoin(Coins()) : nullptr;
        if (auto* animator = coin ? coin->GetComponent<platform::Animator>() : nullptr) animator->SetTrigger("Normal");
    }
}

std::optional<platform::CivilDate> MoreGameCoin::StoredDay(const PlayerData& p) const {
    return platform::Calendar::StoredDate(p.MoreGameYear(), p.MoreGameMonth(), p.MoreGameDay());
}
void MoreGameCoin::StoreDay(PlayerData& p, const platform::CivilDate& day) const {
    p.MoreGameYear(day.year);
    p.MoreGameMonth(day.month);
    p.MoreGameDay(day.day);
}
void MoreGameCoin::OpenLink(::PopupManager& hub) const { hub.OnClickMoreGame(); }

std::optional<platform::CivilDate> FaceBookCoin::StoredDay(const PlayerData& p) const {
    return platform::Calendar::StoredDate(p.FaceBookYear(), p.FaceBookMonth(), p.FaceBookDay());
}
void FaceBookCoin::StoreDay(PlayerData& p, const platform::CivilDate& day) const {
    p.FaceBookYear(day.year);
    p.FaceBookMonth(day.month);
    p.FaceBookDay(day.day);
}
void FaceBookCoin::OpenLink(::PopupManager& hub) const { hub.FaceBookLike(); }
