#pragma once
// A gear: a 3x3 board object whose eight outer cells form a ring around its core. At the end of
// every move it turns once and every block on the ring moves one ring cell on, clockwise or
// counter-clockwise; the player taps the core at any time to reverse the turning direction. Hits
// on its cells do nothing to it (the big object's hits are left as they are: no-ops), and
// nothing on the ring stops it.
#include <vector>

#include "board/BoardGear.h"
#include "engine/objects/BigObject.h"
#include "engine/obstacles/ObstacleBlock.h"
#include "platform/animation/Animator.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

class GearCore;

class Gear : public BigObject, public IBoardGear {
public:
    using BigObject::SetHighlight;  // the board object's spotlight; the ring cell's is below

    // Scene values of the "Gear" template.
    platform::Sprite clockwise;                          // the core's picture while the gear turns clockwise
    platform::Sprite counterClockwise;                   // and while it turns the other way
    platform::Ref<platform::Animator> animator;          // triggers "TurnR" and "TurnL"
    platform::Ref<platform::SpriteRenderer> gearSprite;  // the ring's picture

    // The ring's picture in the tutorial spotlight and on the board.
    static constexpr int kLiftedOrder = 1800;
    static constexpr int kBoardOrder = 200;
    // The ring's picture turns over the gear step's pause.
    static constexpr float kTurnSeconds = 0.2f;

    // Replaces the ring, listed in the turning direction.
    void AddTiles(const std::vector<GameTile*>& ring) override;
    // Binds the core (a GearCore; any other block leaves the gear without one) and sets the
    // direction; the ring is reversed when the direction changes, so it always lists the cells in
    // the turning order.
    void Setting(GameBlock* core, bool isClockwise) override;
    // The core shows the picture of the turning direction.
    void ApplyGear();
    // Reverses the turning direction (a tap on the core).
    void ChangeDirection();
    // One turn: the NORMAL-depth and TOP-depth blocks of every ring cell move one cell on, the
    // NORMAL ones by a fall and the TOP ones by a carry move; gaps move with them. Blocks of other
    // depths and everything on the centre cell stay.
    void Moving() override;
    void SetHighlight(MapCell position, bool value) override;

    bool IsClockwise() const override { return isClockwise; }
    GearCore* Core() const { return core.Get(); }
    const std::vector<platform::Ref<GameTile>>& Tiles() const { return tiles; }
    // The core's own renderer, which shows the direction.
    platform::SpriteRenderer* DirectionSprite() const { return directionSprite.Get(); }

private:
    // Onto the target by the fall or the carry move; a block that refuses stands on it at once,
    // so that no block is left off the board.
    static void Carry(GameBlock& block, GameTile& target, bool fall);

    platform::Ref<platform::SpriteRenderer> directionSprite;
    std::vector<platform::Ref<GameTile>> tiles;
    bool isClockwise = true;
    platform::Ref<GearCore> core;
};

// The gear's core on the centre cell: an obstacle that nothing breaks and that reverses its gear
// when the pointer goes down on it, in every turn state, without spending a move or arming a drag.
class GearCore : public ObstacleBlock {
public:
    // Scene values of the "GearCore" template.
    platform::Ref<platform::Animator> gearCoreAnimator;  // triggers "R_L" and "L_R"
    platform::Ref<platform::SpriteRenderer> renderer;    // lifted by the tutorial spotlight

    static constexpr int kLiftedOrder = 1201;
    static constexpr int kBoardOrder = 201;

    void SettingGear(Gear* value) { gear = value; }
    Gear* GetGear() const { return gear.Get(); }

    void OnTouchDown() override;
    // Lifts only the core's own picture (not the obstacle base's spotlight).
    void SetHighlight(bool on) override;

    using ObstacleBlock::Spotlight;

private:
    platform::Ref<Gear> gear;
};
