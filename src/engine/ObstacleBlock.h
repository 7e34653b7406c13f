#pragma once
// Base of the obstacle kinds. Until each kind's own rules arrive, every id with a row in the block
// table is made as this class from its kind's template, so the board can place it with its data
// row; it behaves as the block base does.
#include "board/GameBlock.h"

class ObstacleBlock : public GameBlock {
public:
    // Stores the cell, then stands the block on it in its depth's layer.
    void SetTile(GameTile* cell) override;
};
