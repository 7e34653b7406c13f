#pragma once
// The twelve ways through a cell (EOneWay X_TO_Y), shared by rope links and rails: the side each
// comes in by and the side it leaves by, and the neighbour cell on a side.
#include "board/StageMapData.h"
#include "common/Enums.h"

// The sides an orientation X_TO_Y joins: the previous link lies on side X, the next on side Y.
// Both NONE for a value outside 1 to 12.
struct OneWaySides {
    EDirection pre = EDirection::NONE;
    EDirection next = EDirection::NONE;
};
OneWaySides SidesOf(EOneWay direction);
// The grid neighbour on a straight side (rows grow downward: UP is one row up); the cell itself
// for any other side.
MapCell NeighbourCell(MapCell cell, EDirection side);
