#pragma once
// The star chest: the gauge on the clear popup that counts the stage's stars in and opens the
// star chest popup once it is full, the chest in that popup with its random coins and booster,
// and two small reward pieces (a one-picture chest and a popup that grants three of every
// booster).
#include <array>
#include <vector>

#include "ingame/popup/PopupSetting.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/animation/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/routines/Routine.h"
#include "platform/ui/Graphic.h"

class StarChestStatus : public platform::Component, public platform::AnimationEventTarget {
public:
    StarChestStatus();

    platform::Ref<platform::Image> StarGauge;
    platform::Ref<platform::Text> StarText;
    platform::Ref<platform::GameObject> _parentPopup;  // the clear popup; its parent is the hub
    int _myStar = 0;
    int _needStar = 3;

    void StarGaugeSetting(int MyStar, int NeedStar);
    // One star counted in; num 1 marks the last star of the stage.
    void PlusMyStar(int num);
    // End of the gauge's "StarChestOn" clip: the chest of this fill opens.
    void UnLockPop();
    // The gauge is full and its chest has not been opened yet.
    bool IsChestReady() const;
    // Opens the star chest popup for the full gauge, once per fill: the fill is spent.
    bool OpenChest();

private:
    float Fill() const;
};

class StarChestPopup : public PopupSetting {
public:
    platform::Ref<platform::GameObject> _buttonClose;

    void PressedBackKey() override;
    void OnPopupSetting() override {}
    void OffPopupSetting() override;
};

class StarChestScript : public platform::Component, public platform::AnimationEventTarget {
public:
    // Coin amounts drawn 3 : 2 : 1, boosters by chest code 0 hammer, 1 cross, 2 bomb, 3 colour,
    // drawn 3 : 2 : 2 : 1.
    static constexpr std::array<int, 3> kGoldWeights{3, 2, 1};
    static constexpr std::array<int, 4> kItemWeights{3, 2, 2, 1};

    StarChestScript();

    platform::Ref<platform::GameObject> ChestParticle;
    platform::Ref<platform::GameObject> OpenButton;
    platform::Ref<platform::GameObject> CloseButton;
    platform::Ref<platform::Image> lItem;
    platform::Ref<platform::Image> rItem;
    std::vector<platform::Sprite> ItemList;
    platform::Sprite GoldImage;
    std::array<int, 3> Gold{10, 30, 100};
    platform::Ref<platform::Text> _goldText;
    platform::Ref<platform::GameObject> ChestLight;

    // What this chest gave: the coin amount and the booster code; -1 before it opened.
    int grantedGold = -1;
    int grantedItem = -1;

    // The open button: the chest opens once; a second press does nothing.
    void StartAnim();
    void ChestOpen();
    // The chest's opening clip has ended: every animator of the chest opens and the rewards come.
    void ChestOpened();
    // End of the chest's closing clip.
    void EndAnim();

private:
    platform::Routine WhatItem();
    bool opened_ = false;
};

// A one-picture chest: shows a reward and its amount.
class SimpleChest : public platform::Component {
public:
    platform::Ref<platform::GameObject> _chest;
    platform::Ref<platform::Image> rewardImage;
    platform::Ref<platform::Text> rewardText;

    void StartOpen(const platform::Sprite& sprite, int intValue);
    void SetActiveFalse();
};

// A popup that grants three of every booster when it starts.
class RewardItemPop : public PopupSetting {
public:
    void Start() override;
    void PressedBackKey() override {}
    void OnPopupSetting() override {}
    void OffPopupSetting() override {}
};
