#pragma once
// One lightning line from a sender block to a target block: it grows over its move time, turns
// the target on arrival with a particle there, holds, and then tells the sender that it has ended.
// The line object is pooled ("Rainbow_LineRenderer"); its sender gives it back when done.
#include <string>

#include "board/LightningEffects.h"
#include "common/Enums.h"
#include "platform/core/Math.h"
#include "platform/render/Lines.h"
#include "platform/routines/Routine.h"

class GameBlock;

class LightningLine : public platform::Component, public ILightningLine {
public:
    // Scene values: the two renderers drawn along the same two points, and the arrival particle.
    platform::Ref<platform::LineRenderer> mLineRenderer;
    platform::Ref<platform::LineRenderer> mLineRenderer_Child;
    platform::Vector2 mStartPosition;
    platform::Vector2 mEndPosition;
    float moveTime = 0.4f;
    std::string rainbowParticle;  // template name; a new object of it shows on arrival
    platform::Ref<platform::GameObject> mStartTransform;
    platform::Ref<platform::GameObject> mTargetTransform;
    platform::Ref<GameBlock> bossBlock;
    platform::Ref<GameBlock> targetBlock;
    EID changeID = EID::NORMAL;

    // A line released this long after it started.
    static constexpr float kReleaseTime = 0.3f;
    // How far each colour key of the main gradient moves back every frame.
    static constexpr float kGradientScroll = 0.1f;

    void SetBossBlock(GameBlock* source, GameBlock* target, EID id) override;
    // Both points of both renderers at the start, then the growth begins.
    void RendererSetting(platform::Transform& start, platform::Transform& end, float time) override;
    // Every frame: the gradient scrolls and both ends follow their blocks.
    void Update() override;

private:
    platform::Routine Growth();
    void SetPoints(platform::Vector2 first, platform::Vector2 second);
    void ReadPositions();
};
