#include "engine/logic/ItemCreateLogic.h"

#include "engine/BlockManager.h"
#include "engine/logic/DropLogic.h"
#include "engine/logic/TurnSteps.h"

namespace LogicStates {

void ItemCreateLogic::Enter() {
    STATE_NAME = "ITEM_CREATE";
    if (BlockManager* blocks = BlockManager::GetInstance()) blocks->CreateSpecialBlock();
}

void ItemCreateLogic::Update() {
    if (SkipToWaitUserInput()) return;
    const BlockManager* blocks = BlockManager::GetInstance();
    if (blocks && !blocks->IsMovingEnd()) return;
    ChangeTo<DropLogic>();
}

// Later cascades take the masters their groups choose, not the swapped pair.
void ItemCreateLogic::Exit() {
    if (BlockManager* blocks = BlockManager::GetInstance()) blocks->ClearSwapBlock();
}

}  // namespace LogicStates
