#pragma once
// The explosion effects a cell asks for when a blast starts on it. The presentation implements
// them; headless boards without one simply show nothing.
#include "common/Enums.h"

class GameTile;

class IBombEffects {
public:
    virtual ~IBombEffects() = default;
    // The effect of one special block going off on its cell.
    virtual void ShowBomb(EID id, EColor color, GameTile& cell) = 0;
    // The effect of a combination on its cell; BIG_RHOMBUS and RAINBOW_RAINBOW hold the blast's
    // rings (through AnimationManager::AnimCount) until the effect has played.
    virtual void ShowBomb(ECombine combine, EColor color, GameTile& cell) = 0;
};

// The scene's bomb effects, or null.
IBombEffects* FindBombEffects();
