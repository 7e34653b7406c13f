#pragma once
// The actiniaria: a mission target that no side pop or blast destroys. Every side pop that
// reaches it, and one blast per wave, counts one item for the missions.
#include "engine/obstacles/ObstacleBlock.h"
#include "platform/animation/AnimationEvents.h"

class Actiniaria : public ObstacleBlock, public platform::AnimationEventTarget {
public:
    Actiniaria();

    // Scene value: the renderer of its core (drawn as the scene sets it).
    platform::Ref<platform::SpriteRenderer> coreRenderer;

    void Init() override;
    void SidePop(EColor colorValue, EDirection direction) override;
    void BombPop() override;
    void SetHighlight(bool on) override;

private:
    // The hit animation, its sound and one mission item from where it stands.
    void Yield();
};
