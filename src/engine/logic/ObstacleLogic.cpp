#include "engine/logic/ObstacleLogic.h"

#include "board/TileManager.h"
#include "engine/BlockManager.h"
#include "engine/logic/DropLogic.h"
#include "engine/logic/PopLogic.h"
#include "engine/logic/TurnSteps.h"
#include "engine/logic/WaitUserInputLogic.h"

namespace LogicStates {

void ObstacleLogic::Enter() {
    STATE_NAME = "OBSTACLE";
    StateTime = 0.f;
    if (ObstacleActive) {
        // This move's phase has run already, or no move was made.
        ChangeTo<WaitUserInputLogic>();
    } else {
        ObstacleActive = true;
        if (BlockManager* blocks = BlockManager::GetInstance()) blocks->ActiveObstacle();
    }
}

void ObstacleLogic::Update() {
    if (SkipToWaitUserInput()) return;
    const BlockManager* blocks = BlockManager::GetInstance();
    if (blocks && !blocks->IsEndObstacleActive()) return;
    const TileManager* tiles = TileManager::GetInstance();
    if (isRainbowBoxOpen || (tiles && tiles->CheckRelicDrop())) {
        ChangeTo<DropLogic>();
        return;
    }
    ChangeTo<PopLogic>();
}

void ObstacleLogic::Exit() { StateTime = 0.f; }

}  // namespace LogicStates
