#include "app/RailPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "board/RailTrack.h"

namespace art {

using platform::Color;
using platform::Picture;
using platform::Vector2;
namespace Paint = platform::Paint;

namespace {

constexpr float kEdge = 0.4f;  // a cell's edge, in units of the picture's shorter side
constexpr Color kLane{0.06f, 0.08f, 0.18f, 0.45f};
constexpr Color kSleeper{0.95f, 0.72f, 0.40f, 1.f};
constexpr Color kSleeperShade{0.40f, 0.24f, 0.10f, 1.f};
constexpr Color kSteel{0.80f, 0.82f, 0.88f, 1.f};
constexpr Color kSteelShade{0.30f, 0.31f, 0.36f, 1.f};
constexpr Color kArrow{1.f, 0.84f, 0.25f, 1.f};
constexpr Color kInk{0.10f, 0.08f, 0.14f, 1.f};

Vector2 EdgeMiddle(EDirection side) {
    switch (side) {
        case EDirection::UP:
            return {0.f, -kEdge};
        case EDirection::DOWN:
            return {0.f, kEdge};
        case EDirection::LEFT:
            return {-kEdge, 0.f};
        default:
            return {kEdge, 0.f};
    }
}

// The track's middle line from the way in (t = 0) to the way out (t = 1): a straight line across
// the cell, or a quarter circle round the corner the two sides share. Picture y grows downward.
struct TrackPath {
    Vector2 from, to, corner;
    bool straight = true;
    float a0 = 0.f, a1 = 0.f;

    TrackPath(EDirection in, EDirection out) : from(EdgeMiddle(in)), to(EdgeMiddle(out)) {
        straight = std::fabs(from.x + to.x) < 1e-4f && std::fabs(from.y + to.y) < 1e-4f;
        corner = {from.x + to.x, from.y + to.y};
        a0 = std::atan2(from.y - corner.y, from.x - corner.x);
        a1 = std::atan2(to.y - corner.y, to.x - corner.x);
        const float pi = 3.14159265f;
        if (a1 - a0 > pi) a1 -= 2.f * pi;
        if (a0 - a1 > pi) a1 += 2.f * pi;
    }
    Vector2 At(float t) const {
        if (straight) return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
        const float a = a0 + (a1 - a0) * t;
        return {corner.x + kEdge * std::cos(a), corner.y + kEdge * std::sin(a)};
    }
    // The unit direction of travel at t.
    Vector2 Along(float t) const {
        const Vector2 a = At(std::max(0.f, t - 0.01f)), b = At(std::min(1.f, t + 0.01f));
        const float dx = b.x - a.x, dy = b.y - a.y, n = std::sqrt(dx * dx + dy * dy);
        return n > 0.f ? Vector2{dx / n, dy / n} : Vector2{1.f, 0.f};
    }
};

}  // namespace

std::optional<Picture> PaintRailSprite(std::string_view kind, int railKind, int widthPx, int heightPx) {
    if (kind != "RAIL") return std::nullopt;
    const RailSides sides = RailSidesOf(railKind);
    if (sides.pre == EDirection::NONE) return std::nullopt;

    Picture image(widthPx, heightPx);
    const float s = static_cast<float>(std::min(widthPx, heightPx));
    const Vector2 centre{static_cast<float>(widthPx) * 0.5f, static_cast<float>(heightPx) * 0.5f};
    auto px = [&](Vector2 u) { return Vector2{centre.x + u.x * s, centre.y + u.y * s}; };
    auto offset = [](Vector2 p, Vector2 along, float by) { return Vector2{p.x - along.y * by, p.y + along.x * by}; };
    const TrackPath path(sides.pre, sides.next);

    // A lane under the track, wider than the blocks that stand on it, so it shows round them.
    constexpr int kSegments = 12;
    std::vector<Vector2> lane;
    for (float side : {0.37f, -0.37f})
        for (int i = 0; i <= kSegments; ++i) {
            const float t = static_cast<float>(side > 0.f ? i : kSegments - i) / kSegments;
            lane.push_back(px(offset(path.At(t), path.Along(t), side)));
        }
    Paint::FillPolygon(image, lane, kLane);
    // On a straight track the sleepers are bent into chevrons that point the way the blocks go;
    // their ends reach past the blocks' sides, so the direction reads with a block on every rail.
    // Round a corner they lie straight across, and the neighbours' chevrons tell the way.
    constexpr int kSleepers = 3;
    for (int i = 0; i < kSleepers; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / kSleepers;
        const Vector2 p = path.At(t), d = path.Along(t);
        const float sweep = path.straight ? 0.13f : 0.f, reach = path.straight ? 0.33f : 0.24f;
        const Vector2 back{p.x - d.x * sweep, p.y - d.y * sweep};
        for (float side : {-reach, reach}) {
            Paint::StrokeLine(image, px(offset(back, d, side)), px(p), s * 0.085f, kSleeperShade);
            Paint::StrokeLine(image, px(offset(back, d, side)), px(p), s * 0.05f, kSleeper);
        }
    }
    for (float side : {-0.1f, 0.1f})
        for (int i = 0; i < kSegments; ++i) {
            const float t0 = static_cast<float>(i) / kSegments, t1 = static_cast<float>(i + 1) / kSegments;
            const Vector2 a = px(offset(path.At(t0), path.Along(t0), side));
            const Vector2 b = px(offset(path.At(t1), path.Along(t1), side));
            Paint::StrokeLine(image, a, b, s * 0.05f, kSteelShade);
            Paint::StrokeLine(image, a, b, s * 0.028f, kSteel);
        }

    // The way out: an arrowhead astride the track near the edge the blocks leave by.
    const float t = 0.8f;
    const Vector2 tip = path.At(std::min(1.f, t + 0.12f)), d = path.Along(t), base = path.At(t);
    const std::vector<Vector2> head = {px(tip), px(offset(base, d, 0.13f)), px(offset(base, d, -0.13f))};
    std::vector<Vector2> outline;
    for (const Vector2& p : head)
        outline.push_back({p.x + (p.x - px(base).x) * 0.18f, p.y + (p.y - px(base).y) * 0.18f});
    Paint::FillPolygon(image, outline, kInk);
    Paint::FillPolygon(image, head, kArrow);
    return image;
}

}  // namespace art
