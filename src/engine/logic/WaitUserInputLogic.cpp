#include "engine/logic/WaitUserInputLogic.h"

#include "board/TileManager.h"
#include "engine/BlockManager.h"

namespace LogicStates {

// For now the settled board only rests: every block snaps onto its cell and the marks of the last
// pop phase are cleared.
void WaitUserInputLogic::Enter() {
    StateTime = 0.f;
    STATE_NAME = "WAITUSERINPUT";
    if (BlockManager* blocks = BlockManager::GetInstance()) blocks->SetBlockPosition();
    if (TileManager* tiles = TileManager::GetInstance()) tiles->TileBombEnd();
}

void WaitUserInputLogic::Update() {}

void WaitUserInputLogic::Exit() { StateTime = 0.f; }

}  // namespace LogicStates
