#pragma once
// Base of every obstacle kind, and the whole behaviour of the kinds that have no class of their
// own (boxes, oaks, gold, jam, ice, colour boxes and glasses, lava, jails, time bombs, shields,
// metal boxes...). Those differ only by their row in the block table (depth, move and pop flags),
// by the hit points and colour the level gives them, and by the few per-id rules written here:
// one hit point per hit, a new sprite per remaining hit point, points when it breaks, and its
// removal with the mission count.
#include "board/GameBlock.h"

class ObstacleBlock : public GameBlock {
public:
    // Stores the cell, then stands the block on it in its depth's layer.
    void SetTile(GameTile* cell) override;
    // Falls and is carried as a plain block is.
    bool Drop(GameTile* target) override;
    bool Move(GameTile* target) override;
    // The damage with the pop particle and the kind's damage sound; nothing on a cell already
    // damaged in this pop phase unless the obstacle lies on the floor layer.
    void Attacked(int damage, bool isShowParticle) override;
    // The obstacle was part of a match.
    void Pop(bool isShowParticle) override;
    // A match on a neighbouring cell.
    void SidePop(EColor colorValue, EDirection direction) override;
    // A blast reaches its cell: at 0 hit points it leaves whatever its Break flag says.
    void BombPop() override;
    // A special block exploded on a neighbouring cell.
    void BombSidePop() override;
    // An ice time bomb takes its countdown label into the spotlight with it.
    void SetHighlight(bool on) override;
    // Counts for the missions; a gift box releases its special block.
    void Remove() override;

    // The special block a gift box releases: colour RED to PURPLE, then 4 % colour bomb, 15 %
    // rhombus, 40 % horizontal and 41 % vertical line bomb.
    static BlockInfo DrawGiftBlock();

    static constexpr int kPopScore = 50;
    static constexpr int kBreakScore = 25;

protected:
    // The cell is marked damaged in this pop phase and the obstacle is not on the floor layer:
    // such a hit does nothing.
    bool IsShieldedThisPhase() const;
    // The side or blast wobble of the kind ("Dice" for an oak, "Around" for most).
    void HitTrigger(bool blast);
    // Takes one hit point with its particle; true when hit points are left (the sprite is then
    // redrawn for them).
    bool TakeHit();
    // Points for breaking it, with or without the floating text at its cell.
    void BreakScore(bool withText);
    // Leaves its cell, runs Remove and goes back to the pool.
    void LeaveBoard();
    // Lifts one of the kind's own renderers above the tutorial's dark layer at the lifted order,
    // or puts it back inside the board's mask at its board order.
    static void Spotlight(platform::SpriteRenderer* renderer, bool on, int lifted, int board);
};
