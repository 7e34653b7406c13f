#pragma once
// What the board asks of a board object that covers several cells (the engine's big objects
// implement it on their object): the end of a pop phase clears the marks that limit its damage.

class IBoardBigObject {
public:
    virtual ~IBoardBigObject() = default;
    // Clears its per-cell damage marks and its once-per-phase mark.
    virtual void EndBomb() = 0;
};
