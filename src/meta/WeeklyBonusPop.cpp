/*
 * Runs the weekly bonus from the day covers to the payout. Start fixes today's index and moves the
 * stored one on; a clip event then starts the reveal, which waits for a checkpoint before it sends
 * an item flying. The landing, the collect button, a clip event and closing all lead to Grant, and
 * _isGetCoin lets just the first of them pay. The other shared flag is _backKeyable: while it is
 * false the popup refuses to close, and a collect press counts as cutting the reveal short.
 */
#include "meta/WeeklyBonusPop.h"

#include <algorithm>

#include "ingame/CoinMoveController.h"
#include "ingame/popup/PopupManager.h"
#include "platform/log/Log.h"
#include "platform/loop/Clock.h"
#include "platform/loop/Engine.h"
#include "platform/storage/PreferenceStore.h"
#include "services/PlayerData.h"
#include "services/SoundManager.h"

using platform::GameObject;

namespace {
void Show(const platform::Ref<GameObject>& object, bool value) {
    if (GameObject* o = object.Get()) o->SetActive(value);
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// The flying item

WeeklyGetItem::WeeklyGetItem() {
    RegisterAnimationEvent("CoinCreate", [this] { CoinCreate(); });
    RegisterAnimationEvent("EndAnim", [this] { EndAnim(); });
}

void WeeklyGetItem::StartMove(const platform::Sprite& sprite, int amount, platform::Vector3 start, float sizeFactor) {
    if (platform::Image* image = _mImage.Get()) {
        image->sprite = sprite;
        const platform::Vector2 native = sprite.rectSize();
        if (auto* rt = image->GetComponent<platform::RectTransform>()) rt->sizeDelta = native;
        // The larger side becomes 200 x the factor; a picture without a size keeps its own.
        const float k = native.x > 0.f && native.y > 0.f
                            ? std::min(PictureSide * sizeFactor / native.x, PictureSide * sizeFactor / native.y)
                            : 1.f;
        // One factor for both axes keeps the proportions: a 400 x 100 picture at size factor 1
        // gets min(0.5, 2) = 0.5 and shows as 200 x 50.
        image->transform().localScale = {k, k, 1.f};
        image->transform().localPosition = platform::Vector3::Zero();
        image->transform().localRotationZ = 0.f;
    }
    if (platform::Text* text = _mText.Get()) text->text = std::to_string(amount);
    StartRoutine(MoveAnimation(start));
}

platform::Routine WeeklyGetItem::MoveAnimation(platform::Vector3 start) {
    // The item's own place is the landing point, so it has to be read before the first move below.
    const platform::Vector3 end = transform().localPosition;
    // The slopes are mirrored with the direction, so a flight from the right is the mirror image
    // of one from the left.
    const bool fromRight = start.x > end.x;
    Curve_X.SetKeys({platform::Keyframe(0.f, start.x, 0.f, fromRight ? -6.f : 6.f),
                     platform::Keyframe(MoveTime, end.x, fromRight ? 2.f : -2.f, 0.f)});
    Curve_Y.SetKeys({platform::Keyframe(0.f, start.y, 0.f, 5.f), platform::Keyframe(MoveTime, end.y)});
    float tau = 0.f;
    // Without this the item would show at its landing place during the lead.
    transform().localPosition = {Curve_X.Evaluate(0.f), Curve_Y.Evaluate(0.f), 0.f};
    // The clock covers lead and flight together: with MoveTime 0.8 the loop ends at 0.9 s, and at
    // 0.5 s the curves are read at 0.4.
    while (tau < MoveTime + FlightLead) {
        tau += platform::Time::deltaTime();
        if (tau > FlightLead)
            transform().localPosition = {Curve_X.Evaluate(tau - FlightLead), Curve_Y.Evaluate(tau - FlightLead), 0.f};
        co_await platform::NextFrame{};
    }
    // The last frame seldom falls exactly on MoveTime, so the item is set on its place by hand.
    transform().localPosition = end;
    co_await platform::WaitForSeconds(RestAfterLanding);
    // Landed: the reward is granted even without a press.
    if (WeeklyBonusPop* popup = ParentPop.Get()) {
        // Must be raised first: GetCoinButton takes a false flag for an early press and would stop
        // the running routines. On the last day several items land and call this, and _isGetCoin
        // turns the later calls away.
        popup->_backKeyable = true;
        popup->GetCoinButton();
    }
    co_await platform::NextFrame{};
}

platform::Routine WeeklyGetItem::DelayClose(float seconds) {
    co_await platform::WaitForSeconds(seconds);
    if (auto* animator = GetComponent<platform::Animator>()) animator->SetTrigger("Off");
    if (GameObject* particle = getItemParticle.Get()) particle->SetActive(true);
}

void WeeklyGetItem::CoinCreate() {
    platform::Image* image = _mImage.Get();
    if (_coinBase.empty() || !image) return;
    for (int i = 0; i < BurstCoins; ++i) {
        // The coins become children of the picture and so follow its position and scale.
        GameObject* coin = platform::Instantiate(_coinBase, &image->gameObject());
        if (!coin) return;
        coin->SetActive(true);
        if (auto* wobble = coin->GetComponent<CoinMoveController>()) wobble->StartCurved();
    }
}

// Once the object is inactive, ItemClose does nothing on it.
void WeeklyGetItem::EndAnim() { gameObject().SetActive(false); }

// ---------------------------------------------------------------------------------------------
// The popup

WeeklyBonusPop::WeeklyBonusPop() {
    RegisterAnimationEvent("GetDailyBonus", [this] { GetDailyBonus(); });
    RegisterAnimationEvent("CheckAnimationEnd", [this] { CheckAnimationEnd(); });
    RegisterAnimationEvent("GetReward", [this] { GetReward(); });
    RegisterAnimationEvent("AnimationEnd", [this] { AnimationEnd(); });
}

void WeeklyBonusPop::Start() {
    PlaySound(&SoundManager::Popup);
    PlayerData* player = PlayerData::GetInstance();
    // Without a record or covers, no cover is triggered and no stored day changes; _xDay stays 0.
    if (!player || Days() == 0) return;
    int day = player->WeeklyXDay();
    // A stored day outside this week (a damaged record, or a week of other length) starts it anew.
    if (day < 0 || day >= Days()) day = 0;
    for (int i = 0; i < Days(); ++i) {
        // Today's cover is left out here because DailyBonusAnimation gives it a trigger of its
        // own.
        if (i == day) continue;
        if (platform::Animator* cover = DailyBonusItem_Cover[static_cast<std::size_t>(i)].Get())
            cover->SetTrigger(i < day ? "On" : "Off");
    }
    // The reveal and the grant must use _xDay, since the stored value already names the next day:
    // in a week of seven, index 2 stores 3 and index 6 stores 0.
    _xDay = day;
    // The week moves on as soon as the popup shows, whether or not the reward is collected.
    player->WeeklyXDay(day + 1 < Days() ? day + 1 : 0);
}

// The result points into the sprite list, so it is valid only while that list is not changed. A
// kind beyond the list gives null, and the reveal then leaves out the flight.
const platform::Sprite* WeeklyBonusPop::PictureOf(EUseItem kind) const {
    const auto index = static_cast<std::size_t>(kind);
    return index < _RewardItemSpriteList.size() ? &_RewardItemSpriteList[index] : nullptr;
}

void WeeklyBonusPop::GetDailyBonus() { StartRoutine(DailyBonusAnimation()); }

platform::Routine WeeklyBonusPop::DailyBonusAnimation() {
    if (_xDay < Days())
        if (platform::Animator* cover = DailyBonusItem_Cover[static_cast<std::size_t>(_xDay)].Get())
            cover->SetTrigger("DDay");
    // The checkpoint comes from the popup's own clip or from a cover through WeeklyBonusChecker.
    // The flag is not lowered again, so a checkpoint that came earlier ends the wait at once.
    co_await platform::WaitUntil([this] { return _isChecking; });
    if (IsLastDay()) {
        // The three lists are matched by index, and the shortest decides how many items fly. Grant
        // does not use this count: with four rewards and three items, three fly and four are paid.
        const std::size_t count = std::min({LastDayRewardItem.size(), LastGetItem.size(), LastDayRewardTransform.size()});
        for (std::size_t i = 0; i < count; ++i) {
            WeeklyGetItem* item = LastGetItem[i].Get();
            const platform::Sprite* picture = PictureOf(LastDayRewardItem[i].useItem);
            const platform::RectTransform* from = LastDayRewardTransform[i].Get();
            if (!item || !picture || !from) continue;
            item->gameObject().SetActive(true);
            PlaySound(&SoundManager::DailyBonus);
            const float size = LastDayRewardItem[i].useItem == EUseItem::COLOR ? ColorBoosterSize : 1.f;
            // Start and landing point are both local positions, so the day's transform and the
            // item need the same parent space.
            item->StartMove(*picture, LastDayRewardItem[i].intValue, from->transform().localPosition, size);
        }
    } else if (static_cast<std::size_t>(_xDay) < std::min(_DailyBonusCount.size(), _DailyTransform.size())) {
        const RewardItem& reward = _DailyBonusCount[static_cast<std::size_t>(_xDay)];
        WeeklyGetItem* item = getItem.Get();
        const platform::Sprite* picture = PictureOf(reward.useItem);
        const platform::RectTransform* from = _DailyTransform[static_cast<std::size_t>(_xDay)].Get();
        if (item && picture && from) {
            item->gameObject().SetActive(true);
            PlaySound(&SoundManager::DailyBonus);
            item->StartMove(*picture, reward.intValue, from->transform().localPosition, 1.f);
        }
    } else {
        // A day without an entry has no flight, and Grant pays nothing for it either.
        platform::Log::Error("WeeklyBonusPop: no reward for day " + std::to_string(_xDay));
    }
    co_await platform::WaitUntil([this] { return _backKeyable; });
    co_await platform::NextFrame{};
}

void WeeklyBonusPop::GetReward() {
    _backKeyable = true;
    Show(AdsButton, false);
    Show(ConfirmButton, true);
}

void WeeklyBonusPop::AnimationEnd() {
    _backKeyable = true;
    GetCoinButton();
}

void WeeklyBonusPop::GetCoinButton() {
    if (!_backKeyable) {
        // Collected during the reveal: the reveal stops where it is and pays at once.
        _backKeyable = true;
        if (_xDay < Days())
            if (platform::Animator* cover = DailyBonusItem_Cover[static_cast<std::size_t>(_xDay)].Get())
                if (auto* image = cover->GetComponent<platform::Image>()) image->color.a = 0.f;
        // Items of the last day are not stopped here; when they land they call this method again
        // and end at the _isGetCoin test.
        if (WeeklyGetItem* item = getItem.Get()) item->StopAllRoutines();
        // Has to come before PopupClose is started below, or the closing would be stopped too.
        StopAllRoutines();
    }
    if (_isGetCoin) return;
    // Raised before paying, so a second press, a landing item or OffPopupSetting finds the reward
    // already taken.
    _isGetCoin = true;
    Grant();
    Show(ConfirmButton, false);
    StartRoutine(PopupClose());
}

void WeeklyBonusPop::Grant() {
    PlayerData* player = PlayerData::GetInstance();
    if (!player) return;
    // The hub is looked up on the parent object. Without it the reward is still recorded, and only
    // the coin effect is left out.
    PopupManager* hub = gameObject().parent() ? gameObject().parent()->GetComponent<PopupManager>() : nullptr;
    auto grant = [&](const RewardItem& reward, WeeklyGetItem* item, bool closeItem) {
        bonus::AddReward(*player, reward);
        // NONE is paid out as coins here: the flying item gives way to a coin object from the hub.
        if (reward.useItem == EUseItem::NONE) {
            if (WeeklyGetItem* flying = getItem.Get()) flying->gameObject().SetActive(false);
            GameObject* coin = hub ? hub->GetCoin(reward.intValue) : nullptr;
            if (auto* animator = coin ? coin->GetComponent<platform::Animator>() : nullptr) animator->SetTrigger("Normal");
        } else if (closeItem && item) {
            item->ItemClose(ItemCloseDelay);
        }
    };
    // The day's rewards are written together or not at all.
    platform::PreferenceBatch batch(platform::Prefs());
    // The batch lives until the method returns, so it spans the AddReward calls in both branches.
    if (IsLastDay()) {
        // Items are not closed by the lambda here, because the loop below closes the whole list,
        // including items that have no reward at their index.
        for (const RewardItem& reward : LastDayRewardItem) grant(reward, nullptr, false);
        for (const auto& ref : LastGetItem)
            if (WeeklyGetItem* item = ref.Get()) item->ItemClose(ItemCloseDelay);
    } else if (static_cast<std::size_t>(_xDay) < _DailyBonusCount.size()) {
        grant(_DailyBonusCount[static_cast<std::size_t>(_xDay)], getItem.Get(), true);
    }
}

platform::Routine WeeklyBonusPop::PopupClose() {
    // The 1.3 s outlast the 0.7 s of ItemCloseDelay, which leaves the item 0.6 s for its own
    // closing before the popup goes.
    co_await platform::WaitForSeconds(CloseDelay);
    OffPopupSetting();
    co_await platform::NextFrame{};
}

void WeeklyBonusPop::OffPopupSetting() {
    // Until the reveal is over or cut short, the back key has no effect.
    if (!_backKeyable) return;
    PlaySound(&SoundManager::Popup);
    // Closing without collecting still pays; after GetCoinButton this is skipped.
    if (!_isGetCoin) {
        _isGetCoin = true;
        Grant();
    }
    CloseWith("Off");
}

// ---------------------------------------------------------------------------------------------

WeeklyBonusChecker::WeeklyBonusChecker() {
    RegisterAnimationEvent("CheckAnimationEnd", [this] { CheckAnimationEnd(); });
}

// The clip runs on the cover, while the flag that the reveal waits for belongs to the popup.
void WeeklyBonusChecker::CheckAnimationEnd() {
    if (WeeklyBonusPop* popup = weeklyBonusPop.Get()) popup->CheckAnimationEnd();
}
