#include "board/StageManager.h"

#include "board/DataContainer.h"

void StageManager::Init() {
    CollectAnimCount = 0;
    stageInfo = std::make_shared<StageInfo>();
}

void StageManager::GameStart() {
    CollectAnimCount = 0;
    if (!stageInfo) stageInfo = std::make_shared<StageInfo>();
    const DataContainer* data = DataContainer::GetInstance();
    DataContainer::MapRecord record = data ? data->GetMapDataOrNULL(isEditorMode ? -1 : StageNumber) : nullptr;
    if (record) {
        stageInfo->moveCount = record->moveCount;
        for (int v : record->basicBlocks) {
            const SpawnEntry entry = DecodeBasicBlock(v);
            stageInfo->AddBasicBlock(std::make_shared<const BlockInfo>(entry.id, entry.color, 1, 0),
                                     static_cast<float>(entry.weight));
        }
        for (int v : record->missions) {
            const MissionEntry entry = DecodeMission(v);
            stageInfo->AddMissions(std::make_shared<MissionKind>(entry.id, entry.color, entry.count));
        }
    }
    PreMoveCount = record ? stageInfo->moveCount : 0;
}

bool StageManager::IsMissionBeing(EID id) const {
    if (!stageInfo) return false;
    for (const auto& mission : stageInfo->GetMissions())
        if (mission->ID == id) return true;
    return false;
}
