#pragma once
// The roulette: a wheel with one free spin, and after it one more spin for a rewarded
// advertisement. A slot is drawn by weight, its reward is credited at once, and the wheel turns
// along its curve to stop inside the drawn slot. The world-map button (RouletteStatus) stays
// disabled for a cool-down after the advertised spin; the cool-down's end, or a new day, brings
// both spins back.
#include <optional>
#include <string>
#include <vector>

#include "ingame/AnimationListener.h"
#include "ingame/popup/PopupSetting.h"
#include "ingame/popup/PopupSetups.h"
#include "meta/BonusRewards.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/render/Sprite.h"
#include "platform/routines/Routine.h"
#include "platform/ui/Graphic.h"

class PopupManager;

// One slot of the wheel: its picture and its value text.
class RouletteItemStatus : public platform::Component {
public:
    platform::Ref<platform::Image> mImage;
    platform::Ref<platform::Text> mText;

    platform::Image* GetImage() const { return mImage.Get(); }
    // The value text read as a whole number; 0 when it is not one.
    int GetIntValue() const;
    void ChangeItem(const platform::Sprite& sprite, const std::string& text);
};

// The won-item display of the roulette: picture and amount; its clips' events go back to the
// roulette.
class AnimationGetItem : public platform::Component, public platform::AnimationEventTarget {
public:
    AnimationGetItem();

    platform::Ref<platform::Image> mImage;
    platform::Ref<platform::Text> mText;
    platform::Ref<platform::GameObject> ParentObject;

    // Shows the display with the slot's picture and amount, at the picture's size when given.
    void ChangeItem(const platform::Sprite& sprite, int intValue, std::optional<platform::Vector2> rect);
    // The end of the showing clip, and of the "Off" clip.
    void AnimationControlEnd();
    void AnimationControlActive();
};

class RoulettePopup : public PopupSetting, public IRoulettePopup {
public:
    // The sound numbers of the spin, the prize and collecting it.
    static constexpr int SpinSound = 64, PrizeSound = 65, CollectSound = 1;

    platform::Ref<platform::GameObject> MoreAdsButton, MoreNoAdsButton, SpinButton, SpinCloseButton, GetItemButton,
        RouletteBase, X_Button;
    // The slot weights, slot 1 first; their count is the number of slots.
    std::vector<float> ItemList;
    std::vector<platform::Ref<RouletteItemStatus>> RouletteItems_Info;
    // The wheel's angle in degrees over time.
    platform::AnimationCurve SpinSpeedController;
    platform::Ref<AnimationGetItem> animationGetItem;
    platform::Ref<AnimationListener> _listener;
    platform::Ref<platform::GameObject> getItemParticle;
    float deg = 0.f;
    bool isSpining = false;
    bool _ShowAdsSpin = false;
    float Range = 0.f, DegCheck = 0.f, BeforeRotate = 0.f, AfterRotate = 0.f;

    void Start() override { OnPopupSetting(); }
    void PressedBackKey() override { OffPopupSetting(); }
    void OnPopupSetting() override;
    void OffPopupSetting() override;
    void OnButtonClick() override;

    void CheckProgress(bool isDailySpin) override;
    void OnClickButtonSpin();
    void OnClickAdsOneMore();
    void GetItemAnimationEnd();
    void OnClickGetItem();
    void GetItemAnimaion_Off_End();
    void CancelReward() { StopAllRoutines(); }

    platform::Routine Spin();

    // The slot (from 1) that a draw r in [0, total weight] falls in: the first slot after whose
    // weight r drops below 0. A draw of the whole total falls in the last slot with a weight;
    // none when no slot has one. Weights below 0 count as 0.
    static std::optional<int> DrawSlot(const std::vector<float>& weights, float r);
    static float TotalWeight(const std::vector<float>& weights);
    // The fixed reward of a slot (slots beyond 8 give nothing).
    static RewardItem SlotReward(int slot);
    // The wheel's final angle for a slot, extra turns and offset within the slot.
    static float FinalAngle(int slot, float slotDegrees, int turns, float offset) {
        return offset + slotDegrees * static_cast<float>(slot) + static_cast<float>(turns) * 360.f;
    }

private:
    void RewardedSpin();
    void PlaySound(int number);
    static bool HasNetwork();
};

// The roulette button on the world map: enabled when a spin is available, else disabled with the
// cool-down counting down on it.
class RouletteStatus : public platform::Component {
public:
    platform::Ref<platform::GameObject> enableRewardButton, disableRewardButton;
    platform::Ref<PopupManager> popupManager;
    platform::Ref<platform::Text> timeText;
    float CoolTime = 1800.f;
    bool _isDailayRoulette = false;
    bool _isAdsRoulette = false;

    void Start() override;
    void Update() override;
    void OnClickButton();

    platform::Routine Status();

private:
    void SetEnabledLook(bool enabled);
};
