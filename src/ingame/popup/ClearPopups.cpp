/*
 * Runs the end of a won stage: a ceremony that can be skipped, then a popup that pays the rewards
 * and leads to the next scene. GetStars pays once and records whether a special reward is due.
 * Animation events, relayed by the support component, then play stars, box and buttons in turn
 * before touch is unlocked. The leaving buttons share one path, which locks further presses, may
 * ask for a rating or show an ad, and then changes the scene.
 */
#include "ingame/popup/ClearPopups.h"

#include <string>

#include "board/StageManager.h"
#include "engine/logic/LogicManager.h"
#include "engine/logic/WaitUserInputLogic.h"
#include "ingame/popup/PopupManager.h"
#include "ingame/popup/StarChest.h"
#include "platform/device/Calendar.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/sdk/localization/Localization.h"
#include "services/ADManager.h"
#include "services/PlayerData.h"

namespace {

constexpr int kRateUsFromStage = 15;
constexpr const char* kWorldMapScene = "MainScene";
constexpr const char* kStageScene = "GameScene";
constexpr int kPlainFade = 100;
constexpr int kRandomTip = 0;

}  // namespace

// ---------------------------------------------------------------------------------------------
// The ceremony

CongratulationClearPopup::CongratulationClearPopup() {
    // The names must match the events in the animation clips, since they are what ties a clip's
    // event to its handler.
    RegisterAnimationEvent("OnSfxFirePlay", [this] { OnSfxFirePlay(); });
    RegisterAnimationEvent("OnBraboPlay", [this] { OnBraboPlay(); });
    RegisterAnimationEvent("StartCeremony", [this] { StartCeremony(); });
}

void CongratulationClearPopup::OnPopupSetting() {
    isSkipButtonTouch = false;
    if (PopupManager* hub = ParentHub()) hub->IsStageClear(true);
}

void CongratulationClearPopup::OnSfxFirePlay() { PlaySound(&SoundManager::ClearFirework); }

void CongratulationClearPopup::OnBraboPlay() {
    PlaySound(&SoundManager::ClearBravo);
    PlaySound(&SoundManager::ClearStar);
}

void CongratulationClearPopup::StartCeremony() {
    // isSkipAble doubles as the mark that the ceremony has begun, so a repeated event does not
    // change the logic state a second time.
    if (isSkipAble) return;
    isSkipAble = true;
    StageManager* stage = StageManager::GetInstance();
    if (stage) stage->SetSkipText(true);
    if (LogicManager* logic = LogicManager::GetInstance())
        logic->ChangeLogicState<LogicStates::WaitUserInputLogic>();
}

void CongratulationClearPopup::TouchSkipScreen() {
    // A touch counts only after the ceremony has begun, and only the first one skips;
    // OnPopupSetting clears the touch mark for the next showing.
    if (!isSkipAble || isSkipButtonTouch) return;
    isSkipButtonTouch = true;
    if (StageManager* stage = StageManager::GetInstance()) stage->SkipClearBomb();
}

// ---------------------------------------------------------------------------------------------
// The clear popup

void MissionClearPopup::Start() {
    // The interstitial timer is off while this popup is up; OnDisable turns it on again, whichever
    // way the popup goes away.
    if (ADManager* ads = ADManager::GetInstance()) ads->SetInterstitialTimer(false);
    OnPopupSetting();
}

void MissionClearPopup::OnDisable() {
    if (ADManager* ads = ADManager::GetInstance()) ads->SetInterstitialTimer(true);
}

