/*
 * Flies a picture to a block on the board and rewrites that block on arrival. StartAnim places the
 * object and starts one routine, which plays the grow-in curve, waits, steps along the points from
 * BuildPath, plays the settling curve and then changes the block. SetProperty has to run before
 * the landing, since the routine reads the target block and ID only there.
 */
#include "ingame/RewardAdsGetItem.h"

#include "board/GameBlock.h"
#include "board/GameTile.h"
#include "common/DynamicObjectPool.h"
#include "platform/loop/Clock.h"
#include "services/SoundManager.h"

using platform::Vector2;
using platform::Vector3;

namespace {
constexpr float kLandedScale = 1.2f;
constexpr float kFirstStep = 0.004f;

float LastKeyTime(const platform::AnimationCurve& curve) {
    // A curve without keys counts as zero seconds long, so the loop that plays it is skipped.
    return curve.keys().empty() ? 0.f : curve.keys().back().time;
}
}  // namespace

void RewardAdsGetItem::SetProperty(GameBlock* target, int targetIDValue, int colorValue) {
    targetBlock = target;
    targetID = static_cast<EID>(targetIDValue);
    color = static_cast<EColor>(colorValue);
}

void RewardAdsGetItem::StartAnim(const platform::Sprite& sprite, Vector2 start, Vector2 end, float moveTimeValue) {
    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->CashBlockSelect);
    // Hiding the object ends its routine, so it has to be active before a new one starts.
    gameObject().SetActive(true);
    if (platform::SpriteRenderer* renderer = spriteRenderer.Get()) renderer->sprite = sprite;
    endPosition = end;
    moveTime = moveTimeValue;
    transform().SetPosition(Vector3(start.x, start.y, transform().position().z));
    StartRoutine(NormalItemDropingBezier());
}

void RewardAdsGetItem::MoveStart() { StartRoutine(NormalItemDropingBezier()); }

Vector2 RewardAdsGetItem::ControlPoint(Vector2 start, Vector2 end) {
    const Vector2 middle = Lerp(start, end, 0.5f);
    const Vector2 d = start - end;
    // For a start of (0, 4) and an end of (0, 0), the middle is (0, 2) and d is (0, 4), so the
    // control point is (3.424, 2): a falling flight bulges to the right.
    return {middle.x + 0.856f * d.y, middle.y - 0.856f * d.x};
}

std::vector<RewardAdsGetItem::PathPoint> RewardAdsGetItem::BuildPath(Vector2 start, Vector2 end) {
    const Vector2 control = ControlPoint(start, end);
    std::vector<PathPoint> path;
    // The loop below leaves this member grown, so each build resets it; otherwise a second flight
    // would start with large steps and get fewer points.
    addSpeed_1 = kFirstStep;
    // A step that never grows would never reach the end: stop rather than loop for ever.
    if (addSpeed_1 <= 0.f && addSpeed_2 <= 0.f) return path;
    for (float s = 0.f; s <= 1.f;) {
        const Vector2 point = Lerp(Lerp(start, control, s), Lerp(control, end, s), s);
        // The size runs linearly with s: with a StartScale of 1.7 it is 1.7 at s = 0 and 1.45 at s
        // = 0.5.
        path.push_back({point, kLandedScale * s + StartScale * (1.f - s)});
        s += addSpeed_1;
        addSpeed_1 += addSpeed_2;
    }
    return path;
}

void RewardAdsGetItem::SetScale(float xy) { transform().localScale = Vector3(xy, xy, 1.f); }

platform::Routine RewardAdsGetItem::NormalItemDropingBezier() {
    co_await platform::WaitForSeconds(0.1f);
    for (float t = 0.f; t < LastKeyTime(scaleCurve);) {
        t += platform::Time::deltaTime();
        SetScale(scaleCurve.Evaluate(t));
        co_await platform::NextFrame{};
    }
    co_await platform::WaitForSeconds(0.4f);

    const float z = transform().position().z;
    // The path is built once, after the waits, from where the object stands at that moment.
    for (const PathPoint& point : BuildPath(transform().position().XY(), endPosition)) {
        transform().SetPosition(Vector3(point.position.x, point.position.y, z));
        transform().localScale = Vector3(point.size, point.size, transform().localScale.z);
        co_await platform::NextFrame{};
    }

    // The last path point usually falls short of the end. With the default steps s stops at
    // 0.9775, as the next value, 1.0325, ends the loop, so position and scale are set exactly
    // here.
    transform().SetPosition(Vector3(endPosition.x, endPosition.y, z));
    SetScale(kLandedScale);
    for (float t = 0.f; t < LastKeyTime(scaleCurve_End);) {
        co_await platform::WaitForEndOfFrame{};
        t += platform::Time::deltaTime();
        SetScale(scaleCurve_End.Evaluate(t));
    }

    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(endSound);
    if (GameBlock* block = targetBlock.Get()) {
        // The block's own colour is passed back in, so only its ID changes to the target.
        block->Setting(block->Color(), targetID, 1, 0);
        block->ApplySprite();
        if (GameTile* cell = block->Tile()) {
            if (DynamicObjectPool* pool = DynamicObjectPool::GetInstance())
                if (platform::GameObject* particle = pool->GetObjectForType("Particle_ChangeItem", false))
                    particle->transform().SetPosition(cell->GetPosition());
        }
    }
    // Hiding the object also ends this routine.
    gameObject().SetActive(false);
    co_await platform::NextFrame{};
}
