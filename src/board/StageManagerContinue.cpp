// The lost stage: the continue offer, the fail popup, and the continues bought with coins or
// granted by a watched advertisement.
#include <vector>

#include "board/BoardGrid.h"
#include "board/BoardRules.h"
#include "board/GameBlock.h"
#include "board/GameTile.h"
#include "board/StageManager.h"
#include "board/TileManager.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "services/PlayerData.h"
#include "services/SoundManager.h"

namespace {

void PlayGetFiveCount() {
    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->GetFiveCount);
}

void AllowSwaps() {
    if (IBoardRules* rules = IBoardRules::Current()) rules->SetIsSwapAble(true);
}

}  // namespace

int StageManager::ContinuePrice(int failNumber) {
    if (failNumber <= 0) return 500;
    return failNumber == 1 ? 700 : 900;
}

std::vector<EID> StageManager::ContinueBombs(int failNumber) {
    if (failNumber <= 0) return {};
    if (failNumber == 1) return {EID::RHOMBUS};
    return {EID::RHOMBUS, EID::COLOR_BOMB};
}

void StageManager::ShowFailPopup() {
    if (isEditorMode) {
        if (IEditorTestResults* editor = editorLookup_.Get()) editor->ShowFailPopup();
        return;
    }
    if (IStageHud* view = GameUI()) view->ShowFailPopup(stageFailNumber);
}

void StageManager::GameOver() {
    if (gameOverListener) gameOverListener(StageNumber);
    if (isEditorMode) {
        if (IEditorTestResults* editor = editorLookup_.Get()) editor->ShowFailPopup();
        return;
    }
    if (IStageHud* view = GameUI()) view->ShowMissionFail();
}

void StageManager::ContinueStage() {
    PlayerData* player = PlayerData::GetInstance();
    if (!player) return;
    const int price = ContinuePrice(stageFailNumber);
    if (player->Gold() < price) {
        // The offer checks the coins before it closes, so this is a purse that shrank meanwhile:
        // nothing is bought, and the board, which has no move left, gets the next offer.
        ++stageFailNumber;
        platform::Log::Warning("continue: " + std::to_string(player->Gold()) + " coins do not pay " +
                               std::to_string(price) + "; the offer opens again");
        ShowFailPopup();
        return;
    }
    player->Gold(player->Gold() - price);
    AllowSwaps();
    IStageHud* view = GameUI();
    if (!view || !view->ShowAddMoveCountPopup(0)) {
        // No moves would come: the coins go back and the stage ends with the fail popup.
        player->Gold(player->Gold() + price);
        platform::Log::Error("continue: the added-moves popup did not open; " + std::to_string(price) +
                             " coins given back");
        if (view) view->ShowMissionFail();
        return;
    }
    if (IBoardRules* rules = IBoardRules::Current())
        for (EID kind : ContinueBombs(stageFailNumber)) rules->SetBlockToItem(kind);
    PlayGetFiveCount();
    ++stageFailNumber;
}

void StageManager::rewardContinue() {
    AllowSwaps();
    IStageHud* view = GameUI();
    if (!view || !view->ShowAddMoveCountPopup(0)) {
        platform::Log::Error("continue: the added-moves popup did not open; the stage ends");
        if (view) view->ShowMissionFail();
        return;
    }
    PlayGetFiveCount();
    ++stageFailNumber;
}

void StageManager::GiveUpStage() {
    if (SoundManager* sound = SoundManager::GetInstance()) sound->PauseBGM();
}
