#pragma once
// The booster a rewarded advertisement grants at the start of a stage: it grows in at the top of
// the board, curves down onto a random plain block while it shrinks, and turns that block into
// the booster when it lands. One object in the stage scene serves every such flight.
#include <vector>

#include "board/BoardPresentation.h"
#include "common/Enums.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Renderer.h"
#include "platform/routines/Routine.h"

class RewardAdsGetItem : public platform::Component, public IRewardItemFlight {
public:
    platform::Vector2 endPosition;
    float moveTime = 0.5f;  // kept; the flight has its own fixed timing
    platform::Ref<platform::SpriteRenderer> spriteRenderer;
    float StartScale = 1.7f;
    platform::AnimationCurve scaleCurve;      // the grow-in before the path
    platform::AnimationCurve scaleCurve_End;  // the settle after landing
    float startSpeed = 0.01f;
    float addSpeed_1 = 0.004f;   // the path's step; grows while the path is built
    float addSpeed_2 = 0.0015f;  // growth of the step per point
    const platform::AudioClip* endSound = nullptr;
    platform::Ref<GameBlock> targetBlock;
    EID targetID = EID::NONE;
    EColor color = EColor::NONE;  // stored only: the block keeps its own colour

    void SetProperty(GameBlock* target, int targetIDValue, int colorValue) override;
    void StartAnim(const platform::Sprite& sprite, platform::Vector2 start, platform::Vector2 end,
                   float moveTimeValue) override;
    void MoveStart();

    static platform::Vector2 Lerp(platform::Vector2 a, platform::Vector2 b, float t) { return a * (1.f - t) + b * t; }
    static float Lerp(float a, float b, float t) { return b * t + (1.f - t) * a; }

    // The curve's control point: the midpoint of start and end pushed 0.856 times their
    // difference, turned a quarter clockwise, to the side.
    static platform::Vector2 ControlPoint(platform::Vector2 start, platform::Vector2 end);

    struct PathPoint {
        platform::Vector2 position;
        float size = 1.f;
    };
    // The precomputed path from start to end, one point per frame (35 with the default steps).
    std::vector<PathPoint> BuildPath(platform::Vector2 start, platform::Vector2 end);

private:
    platform::Routine NormalItemDropingBezier();
    void SetScale(float xy);
};
