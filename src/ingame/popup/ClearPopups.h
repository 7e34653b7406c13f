#pragma once
// The last screens of a cleared stage: the clear ceremony over the board (it hands the turn back
// to the turn engine, which spends the moves left as missiles, and a touch skips that), the clear
// popup that awards stars and coins and leaves to the map, a replay or the next stage, and the
// relays between the popup's animators and its code.
#include <string>
#include <vector>

#include "ingame/popup/PopupSetting.h"
#include "ingame/popup/PopupSetups.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/animation/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/routines/Routine.h"
#include "platform/ui/Graphic.h"
#include "services/RewardItem.h"

class StarChestStatus;

class CongratulationClearPopup : public PopupSetting, public IClearCeremony, public platform::AnimationEventTarget {
public:
    CongratulationClearPopup();

    bool isSkipAble = false;         // the ceremony may be skipped (from StartCeremony on)
    bool isSkipButtonTouch = false;  // the skip was used

    void Start() override { OnPopupSetting(); }
    void PressedBackKey() override {}
    void OnPopupSetting() override;
    void OffPopupSetting() override { CloseWith("End"); }

    // Animation events of the ceremony's clip.
    void OnSfxFirePlay();
    void OnBraboPlay();
    void StartCeremony();
    // The skip area was touched.
    void TouchSkipScreen();
};

// The touch area of the ceremony: a press on it reports to the ceremony.
class SkipConnecter : public platform::Component {
public:
    platform::Ref<CongratulationClearPopup> clearPopup;
    void OnTouch() {
        if (CongratulationClearPopup* popup = clearPopup.Get()) popup->TouchSkipScreen();
    }
};

// One special reward of the clear popup's table, with its picture and weight.
struct ClearRewardRow {
    RewardItem item;
    platform::Sprite sprite;
    int weight = 1;
};

class MissionClearPopup : public PopupSetting, public IMissionClearPopup {
public:
    static constexpr int kSpecialRewardEvery = 15;
    static constexpr int kFirstClearCoins = 20;
    static constexpr int kReplayCoins = 1;

    // --- template values ---
    platform::Ref<platform::Text> StageText;
    platform::Ref<platform::Text> ScoreText;
    platform::Ref<platform::GameObject> NextButton;
    platform::Ref<platform::Animator> starAnimator;
    platform::Ref<platform::Animator> rewardBoxAnimator;
    platform::Ref<platform::Animator> buttonListAnimator;
    platform::Ref<platform::Text> rewardText;
    platform::Ref<platform::Text> SpecialrewardText;
    platform::Ref<platform::Image> rewardImage;
    platform::Ref<platform::Image> boxImage_Top;
    platform::Ref<platform::Image> boxImage_Bot;
    std::vector<platform::Sprite> boxSprites_Top;
    std::vector<platform::Sprite> boxSprites_Bot;
    std::vector<ClearRewardRow> _ClearRewardItem;
    std::vector<platform::Ref<platform::GameObject>> ParticleObj;
    std::vector<platform::Ref<platform::GameObject>> disapearObjs;
    platform::Ref<StarChestStatus> starChest;

    // --- state ---
    bool _isFirst = false;
    bool rewardStage = false;
    bool _isRateUsProcess = true;
    bool GetButton = false;
    // The entry of _ClearRewardItem given, or -1.
    int specialRewardIndex = -1;

    void Start() override;
    void OnDisable() override;
    void PressedBackKey() override { OffPopupSetting(); }
    void OnPopupSetting() override;
    void OffPopupSetting() override;

    // Awards the clear once: the special reward of a first clear of every fifteenth stage, the
    // coins and the stars.
    void GetStars(int star, bool isFirst) override;
    void InStars() override {}
    void EndRateUsProcess() override { _isRateUsProcess = false; }

    void OnClickGoMain();
    void OnClickRePlay();
    void OnClickNextStage();
    void OnClickStarChest();

    // The animation chain: stars, then the reward box, then the button row.
    void StarAnimationEnd();
    void RewardAnimationEnd();
    void ButtonAnimationEnd();
    void DisapearObjs();

private:
    enum class Leave { Map = 0, Replay = 1, Next = 2 };
    void LeaveTo(Leave where);
    // The rate-us prompt is due (and its date is stored when it is).
    static bool RateUsDue();
    platform::Routine RateUsCorutine(int num);
    void ChangeScene(int num);

    bool awarded_ = false;
};

// On the clear popup's animated children: their clips' end events reach the popup.
class WexloClearPopSupport : public platform::Component, public platform::AnimationEventTarget {
public:
    WexloClearPopSupport();
    platform::Ref<MissionClearPopup> clearPopup;
};
