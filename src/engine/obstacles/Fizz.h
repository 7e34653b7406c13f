#pragma once
// The fizz: hit from the side and by blasts like a box, but its last hit point sets it off. The
// hit that would take that point starts its "Destroy" animation instead and holds the turn
// (AnimCount); the animation's ActiveBomb event blasts the eight cells around it and takes the
// fizz off the board with its points and mission count.
#include "engine/obstacles/ObstacleBlock.h"
#include "platform/animation/AnimationEvents.h"

class Fizz : public ObstacleBlock, public platform::AnimationEventTarget {
public:
    Fizz();

    // Scene value: the renderer that shows the fizz.
    platform::Ref<platform::SpriteRenderer> fizzRender;

    void Init() override;
    void SidePop(EColor colorValue, EDirection direction) override;
    void BombPop() override;
    // A fizz taken off the board while it explodes gives the turn back.
    void Clear() override;
    // From the "Destroy" animation: the blast, then the fizz's own last hit.
    void ActiveBomb();

    bool IsBomb() const { return isBomb; }

private:
    // True when the hit was the fizz's own (more than one hit point left, or nothing to do).
    bool StartExplosion();

    bool isBomb = false;
};
