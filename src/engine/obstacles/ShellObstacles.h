#pragma once
// Obstacles that take their hits as the base does and answer them with a sound and a state of
// their own: the clam opens at its last hit point, the teacup sounds its liquid, then its china.
#include "engine/obstacles/ObstacleBlock.h"
#include "platform/audio/AudioClip.h"

// Takes side pops and blasts as the base does, then answers each of them, whether it counted or not.
class AnsweringObstacle : public ObstacleBlock {
public:
    void SidePop(EColor colorValue, EDirection direction) override;
    void BombPop() override;

protected:
    virtual void AfterHit() = 0;
};

class Clam : public AnsweringObstacle {
public:
    // Scene values: the shell over the leaf; the leaf shows the hit points.
    platform::Ref<platform::SpriteRenderer> clamRender;
    platform::Ref<platform::SpriteRenderer> leafRender;

    static constexpr int kShellOrder = 401;
    static constexpr int kLeafOrder = 400;

    void Init() override;
    void SetHighlight(bool on) override;

protected:
    // The open sound, and the opened state at one hit point.
    void AfterHit() override;
};

// No kind of the block table uses the teacup; a scene template that carries it makes one.
class Teacup : public AnsweringObstacle {
public:
    platform::Ref<platform::SpriteRenderer> teaRender;
    const platform::AudioClip* liquidSound = nullptr;
    const platform::AudioClip* porcelainSound = nullptr;

    void Init() override;
    void SetHighlight(bool on) override;

protected:
    // The liquid at two hit points left, the china otherwise.
    void AfterHit() override;
};
