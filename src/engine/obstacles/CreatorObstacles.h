#pragma once
// Obstacles that stand for the whole stage or leave as a group: the bomb creator fires lightning
// that turns plain blocks into line bombs when hit at its last hit point, the lava creator feeds
// the obstacle phase's lava and takes no harm, and faction blocks go together, group by group,
// once no member of a group has hit points left.
#include "engine/obstacles/ObstacleBlock.h"
#include "platform/animation/AnimationEvents.h"

class ObBombCreator : public ObstacleBlock {
public:
    platform::Ref<platform::SpriteRenderer> mainRenderer;
    float DelayTime = 0.07f;  // scene value: seconds between two scroll steps of its decoration

    static constexpr int kFullHp = 4;
    static constexpr int kLines = 3;
    static constexpr float kLineTime = 0.42f;
    static constexpr float kPause = 0.2f;
    static constexpr float kNextLine = 0.01f;

    void Init() override;
    void SidePop(EColor colorValue, EDirection direction) override;
    void BombPop() override;
    void ActiveAbility() override;
    void SetHighlight(bool on) override;
    void Clear() override;

    bool IsActive() const { return isActive; }

private:
    // At its last hit point a hit fires instead; false when the base takes the hit.
    bool FiresInstead();
    platform::Routine Ability();

    bool isActive = false;
};

class ObLavaCreator : public ObstacleBlock {
public:
    // Hit since the last obstacle phase; that phase then spawns no lava.
    bool IsDamaged = false;

    void Init() override;
    void SetProperty(const std::optional<BlockProperty>& value) override;
    void SidePop(EColor colorValue, EDirection direction) override;
    void BombPop() override;
    void BombSidePop() override;
    void ActiveAbility() override {}
    void SetHighlight(bool on) override;
};

class ObstacleFaction : public ObstacleBlock, public platform::AnimationEventTarget {
public:
    ObstacleFaction();

    platform::Ref<platform::SpriteRenderer> mainRenderer;

    static constexpr int kHighestGroup = 2;

    void Init() override;
    // The extra value is the group, capped at 2.
    void Setting(EColor colorValue, EID idValue, int hpValue, int etcValue) override;
    void SidePop(EColor colorValue, EDirection direction) override;
    // Once per blast wave, one hit point; a blast never removes a faction.
    void BombPop() override;
    // Its group is down: the "Destroy" animation, whose end takes it off the board.
    void ActiveAbility() override;
    void Clear() override;
    // From the end of "Destroy".
    void EndDestroyAnim();

private:
    bool isDestroying = false;
};
