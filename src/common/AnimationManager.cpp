#include "common/AnimationManager.h"

#include "platform/log/Log.h"

void BusyCounter::Lower() {
    if (value_ > 0) {
        --value_;
        return;
    }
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
    static const MotionTuning defaults;
    return defaults;
}
