#include "engine/logic/BonusBombLogic.h"

#include "board/StageManager.h"
#include "engine/BlockManager.h"
#include "engine/logic/PopLogic.h"
#include "engine/logic/TurnSteps.h"
#include "platform/log/Log.h"

namespace LogicStates {

namespace {

// Until the remaining moves can fly as missiles, the bonus routine ends at once and the moves
// left stay unspent.
void ShowBonusBomb(StageManager& stage) {
    if (stage.PreMoveCount > 0)
        platform::Log::Warning("bonus missiles are not made yet: " + std::to_string(stage.PreMoveCount) +
                               " moves left stay unspent");
    stage.BonusBombSettingEnd = true;
}

}  // namespace

void BonusBombLogic::Enter() {
    if (BlockManager* blocks = BlockManager::GetInstance()) blocks->SetIsSwapAble(false);
    StateTime = 0.f;
    STATE_NAME = "BONUS_BOMB";
    if (StageManager* stage = StageManager::GetInstance()) ShowBonusBomb(*stage);
}

void BonusBombLogic::Update() {
    if (SkipToWaitUserInput()) return;
    StageManager* stage = StageManager::GetInstance();
    if (!stage || !stage->BonusBombSettingEnd || BlockManager::FireworkCount != 0) return;
    // The waves of clear bombs start here once the board has victory bombs.
    stage->BonusBombSettingEnd = false;
    stage->VictoryPopupShow = true;
    ChangeTo<PopLogic>();
}

void BonusBombLogic::Exit() { StateTime = 0.f; }

}  // namespace LogicStates
