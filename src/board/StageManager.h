#pragma once
// The stage progress of the game scene and of the editor's test play (one per scene). Its statics
// outlive the scenes: the chosen stage travels from the world map or the editor into the next
// scene, and the flight counter holds the turn engine until every mission item has landed.
#include <memory>
#include <optional>

#include "board/StageInfo.h"
#include "common/Enums.h"
#include "common/Records.h"
#include "common/Singleton.h"

class GameTile;

class StageManager : public Singleton<StageManager> {
public:
    // The stage being played or about to be played.
    static inline int StageNumber = 0;
    // The number of stages.
    static constexpr int TotalStage = 2900;
    // Mission-item flights still on their way to the HUD.
    static inline int CollectAnimCount = 0;

    // The calls the blocks make into the stage progress. Until score and mission counting
    // arrive with the rest of the stage progress they change nothing.
    void AddScore(int /*score*/) {}
    // A floating score number at the cell in the colour.
    void ShowScoreText(int /*score*/, GameTile* /*cell*/, EColor /*color*/) {}
    // Counts one collected item; the transform is where its flight to the HUD starts.
    void CollectMission(EID /*id*/, EColor /*color*/, platform::Transform* /*startTransform*/, int /*value*/) {}
    // A weighted random block of the stage's spawn table, or none.
    std::optional<BlockInfo> GetBlockInfo() { return stageInfo ? stageInfo->GetRandomBlock() : std::nullopt; }
    int GetBlockColorCount() const { return stageInfo ? stageInfo->GetColorCount() : 0; }

    // The parts of the stage start the board build needs: a fresh spawn table and mission list
    // (Init), filled from the level record of the stage, or of stage -1 in editor mode
    // (GameStart). Score, HUD and tutorial set-up arrive with the rest of the stage progress.
    void Init();
    void GameStart();
    // Whether any mission collects that kind.
    bool IsMissionBeing(EID id) const;

    int PreMoveCount = 0;  // moves left
    // The stage's spawn table and missions; none before Init.
    std::shared_ptr<StageInfo> stageInfo;
    // The board belongs to the level editor's test play (set by the editor).
    bool isEditorMode = false;
    bool IsEditorMode() const { return isEditorMode; }
};
