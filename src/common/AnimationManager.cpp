/*
 * Guards the busy counters against going negative and shows board effects. Boosters reuse one
 * scene object each, placed by local position, while bursts take a copy from DynamicObjectPool,
 * placed by world position.
 */
#include "common/AnimationManager.h"

#include "common/DynamicObjectPool.h"
#include "platform/log/Log.h"

void BusyCounter::Lower() {
    if (value_ > 0) {
        --value_;
        return;
    }
    // Only the first stray lower is logged until Reset clears the mark.
    if (!loggedUnderflow_) {
        loggedUnderflow_ = true;
        platform::Log::Error(std::string("AnimationManager: ") + name_ + " lowered at 0; it stays 0");
    }
}

void BusyCounter::Reset() {
    value_ = 0;
    loggedUnderflow_ = false;
}

void AnimationManager::Clear() {
    AnimCount.Reset();
    RainbowCount.Reset();
    FactionCount.Reset();
}

const MotionTuning& AnimationManager::Tuning() {
    if (const AnimationManager* manager = GetInstance()) return *manager;
    // Static, so the returned reference stays valid after the call.
    static const MotionTuning defaults;
    return defaults;
}

bool AnimationManager::ShowBooster(const platform::Ref<platform::GameObject>& effect, platform::Vector3 cellPosition) {
    platform::GameObject* object = effect.Get();
    if (!object) return false;
    // Switched off first, so that an effect still showing starts its clip again.
    object->SetActive(false);
    object->transform().localPosition = cellPosition;
    object->SetActive(true);
    return true;
}

void AnimationManager::ShowPooled(const char* templateName, platform::Vector3 position) {
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    if (!pool) return;
    // The false asks for a new copy even when pooled ones are waiting.
    if (platform::GameObject* effect = pool->GetObjectForType(templateName, false))
        effect->transform().SetPosition(position);
}
