#pragma once
// What the board asks of the turn engine, which sits a layer above it: whether the turn waits for
// the player, and the hand-over to the drop state after a booster. The turn loop (LogicManager)
// implements it; without one the board takes every tap and hands nothing over.
#include "board/InterfaceLookup.h"

class IBoardTurn {
public:
    virtual ~IBoardTurn() = default;
    // False only while the current state has a name other than "WAITUSERINPUT".
    virtual bool IsWaitingForInput() const = 0;
    // The cascade after a booster: a new drop state, as after a swap, with no move spent.
    virtual void ChangeToDropState() = 0;
};

// The loaded turn loop, looked up once while it lives.
inline IBoardTurn* FindBoardTurn() {
    static InterfaceLookup<IBoardTurn> lookup;
    return lookup.Get();
}
