/*
 * Stores keys sorted by time and evaluates the cubic between two neighbours. SetKeys and AddKey
 * keep the order that the binary search in Evaluate needs; neither one touches tangents.
 */
#include "platform/animation/AnimationCurve.h"

#include <algorithm>

namespace platform {

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    AnimationCurve c({{t0, v0}, {t1, v1}});
    c.SetLinearTangents();
    return c;
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0.f, 0.f}, {t1, v1, 0.f, 0.f}});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    keys_ = std::move(keys);
    // The stable sort keeps keys of equal time in the order given, which decides which value wins
    // there.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

int AnimationCurve::AddKey(Keyframe key) {
    auto it =
        std::upper_bound(keys_.begin(), keys_.end(), key.time, [](float t, const Keyframe& k) { return t < k.time; });
    it = keys_.insert(it, key);
    return static_cast<int>(it - keys_.begin());
}

void AnimationCurve::SetLinearTangents() {
    const std::size_t n = keys_.size();
    auto slope = [&](std::size_t a, std::size_t b) {
        float dt = keys_[b].time - keys_[a].time;
        // Keys at one time have no slope; 0 avoids a division by zero.
        return dt > 0.f ? (keys_[b].value - keys_[a].value) / dt : 0.f;
    };
    for (std::size_t i = 0; i < n; ++i) {
        keys_[i].inTangent = i > 0 ? slope(i - 1, i) : 0.f;
        keys_[i].outTangent = i + 1 < n ? slope(i, i + 1) : 0.f;
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // First key strictly after time; the segment runs from the key before it.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    // The checks above leave a time strictly between the first and last key, so this key and the
    // one before it both exist.
    const Keyframe& k1 = *it;
    const Keyframe& k0 = *(it - 1);
    const float dt = k1.time - k0.time;
    if (dt <= 0.f) return k1.value;  // two keys at one time: the later one wins
    const float s = (time - k0.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2.f * s3 - 3.f * s2 + 1.f;
    const float h10 = s3 - 2.f * s2 + s;
    const float h01 = -2.f * s3 + 3.f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor dt. From (0,
    // 0) to (2, 4) with slopes 2, time 0.5 gives 0.5625 + 0.625 - 0.1875 = 1.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

}  // namespace platform
