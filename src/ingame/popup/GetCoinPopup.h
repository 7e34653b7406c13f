#pragma once
// The coin-gain popup: shows an amount, flies a coin picture from the middle of the screen to the
// most suitable coin counter and, through its clip's events, lets the counters count up to the
// new balance. It is not a PopupSetting: the back key never reaches it and the hub's clean-up of
// stray children leaves it alone.
#include <vector>

#include "ingame/AnimationBehaviours.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/routines/Routine.h"
#include "platform/ui/Graphic.h"
#include "services/CoinDisplays.h"

class GetCoinPopup : public platform::Component, public platform::AnimationEventTarget, public ICoinPopupEnd {
public:
    // The flight starts at (0, 180) of the popup and takes a new point every 0.0144 s.
    static constexpr platform::Vector2 FlightStart{0.f, 180.f};
    static constexpr float FlightStepTime = 0.0144f;

    GetCoinPopup();

    // Scene values.
    platform::Ref<UserGold> gold;
    platform::Ref<platform::GameObject> moveObject;
    platform::Ref<platform::Text> goldText;
    bool isEnd = false;
    // Where the flight ends, in the popup's local space.
    platform::Vector3 EndPosition;

    // Called by the hub right after the popup is made.
    void AnimationStart(int value);

    // Clip events.
    void ElseGoldMove();
    void GoldRefrash();
    void ClearRewardSetting(int n);
    void EndAnimation();
    void CallCoinPlusNormal() {}
    void CallCoinPlusTwice() {}

    // Takes the popup's counter off the hub's list and stops its count.
    void End() override;

    static platform::Vector2 Lerp(platform::Vector2 a, platform::Vector2 b, float t) { return a * (1.f - t) + b * t; }
    // The points of the flight: they crowd at the start and spread toward the end.
    static std::vector<platform::Vector2> FlightPath(platform::Vector2 from, platform::Vector2 to);

private:
    platform::Routine Flight();
};
