/*
 * Ties event names in animation clips to handlers on the effect object; the names are matched as
 * text, so a renamed event must change here and in its clips.
 */
#include "ingame/AnimEventListener.h"

#include "common/AnimationManager.h"
#include "common/DynamicObjectPool.h"
#include "ingame/CameraShake.h"
#include "ingame/ShiningItem.h"

AnimEventListener::AnimEventListener() {
    RegisterAnimationEvent("StartAnim", [this] { StartAnim(); });
    RegisterAnimationEvent("EndAnim", [this] { EndAnim(); });
    RegisterAnimationEvent("BigBombPop", [this] { BigBombPop(); });
    RegisterAnimationEvent("BigRainPop", [this] { BigRainPop(); });
    RegisterAnimationEvent("RocketPop", [this] { RocketPop(); });
    RegisterAnimationEvent("SetActiveFalse", [this] { SetActiveFalse(); });
    RegisterAnimationEvent("ShineItem", [this] { ShineItem(); });
}

// ObstaclePhase::Run waits for this count to reach 0, so a clip has to fire the event once per
// count taken: a missing event holds the phase up, and an extra one releases another effect's
// count.
void AnimEventListener::EndAnim() { AnimationManager::AnimCount.Lower(); }

void AnimEventListener::BigBombPop() {
    AnimationManager::ShowDoubleRhombus(transform().position());
    BoardShaking(0.3f, 0.15f);
}

void AnimEventListener::BigRainPop() {
    AnimationManager::ShowDoubleRainbowPop(transform().position());
    BoardShaking(0.4f, 0.2f);
}

void AnimEventListener::RocketPop() { BoardShaking(0.15f, 0.1f); }

void AnimEventListener::BoardShaking(float time, float strength) {
    // Without a CameraShake the request is dropped.
    if (CameraShake* shake = CameraShake::GetInstance()) shake->Shaking(time, strength);
}

void AnimEventListener::SetActiveFalse() {
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    if (!pool) return;
    if (!pool->PoolObject(&gameObject(), false)) gameObject().SetActive(false);
}

void AnimEventListener::ShineItem() {
    // The item is looked up on the first child only; without a child nothing shines.
    platform::GameObject* child = gameObject().GetChild(0);
    if (!child) return;
    if (ShiningItem* item = child->GetComponent<ShiningItem>()) item->StartShine();
}
