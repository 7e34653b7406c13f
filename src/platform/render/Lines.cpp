/*
 * Orders a gradient's keys, blends between the two neighbours of a time, and bounds-checks access
 * to a line's points. Both functions that change keys leave them sorted, because Evaluate finds
 * its neighbours by binary search.
 */
#include "platform/render/Lines.h"

#include <algorithm>
#include <string>

#include "platform/log/Log.h"

namespace platform {

// The alpha of each colour is copied into its own key list, because Evaluate takes alpha from
// there and not from the colour keys.
Gradient::Gradient(Color start, Color end) { SetKeys({{start, 0.f}, {end, 1.f}}, {{start.a, 0.f}, {end.a, 1.f}}); }

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
    // Stable, so keys sharing a time keep the caller's order and a hard step between two colours
    // does not flip.
    std::stable_sort(colorKeys_.begin(), colorKeys_.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys_.begin(), alphaKeys_.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

void Gradient::ScrollColorKeys(float amount) {
    for (GradientColorKey& key : colorKeys_) {
        key.time -= amount;
        // One wrap covers amounts from 0 to 1: a key at 0.1 moved by 0.3 lands on -0.2 and becomes
        // 0.8.
        if (key.time < 0.f) key.time += 1.f;
    }
    // Insertion sort: stable like SetKeys' sort, with no buffer.
    for (std::size_t i = 1; i < colorKeys_.size(); ++i)
        for (std::size_t j = i; j > 0 && colorKeys_[j].time < colorKeys_[j - 1].time; --j)
            std::swap(colorKeys_[j], colorKeys_[j - 1]);
}

namespace {
// Piecewise-linear blend over keys in time order; get(key) gives the value, mix blends two.
template <class Key, class Get, class Mix>
auto Blend(const std::vector<Key>& keys, float t, Get get, Mix mix) {
    // Needs at least one key, which Evaluate checks. After these two returns t lies strictly
    // between the first and last key, so the search below finds a key that has another before it.
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
    const Key& b = *it;
    const Key& a = *(it - 1);
    const float span = b.time - a.time;
    // Keys at 0.2 and 0.6 with t at 0.3 give a weight of 0.25.
    return mix(get(a), get(b), span > 0.f ? (t - a.time) / span : 1.f);
}
}  // namespace

Color Gradient::Evaluate(float time) const {
    Color c = Color::White();
    if (!colorKeys_.empty())
        c = Blend(
            colorKeys_, time, [](const GradientColorKey& k) { return k.color; },
            [](Color a, Color b, float k) { return Color::Lerp(a, b, k); });
    c.a = alphaKeys_.empty() ? 1.f
                             : Blend(
                                   alphaKeys_, time, [](const GradientAlphaKey& k) { return k.alpha; },
                                   [](float a, float b, float k) { return a + (b - a) * k; });
    return c;
}

// A negative count empties the line; cast unclamped, it would turn into a huge size.
void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<std::size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer on '" + name() + "': point " + std::to_string(index) + " is out of range (count " +
                   std::to_string(positionCount()) + ")");
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer on '" + name() + "': point " + std::to_string(index) + " is out of range (count " +
                   std::to_string(positionCount()) + ")");
        return Vector3::Zero();
    }
    return positions_[static_cast<std::size_t>(index)];
}

}  // namespace platform
