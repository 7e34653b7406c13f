#pragma once
// The popup hub of a scene (the scene object named "PopupManager"). Popups open as its children,
// so its child order is the popup stack and the last child is the top. It routes the back key to
// the top popup, opens the pause popup when the app is paused during a stage, keeps the scene's
// coin counters, performs every change to another scene through the loading overlay, and holds
// the first-play flag of the stage and the two locks of the back key.
//
// A popup that is still playing its closing clip stays a child until it is destroyed, and a
// destroy takes effect at the end of the frame, so the "no popup open" tests see it until then.
#include <functional>
#include <string>
#include <vector>

#include "common/Singleton.h"
#include "ingame/popup/PopupList.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/ui/Graphic.h"
#include "services/CoinDisplays.h"

// A strip image over a screen notch, dimmed while a dimming popup or the tutorial layer shows.
class NotchHighlight : public platform::Component {
public:
    // Alpha of a dimmed strip, of 255.
    static constexpr float DimAlpha = 191.f / 255.f;

    platform::Ref<platform::Image> image;
    platform::Ref<platform::Image> tutoBackground;  // only tested for presence
    platform::Ref<platform::GameObject> tutoObj;    // the tutorial layer
    float tutoAlpha = 0.f;                          // never read
    bool isPopupActive = false;

    void SetPopupActive(bool value) { isPopupActive = value; }
    void Update() override;
};

class PopupManager;

// On a booster effect: its clip's events raise and lower the hub's booster-animation lock.
class CashItemUseing : public platform::Component, public platform::AnimationEventTarget {
public:
    CashItemUseing();

    platform::Ref<PopupManager> Manager;

    void StartItemAnimation();
    void EndItemAnimation();
};

class PopupManager : public platform::Component {
public:
    static constexpr const char* kObjectName = "PopupManager";
    static constexpr float BackKeyInterval = 0.5f;

    // What the hub asks of the stage progress beyond its presence: whether its tutorial runs,
    // ending it, and hiding the stage's background character. The scene wires these to the stage
    // progress; unset, no tutorial runs and there is no background character.
    struct StageHooks {
        std::function<bool()> isTutorialActive;
        std::function<void()> tutorialEnd;
        std::function<void(bool)> setBackgroundCharacter;
    };

    // --- scene values ---
    // What the back key opens when no popup is open (a template name; empty: nothing). The
    // app-pause rule opens it only when it is the scene's pause popup.
    std::string BackKeyPop;
    std::vector<platform::Ref<NotchHighlight>> notchHighlights;
    // Hidden when the clear popup opens.
    platform::Ref<platform::GameObject> panel;
    StageHooks stageHooks;
    // Configuration: the maker's developer page, its video channel, the privacy policy, the
    // support mail address.
    std::string moreGameURL = "https://example.invalid/developer";
    std::string videoChannelURL = "https://example.invalid/channel";
    std::string privacyPolicyURL = "https://example.invalid/privacy";
    std::string supportMail = "support@example.invalid";

    // --- state ---
    int notchCount = 0;
    // Set while a booster's effect animation runs; holds the back key and the pause popup.
    bool IsItemAnimation = false;
    // Seconds until the back key is read again; the first half second after the hub is made is
    // ignored.
    float BackKeyDelay = BackKeyInterval;
    // The stage being played is the first stage the player has not cleared yet.
    bool _isFirst = false;
    // The scene's on-screen coin counters.
    std::vector<platform::Ref<UserGold>> golds;

    static PopupManager* Find();

    // Engine hooks: the starting rule, back-key polling and the pause rule.
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    // --- the stack ---
    // The top popup (the last child), or null when none is open.
    platform::GameObject* Top() const;
    // Makes the template's copy as the hub's last child (or, beside, as a child of the hub's
    // parent, outside the stack). An empty or unknown template opens nothing.
    platform::GameObject* Open(const std::string& templateName, bool beside = false);

    // --- openers ---
    void OnShufflePop();
    void OnMoveWarring();
    void OnComboPop(int ComboCount);
    void OnBuyToRemainMove(int Count);
    void OnCongratulationClear();
    // False when no popup with a clip for the type opened.
    bool OnClickMovePlus(int type);
    void OnImpossibleMission();
    void OnMissionClear(int star, float fillAmount);
    platform::GameObject* OnMissionFail();
    void OnGamePause();
    void OnClickBuyItem(int WhatItem);
    void OnClickUseItem(int WhatItem);
    void OnClickSetup();
    void OnPackagePopup();
    void OnClickShopCoinButton();
    void OnClickShopMainButton();
    void OnClickShopPlayButton();
    // The single-product offer of a product id; an empty id opens nothing.
    void OnClickShopBannerButton(const std::string& ID);
    void OnClickLanguage();
    void OnClickTutorial();
    void OnClickPrivacyPolicy();
    void OnClickTermsOfService();
    void OnClickDailyBonus();
    void OnClickRateUs();
    void OnClickStarChest();
    void OnClickLoadQuestion();
    void CallLoadingPop();
    // The result popup of a cloud save or load, as the newest child, showing the code's result.
    void CallSaveAndLoadLog(int code);
    platform::GameObject* OnClickMissionGuid();
    platform::GameObject* GetCoin(int value);
    // The weekly bonus when it is due today (see the .cpp); the new popup, or null.
    platform::GameObject* CallWeeklyBonus();
    // The roulette, told whether today's free spin was used.
    void OnClickRoulette(bool isDailySpin);
    void ExceptionPopup();
    void OnClickMiniTutorial(int num);
    // Scene change through the loading overlay: image 0 gives a random tip image, 100 a plain fade.
    void CallLoadingTutorialPop(const std::string& SceneName, int SceneImage);
    // The overlay's fade-out in the new scene.
    void CallLoadingTutorialPop();

    // --- other operations ---
    static void InputStageNumber(int num);
    bool IsStageClear() const { return _isStageClear; }
    void IsStageClear(bool value) { _isStageClear = value; }
    void SetisItemAnimation(bool value) { IsItemAnimation = value; }
    void UnLockTouch();
    void RewardContinueStage();
    void ChestOpen();
    void SetNotchHighlight(bool value);
    void SerchActiveMiniTutorials();
    static bool SerchTutorialStage(int num);
    // The mini-tutorial card of a stage, or -1.
    static int MiniTutorialCard(int stage);
    void OnClickMoreGame();
    void FaceBookLike();
    void OnClickPrivacyPolicyURL();
    void OnClickServiceCenter();
    static std::string EscapeURL(const std::string& text);
    // The back-key rule.
    void OnBackKey();
    // Destroys every child that is neither a popup nor a coin-gain popup.
    void DeleteExceptionPopup();

    // --- coin counters ---
    void GoldAdd(UserGold* gold);
    void GoldRemove(UserGold* gold);
    void GoldRefresh();
    void GoldFix();
    // The flight target of a coin-gain popup: the highest active counter on the screen other than
    // the given one (the first wins a tie), else the given one.
    UserGold* GetGold(UserGold* gold);

private:
    const PopupList* List() const;
    bool TutorialRunning() const;
    void SetBackgroundCharacter(bool value);
    // Children in stack order, as handles, so that a walk survives what the popups do meanwhile.
    std::vector<platform::Ref<platform::GameObject>> Stack() const;

    bool _isStageClear = false;
};
