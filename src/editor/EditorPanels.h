#pragma once
// What the editor tells its stage panels when it reads a level, and asks of them. The palette hub
// of the editor scene implements it; the editor finds it among the loaded scenes and, without
// one, keeps what it reads in its own stage info and record only.
#include <vector>

#include "common/Enums.h"
#include "common/Records.h"

// One row of the mission panel.
struct MissionInfo {
    EID eID = EID::NONE;
    EColor eColor = EColor::NONE;
    int MissionCount = 0;
};

// One row of the spawn-block panel: a block and its share in percent.
struct StageBlockInfo {
    BlockInfo blockInfo{EID::NORMAL, EColor::NONE, 1, 0};
    int _isPersent = 0;
};

class IEditorPanels {
public:
    virtual ~IEditorPanels() = default;
    virtual void SetMoveCount(int moves) = 0;
    virtual void SetStageBlock(EID id, EColor color, int hp, int percent, int etc) = 0;
    virtual void SetBlockCount(int colours) = 0;
    // A count of 0 takes the row away.
    virtual void SetMission(EID id, EColor color, int count) = 0;
    // Switches the screen (sx * 10 + sy) on with its play order; the multi-screen panel then
    // hands the whole layout back to the editor (MapEditor::SetMapSize).
    virtual void SetMultiMapSetting(int screen, int order) = 0;
    virtual std::vector<MissionInfo> GetMissions() const = 0;
    // What the record is written from: the move count, and the spawn rows with the NORMAL row
    // split evenly over the stage's colours.
    virtual int GetMoveCount() const = 0;
    virtual std::vector<StageBlockInfo> GetStageBlock_Debug() const = 0;
};