void MissionClearPopup::GetStars(int star, bool isFirst) {
    // The hub calls this once per popup; the award must never be paid twice.
    if (awarded_) return;
    awarded_ = true;
    _isFirst = isFirst;
    const int stage = StageManager::StageNumber;
    PlayerData* player = PlayerData::Loaded();
    // The check for a stage above 0 is needed because 0 divides evenly by any interval and would
    // count as a reward stage.
    if (isFirst && stage > 0 && stage % kSpecialRewardEvery == 0) {
        rewardStage = true;
        // Index 1 holds the reward look of the box, so the list needs at least two sprites; with
        // fewer, the current image stays.
        if (boxSprites_Top.size() > 1)
            if (platform::Image* top = boxImage_Top.Get()) top->sprite = boxSprites_Top[1];
        if (boxSprites_Bot.size() > 1)
            if (platform::Image* bottom = boxImage_Bot.Get()) bottom->sprite = boxSprites_Bot[1];
        std::vector<int> weights;
        for (const ClearRewardRow& row : _ClearRewardItem) weights.push_back(row.weight);
        // The weights are gathered in row order, so the picked index also addresses the reward
        // row. A negative index means that nothing was picked, and the special reward is left out.
        specialRewardIndex = bonus::PickWeighted(weights);
        if (specialRewardIndex >= 0) {
            const ClearRewardRow& row = _ClearRewardItem[static_cast<std::size_t>(specialRewardIndex)];
            if (platform::Image* image = rewardImage.Get()) image->sprite = row.sprite;
            if (platform::Text* text = SpecialrewardText.Get()) text->text = "+" + std::to_string(row.item.intValue);
            if (player) bonus::AddReward(*player, row.item);
        }
    }
    const int coins = isFirst ? kFirstClearCoins : kReplayCoins;
    if (platform::Text* text = rewardText.Get()) text->text = "+" + std::to_string(coins);
    if (player) {
        // These coins come on top of any special reward. Without loaded player data the amounts
        // are still shown, but nothing is paid or stored.
        bonus::AddReward(*player, RewardItem{EUseItem::NONE, coins});
        player->SetLevelStartCount(stage, star);
    }
    // Any star count other than 2 or 3, 0 included, plays the one-star clip.
    if (platform::Animator* animator = starAnimator.Get())
        animator->SetTrigger(star == 2 ? "Star_2" : star == 3 ? "Star_3" : "Star_1");
}

void MissionClearPopup::OnPopupSetting() {
    StageManager* stage = StageManager::GetInstance();
    if (stage) stage->SetSkipText(false);
    // Below every popup that opens later (the rate-us prompt, the star chest).
    gameObject().SetAsFirstSibling();
    // Opens the buttons for this showing; LeaveTo closes them again at the first choice.
    GetButton = false;
    // The number goes into the suffix rather than the text, so the localized word in front of it
    // stays under the control of its own component.
    if (platform::Text* text = StageText.Get())
        if (auto* term = text->gameObject().GetComponent<platform::sdk::LocalizedText>())
            term->suffix = " " + std::to_string(StageManager::StageNumber);
    if (platform::Text* text = ScoreText.Get()) text->text = std::to_string(stage ? stage->PreScore : 0);
    // The last stage has no successor, so its Next button is hidden; this is what keeps LeaveTo
    // from counting past the final stage.
    if (platform::GameObject* next = NextButton.Get())
        next->SetActive(StageManager::StageNumber != StageManager::TotalStage);
    SetSwapAble(false);
    PlaySound(&SoundManager::ClearPopup);
}

void MissionClearPopup::OffPopupSetting() {
    DisapearObjs();
    OnClickGoMain();
}

void MissionClearPopup::OnClickGoMain() { LeaveTo(Leave::Map); }
void MissionClearPopup::OnClickRePlay() { LeaveTo(Leave::Replay); }
void MissionClearPopup::OnClickNextStage() { LeaveTo(Leave::Next); }

void MissionClearPopup::OnClickStarChest() {
    // Once a way out has been chosen, the chest can no longer be opened over the scene change.
    if (GetButton) return;
    if (StarChestStatus* gauge = starChest.Get()) gauge->OpenChest();
}

void MissionClearPopup::DisapearObjs() {
    for (const auto& ref : disapearObjs)
        if (platform::GameObject* object = ref.Get()) object->SetActive(false);
}

// Decides whether to ask for a rating and, when the answer is yes, stores today as the date of
// asking. Calling it therefore changes the player data, and a second call on the same day returns
// false.
bool MissionClearPopup::RateUsDue() {
    PlayerData* player = PlayerData::Loaded();
    if (!player || player->PresentLevel() < kRateUsFromStage || player->IsRateUs()) return false;
    const platform::CivilDate today = platform::Calendar::Today();
    // If the stored parts form no valid date, as for a player who was never asked, the day check
    // is skipped and the prompt is due.
    if (const auto stored = platform::Calendar::StoredDate(player->RateUsYear(), player->RateUsMonth(),
                                                           player->RateUsDay())) {
        const long days = platform::Calendar::DaysBetween(today, *stored);
        if (days >= 0) return false;
        platform::Log::Info("rate us: last asked " + std::to_string(days) + " days ago");
    }
    player->RateUsYear(today.year);
    player->RateUsMonth(today.month);
    player->RateUsDay(today.day);
    return true;
}

