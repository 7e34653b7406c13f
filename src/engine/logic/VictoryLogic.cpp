#include "engine/logic/VictoryLogic.h"

#include "board/StageManager.h"
#include "engine/BlockManager.h"

namespace LogicStates {

void VictoryLogic::Enter() {
    StateTime = 0.f;
    STATE_NAME = "VICTORY_BOMB";
    BlockManager* blocks = BlockManager::GetInstance();
    if (blocks) blocks->SetIsSwapAble(false);
    StageManager* stage = StageManager::GetInstance();
    if (!stage) return;
    stage->VictoryLogicShow = true;
    if (blocks) blocks->DestroyInvisibleBox();
    // The popup's ceremony sends the turn on to the waiting state.
    stage->ShowVictoryPopup();
}

// The state is left only from outside, when the victory popup's ceremony starts.
void VictoryLogic::Update() {}

void VictoryLogic::Exit() { StateTime = 0.f; }

}  // namespace LogicStates
