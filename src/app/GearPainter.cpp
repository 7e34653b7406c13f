#include "app/GearPainter.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/core/Math.h"

namespace art {

using platform::Color;
using platform::Picture;
using platform::Vector2;
namespace Paint = platform::Paint;

namespace {

constexpr Color kSteel{0.62f, 0.66f, 0.74f, 1.f};
constexpr Color kSteelDark{0.30f, 0.33f, 0.40f, 1.f};
constexpr Color kSteelLight{0.86f, 0.89f, 0.95f, 1.f};
constexpr Color kClockwise{1.f, 0.72f, 0.20f, 1.f};           // amber
constexpr Color kCounterClockwise{0.35f, 0.85f, 0.95f, 1.f};  // cyan
constexpr Color kInk{0.10f, 0.08f, 0.14f, 1.f};
constexpr int kTeeth = 16;  // a tooth every 22.5 degrees: the 45-degree turn shows no seam

// A point at an angle (degrees, growing clockwise on the picture, whose y grows downward) and a
// radius from the centre.
Vector2 Polar(Vector2 c, float degrees, float radius) {
    const float a = degrees * platform::Mathf::Deg2Rad;
    return {c.x + radius * std::cos(a), c.y + radius * std::sin(a)};
}

Picture PaintRing(int w, int h) {
    Picture image(w, h);
    const Vector2 c{static_cast<float>(w) * 0.5f, static_cast<float>(h) * 0.5f};
    const float s = static_cast<float>(std::min(w, h));
    // Teeth first, then the wheel over their roots.
    for (int i = 0; i < kTeeth; ++i) {
        const float a = 360.f / kTeeth * static_cast<float>(i);
        Paint::FillPolygon(image,
                           {Polar(c, a - 6.f, s * 0.43f), Polar(c, a - 4.f, s * 0.495f), Polar(c, a + 4.f, s * 0.495f),
                            Polar(c, a + 6.f, s * 0.43f)},
                           kSteelDark);
    }
    Paint::StrokeCircle(image, c, s * 0.34f, s * 0.20f, kSteelDark);
    Paint::StrokeCircle(image, c, s * 0.34f, s * 0.17f, kSteel);
    // The rim lines where the ring cells sit, and spokes out to the hub.
    Paint::StrokeCircle(image, c, s * 0.425f, s * 0.012f, kSteelLight);
    Paint::StrokeCircle(image, c, s * 0.255f, s * 0.012f, kSteelLight);
    for (int i = 0; i < 8; ++i) {
        const float a = 45.f * static_cast<float>(i) + 22.5f;
        Paint::StrokeLine(image, Polar(c, a, s * 0.16f), Polar(c, a, s * 0.25f), s * 0.03f, kSteelDark);
    }
    Paint::FillCircle(image, c, s * 0.16f, kSteelDark);
    return image;
}

// The hub with a three-quarter arrow round it; clockwise runs the arc with growing angles.
Picture PaintCore(int w, int h, bool clockwise) {
    Picture image(w, h);
    const Vector2 c{static_cast<float>(w) * 0.5f, static_cast<float>(h) * 0.5f};
    const float s = static_cast<float>(std::min(w, h));
    const Color arrow = clockwise ? kClockwise : kCounterClockwise;

    Paint::FillCircle(image, c, s * 0.40f, kSteelDark);
    Paint::FillCircle(image, c, s * 0.36f, kSteel);
    Paint::FillCircle(image, c, s * 0.10f, kSteelDark);
    for (int i = 0; i < 6; ++i)
        Paint::FillCircle(image, Polar(c, 60.f * static_cast<float>(i), s * 0.16f), s * 0.025f, kSteelDark);

    const float radius = s * 0.26f;
    const float width = s * 0.07f;
    const float sweep = clockwise ? 1.f : -1.f;
    const float start = clockwise ? 150.f : 30.f;  // both arrows open at the bottom, mirror images
    constexpr int kSegments = 24;
    constexpr float kArc = 250.f;
    const float end = start + sweep * kArc;
    // The head at the arc's end, pointing along the turn; outlined with the arc in one pass, so
    // no outline crosses the fill.
    const std::vector<Vector2> head = {Polar(c, end, radius + s * 0.11f), Polar(c, end + sweep * 28.f, radius),
                                       Polar(c, end, radius - s * 0.11f)};
    for (const auto& [stroke, colour] : {std::pair{width + s * 0.035f, kInk}, std::pair{width, arrow}}) {
        for (int i = 0; i < kSegments; ++i) {
            const float a0 = start + sweep * kArc * static_cast<float>(i) / kSegments;
            const float a1 = start + sweep * kArc * static_cast<float>(i + 1) / kSegments;
            Paint::StrokeLine(image, Polar(c, a0, radius), Polar(c, a1, radius), stroke, colour);
        }
        if (colour == kInk)
            for (std::size_t i = 0; i < head.size(); ++i)
                Paint::StrokeLine(image, head[i], head[(i + 1) % head.size()], s * 0.035f, kInk);
        else
            Paint::FillPolygon(image, head, arrow);
    }
    return image;
}

}  // namespace

std::optional<Picture> PaintGearSprite(std::string_view name, int widthPx, int heightPx) {
    if (name == kGearRingSprite) return PaintRing(widthPx, heightPx);
    if (name == kGearClockwiseSprite) return PaintCore(widthPx, heightPx, true);
    if (name == kGearCounterClockwiseSprite) return PaintCore(widthPx, heightPx, false);
    return std::nullopt;
}

}  // namespace art
