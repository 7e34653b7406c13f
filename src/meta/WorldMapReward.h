#pragma once
// The world map's small coin sources: a button that pays coins for a rewarded advertisement and
// then counts down its cool-down, and the two link buttons (the developer page, the video
// channel) that pay coins the first time they are pressed on each calendar day.
#include <optional>

#include "platform/device/Calendar.h"
#include "platform/routines/Routine.h"
#include "platform/ui/Graphic.h"

class PopupManager;
class PlayerData;

class WorldMapReward : public platform::Component {
public:
    platform::Ref<platform::GameObject> enableRewardButton, disableRewardButton;
    platform::Ref<PopupManager> popupManager;
    platform::Ref<platform::Text> timeText;
    float CoolTime = 600.f;
    int RewardedCoin = 100;

    void Start() override;
    // The usable button.
    void ShowAd();
    platform::Routine Countdown();

private:
    void Rewarded();
};

// The part both link buttons share; each says its link, its coins and its stored day.
class LinkCoin : public platform::Component {
public:
    // The hub's object and the coin badge on the button.
    platform::Ref<platform::GameObject> PopupManager;
    platform::Ref<platform::GameObject> CoinImage;

    void Start() override { DailyCoinCheck(); }
    // Shows the badge when today's coins are still waiting.
    void DailyCoinCheck();

protected:
    void Press();
    virtual int Coins() const = 0;
    virtual std::optional<platform::CivilDate> StoredDay(const PlayerData& player) const = 0;
    virtual void StoreDay(PlayerData& player, const platform::CivilDate& day) const = 0;
    virtual void OpenLink(::PopupManager& hub) const = 0;

private:
    platform::Routine Pay();
};

class MoreGameCoin : public LinkCoin {
public:
    static constexpr int DailyCoins = 150;
    void OnClickMoreGameButton() { Press(); }

protected:
    int Coins() const override { return DailyCoins; }
    std::optional<platform::CivilDate> StoredDay(const PlayerData& player) const override;
    void StoreDay(PlayerData& player, const platform::CivilDate& day) const override;
    void OpenLink(::PopupManager& hub) const override;
};

class FaceBookCoin : public LinkCoin {
public:
    static constexpr int DailyCoins = 200;
    void OnClickFaceBookButton() { Press(); }

protected:
    int Coins() const override { return DailyCoins; }
    std::optional<platform::CivilDate> StoredDay(const PlayerData& player) const override;
    void StoreDay(PlayerData& player, const platform::CivilDate& day) const override;
    void OpenLink(::PopupManager& hub) const override;
};
