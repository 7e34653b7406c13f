#pragma once
// What a cell's blocks say about drops, pops and swaps, read in one pass: the cell's own drop and
// pop answers (GameTile::IsDropAble, IsDroppedAble, IsPopAble), the board's flat drop passes and
// the hint search all build on it. Inline, since the drop checks ask it for every cell many times
// a frame.
#include "board/GameBlock.h"
#include "board/GameTile.h"

struct DropHold {
    GameBlock* normal = nullptr;  // the first NORMAL block
    GameBlock* cover = nullptr;   // the last TOP block
    bool everyLetsGo = true;      // no block holds the others (AnotherDrop)
    bool normalsFall = true;      // no NORMAL block is fixed (Drop)
    bool normalsLeave = true;     // every NORMAL block is marked to leave (IsDropped)
    bool pops = true;             // GameTile::IsPopAble: every block may pop and none is moving
    bool any = false;             // some block is there
    bool everyLetsSwap = true;    // no block pins the others (AnotherSwap)
    bool normalSwaps = false;     // some NORMAL block may swap (Swap)
    // The block part of IsDropAble: a NORMAL block is there and free to leave.
    bool Releases() const { return normal && everyLetsGo && normalsFall; }
    // The block part of GameTile::IsSwapAble toward a side: some block, and none pins the others.
    bool LetsSwap() const { return any && everyLetsSwap; }
    // GameTile::IsSwapAble(NONE): that, and a NORMAL block swaps.
    bool Swaps() const { return LetsSwap() && normalSwaps; }
};

inline DropHold ReadDropHold(const GameTile& cell) {
    DropHold hold;
    for (const auto& ref : cell.Blocks()) {
        GameBlock* b = ref.Get();
        if (!b) continue;
        hold.any = true;
        const BlockProperty& property = b->Property();
        if (!property.moveProperty.AnotherSwap) hold.everyLetsSwap = false;
        if ((!property.popProperty.AnotherPop && !property.popProperty.ColorPop) || b->IsMoving() || b->IsDropMoving())
            hold.pops = false;
        if (!property.moveProperty.AnotherDrop) hold.everyLetsGo = false;
        if (property.depth == EDepth::NORMAL) {
            if (!property.moveProperty.Drop) hold.normalsFall = false;
            if (!b->IsDropped) hold.normalsLeave = false;
            if (property.moveProperty.Swap) hold.normalSwaps = true;
            if (!hold.normal) hold.normal = b;
        } else if (property.depth == EDepth::TOP) {
            hold.cover = b;
        }
    }
    return hold;
}

// The block-free part of IsDroppedAble: a cell of the kind may take a falling block.
inline bool KindTakesFallingBlocks(ETileKind kind) {
    return kind != ETileKind::VOID && kind != ETileKind::START && kind != ETileKind::LADDER;
}
