#pragma once
// The popups of a running stage besides its end: the stage-start mission guide, the pause popup,
// the booster popups (a booster armed, four of a booster bought for coins) and the short notices
// (shuffle, combo banner, few moves left), which their clips remove.
#include <array>
#include <string>
#include <vector>

#include "ingame/popup/PopupSetting.h"
#include "ingame/popup/PopupSetups.h"
#include "ingame/popup/RewardAdsButton.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "services/CoinDisplays.h"

class PopupMissionGuid : public PopupSetting, public platform::AnimationEventTarget {
public:
    PopupMissionGuid();

    std::vector<platform::Ref<platform::Image>> _mImages;
    std::vector<platform::Ref<platform::Text>> _mTexts;
    // True while touches and the back key are still ignored.
    bool _isTouchable = false;
    float delayTime = 0.f;
    float normalDelayTime = 0.f;
    float normalDelayTimeLimit = 1.f;
    platform::Ref<platform::GameObject> rewardButton;

    void Start() override;
    void PressedBackKey() override { OnClickScreen(); }
    void OnPopupSetting() override;
    void OffPopupSetting() override;
    void OnButtonClick() override {}

    void OnClickScreen();
    // Events of the closing clip.
    void SerchTutorial();
    void StartAnimation();
    void EndAnimation();
    void OnDestroy() override;

private:
    platform::Routine TouchLock();
    platform::Routine AutoClose();
    bool holding_ = false;
    bool closing_ = false;
};

class GamePausePopup : public PopupSetting {
public:
    platform::Ref<platform::Toggle> _soundBGM, _soundSFX;
    platform::Ref<platform::Image> _soundBGMImage, _soundSFXImage;
    std::array<platform::Sprite, 2> _bgmImage, _sfxImage;  // entry 0 on, entry 1 off

    void Start() override;
    void OnDisable() override;
    void PressedBackKey() override { OffPopupSetting(); }
    void OnPopupSetting() override;
    void OffPopupSetting() override;

    void ToggleCheck();
    void ChangeToggle(platform::Toggle* toggle);
    void OnClickGoMain();
    void OnClickRePlay();

private:
    bool closing_ = false;
    bool leaving_ = false;
};

// What both booster popups show of a booster, by index 0 hammer, 1 cross, 2 bomb, 3 colour.
class ItemPopupBase : public PopupSetting, public IItemPopup {
public:
    std::vector<platform::Ref<platform::GameObject>> _itemList;
    std::vector<platform::Ref<platform::GameObject>> _itemShadow;
    platform::Ref<platform::Text> _itemName;
    platform::Ref<platform::Text> _itemInfomation;
    int _itemValues = 0;

    void ItemSetting(int whatItem) override;
    void PressedBackKey() override { OffPopupSetting(); }

    // The terms of a booster's name and description; empty outside 0..3.
    static std::string NameTerm(int item);
    static std::string InfoTerm(int item);
};

class UseItemPopup : public ItemPopupBase {
public:
    void OnPopupSetting() override;
    void OffPopupSetting() override;
    void OnClickAds();

private:
    bool closing_ = false;
};

class BuyItemPopup : public ItemPopupBase {
public:
    std::array<int, 4> _itemPrice{};
    platform::Ref<platform::Text> _itemPayGold;
    platform::Ref<UserGold> Gold;
    platform::Ref<RewardAdsButton> rewardAdsButton;

    void Start() override { OnPopupSetting(); }
    void ItemSetting(int whatItem) override;
    void OnPopupSetting() override;
    void OffPopupSetting() override;
    void BuyItem();
    void OnClickShopButton();

private:
    bool closing_ = false;
};

// The notices: no rules of their own; their clips remove them.
class ShufflePopup : public PopupSetting {
public:
    void PressedBackKey() override {}
    void OnPopupSetting() override {}
    void OffPopupSetting() override { CloseWith("Off"); }
};

class ComboPopup : public PopupSetting {
public:
    void PressedBackKey() override {}
    void OnPopupSetting() override {}
    void OffPopupSetting() override {}
};

class MoveWarringPopup : public PopupSetting, public platform::AnimationEventTarget {
public:
    MoveWarringPopup() {
        RegisterAnimationEvent("OnPopupSetting", [this] { OnPopupSetting(); });
    }
    void PressedBackKey() override {}
    void OnPopupSetting() override { PlaySound(&SoundManager::ShowFiveCount); }
    void OffPopupSetting() override {}
    void OnButtonClick() override {}
};
