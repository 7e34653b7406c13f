#pragma once
// The stage progress of the game scene and of the editor's test play (one per scene). Its statics
// outlive the scenes: the chosen stage travels from the world map or the editor into the next
// scene, and the flight counter holds the turn engine until every mission item has landed.
#include <optional>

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

    // The calls the blocks make into the stage progress. Until score, missions and the spawn
    // table arrive with the stage progress they change nothing.
    void AddScore(int /*score*/) {}
    // A floating score number at the cell in the colour.
    void ShowScoreText(int /*score*/, GameTile* /*cell*/, EColor /*color*/) {}
    // Counts one collected item; the transform is where its flight to the HUD starts.
    void CollectMission(EID /*id*/, EColor /*color*/, platform::Transform* /*startTransform*/, int /*value*/) {}
    // A weighted random block of the stage's spawn table, or none.
    std::optional<BlockInfo> GetBlockInfo() { return std::nullopt; }
};
