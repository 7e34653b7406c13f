#pragma once
// Obstacles whose rules are the base's and that differ in how they draw and how they stand in the
// tutorial spotlight: the cloud (bandage), the duck pond (a relic in an invisible box) and the
// gift box, which releases a special block when it goes (ObstacleBlock::Remove).
#include "engine/obstacles/ObstacleBlock.h"
#include "platform/animation/AnimationEvents.h"

class Cloud : public ObstacleBlock {
public:
    platform::Ref<platform::SpriteRenderer> cloudRender;

    void Init() override;
    void SetHighlight(bool on) override;
};

class DuckPond : public ObstacleBlock, public platform::AnimationEventTarget {
public:
    DuckPond();

    platform::Ref<platform::SpriteRenderer> mainRenderer;

    void Init() override;
};

class GiftBox : public ObstacleBlock {
public:
    platform::Ref<platform::SpriteRenderer> giftRenderer;
    platform::Ref<platform::SpriteRenderer> giftTagRenderer;

    // The box shows its tag again each time it is taken from the pool.
    void Init() override;
    // Joins a special block's creation as one of the matched blocks; the tag goes.
    void ItemCreatePop(GameBlock* master) override;
    // The tag stays one sorting step above the box, lifted or not.
    void SetHighlight(bool on) override;

    bool IsTagShown() const;
};
