#pragma once
// The world map's daily coin gift: 200 coins with the normal button (or the back key), 400 with
// the reward button, once per opening. The map's button (DailyBonusButton) offers it once a
// calendar day: the day is stored together with the coins, so it pays once even across a crash.
#include <ctime>

#include "ingame/popup/PopupSetting.h"
#include "platform/animation/Animator.h"
#include "platform/routines/Routine.h"

class DailyBonusPopup : public PopupSetting {
public:
    static constexpr int NormalCoins = 200;
    static constexpr int TwiceCoins = 400;

    platform::Ref<platform::Animator> CoinAnimator;
    bool GetTouch = false;

    void Start() override;
    void PressedBackKey() override { OnClickDailyBonus(); }
    void OnPopupSetting() override;
    void OffPopupSetting() override { CloseWith("Off"); }

    // The normal button: 200 coins.
    void OnClickDailyBonus();
    // The reward button: a rewarded advertisement, then 400 coins.
    void OnCilckRewardDailyBonus();
    void GetCoinTwice();

    // Whether today's gift was taken already.
    static bool TakenToday();

private:
    void Take(int coins, const char* trigger);
};

// The world-map button that opens the daily gift; it shows only while today's gift is waiting.
class DailyBonusButton : public platform::Component {
public:
    void Start() override { Refresh(); }
    void Update() override;
    void OnClick();

private:
    void Refresh();
    platform::Ref<platform::GameObject> opened_;
    bool watching_ = false;
    bool waiting_ = false;
};

// Seconds since 1970 at start; nothing uses the result.
class DailyBonus : public platform::Component {
public:
    int resultTime = 0;
    void Start() override { resultTime = TimeStamp(); }
    // Whole seconds since 1970-01-01 00:00 UTC.
    static int TimeStamp();
    // Writes "OK" to the debug log when two days or more passed since the given time stamp.
    platform::Routine Present(int Time);
};
