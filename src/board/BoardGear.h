#pragma once
// What the board asks of a gear (the engine's gear implements it on its object): its ring and
// core from the level record, one turn of its ring at the end of a move, and the spotlight.
#include <vector>

#include "board/StageMapData.h"

class GameBlock;
class GameTile;

// The ring in clockwise order, as (column, row) offsets from the gear's top-left cell; the centre
// (1, 1) holds the core.
inline constexpr MapCell kGearRing[8] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};

class IBoardGear {
public:
    virtual ~IBoardGear() = default;
    // The ring in the order it turns.
    virtual void AddTiles(const std::vector<GameTile*>& ring) = 0;
    // Binds the core (a gear core block on the centre cell) and sets the turning direction.
    virtual void Setting(GameBlock* core, bool isClockwise) = 0;
    // One turn: every block on the ring moves one ring cell on.
    virtual void Moving() = 0;
    virtual bool IsClockwise() const = 0;
    // Lifts the gear and its core into the tutorial spotlight when the position is a ring cell.
    virtual void SetHighlight(MapCell position, bool value) = 0;
};
