/*
 * Keeps the effect object on its parent's position and runs an endless routine that shifts the
 * texture offsets of the lightning materials. The offsets live in shared materials rather than in
 * this object, so they are reset when it is destroyed.
 */
#include "ingame/effects/LineRendererManager.h"

#include "services/SoundManager.h"

void LineRendererManager::Start() {
    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->BombRainbow);
    StartRoutine(ScrollOffsets());
}

void LineRendererManager::Update() {
    if (platform::GameObject* parent = ParentsTransform.Get()) transform().SetPosition(parent->transform().position());
}

void LineRendererManager::SetParentsTransform(platform::Transform* parent) {
    ParentsTransform = parent ? &parent->gameObject() : nullptr;
}

void LineRendererManager::DestroyChild() {
    platform::GameObject& object = gameObject();
    // Runs from the last child down to index 1: with three children it destroys 2, then 1, and
    // leaves 0. With no child or one it does nothing.
    for (std::size_t i = object.childCount(); i-- > 1;) platform::Destroy(object.GetChild(i));
    for (const auto& material : LightningMat)
        if (material) material->mainTextureOffset = platform::Vector2{0.f, 0.f};
}

void LineRendererManager::OnDestroy() { DestroyChild(); }

void LineRendererManager::StepOffsets() {
    for (const auto& material : LightningMat) {
        if (!material) continue;
        platform::Vector2& offset = material->mainTextureOffset;
        offset.y += kOffsetStep;
        // Starting from 0, the sixth step reaches 1.002 and returns to exactly 0, so no remainder
        // builds up from cycle to cycle.
        if (offset.y >= 1.f) offset.y = 0.f;
    }
}

platform::Routine LineRendererManager::ScrollOffsets() {
    for (;;) {
        StepOffsets();
        co_await platform::WaitForSeconds(DelayTime);
    }
}
