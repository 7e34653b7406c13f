#pragma once
// The popups of a lost stage: the continue offer (a continue for a watched advertisement first,
// then for coins with bonus bombs), the fail popup (replay, world map, shop), and the added-moves
// popup whose clip hands out the moves of a continue or of the start bonus one by one.
#include <array>
#include <string>
#include <vector>

#include "ingame/popup/PopupSetting.h"
#include "ingame/popup/PopupSetups.h"
#include "ingame/popup/RewardAdsButton.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/ui/Graphic.h"
#include "services/CoinDisplays.h"

// Automatic play runs a batch (the editor's, or the world map's list of stages): nobody is there
// to answer the stage-end popups, so they answer at once.
bool AutoBatchRunning();

class BuyToRemainMovePopup : public PopupSetting, public IContinueOffer, public platform::AnimationEventTarget {
public:
    BuyToRemainMovePopup();

    // --- template values ---
    // What the continue brings: row 0 the moves, row 1 a rhombus bomb, row 2 a colour bomb.
    std::array<platform::Ref<platform::GameObject>, 3> _itemList;
    std::vector<platform::Ref<platform::Text>> _payGold;
    platform::Ref<UserGold> Gold;
    platform::Ref<RewardAdsButton> rewardAdsButton;
    platform::Ref<platform::GameObject> continueButton;
    std::vector<platform::Ref<platform::GameObject>> rewardContinueButtons;

    // --- state ---
    int ContinueCount = 0;
    bool _isBuyMove = false;
    bool isrewardContinue = false;

    void Start() override;
    void OnDisable() override;

    void WhatCountToContinue(int count) override;
    void SetRewardContinue() override { isrewardContinue = true; }
    void PressedBackKey() override { OffPopupSetting(); }
    void OnPopupSetting() override;
    void OffPopupSetting() override;

    void OnClickContinueStage();
    void OnClickShopButton();
    // End of the closing clip: the bought or granted continue is performed, once.
    void ContinueCheck();

private:
    bool closing_ = false;
    bool checked_ = false;
};

class MissionFailPopup : public PopupSetting {
public:
    // --- template values: one slot per mission, in the HUD's order ---
    std::vector<platform::Ref<platform::Image>> _failMissionImages;
    std::vector<platform::Ref<platform::Text>> _failMissionTexts;
    std::vector<platform::Ref<platform::GameObject>> _failMissionCheckMark;
    std::vector<platform::Ref<platform::GameObject>> ParticleObj;
    platform::Ref<UserGold> Gold;

    const std::vector<platform::Ref<platform::Image>>& FailMissionImage() const { return _failMissionImages; }
    const std::vector<platform::Ref<platform::Text>>& FailMissionTexts() const { return _failMissionTexts; }

    void Start() override;
    void OnDisable() override;

    void PressedBackKey() override { OnClickGoMain(); }
    void OnPopupSetting() override;
    void OffPopupSetting() override;

    void OnClickGoMain();
    void OnClickRePlay();
    void OnClickShopButton();

private:
    // A scene change was asked for; later presses do nothing.
    bool leaving_ = false;
};

// The added moves: each "StageMovePlus" event of its "Reward" or "Continue" clip adds one move.
// While the clip plays it holds the turn engine (and so the player's and automatic play's next
// swap), and it gives the hold back however it ends.
class MovePlusPopup : public PopupSetting, public platform::AnimationEventTarget {
public:
    MovePlusPopup();

    SoundManager::Clip getMoveSound = nullptr;

    void PressedBackKey() override {}
    void OnPopupSetting() override;
    void OffPopupSetting() override {}
    void OnButtonClick() override {}
    void OnDestroy() override;

    void StageMovePlus();
    void StartAnimation();
    void EndAnimation();

private:
    bool holding_ = false;
};
