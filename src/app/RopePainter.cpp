/*
 * Paints the parts of a rope from their sprite names: a twisted piece, a few worn fibres, or a
 * knot with pips. PaintRopeSprite is the way in; it picks one painter by name or answers nothing,
 * so a caller can go on to its other painters. Each painter fills a fresh picture of the asked
 * size and hands it back, and no state is kept between calls.
 */
#include "app/RopePainter.h"

#include <algorithm>
#include <string_view>

namespace art {

using platform::Color;
using platform::Picture;
using platform::Vector2;
namespace Paint = platform::Paint;

namespace {

constexpr Color kHemp{0.86f, 0.66f, 0.38f, 1.f};
constexpr Color kHempDark{0.52f, 0.34f, 0.16f, 1.f};
constexpr Color kInk{0.10f, 0.08f, 0.14f, 1.f};
constexpr Color kWhite{1.f, 1.f, 1.f, 1.f};

// The twisted rope along the picture's middle, end to end: a dark rim, the hemp and slanted
// strands.
Picture PaintRopePiece(int widthPx, int heightPx) {
    Picture image(widthPx, heightPx);
    const float w = static_cast<float>(widthPx), h = static_cast<float>(heightPx), mid = h * 0.5f;
    // The hemp takes 0.62 of the height and the rim adds 0.16, half on each side: at 100 px, a 62
    // px rope inside a 78 px rim.
    const float thick = h * 0.62f;
    Paint::StrokeLine(image, {0.f, mid}, {w, mid}, thick + h * 0.16f, kHempDark);
    Paint::StrokeLine(image, {0.f, mid}, {w, mid}, thick, kHemp);
    // The floor of 3 px keeps the loop moving on at a very small height. Strands start one
    // thickness before the left edge and run past the right one, so neither end is left bare.
    const float step = std::max(3.f, thick * 0.9f);
    for (float x = -thick; x < w + thick; x += step)
        Paint::StrokeLine(image, {x, mid + thick * 0.45f}, {x + thick * 0.7f, mid - thick * 0.45f},
                          std::max(1.f, h * 0.09f), kHempDark);
    return image;
}

// Loose fibres sticking out of a worn knot: short, in the rope's own dark brown, so a worn link
// still reads as rope and its pips stay the clear count.
Picture PaintWear(int widthPx, int heightPx) {
    Picture image(widthPx, heightPx);
    const float s = static_cast<float>(std::min(widthPx, heightPx));
    const Vector2 c{static_cast<float>(widthPx) * 0.5f, static_cast<float>(heightPx) * 0.5f};
    const float width = std::max(1.f, s * 0.10f);
    const Color fibre{0.42f, 0.24f, 0.10f, 1.f};
    Paint::StrokeLine(image, {c.x - s * 0.30f, c.y - s * 0.22f}, {c.x + s * 0.18f, c.y + s * 0.20f}, width, fibre);
    Paint::StrokeLine(image, {c.x - s * 0.05f, c.y - s * 0.32f}, {c.x + s * 0.30f, c.y - s * 0.04f}, width, fibre);
    return image;
}

// The knot with one pip per hit point left under it.
Picture PaintKnot(int hp, int widthPx, int heightPx) {
    Picture image(widthPx, heightPx);
    const float s = static_cast<float>(std::min(widthPx, heightPx));
    const Vector2 c{static_cast<float>(widthPx) * 0.5f, static_cast<float>(heightPx) * 0.5f};
    auto at = [&](float u, float v) { return Vector2{c.x + u * s, c.y + v * s}; };
    Paint::FillCircle(image, c, s * 0.25f, kHempDark);
    Paint::FillCircle(image, c, s * 0.21f, kHemp);
    Paint::StrokeCircle(image, c, s * 0.12f, s * 0.05f, kHempDark);
    Paint::StrokeLine(image, at(-0.17f, -0.12f), at(0.17f, 0.12f), s * 0.05f, kHempDark);
    const int pips = std::clamp(hp, 0, 9);
    const float r = s * 0.05f, gap = r * 2.6f;
    // Centres the row: three pips start at c.x - 0.13 s and the second lands on c.x. With no pips
    // the loop draws nothing.
    const float start = c.x - gap * static_cast<float>(pips - 1) * 0.5f;
    for (int i = 0; i < pips; ++i) {
        const Vector2 p{start + gap * static_cast<float>(i), c.y + s * 0.34f};
        Paint::FillCircle(image, p, r + s * 0.02f, kInk);
        Paint::FillCircle(image, p, r, kWhite);
    }
    return image;
}

}  // namespace

std::optional<Picture> PaintRopeSprite(const std::string& name, int widthPx, int heightPx) {
    // Both names also begin with CONNECTION_, so they are matched whole first; the digit test
    // below would turn them away.
    if (name == kRopePieceSprite) return PaintRopePiece(widthPx, heightPx);
    if (name == kRopeWearSprite) return PaintWear(widthPx, heightPx);
    constexpr std::string_view kKnot = "CONNECTION_";
    if (name.rfind(kKnot, 0) != 0) return std::nullopt;
    const std::size_t last = name.rfind('_');
    const std::string digits = name.substr(last + 1);
    // One or two digits at most, so stoi can neither throw nor overflow. CONNECTION_RED_12 passes,
    // and PaintKnot then caps it at nine pips.
    if (digits.empty() || digits.size() > 2 ||
        !std::all_of(digits.begin(), digits.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
        return std::nullopt;
    return PaintKnot(std::stoi(digits), widthPx, heightPx);
}

}  // namespace art