void MissionClearPopup::LeaveTo(Leave where) {
    DisapearObjs();
    // The first press wins. Without this lock, a double press on Next would raise the stage number
    // twice and skip a stage.
    if (GetButton) return;
    GetButton = true;
    // Replay and Next load the same scene, so the stage number alone tells them apart: from stage
    // 7, Next loads the scene with 8 and Replay with 7.
    if (where == Leave::Next) ++StageManager::StageNumber;
    // Asked once and kept, because the call itself records the date. It stands behind the lock so
    // that a rejected press cannot use up the day's prompt.
    const bool rateUs = RateUsDue();
    for (const auto& ref : ParticleObj)
        if (platform::GameObject* object = ref.Get()) object->SetActive(false);
    PopupManager* hub = ParentHub();
    const int destination = where == Leave::Map ? 0 : 1;
    // The rating prompt takes the place of the ad: this branch returns before any interstitial,
    // and the routine changes the scene later.
    if (rateUs) {
        if (hub) hub->OnClickRateUs();
        StartRoutine(RateUsCorutine(destination));
        return;
    }
    ADManager* ads = ADManager::GetInstance();
    switch (where) {
        case Leave::Map:
            if (ads) ads->ShowInterstitial(EInterstitialKind::WORLDMAP);
            break;
        case Leave::Replay:
            if (ads) ads->ShowInterstitial(EInterstitialKind::GAMECONTINUE);
            break;
        case Leave::Next:
            if (ads) ads->ShowCycleInterstitial();
            break;
    }
    ChangeScene(destination);
}

void MissionClearPopup::ChangeScene(int num) {
    PopupManager* hub = ParentHub();
    // Without a hub there is nothing to show the loading overlay, so the popup stays where it is.
    if (!hub) return;
    if (num == 1) {
        hub->CallLoadingTutorialPop(kStageScene, kRandomTip);
        return;
    }
    // The world map exists in every build of the game; a build without it would stay here.
    if (platform::Engine::HasCurrent() && platform::Engine::Current().HasScene(kWorldMapScene))
        hub->CallLoadingTutorialPop(kWorldMapScene, kPlainFade);
    else
        platform::Log::Warning("clear popup: this build has no world map to go back to");
}

platform::Routine MissionClearPopup::RateUsCorutine(int num) {
    // The flag is tested again until it is false, which holds the scene change back while the
    // rating prompt is open.
    co_await platform::WaitUntil([this] { return !_isRateUsProcess; });
    ChangeScene(num);
    GetButton = true;
}

void MissionClearPopup::StarAnimationEnd() {
    // First link of the closing chain: the stars have finished and the box opens. rewardStage is
    // set in GetStars, so the award has to be made before the star clip ends.
    if (platform::Animator* animator = rewardBoxAnimator.Get()) animator->SetTrigger(rewardStage ? "Reward" : "Open");
}

void MissionClearPopup::RewardAnimationEnd() {
    if (platform::Animator* animator = buttonListAnimator.Get()) animator->SetTrigger("Start");
}

void MissionClearPopup::ButtonAnimationEnd() {
    // Touch is released only here, at the end of the chain, so the buttons cannot be pressed while
    // they are still moving in.
    if (PopupManager* hub = ParentHub()) hub->UnLockTouch();
}

// Passes events from the clips on its own object to the popup. The popup is looked up when an
// event fires, not when it is registered, so the reference can be filled in after construction and
// may be empty.
WexloClearPopSupport::WexloClearPopSupport() {
    RegisterAnimationEvent("EndStartAnimation", [this] {
        if (MissionClearPopup* popup = clearPopup.Get()) popup->StarAnimationEnd();
    });
    RegisterAnimationEvent("EndBoxAnimation", [this] {
        if (MissionClearPopup* popup = clearPopup.Get()) popup->RewardAnimationEnd();
    });
    RegisterAnimationEvent("EndButtonAnimation", [this] {
        if (MissionClearPopup* popup = clearPopup.Get()) popup->ButtonAnimationEnd();
    });
    // The star clips count each star into the popup's star gauge.
    RegisterAnimationEvent("PlusMyStar", [this](const platform::AnimationEvent& e) {
        // Either the popup or its gauge may be absent, and the star is then not counted. The
        // number of stars comes from the clip's integer parameter.
        MissionClearPopup* popup = clearPopup.Get();
        if (StarChestStatus* gauge = popup ? popup->starChest.Get() : nullptr) gauge->PlusMyStar(e.intParameter);
    });
}
