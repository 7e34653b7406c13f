#include "app/BoosterPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/SpritePainter.h"
#include "platform/core/Math.h"

namespace art {

using platform::Color;
using platform::Picture;
using platform::Vector2;
namespace Paint = platform::Paint;

namespace {

constexpr Color kWhite{1.f, 1.f, 1.f, 1.f};
constexpr Color kInk{0.10f, 0.08f, 0.14f, 1.f};
constexpr Color kGold{1.f, 0.82f, 0.25f, 1.f};
constexpr Color kSteel{0.70f, 0.74f, 0.82f, 1.f};
constexpr Color kSteelDark{0.36f, 0.39f, 0.47f, 1.f};
constexpr Color kWood{0.72f, 0.48f, 0.26f, 1.f};

Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

struct Canvas {
    Picture image;
    Vector2 c;
    float s;  // the shorter side
    Canvas(int w, int h)
        : image(w, h),
          c(static_cast<float>(w) * 0.5f, static_cast<float>(h) * 0.5f),
          s(static_cast<float>(std::min(w, h))) {}
    // Offsets in shorter sides from the centre; the picture's y grows downward.
    Vector2 At(float u, float v) const { return {c.x + u * s, c.y + v * s}; }
};

// A soft light that fades out toward its edge.
void Glow(Canvas& f, Vector2 at, float radius, Color color) {
    for (int i = 0; i < 5; ++i)
        Paint::FillCircle(f.image, at, radius * (1.f - 0.18f * static_cast<float>(i)), WithAlpha(color, 0.16f));
}

// A hammer held upright: a steel head across the top, a wooden handle down the middle, and a
// burst of stars where the head will strike (the clip swings it down over the cell).
Picture PaintHammer(int w, int h) {
    Canvas f(w, h);
    Glow(f, f.At(0.f, -0.12f), f.s * 0.42f, kGold);
    Paint::StrokeLine(f.image, f.At(0.f, -0.12f), f.At(0.f, 0.42f), f.s * 0.13f, kInk);
    Paint::StrokeLine(f.image, f.At(0.f, -0.10f), f.At(0.f, 0.40f), f.s * 0.09f, kWood);
    Paint::FillRoundedRect(f.image, f.At(-0.34f, -0.36f), f.At(0.34f, -0.06f), f.s * 0.06f, kInk);
    Paint::FillRoundedRect(f.image, f.At(-0.31f, -0.33f), f.At(0.31f, -0.09f), f.s * 0.05f, kSteel);
    Paint::FillRoundedRect(f.image, f.At(-0.31f, -0.33f), f.At(0.31f, -0.25f), f.s * 0.04f, WithAlpha(kWhite, 0.6f));
    Paint::FillRoundedRect(f.image, f.At(-0.31f, -0.15f), f.At(0.31f, -0.09f), f.s * 0.03f, kSteelDark);
    return std::move(f.image);
}

// A cross of light: two bright beams through the centre that fade toward the ends.
Picture PaintCross(int w, int h) {
    Canvas f(w, h);
    for (int i = 0; i < 4; ++i) {
        const float width = f.s * (0.20f - 0.045f * static_cast<float>(i));
        const Color beam = i == 3 ? kWhite : WithAlpha(kGold, 0.35f);
        Paint::StrokeLine(f.image, f.At(-0.48f, 0.f), f.At(0.48f, 0.f), width, beam);
        Paint::StrokeLine(f.image, f.At(0.f, -0.48f), f.At(0.f, 0.48f), width, beam);
    }
    Glow(f, f.c, f.s * 0.20f, kWhite);
    Paint::FillPolygon(f.image, Paint::RegularShape(f.c, f.s * 0.11f, 4, f.s * 0.04f, 45.f), kWhite);
    return std::move(f.image);
}

// The bomb's blast: an orange ring with a diamond inside, the shape of the cells it reaches.
Picture PaintCircle(int w, int h) {
    Canvas f(w, h);
    const Color fire{1.f, 0.52f, 0.18f, 1.f};
    Glow(f, f.c, f.s * 0.48f, fire);
    Paint::StrokeCircle(f.image, f.c, f.s * 0.44f, f.s * 0.05f, fire);
    Paint::StrokeCircle(f.image, f.c, f.s * 0.44f, f.s * 0.02f, kGold);
    Paint::FillPolygon(f.image, Paint::RegularShape(f.c, f.s * 0.36f, 4), WithAlpha(fire, 0.35f));
    Paint::FillPolygon(f.image, Paint::RegularShape(f.c, f.s * 0.18f, 4), WithAlpha(kGold, 0.8f));
    Paint::FillCircle(f.image, f.c, f.s * 0.07f, kWhite);
    return std::move(f.image);
}

// The colour ball: six wedges of the block colours round a white heart, with sparks at the rim.
Picture PaintRainbow(int w, int h) {
    Canvas f(w, h);
    const float r = f.s * 0.34f;
    Glow(f, f.c, f.s * 0.48f, kWhite);
    Paint::FillCircle(f.image, f.c, r + f.s * 0.03f, kInk);
    for (int i = 0; i < 6; ++i) {
        std::vector<Vector2> wedge{f.c};
        for (float a = 60.f * static_cast<float>(i); a <= 60.f * static_cast<float>(i + 1) + 0.01f; a += 10.f) {
            const float rad = a * platform::Mathf::Deg2Rad;
            wedge.emplace_back(f.c.x + r * std::sin(rad), f.c.y - r * std::cos(rad));
        }
        Paint::FillPolygon(f.image, wedge, BlockColor(static_cast<EColor>(i)));
    }
    Paint::FillCircle(f.image, f.c, r * 0.30f, kWhite);
    for (int i = 0; i < 6; ++i) {
        const float rad = (30.f + 60.f * static_cast<float>(i)) * platform::Mathf::Deg2Rad;
        const Vector2 at{f.c.x + f.s * 0.43f * std::sin(rad), f.c.y - f.s * 0.43f * std::cos(rad)};
        Paint::FillPolygon(f.image, Paint::RegularShape(at, f.s * 0.05f, 4, f.s * 0.02f), kWhite);
    }
    return std::move(f.image);
}

}  // namespace

std::optional<Picture> PaintBoosterSprite(std::string_view name, int widthPx, int heightPx) {
    if (name == "Effect_Item_Hammer") return PaintHammer(widthPx, heightPx);
    if (name == "Effect_Item_Cross") return PaintCross(widthPx, heightPx);
    if (name == "Effect_Item_Circle") return PaintCircle(widthPx, heightPx);
    if (name == "Effect_Item_Rainbow") return PaintRainbow(widthPx, heightPx);
    return std::nullopt;
}

}  // namespace art
