#pragma once
// The two small records that go with a board cell: its tile data (also the level editor's tile)
// and one ray of a blast.
#include "board/StageMapData.h"
#include "common/Enums.h"
#include "platform/core/Object.h"

class GameTile;

class Tile {
public:
    MapCell matrix;  // grid position (column, row); rows grow downward
    ETileKind tileKind = ETileKind::NORMAL;
    EDirection dropDirection = EDirection::DOWN;  // the cell's gravity

    MapCell Matrix() const { return matrix; }
    ETileKind TileKind() const { return tileKind; }
    EDirection DropDirection() const { return dropDirection; }

    void Setting(MapCell position, ETileKind kind, EDirection gravity) {
        matrix = position;
        tileKind = kind;
        dropDirection = gravity;
    }
    void SetDropDirection(EDirection gravity) { dropDirection = gravity; }
    void SetTileKind(ETileKind kind) { tileKind = kind; }
};

// One ray of a blast: the direction it runs in (NONE for the whole-screen flood), its start cell
// and its length in cells counting the start cell (99 reaches the edge of the window).
struct DirectionTile {
    DirectionTile(EDirection directionValue, GameTile* start, int countValue)
        : direction(directionValue), tile(start), count(countValue) {}

    EDirection direction;
    platform::Ref<GameTile> tile;
    int count;

    bool operator==(const DirectionTile& o) const {
        return direction == o.direction && tile == o.tile && count == o.count;
    }
};
