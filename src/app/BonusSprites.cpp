/*
 * Paints each "Bonus_" picture straight into an image the caller has already sized, picking the
 * drawing by the sprite's name. Shapes are laid from back to front, so a later fill covers an
 * earlier one and the order of calls is part of the look. Sizes are fractions of the image, mostly
 * of its shorter side, so one recipe serves different resolutions. The round buttons share one
 * face, and the large wheel and the roulette button share one wheel routine.
 */
#include "app/BonusSprites.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Math.h"

namespace art {

namespace {
using platform::Color;
using platform::Picture;
using platform::Vector2;
namespace Paint = platform::Paint;

constexpr Color kWhite{1.f, 1.f, 1.f, 1.f};
constexpr Color kGold{1.f, 0.80f, 0.20f, 1.f};
constexpr Color kInk{0.12f, 0.10f, 0.16f, 1.f};

Color Dark(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// A round button face with a rim, the bar buttons' common ground.
void Face(Picture& image, Vector2 c, float r, Color fill) {
    Paint::FillCircle(image, c, r, Dark(fill, 0.55f));
    Paint::FillCircle(image, c, r * 0.88f, fill);
    Paint::FillCircle(image, {c.x - r * 0.3f, c.y - r * 0.35f}, r * 0.22f, {1.f, 1.f, 1.f, 0.3f});
}

// A point at an angle (degrees clockwise from the top) and radius around a centre.
Vector2 Around(Vector2 c, float degrees, float r) {
    // Sine goes to x and minus cosine to y because y grows downward: 0 degrees lands above the
    // centre and 90 degrees to its right.
    const float a = degrees * platform::Mathf::Deg2Rad;
    return {c.x + r * std::sin(a), c.y - r * std::cos(a)};
}

// Builds the wheel in layers: a dark gold disc, sectors out to 0.93 of the radius, white dividers
// over their seams, then dots at 0.965, in the middle of the gold ring left uncovered. The slot
// count is a divisor, so it must be above zero.
void Wheel(Picture& image, Vector2 c, float r, int slots) {
    Paint::FillCircle(image, c, r, Dark(kGold, 0.6f));
    const Color colours[] = {{0.95f, 0.40f, 0.45f, 1.f}, {0.98f, 0.85f, 0.45f, 1.f}, {0.40f, 0.70f, 0.95f, 1.f},
                             {0.55f, 0.85f, 0.50f, 1.f}};
    const float step = 360.f / static_cast<float>(slots);
    for (int k = 0; k < slots; ++k) {
        std::vector<Vector2> sector{c};
        // Thirteen rim points approximate the arc; with 8 slots a sector spans 45 degrees, one
        // point every 3.75. Both end angles are included, so neighbouring sectors share an edge.
        for (int i = 0; i <= 12; ++i) sector.push_back(Around(c, step * (static_cast<float>(k) + i / 12.f), r * 0.93f));
        // Four colours repeat round the wheel. A slot count such as 5 would put the first colour
        // next to itself where the circle closes; 8 does not.
        Paint::FillPolygon(image, sector, colours[k % 4]);
    }
    for (int k = 0; k < slots; ++k)
        Paint::StrokeLine(image, c, Around(c, step * static_cast<float>(k), r * 0.93f), std::max(2.f, r * 0.015f),
                          kWhite);
    // Two dots per slot, half a step apart, so every other one sits at the end of a divider.
    for (int k = 0; k < slots * 2; ++k)
        Paint::FillCircle(image, Around(c, step * 0.5f * static_cast<float>(k), r * 0.965f), r * 0.02f, kWhite);
}
}  // namespace

bool PaintBonusSprite(const std::string& name, Picture& image) {
    // Searching backward from position 0 can match only at the start, which makes this a prefix
    // test. Other names leave the image untouched.
    if (name.rfind("Bonus_", 0) != 0) return false;
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    const float s = std::min(w, h);
    const Vector2 c{w * 0.5f, h * 0.5f};
    if (name == "Bonus_DayCover") {
        Paint::FillRoundedRect(image, {0.f, 0.f}, {w, h}, s * 0.14f, {0.55f, 0.40f, 0.85f, 1.f});
        Paint::FillRoundedRect(image, {s * 0.05f, s * 0.05f}, {w - s * 0.05f, h - s * 0.05f}, s * 0.1f,
                               {0.32f, 0.24f, 0.55f, 1.f});
    } else if (name == "Bonus_Today") {
        // A glowing frame round today's cover.
        const Color glow{1.f, 0.9f, 0.4f, 0.95f};
        // The frame is at least 3 pixels thick, so it stays visible on small images: a side of 40
        // would give 2. The four strips leave the middle unpainted.
        const float b = std::max(3.f, s * 0.05f);
        Paint::FillRoundedRect(image, {0.f, 0.f}, {w, b}, b * 0.5f, glow);
        Paint::FillRoundedRect(image, {0.f, h - b}, {w, h}, b * 0.5f, glow);
        Paint::FillRoundedRect(image, {0.f, 0.f}, {b, h}, b * 0.5f, glow);
        Paint::FillRoundedRect(image, {w - b, 0.f}, {w, h}, b * 0.5f, glow);
    } else if (name == "Bonus_Check") {
        Paint::FillCircle(image, c, s * 0.46f, {0.20f, 0.70f, 0.30f, 1.f});
        // The two strokes share the point where the first ends, which joins them into one tick.
        Paint::StrokeLine(image, {c.x - s * 0.22f, c.y}, {c.x - s * 0.05f, c.y + s * 0.18f}, s * 0.12f, kWhite);
        Paint::StrokeLine(image, {c.x - s * 0.05f, c.y + s * 0.18f}, {c.x + s * 0.25f, c.y - s * 0.20f}, s * 0.12f,
                          kWhite);
    } else if (name == "Bonus_Wheel") {
        Wheel(image, c, s * 0.5f, 8);
    } else if (name == "Bonus_Pointer") {
        // Points down at the wheel's rim.
        Paint::FillPolygon(image, {{c.x - w * 0.45f, 0.f}, {c.x + w * 0.45f, 0.f}, {c.x, h}}, Dark(kGold, 0.6f));
        Paint::FillPolygon(image, {{c.x - w * 0.33f, h * 0.08f}, {c.x + w * 0.33f, h * 0.08f}, {c.x, h * 0.82f}},
                           {0.95f, 0.30f, 0.30f, 1.f});
    } else if (name == "Bonus_AdButton") {
        Paint::FillRoundedRect(image, {0.f, 0.f}, {w, h}, h * 0.4f, {0.55f, 0.30f, 0.10f, 1.f});
        Paint::FillRoundedRect(image, {s * 0.06f, s * 0.06f}, {w - s * 0.06f, h - s * 0.06f}, h * 0.34f,
                               {0.98f, 0.62f, 0.20f, 1.f});
    } else if (name == "Bonus_Disabled") {
        Paint::FillRoundedRect(image, {0.f, 0.f}, {w, h}, s * 0.25f, {0.30f, 0.30f, 0.34f, 0.95f});
        Paint::FillRoundedRect(image, {s * 0.05f, s * 0.05f}, {w - s * 0.05f, h - s * 0.05f}, s * 0.2f,
                               {0.50f, 0.50f, 0.55f, 0.95f});
    } else if (name == "Bonus_Gift") {
        // The face sits above the middle: in a square image it spans 0.04 to 0.80 of the height,
        // leaving the bottom fifth free. The other round buttons use the same offset.
        const Vector2 at{c.x, c.y - s * 0.08f};
        Face(image, at, s * 0.38f, {0.55f, 0.40f, 0.85f, 1.f});
        const Color red{0.90f, 0.25f, 0.35f, 1.f};
        Paint::FillRoundedRect(image, {at.x - s * 0.2f, at.y - s * 0.08f}, {at.x + s * 0.2f, at.y + s * 0.2f}, s * 0.03f,
                               red);
        Paint::FillRoundedRect(image, {at.x - s * 0.24f, at.y - s * 0.16f}, {at.x + s * 0.24f, at.y - s * 0.06f},
                               s * 0.02f, Dark(red, 0.8f));
        Paint::FillRoundedRect(image, {at.x - s * 0.04f, at.y - s * 0.16f}, {at.x + s * 0.04f, at.y + s * 0.2f}, 0.f,
                               kGold);
    } else if (name == "Bonus_Roulette") {
        const Vector2 at{c.x, c.y - s * 0.08f};
        Face(image, at, s * 0.38f, {0.30f, 0.45f, 0.75f, 1.f});
        Wheel(image, at, s * 0.27f, 8);
        Paint::FillCircle(image, at, s * 0.05f, kGold);
    } else if (name == "Bonus_FreeCoins") {
        const Vector2 at{c.x, c.y - s * 0.08f};
        Face(image, at, s * 0.38f, {0.98f, 0.62f, 0.20f, 1.f});
        Paint::FillCircle(image, at, s * 0.2f, Dark(kGold, 0.7f));
        Paint::FillCircle(image, at, s * 0.16f, kGold);
        Paint::FillPolygon(image, {{at.x - s * 0.05f, at.y - s * 0.08f}, {at.x - s * 0.05f, at.y + s * 0.08f},
                                   {at.x + s * 0.08f, at.y}},
                           Dark(kGold, 0.5f));
    } else if (name == "Bonus_MoreGames") {
        const Vector2 at{c.x, c.y - s * 0.08f};
        Face(image, at, s * 0.38f, {0.35f, 0.70f, 0.40f, 1.f});
        for (int i = 0; i < 4; ++i) {
            // The low bit of i picks the column and i < 2 the upper row. Centres 0.18 apart and
            // squares 0.14 wide leave a gap of 0.04 of the shorter side.
            const float dx = (i % 2 == 0 ? -1.f : 1.f) * s * 0.09f, dy = (i < 2 ? -1.f : 1.f) * s * 0.09f;
            Paint::FillRoundedRect(image, {at.x + dx - s * 0.07f, at.y + dy - s * 0.07f},
                                   {at.x + dx + s * 0.07f, at.y + dy + s * 0.07f}, s * 0.02f, kWhite);
        }
    } else if (name == "Bonus_Video") {
        const Vector2 at{c.x, c.y - s * 0.08f};
        Face(image, at, s * 0.38f, {0.90f, 0.25f, 0.30f, 1.f});
        Paint::FillPolygon(image, {{at.x - s * 0.1f, at.y - s * 0.14f}, {at.x - s * 0.1f, at.y + s * 0.14f},
                                   {at.x + s * 0.15f, at.y}},
                           kWhite);
    } else {
        // A "Bonus_" name with no drawing of its own gets a plain dark plate and still counts as
        // painted, so the caller sees true.
        Paint::FillRoundedRect(image, {0.f, 0.f}, {w, h}, s * 0.15f, kInk);
    }
    return true;
}

}  // namespace art
