/*
 * Fires the swapped pair's combination on entry, keeps placing the blocks it releases while blasts
 * run, and moves on to item creation once bombing and animations have ended.
 */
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
    // Gifts released by the combination appear while its blasts still run.
    if (BlockManager* blocks = BlockManager::GetInstance()) {
        blocks->CreateGiftBlock();
        blocks->CreateSpecialBlock();
    }
    if (const TileManager* tiles = TileManager::GetInstance(); tiles && tiles->IsBombing()) return;
    if (AnimationManager::AnimCount != 0) return;
    ChangeTo<ItemCreateLogic>();
}

void CombineBombLogic::Exit() {
    StateTime = 0.f;
    // The pair is forgotten only on leaving, so it stays registered for as long as the combination
    // runs.
    if (BlockManager* blocks = BlockManager::GetInstance()) blocks->ClearSwapBlock();
}

}  // namespace LogicStates
