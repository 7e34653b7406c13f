/*
 * Runs the end of a lost stage. The continue offer closes through its "Off" clip, whose
 * ContinueCheck event performs a bought or granted continue; without one, closing reports the
 * failed stage to the hub at once. The fail popup then shows the state of each mission and leads
 * to the world map, a replay or the shop. Both popups stop the interstitial clock in Start and
 * block swaps when set up. The added-moves popup is driven by its clip's events and holds the
 * shared AnimCount between the first and the last.
 */
#include "ingame/popup/StageEndPopups.h"

#include <algorithm>

#include "board/SpriteContainer.h"
#include "board/StageManager.h"
#include "common/AnimationManager.h"
#include "editor/EditorAutoModeControll.h"
#include "engine/logic/AutoPlay.h"
#include "ingame/popup/PopupManager.h"
#include "ingame/popup/StagePopupHelpers.h"
#include "services/ADManager.h"
#include "services/FirebaseManager.h"
#include "services/PlayerData.h"

namespace {

using stagepopups::HubOf;
using stagepopups::InterstitialClock;
using stagepopups::SetShown;
using stagepopups::ShowInterstitial;

// The world map's batch moves on after a lost try: the same stage again until it has had its
// tries, then the next stage of the list, and the world map after the last one.
void MoveWorldMapBatchOn(PopupManager& hub) {
    // No next stage and one past TotalStage end the batch alike: with 50 stages, a next stage of
    // 51 goes to the world map.
    const std::optional<int> next = EditorAutoModeControll::NextWorldMapBatchStage(StageManager::StageNumber);
    if (!next || *next > StageManager::TotalStage) {
        hub.CallLoadingTutorialPop("MainScene", 0);
        return;
    }
    // StageNumber belongs to the class and not to a stage object, so the new number outlives the
    // scene change asked for next.
    StageManager::StageNumber = *next;
    hub.CallLoadingTutorialPop("GameScene", 0);
}

}  // namespace

bool AutoBatchRunning() {
    return AutoPlay::IsAutoMode() &&
           (EditorAutoModeControll::_isAutoFull || !EditorAutoModeControll::TestStageList.empty());
}

// ---------------------------------------------------------------------------------------------
// Continue offer

BuyToRemainMovePopup::BuyToRemainMovePopup() {
    // The closing clip finds its handler by this name; if the two differ, a bought continue is
    // never performed.
    RegisterAnimationEvent("ContinueCheck", [this] { ContinueCheck(); });
}

void BuyToRemainMovePopup::Start() {
    InterstitialClock(false);
    OnPopupSetting();
}

void BuyToRemainMovePopup::OnDisable() { InterstitialClock(true); }

void BuyToRemainMovePopup::WhatCountToContinue(int count) {
    ContinueCount = count;
    // A negative count is stored but draws nothing, and OnClickContinueStage refuses it too.
    if (count < 0) return;
    // Count 0 shows 1 row, count 1 shows 2, and count 2 or more shows all 3.
    const int rows = std::min(count, 2) + 1;
    for (std::size_t i = 0; i < _itemList.size(); ++i) SetShown(_itemList[i].Get(), static_cast<int>(i) < rows);
    // OnClickContinueStage asks the same function with the same count, so the price shown is the
    // price checked.
    const std::string price = std::to_string(StageManager::ContinuePrice(count));
    for (const auto& ref : _payGold)
        if (platform::Text* text = ref.Get()) text->text = price;
    // The first continue of a stage is offered for an advertisement only.
    SetShown(continueButton.Get(), count > 0);
    for (const auto& ref : rewardContinueButtons) SetShown(ref.Get(), count == 0);
}

void BuyToRemainMovePopup::OnPopupSetting() {
    PopupManager* hub = HubOf(gameObject());
    if (hub) hub->SetNotchHighlight(true);
    PlaySound(&SoundManager::Popup);
    if (UserGold* gold = Gold.Get())
        if (PopupManager* named = PopupManager::Find()) named->GoldAdd(gold);
    // Swaps are blocked before the batch check because OffPopupSetting allows them again; the
    // other way round they would stay blocked.
    SetSwapAble(false);
    _isBuyMove = false;
    if (AutoBatchRunning()) {
        // _isBuyMove was just cleared, so unless an advertisement's continue was granted, this
        // closing goes on to the fail popup.
        OffPopupSetting();
        return;
    }
    if (RewardAdsButton* ads = rewardAdsButton.Get()) ads->SetActiveMode(true);
}

