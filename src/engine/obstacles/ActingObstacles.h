#pragma once
// Obstacles that act once per player move in the obstacle phase: the chameleon takes a new
// colour, the turn box opens or closes, the double block heals back to two hit points after a
// move in which it was not hit.
#include "engine/obstacles/ObstacleBlock.h"
#include "platform/audio/AudioClip.h"

class ChameleonBlock : public ObstacleBlock {
public:
    static constexpr const char* kBodySprite = "CHAMELEON_BODY_NONE_1";

    // Scene values: the body, the colour it shows and the colour it changes to.
    platform::Sprite chameleonBaseSprite;
    platform::Ref<platform::SpriteRenderer> baseRenderer;
    platform::Ref<platform::SpriteRenderer> ChangeColorSprite;
    platform::Ref<platform::SpriteRenderer> nextColorSprite;

    void Setting(EColor colorValue, EID idValue, int hpValue, int etcValue) override;
    void ApplySprite() override;
    void Pop(bool isShowParticle) override;
    void BombPop() override;
    // A new colour, other than the current one; the turn waits (AnimCount) for its animation.
    void ActiveAbility() override;
    void SetHighlight(bool on) override;
    void Clear() override;
    // The end of the colour change (its animator state's exit): the new colour shows.
    void ChameleonAnimEnd();
    // A block animator state starts: the colour sprites are reset.
    void ChameleonAnimInit();

private:
    // Carrying a special id, the chameleon goes off as that special block.
    bool GoesOffAsSpecial();
    platform::Sprite ColourSprite(EColor c) const;

    bool isChanging = false;
};

// Open (RED) takes side and blast hits; closed (NONE) takes none. Switches after every move.
class TurnBox : public ObstacleBlock {
public:
    void SetProperty(const std::optional<BlockProperty>& value) override;
    void ActiveAbility() override;
    void SetHighlight(bool on) override;
};

class DoubleBlock : public ObstacleBlock {
public:
    platform::Ref<platform::SpriteRenderer> doubleRenderer;
    const platform::AudioClip* doubleSound = nullptr;
    // Hit since the last obstacle phase.
    bool isDamage = false;

    static constexpr int kFullHp = 2;

    void Init() override;
    void Attacked(int damage, bool isShowParticle) override;
    void ActiveAbility() override;
    void SetHighlight(bool on) override;
};
