#include "engine/logic/MapSettingLogic.h"

#include "board/StageManager.h"
#include "board/TileManager.h"
#include "common/AnimationManager.h"
#include "engine/BlockManager.h"
#include "engine/logic/AutoPlay.h"
#include "engine/logic/ObstacleLogic.h"
#include "engine/logic/PopLogic.h"
#include "engine/logic/TurnSteps.h"
#include "platform/log/Log.h"
#include "services/FirebaseManager.h"

namespace LogicStates {

void MapSettingLogic::Enter() {
    STATE_NAME = "MAPSETTING";
    AutoPlay::BeginTry();
    StageManager* stage = StageManager::GetInstance();
    BlockManager* blocks = BlockManager::GetInstance();
    TileManager* tiles = TileManager::GetInstance();
    if (!stage || !blocks || !tiles) {
        platform::Log::Error(
            "MapSettingLogic: the scene lacks its stage progress, block registry or board; no board is built");
        return;
    }
    stage->Init();
    blocks->Init();
    stage->GameStart();
    tiles->GameStart();
    tiles->SettingTile();
    // The board counts the placed lava and bandage; the obstacle phase keeps its counters here.
    ObstacleLogic::LavaCount = tiles->LavaCount;
    ObstacleLogic::BandageCount = tiles->BandageCount;
    tiles->RelicException();
    StateTime = 0.f;
    // In the game the stage-start mission guide sends the start; the editor's test play has none.
    if (stage->IsEditorMode())
        FirebaseManager::LogStageEvent("Stage_Start", AutoPlay::IsAutoMode(),
                                       {{"StageNumber", std::to_string(StageManager::StageNumber)}});
    // A multi-screen stage tours its screens first; on one screen isMultiCameraWorkEnd stays set
    // from GameStart.
    if (tiles->IsMultiMap()) tiles->StartMultiCameraWork();
}

void MapSettingLogic::Update() {
    const TileManager* tiles = TileManager::GetInstance();
    if (!tiles || !tiles->isMultiCameraWorkEnd || AnimationManager::AnimCount != 0) return;
    ChangeTo<PopLogic>();
}

void MapSettingLogic::Exit() { StateTime = 0.f; }

}  // namespace LogicStates
