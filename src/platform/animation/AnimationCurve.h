#pragma once
// A float curve of keys joined by cubic Hermite segments. Before the first key it holds the first
// value, after the last key the last value. Keys can be replaced while the game runs.
#include <vector>

namespace platform {

struct Keyframe {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;   // slope arriving at the key
    float outTangent = 0.f;  // slope leaving the key
    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v, float in = 0.f, float out = 0.f)
        : time(t), value(v), inTangent(in), outTangent(out) {}
    constexpr bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat tangents at both ends: eases out of v0 and into v1.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    std::size_t length() const { return keys_.size(); }
    // Replaces every key; they are kept in time order.
    void SetKeys(std::vector<Keyframe> keys);
    // Inserts a key in time order and returns its index.
    int AddKey(Keyframe key);
    // Sets the tangents of every key to the slopes of its neighbouring segments, so the curve
    // runs as straight lines between its keys.
    void SetLinearTangents();

private:
    std::vector<Keyframe> keys_;
};

}  // namespace platform
