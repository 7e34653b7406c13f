/*
 * Locks swapping and starts the stage's bonus bomb show, then polls every frame and goes on to
 * popping once the setting has ended and no firework is left.
 */
#include "engine/logic/BonusBombLogic.h"

#include "board/StageManager.h"
#include "engine/BlockManager.h"
#include "engine/logic/PopLogic.h"
#include "engine/logic/TurnSteps.h"

namespace LogicStates {

void BonusBombLogic::Enter() {
    if (BlockManager* blocks = BlockManager::GetInstance()) blocks->SetIsSwapAble(false);
    StateTime = 0.f;
    STATE_NAME = "BONUS_BOMB";
    if (StageManager* stage = StageManager::GetInstance()) stage->ShowBonusBomb();
}

void BonusBombLogic::Update() {
    if (SkipToWaitUserInput()) return;
    StageManager* stage = StageManager::GetInstance();
    if (!stage || !stage->BonusBombSettingEnd || BlockManager::FireworkCount != 0) return;
    if (BlockManager* blocks = BlockManager::GetInstance()) blocks->ShowClearBomb();
    // Lowered before leaving, so this visit's end signal is not still raised for a later one.
    stage->BonusBombSettingEnd = false;
    stage->VictoryPopupShow = true;
    ChangeTo<PopLogic>();
}

void BonusBombLogic::Exit() { StateTime = 0.f; }

}  // namespace LogicStates
