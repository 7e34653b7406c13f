// The clear side of a stage's end: the victory ceremony, the bonus routine that turns every move
// left into a missile, the skip of the ceremony and the clear with the player's progress.
#include <string>

#include "board/BoardRules.h"
#include "board/StageManager.h"
#include "platform/routines/Routine.h"
#include "services/FirebaseManager.h"
#include "services/GpgsManager.h"
#include "services/PlayerData.h"

namespace {

constexpr float kMissileInterval = 0.1f;
constexpr int kSkipScorePerMove = 2000;
constexpr const char* kWorldMapScene = "MainScene";
constexpr const char* kStageScene = "GameScene";
constexpr int kPlainFade = 100;
constexpr int kRandomTip = 0;

platform::Routine BonusRoutine(platform::Ref<StageManager> owner) {
    while (StageManager* stage = owner.Get()) {
        // A skip has paid for every move left at once; the missiles must not pay for them again.
        if (stage->IsSkipOn) co_return;
        if (stage->PreMoveCount <= 0) {
            stage->BonusBombSettingEnd = true;
            co_return;
        }
        --stage->PreMoveCount;
        IStageHud* view = stage->GameUI();
        if (IBoardRules* rules = IBoardRules::Current())
            rules->CreateChangeBlockMissile(view ? view->GetMoveCountTransform() : nullptr);
        stage->SetUI();
        co_await platform::WaitForSeconds(kMissileInterval);
    }
}

}  // namespace

void StageManager::ShowVictoryPopup() {
    ClearMoveCount = PreMoveCount;
    if (isEditorMode) {
        if (IEditorTestResults* editor = editorLookup_.Get()) editor->ShowVictoryPopup();
        return;
    }
    IStageHud* view = GameUI();
    if (!view) return;
    view->GameClear();
    view->ShowVictoryPopup();
}

void StageManager::ShowBonusBomb() { StartRoutine(BonusRoutine(platform::Ref<StageManager>(this))); }

void StageManager::ShowClearPopup() {
    // Reached from the waiting state and from the skip: whichever comes first clears the stage.
    if (GameClear) return;
    GameClear = true;
    if (PlayerData* player = PlayerData::Loaded(); player && player->PresentLevel() < StageNumber) {
        if (clearHooks.arrivalDay) clearHooks.arrivalDay(std::to_string(StageNumber));
        player->PresentLevel(StageNumber);
        if (GpgsManager* services = GpgsManager::GetInstance()) services->UpdateRecord();
    }
    // The HUD under the popup shows the final score.
    SetUI();
    if (IStageHud* view = GameUI()) view->ShowClearPopup(scoreLevel);
    const bool automatic = clearHooks.isAutoTest && clearHooks.isAutoTest();
    FirebaseManager::LogStageEvent(
        "Stage_Clear", automatic,
        {{"StageNumber", std::to_string(StageNumber)}, {"MoveCount", std::to_string(ClearMoveCount)}});
    if (!automatic || !clearHooks.nextAutoTestStage) return;
    const int next = clearHooks.nextAutoTestStage(StageNumber);
    IStageHud* view = GameUI();
    if (next <= 0) {
        if (view) view->CallLoadingTutorialPop(kWorldMapScene, kPlainFade);
        return;
    }
    StageNumber = next;
    if (view) view->CallLoadingTutorialPop(kStageScene, kRandomTip);
}

void StageManager::SkipClearBomb() {
    if (IsSkipOn || GameClear) return;
    PreScore += kSkipScorePerMove * PreMoveCount;
    // One refresh lights at most one star; four let up to three light one after the other.
    for (int i = 0; i < 4; ++i) SetScoreUI();
    IsSkipOn = true;
    ShowClearPopup();
}

void StageManager::SetSkipText(bool value) {
    if (IStageHud* view = GameUI()) view->SetSkipText(value);
}

void StageManager::ShowReward_PlayAdButton() {
    if (IStageHud* view = GameUI()) view->ShowReward_PlayAdButton();
}