// Checks that the gold covers the price but takes none here: the continue itself waits for
// ContinueCheck. With a price of 100, 99 gold opens the shop and leaves the offer standing, while
// 100 closes it as bought.
void BuyToRemainMovePopup::OnClickContinueStage() {
    if (closing_ || !StageManager::GetInstance() || ContinueCount < 0) return;
    const int price = StageManager::ContinuePrice(ContinueCount);
    const PlayerData* player = PlayerData::GetInstance();
    if (!player || player->Gold() < price) {
        OnClickShopButton();
        return;
    }
    // Must be set before closing, or OffPopupSetting would report the stage as failed.
    _isBuyMove = true;
    OffPopupSetting();
}

void BuyToRemainMovePopup::OnClickShopButton() {
    if (PopupManager* hub = HubOf(gameObject())) hub->OnClickShopPlayButton();
}

void BuyToRemainMovePopup::OffPopupSetting() {
    // Closing twice would open two fail popups.
    if (closing_) return;
    closing_ = true;
    PopupManager* hub = HubOf(gameObject());
    if (hub) hub->SetNotchHighlight(false);
    PlaySound(&SoundManager::Popup);
    CloseWith("Off");
    if (UserGold* gold = Gold.Get())
        if (hub) hub->GoldRemove(gold);
    // The fail popup comes only when neither kind of continue was taken, so both flags have to be
    // final by now.
    if (!_isBuyMove && !isrewardContinue && hub) hub->OnMissionFail();
    SetSwapAble(true);
}

// The first call uses up the check, even if no stage is found. Should both flags be set, the
// bought continue wins and the granted one is not performed.
void BuyToRemainMovePopup::ContinueCheck() {
    if (checked_) return;
    checked_ = true;
    StageManager* stage = StageManager::GetInstance();
    if (!stage) return;
    if (_isBuyMove)
        stage->ContinueStage();
    else if (isrewardContinue)
        stage->rewardContinue();
}

// ---------------------------------------------------------------------------------------------
// Fail popup

void MissionFailPopup::Start() {
    InterstitialClock(false);
    OnPopupSetting();
}

// The clock runs again once the popup is disabled, not when a button is pressed, so each way out
// restarts it in one place.
void MissionFailPopup::OnDisable() { InterstitialClock(true); }

void MissionFailPopup::OnPopupSetting() {
    if (SoundManager* sound = SoundManager::GetInstance()) sound->PauseBGM();
    PlaySound(&SoundManager::FailPopup);
    StageManager* stage = StageManager::GetInstance();
    const SpriteContainer* sprites = SpriteContainer::Find();
    // Without a stage this is 0, and the loop further down hides every mission image.
    const std::size_t missions = stage ? stage->preMissions.size() : 0;
    for (std::size_t i = 0; i < missions; ++i) {
        const MissionKind* mission = stage->preMissions[i].get();
        if (!mission) continue;
        // The three slot lists may be shorter than the mission list or than each other; a missing
        // slot becomes null and is skipped.
        platform::Image* image = i < _failMissionImages.size() ? _failMissionImages[i].Get() : nullptr;
        // Normal blocks differ by colour, so their picture needs ID and colour; other missions are
        // found by ID alone.
        if (image && sprites)
            image->sprite = mission->ID == EID::NORMAL ? sprites->GetSpriteOrNull(EID::NORMAL, mission->color, 1)
                                                       : sprites->GetMissionImage(mission->ID);
        platform::Text* text = i < _failMissionTexts.size() ? _failMissionTexts[i].Get() : nullptr;
        platform::GameObject* check = i < _failMissionCheckMark.size() ? _failMissionCheckMark[i].Get() : nullptr;
        // A count of 3 shows "X 3" without the check mark; 0 or less hides the text and shows the
        // mark.
        if (mission->count > 0) {
            if (text) {
                text->gameObject().SetActive(true);
                text->text = "X " + std::to_string(mission->count);
            }
            SetShown(check, false);
        } else {
            if (text) text->gameObject().SetActive(false);
            SetShown(check, true);
        }
    }
    PopupManager* hub = HubOf(gameObject());
    if (UserGold* gold = Gold.Get())
        if (hub) hub->GoldAdd(gold);
    // With 2 missions and 4 images, images 2 and 3 are hidden here.
    for (std::size_t i = missions; i < _failMissionImages.size(); ++i)
        if (platform::Image* image = _failMissionImages[i].Get()) image->gameObject().SetActive(false);
    SetSwapAble(false);
    FirebaseManager::LogStageEvent("Stage_Fail", AutoPlay::IsAutoMode(),
                                   {{"StageNumber", std::to_string(StageManager::StageNumber)}});
    // The world map's batch goes on by itself; the editor's batch moves on through its own routine.
    if (hub && AutoPlay::IsAutoMode() && !EditorAutoModeControll::TestStageList.empty()) {
        // Keeps the buttons and the back key from asking for a second scene while the batch's own
        // is on its way.
        leaving_ = true;
        MoveWorldMapBatchOn(*hub);
    }
}

