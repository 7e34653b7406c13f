#include "engine/logic/DropLogic.h"

#include "board/TileManager.h"
#include "common/AnimationManager.h"
#include "engine/BlockManager.h"
#include "engine/logic/PopLogic.h"
#include "engine/logic/TurnSteps.h"
#include "platform/loop/Clock.h"

namespace LogicStates {

void DropLogic::Enter() {
    if (SkipToWaitUserInput()) return;
    StateTime = 0.f;
    STATE_NAME = "DROP";
    if (BlockManager* blocks = BlockManager::GetInstance()) {
        blocks->CreateGiftBlock();
        blocks->CreateSpecialBlock();
    }
    TileManager* tiles = TileManager::GetInstance();
    if (!tiles) return;
    // The check only marks blocks, so the drop works on the cells the check read.
    if (tiles->DropCheck() || tiles->IsAbleToCreateBlock() || tiles->CheckRelicDrop()) tiles->Drop(tiles->FactsRead());
}

void DropLogic::Update() {
    if (SkipToWaitUserInput()) return;
    // Only drop updates count toward the refill interval, so at a steady frame rate new blocks
    // come about every second interval of real time.
    createTime += platform::Time::deltaTime();
    if (createTime > AnimationManager::Tuning().createBlockTime) {
        createTime = 0.f;
        if (TileManager* tiles = TileManager::GetInstance()) tiles->CreateBlock();
    }
    if (TileManager* tiles = TileManager::GetInstance()) tiles->RelicRemove();
    ChangeTo<PopLogic>();
}

void DropLogic::Exit() {
    StateTime = 0.f;
    if (BlockManager* blocks = BlockManager::GetInstance()) blocks->EndDrop();
}

}  // namespace LogicStates
