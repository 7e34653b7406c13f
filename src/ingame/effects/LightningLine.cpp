/*
 * Stretches a line between two moving blocks and reports to both of them. SetBossBlock stores whom
 * to notify, RendererSetting stores the ends and starts the growth, and Update refreshes the two
 * positions that the growth routine draws from. The target is turned when the growth ends and the
 * source is told at release, so SetBossBlock has to come before those moments.
 */
#include "ingame/effects/LightningLine.h"

#include <utility>
#include <vector>

#include "board/GameBlock.h"
#include "platform/loop/Clock.h"
#include "platform/loop/Engine.h"

using platform::Vector2;

void LightningLine::SetBossBlock(GameBlock* source, GameBlock* target, EID id) {
    bossBlock = source;
    targetBlock = target;
    changeID = id;
}

void LightningLine::RendererSetting(platform::Transform& start, platform::Transform& end, float time) {
    mStartTransform = &start.gameObject();
    mTargetTransform = &end.gameObject();
    moveTime = time;
    // Must come before SetPoints, which would otherwise collapse the line at the position left
    // from an earlier use.
    ReadPositions();
    SetPoints(mStartPosition, mStartPosition);
    StartRoutine(Growth());
}

void LightningLine::Update() {
    if (platform::LineRenderer* line = mLineRenderer.Get()) line->colorGradient.ScrollColorKeys(kGradientScroll);
    ReadPositions();
}

void LightningLine::ReadPositions() {
    // If an end's object is gone, its last known position is kept, so the line does not jump.
    if (platform::GameObject* start = mStartTransform.Get()) mStartPosition = start->transform().position().XY();
    if (platform::GameObject* end = mTargetTransform.Get()) mEndPosition = end->transform().position().XY();
}

void LightningLine::SetPoints(Vector2 first, Vector2 second) {
    for (platform::LineRenderer* line : {mLineRenderer.Get(), mLineRenderer_Child.Get()}) {
        if (!line) continue;
        if (line->positionCount() < 2) line->SetPositionCount(2);
        line->SetPosition(0, first);
        line->SetPosition(1, second);
    }
}

platform::Routine LightningLine::Growth() {
    co_await platform::WaitForEndOfFrame();
    float elapsed = 0.f;
    // Not clamped: the last growth frame may reach a little past the target.
    while (elapsed < moveTime) {
        elapsed += platform::Time::deltaTime();
        // A moveTime of 0 or less skips the loop, so this never divides by zero. With a moveTime
        // of 0.4, a frame that takes elapsed from 0.39 to 0.42 gives f = 1.05.
        const float f = elapsed / moveTime;
        SetPoints(mStartPosition, mStartPosition + (mEndPosition - mStartPosition) * f);
        co_await platform::NextFrame{};
    }

    if (GameBlock* target = targetBlock.Get()) target->SetIDWhenActiveRainbow(changeID);
    if (!rainbowParticle.empty() && platform::Engine::Current().HasTemplate(rainbowParticle))
        if (platform::GameObject* particle = platform::Instantiate(rainbowParticle)) {
            particle->transform().SetPosition(mEndPosition);
            particle->SetActive(true);
        }

    // Elapsed runs on from the growth, so a short line holds its full length only briefly.
    for (;;) {
        elapsed += platform::Time::deltaTime();
        SetPoints(mStartPosition, mEndPosition);
        // With a moveTime of 0.4 the growth has already passed 0.3, so the full line is set once
        // and released in the same pass. With a moveTime of 0.2 it holds for roughly another 0.1
        // seconds.
        if (elapsed > kReleaseTime) break;
        co_await platform::NextFrame{};
    }
    if (GameBlock* source = bossBlock.Get()) source->SetEndLightning();
}