// There is no way back to the board from here: closing this popup means leaving for the world map.
void MissionFailPopup::OffPopupSetting() {
    if (UserGold* gold = Gold.Get())
        if (PopupManager* hub = HubOf(gameObject())) hub->GoldRemove(gold);
    OnClickGoMain();
}

void MissionFailPopup::OnClickGoMain() {
    if (leaving_) return;
    leaving_ = true;
    ShowInterstitial(EInterstitialKind::WORLDMAP);
    for (const auto& ref : ParticleObj) SetShown(ref.Get(), false);
    if (PopupManager* hub = HubOf(gameObject())) hub->CallLoadingTutorialPop("MainScene", 100);
    PlaySound(&SoundManager::ButtonPush);
}

// Shares leaving_ with OnClickGoMain, so whichever is pressed first decides the scene, and only
// one interstitial is asked for.
void MissionFailPopup::OnClickRePlay() {
    if (leaving_) return;
    leaving_ = true;
    ShowInterstitial(EInterstitialKind::GAMECONTINUE);
    PopupManager* hub = HubOf(gameObject());
    if (UserGold* gold = Gold.Get())
        if (hub) hub->GoldRemove(gold);
    if (hub) hub->CallLoadingTutorialPop("GameScene", 0);
    PlaySound(&SoundManager::ButtonPush);
}

// Leaves leaving_ unset, so replay and world map still work after a visit to the shop.
void MissionFailPopup::OnClickShopButton() {
    if (leaving_) return;
    if (PopupManager* hub = HubOf(gameObject())) hub->OnClickShopPlayButton();
}

// ---------------------------------------------------------------------------------------------
// Added moves

MovePlusPopup::MovePlusPopup() {
    RegisterAnimationEvent("StageMovePlus", [this] { StageMovePlus(); });
    RegisterAnimationEvent("StartAnimation", [this] { StartAnimation(); });
    RegisterAnimationEvent("EndAnimation", [this] { EndAnimation(); });
    RegisterAnimationEvent("OnPopupSetting", [this] { OnPopupSetting(); });
}

void MovePlusPopup::OnPopupSetting() { PlaySound(&SoundManager::GetFiveCount); }

void MovePlusPopup::StageMovePlus() {
    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(getMoveSound);
    if (StageManager* stage = StageManager::GetInstance()) stage->AddPreMoveCount();
}

// holding_ pairs one Raise with one Lower. AnimCount is shared, so a repeated start event must not
// raise it twice, nor a stray end event lower what another animation raised.
void MovePlusPopup::StartAnimation() {
    if (holding_) return;
    holding_ = true;
    AnimationManager::AnimCount.Raise();
}

void MovePlusPopup::EndAnimation() {
    if (!holding_) return;
    holding_ = false;
    AnimationManager::AnimCount.Lower();
}

// A popup destroyed in mid-clip gets no end event; without this the count would stay raised.
void MovePlusPopup::OnDestroy() { EndAnimation(); }
