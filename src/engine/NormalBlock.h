#pragma once
// The plain block and the special blocks (line, X, rhombus and colour bombs, fish): every kind
// without a row in the block table. Decides what a match, a blast, a fall and a rail or gear move
// do to them: the score of a hit, when a special block goes off, and when the block leaves the
// board and counts for the missions.
#include "board/GameBlock.h"

class NormalBlock : public GameBlock {
public:
    // Stores the cell, then stands the block on it.
    void SetTile(GameTile* cell) override;
    // The block was matched.
    void Pop(bool isShowParticle) override;
    void Attacked(int damage, bool isShowParticle) override;
    // A blast reaches the block.
    void BombPop() override;
    // Falls one cell along a drop chain; refused onto an occupied cell or while carried.
    bool Drop(GameTile* target) override;
    // Carried onto the target by a rail or a gear.
    bool Move(GameTile* target) override;

private:
    // Leaves the cell, counts for the missions and goes back to the pool.
    void LeaveBoard(GameTile* cell);
};
