#pragma once
// Small records that the level data, the block table, the tutorial tables and the board share.
// The table rows are JSON records whose keys are exactly the field names below.
#include <string>
#include <vector>

#include "common/Enums.h"
#include "platform/storage/Resources.h"

// A block as level data. Compared by object, never by value: two equal-looking entries of a spawn
// table are two entries.
struct BlockInfo {
    BlockInfo(EID id, EColor colorValue, int hp, int etc) : ID(id), color(colorValue), HP(hp), ETC(etc) {}

    EID ID;
    EColor color;
    int HP;
    int ETC;
};

// One mission of a stage; count is what is still to collect.
struct MissionKind {
    MissionKind(EID id, EColor colorValue, int countValue) : ID(id), color(colorValue), count(countValue) {}

    EID ID;
    EColor color;
    int count;
};

struct BlockMoveProperty {
    bool Swap = false;
    bool Drop = false;
    bool AnotherDrop = false;
    bool AnotherSwap = false;

    bool operator==(const BlockMoveProperty&) const = default;
};

struct BlockPopProperty {
    bool SidePop = false;
    bool SideBombPop = false;
    bool ColorPop = false;
    bool BombPop = false;
    bool Break = false;
    bool AnotherPop = false;  // carried with the property; no rule reads it
    bool SideColorPop = false;
    bool AntiBomb = false;

    bool operator==(const BlockPopProperty&) const = default;
};

// Behaviour of one block kind, copied by value into every block of that kind.
struct BlockProperty {
    EDepth depth = EDepth::NORMAL;
    BlockMoveProperty moveProperty;
    BlockPopProperty popProperty;

    bool operator==(const BlockProperty&) const = default;
};

// How a block of a kind without a row in the block table behaves: a plain block that swaps, falls
// and pops by colour or bomb.
BlockProperty DefaultBlockProperty();

// One row of the block table as stored: id and depth by enumeration name.
struct ObstacleData {
    std::string id;
    std::string depth;
    bool swap = false;
    bool drop = false;
    bool colorPop = false;
    bool bombPop = false;
    bool sidePop = false;
    bool sideColorPop = false;
    bool sideBombPop = false;
    bool isBreak = false;
    bool AnotherDrop = false;
    bool AnotherPop = false;
    bool AnotherSwap = false;
    bool AntiBomb = false;
};
FB_JSON_RECORD(ObstacleData, id, depth, swap, drop, colorPop, bombPop, sidePop, sideColorPop, sideBombPop, isBreak,
               AnotherDrop, AnotherPop, AnotherSwap, AntiBomb)

struct ObstacleDataList {
    std::vector<ObstacleData> obstacleDatas;
};
FB_JSON_RECORD(ObstacleDataList, obstacleDatas)

struct ObjectData {
    int id = 0;
    int depth = 0;
    int color = 0;
    int itemKind = 0;
};
FB_JSON_RECORD(ObjectData, id, depth, color, itemKind)

struct ObjectDataList {
    std::vector<ObjectData> objectDatas;
};
FB_JSON_RECORD(ObjectDataList, objectDatas)

// Which stage runs which tutorial script.
struct TutoData {
    int id = 0;
    int stage = 0;
};
FB_JSON_RECORD(TutoData, id, stage)

struct TutoDataList {
    std::vector<TutoData> tutoDatas;
};
FB_JSON_RECORD(TutoDataList, tutoDatas)

// One chapter of a tutorial script. Cells are packed as column * 100 + row; charPosition as
// x * 1000 + y.
struct PracticeTutorialData {
    int condition = 0;        // ETutorialCondition: 0 NONE, 1 SWAP, 2 TOUCH
    std::string explanation;  // localisation term; "null" means no text box
    bool isDarkBackground = false;
    bool isShowCharacter = false;
    bool isShowHand = false;
    std::vector<int> highlightPosition;
    int swapDirection = 0;  // EDirection of the admitted swap
    int swapPosition = 0;
    int charPosition = 0;
    std::string charAnimTrigger;
    bool isTextboxDown = false;
};
FB_JSON_RECORD(PracticeTutorialData, condition, explanation, isDarkBackground, isShowCharacter, isShowHand,
               highlightPosition, swapDirection, swapPosition, charPosition, charAnimTrigger, isTextboxDown)

// The chapters of one tutorial, in playing order.
struct PracticeTutorialDataList {
    std::vector<PracticeTutorialData> pracTutoDatas;
};
FB_JSON_RECORD(PracticeTutorialDataList, pracTutoDatas)
