#pragma once
// The weekly login bonus: one reward per day along a row of day covers. The hub opens it at most
// once a calendar day (PopupManager::CallWeeklyBonus); the popup marks the days already passed,
// advances the stored day of the week at once, reveals today's reward with a flying item and
// grants it exactly once: by the collect button, by the landing item, or on closing.
#include <string>
#include <vector>

#include "ingame/popup/PopupSetting.h"
#include "meta/BonusRewards.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/animation/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/routines/Routine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

class WeeklyBonusPop;

// An item that flies from its day's cover to its own place in the popup.
class WeeklyGetItem : public platform::Component, public platform::AnimationEventTarget {
public:
    // The size of the larger side of the picture, before the size factor.
    static constexpr float PictureSide = 200.f;
    // The flight begins after this lead, and the item rests this long after landing.
    static constexpr float FlightLead = 0.1f;
    static constexpr float RestAfterLanding = 0.75f;
    static constexpr int BurstCoins = 5;

    WeeklyGetItem();

    platform::AnimationCurve Curve_X, Curve_Y;
    float MoveTime = 0.8f;
    platform::Ref<platform::Image> _mImage;
    platform::Ref<platform::Text> _mText;
    platform::Ref<WeeklyBonusPop> ParentPop;
    // Template of one small coin of the burst.
    std::string _coinBase;
    // Shown when the item closes; may be absent.
    platform::Ref<platform::GameObject> getItemParticle;

    void StartMove(const platform::Sprite& sprite, int amount, platform::Vector3 start, float sizeFactor);
    platform::Routine MoveAnimation(platform::Vector3 start);
    platform::Routine DelayClose(float seconds);
    // An item that is not shown has nothing to close.
    void ItemClose(float seconds) {
        if (gameObject().activeInHierarchy()) StartRoutine(DelayClose(seconds));
    }
    // Animation events.
    void CoinCreate();
    void EndAnim();
};

class WeeklyBonusPop : public PopupSetting, public platform::AnimationEventTarget {
public:
    static constexpr float ItemCloseDelay = 0.7f;
    static constexpr float CloseDelay = 1.3f;
    // The colour booster is drawn larger on the last day.
    static constexpr float ColorBoosterSize = 1.1f;

    WeeklyBonusPop();

    bool _backKeyable = false;
    // One cover per day, in day order; their count is the number of days.
    std::vector<platform::Ref<platform::Animator>> DailyBonusItem_Cover;
    platform::Ref<platform::GameObject> AdsButton, NoAdsButton, ConfirmButton, X_Button, CloseButton;
    std::vector<platform::Ref<platform::RectTransform>> _DailyTransform;
    std::vector<RewardItem> _DailyBonusCount;
    // The picture of each reward kind, by useItem.
    std::vector<platform::Sprite> _RewardItemSpriteList;
    platform::Ref<WeeklyGetItem> getItem;
    std::vector<platform::Ref<WeeklyGetItem>> LastGetItem;
    std::vector<RewardItem> LastDayRewardItem;
    std::vector<platform::Ref<platform::RectTransform>> LastDayRewardTransform;
    int _xDay = 0;
    bool _isGetCoin = false;
    bool _close = false;
    bool _isChecking = false;

    // The set-up: the day is read and the stored day advanced.
    void Start() override;
    void PressedBackKey() override { OffPopupSetting(); }
    void OnPopupSetting() override {}
    void OffPopupSetting() override;

    // Called from the popup's and the covers' clips, and its buttons.
    void GetDailyBonus();
    void CheckAnimationEnd() { _isChecking = true; }
    void GetReward();
    void AnimationEnd();
    // The collect button; also called by the landing item.
    void GetCoinButton();
    void OnRewardClick() {}
    void OnClickAdsButton() {}

    platform::Routine DailyBonusAnimation();
    platform::Routine PopupClose();

    int Days() const { return static_cast<int>(DailyBonusItem_Cover.size()); }
    bool IsLastDay() const { return _xDay + 1 == Days(); }

private:
    // Steps 3 and 4 of the grant: today's reward into the record.
    void Grant();
    const platform::Sprite* PictureOf(EUseItem kind) const;
};

// On a day cover: its clip's checkpoint continues the popup's reveal.
class WeeklyBonusChecker : public platform::Component, public platform::AnimationEventTarget {
public:
    WeeklyBonusChecker();
    platform::Ref<WeeklyBonusPop> weeklyBonusPop;
    void CheckAnimationEnd();
};
