/*
 * Placement runs the base's first, then uses the cell it stored.
 */
#include "engine/ObstacleBlock.h"

#include "board/GameTile.h"

void ObstacleBlock::SetTile(GameTile* cell) {
    GameBlock::SetTile(cell);
    if (GameTile* current = Tile()) current->AddBlock(this);
}
