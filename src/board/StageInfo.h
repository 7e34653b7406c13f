#pragma once
// A stage's weighted table of spawn blocks and its mission list, made anew for every stage from
// its level record.
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "common/Records.h"

class StageInfo {
public:
    using WeightedBlock = std::pair<std::shared_ptr<const BlockInfo>, float>;

    int moveCount = 0;

    // Entries are told apart by object, not by value: two equal-looking level entries stay two.
    void AddBasicBlock(std::shared_ptr<const BlockInfo> info, float weight);
    void AddMissions(std::shared_ptr<MissionKind> mission);
    const std::vector<WeightedBlock>& GetBlocks() const { return basicBlocks; }
    const std::vector<std::shared_ptr<MissionKind>>& GetMissions() const { return missions; }
    void ClearBasicBlock() { basicBlocks.clear(); }
    void ClearMissions() { missions.clear(); }

    // The number of distinct colours among the NORMAL entries.
    int GetColorCount() const;
    // Whether the colour is one of the NORMAL entries' colours (the stage's colours).
    bool HasColor(EColor color) const;
    // One of the stage's colours drawn evenly (the k-th draw is the k-th smallest colour number);
    // NONE when the table has no NORMAL entry.
    EColor GetRandomColor() const;
    // A new block drawn by weight; plain and colour-carrying kinds take a colour drawn evenly
    // among the NORMAL entries' colours (or keep the entry's when the table has none), time bombs
    // a countdown from the move count. None for an empty table.
    std::optional<BlockInfo> GetRandomBlock() const;

private:
    std::vector<WeightedBlock> basicBlocks;
    std::vector<std::shared_ptr<MissionKind>> missions;
};
