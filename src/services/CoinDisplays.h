#pragma once
// The labels that show the player's coins. UserGold counts up or down to a new value over 0.8 s;
// MyGold simply shows the stored count. Both follow ShopManager's BuyItem event while they live,
// and the popup hub keeps the scene's UserGold labels to tell them to count or to snap.
#include "platform/routines/Routine.h"
#include "platform/ui/Graphic.h"

class UserGold : public platform::Component {
public:
    static constexpr float CountTime = 0.8f;

    // Scene value: the text that shows the count.
    platform::Ref<platform::Text> UserGoldText;
    // The count now shown; differs from the stored coins while it counts.
    int MyGold = 0;

    void Start() override;
    void OnDestroy() override;

    // Counts toward the stored coins; a count already running stops first, so a second change
    // starts over from the count now shown. Ignored without a player record or while the
    // label's own object is inactive.
    void Goldsynchronization();
    // Shows the stored coins at once.
    void GoldFixed();
    // Shows n coins fewer than now without touching the stored coins, so that the coin-gain
    // popup can let the label count the gain up again.
    void GetRewardGold(int n);
    // Stops a running count (the popup hub, when the label leaves its list).
    void StopCount();
    bool IsCounting() const { return count_.IsRunning(); }

private:
    platform::Routine Count();
    void Show();

    platform::RoutineHandle count_;
    int listener_ = 0;
};

class MyGold : public platform::Component {
public:
    // Scene value: the text that shows the coins.
    platform::Ref<platform::Text> myGold;

    void Start() override;
    void OnDestroy() override;
    void RefreshGold();

private:
    int listener_ = 0;
};
