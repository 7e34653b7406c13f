#pragma once
// What the board asks of a board object that covers several cells (the engine's big objects
// implement it on their object): hits that reached one of its cells, the end of a pop phase, the
// wait for its damage animation, and which kind it is and where it starts.
#include "board/StageMapData.h"
#include "common/Enums.h"

class IBoardBigObject {
public:
    virtual ~IBoardBigObject() = default;
    // Sets the object up over size cells from its left-top cell (board set-up, once).
    virtual void Setting(EColor color, MapCell matrix, CellSize size) = 0;
    // A side pop of the colour travelling in the direction reached the covered cell.
    virtual void SidePop(EColor color, EDirection direction, MapCell matrix) = 0;
    // A blast reached the covered cell.
    virtual void BombPop(MapCell matrix) = 0;
    // Lifts the object above the tutorial's dark overlay, or puts it back.
    virtual void SetHighlight(bool value) = 0;
    // Clears its per-cell damage marks and its once-per-phase mark.
    virtual void EndBomb() = 0;
    // False while a damage animation of the object must be waited for.
    virtual bool AnimationEnded() const = 0;
    virtual EID Kind() const = 0;
    virtual MapCell LeftTop() const = 0;
};
