#pragma once
// Line and trail renderers: width from start to end and a colour gradient along the line.
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Renderer.h"

namespace platform {

struct GradientColorKey {
    Color color;
    float time = 0.f;  // 0 at the start of the line, 1 at its end
};
struct GradientAlphaKey {
    float alpha = 1.f;
    float time = 0.f;
};

// Colour and alpha are keyed separately and blended linearly between keys; before the first and
// after the last key the nearest key holds. No keys: opaque white.
class Gradient {
public:
    Gradient() = default;
    Gradient(Color start, Color end);

    // Keys are kept in time order.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    // Moves every colour key back by the amount, wrapped into [0, 1), and puts them in time order
    // again as SetKeys would; in place, since a scrolling line does it every frame.
    void ScrollColorKeys(float amount);
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
    Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

class LineRenderer : public Renderer {
public:
    float startWidth = 1.f;
    float endWidth = 1.f;
    bool useWorldSpace = true;  // points in world space, else in the object's own frame
    Gradient colorGradient;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count);  // new points start at the origin
    // A point index outside 0..positionCount-1 is logged and ignored (reads give the origin).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& positions() const { return positions_; }

    // A two-key gradient from start to end, alpha included.
    void SetColors(Color start, Color end) { colorGradient = Gradient(start, end); }
    Color startColor() const { return colorGradient.Evaluate(0.f); }
    Color endColor() const { return colorGradient.Evaluate(1.f); }

private:
    std::vector<Vector3> positions_;
};

// Leaves a fading line behind its moving object; `time` is how long a point of the trail lasts.
class TrailRenderer : public Renderer {
public:
    float time = 5.f;
    float startWidth = 1.f;
    float endWidth = 1.f;
    Gradient colorGradient;
};

}  // namespace platform
