#include "engine/logic/CombineBombLogic.h"

#include "board/TileManager.h"
#include "common/AnimationManager.h"
#include "engine/BlockManager.h"
#include "engine/logic/ItemCreateLogic.h"
#include "engine/logic/TurnSteps.h"

namespace LogicStates {

void CombineBombLogic::Enter() {
    StateTime = 0.f;
    STATE_NAME = "COMBINE";
    if (BlockManager* blocks = BlockManager::GetInstance()) blocks->ActiveCombine();
}

void CombineBombLogic::Update() {
    if (SkipToWaitUserInput()) return;
    // Gift boxes open here once the board has them.
    if (BlockManager* blocks = BlockManager::GetInstance()) blocks->CreateSpecialBlock();
    if (const TileManager* tiles = TileManager::GetInstance(); tiles && tiles->IsBombing()) return;
    if (AnimationManager::AnimCount != 0) return;
    ChangeTo<ItemCreateLogic>();
}

void CombineBombLogic::Exit() {
    StateTime = 0.f;
    if (BlockManager* blocks = BlockManager::GetInstance()) blocks->ClearSwapBlock();
}

}  // namespace LogicStates
