#include "engine/logic/ObstacleLogic.h"

#include "board/TileManager.h"
#include "engine/BlockManager.h"
#include "engine/logic/DropLogic.h"
#include "engine/logic/PopLogic.h"
#include "engine/logic/TurnSteps.h"
#include "engine/logic/WaitUserInputLogic.h"

namespace LogicStates {

void ObstacleLogic::Enter() {
    BlockManager* blocks = BlockManager::GetInstance();
    if (blocks) blocks->RelicCountCheck();
    STATE_NAME = "OBSTACLE";
    StateTime = 0.f;
    if (blocks && blocks->IsRainbowBoxBroken()) {
        // One broken rainbow box fires a visit, in place of the obstacle phase.
        blocks->ActiveRainbowBox();
        isRainbowBoxOpen = true;
    } else if (ObstacleActive) {
        // This move's phase has run already, or no move was made.
        ChangeTo<WaitUserInputLogic>();
    } else {
        ObstacleActive = true;
        if (blocks) blocks->ActiveObstacle();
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
