#include "engine/logic/VictoryLogic.h"

#include "board/StageManager.h"
#include "engine/BlockManager.h"

namespace LogicStates {

void VictoryLogic::Enter() {
    StateTime = 0.f;
    STATE_NAME = "VICTORY_BOMB";
    if (BlockManager* blocks = BlockManager::GetInstance()) blocks->SetIsSwapAble(false);
    StageManager* stage = StageManager::GetInstance();
    if (!stage) return;
    stage->VictoryLogicShow = true;
    // Invisible boxes are taken off here once the board has them. The popup's ceremony sends the
    // turn on to the waiting state.
    if (IStageHud* view = stage->GameUI()) view->ShowVictoryPopup();
}

// The state is left only from outside, when the victory popup's ceremony starts.
void VictoryLogic::Update() {}

void VictoryLogic::Exit() { StateTime = 0.f; }

}  // namespace LogicStates
