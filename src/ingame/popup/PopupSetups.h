#pragma once
// What the popup hub hands to particular popups right after making them, before their own start
// step. Each popup component implements the interface of its kind next to PopupSetting; the hub
// finds it on the new popup's object and does nothing more when the template carries none.
#include <string>

// The scene-transition overlay: covers the screen, loads the scene behind it and switches to it;
// in the new scene it uncovers the screen again.
class ILoadingOverlay {
public:
    virtual ~ILoadingOverlay() = default;
    virtual void FadeIn(float time, int imageNumber, const std::string& sceneName) = 0;
    virtual void FadeOut(float time, int imageNumber) = 0;
};

// The booster popups (in use, and purchase), by booster index 0 hammer, 1 cross, 2 bomb, 3 colour.
class IItemPopup {
public:
    virtual ~IItemPopup() = default;
    virtual void ItemSetting(int whatItem) = 0;
};

// The continue offer, given the number of continues already used in the stage.
class IContinueOffer {
public:
    virtual ~IContinueOffer() = default;
    virtual void WhatCountToContinue(int count) = 0;
    // The rewarded continue was granted; the offer closes next without opening the fail popup.
    virtual void SetRewardContinue() = 0;
};

// The clear ceremony; it closes when the hub unlocks the back key.
class IClearCeremony {
public:
    virtual ~IClearCeremony() = default;
};

// The clear popup: the stars reached and whether this was the first clear of the stage.
class IMissionClearPopup {
public:
    virtual ~IMissionClearPopup() = default;
    virtual void GetStars(int star, bool isFirst) = 0;
    // A star chest was opened while the popup shows.
    virtual void InStars() = 0;
    // The rate-us prompt it waits for has closed, so it may go on to its scene change.
    virtual void EndRateUsProcess() {}
};

// A mini-tutorial card, given its card number.
class IMiniTutorialCard {
public:
    virtual ~IMiniTutorialCard() = default;
    virtual void OnTutorial(int number) = 0;
};

// The roulette, told whether today's free spin was used already.
class IRoulettePopup {
public:
    virtual ~IRoulettePopup() = default;
    virtual void CheckProgress(bool isDailySpin) = 0;
};

// The single-product offer of a shop banner, given the store's product id.
class IBannerOffer {
public:
    virtual ~IBannerOffer() = default;
    virtual void SetPurchaserID(const std::string& id) = 0;
};
