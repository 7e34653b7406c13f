/*
 * Paints the map, loading and intro pictures in code, choosing the drawing by sprite name. The
 * caller supplies a picture of the wanted size, and PaintMapSprite draws into it with measures
 * taken as fractions of its width, height or shorter side, so one recipe serves different sizes.
 * Shapes are laid down back to front: shadows and borders first, then faces, then highlights. No
 * state is kept between calls and positions come from fixed formulas, not random numbers. The
 * result tells whether the name was known.
 */
#include "app/MapSprites.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {
using platform::Color;
using platform::Picture;
using platform::Vector2;
namespace Paint = platform::Paint;

constexpr Color kWhite{1.f, 1.f, 1.f, 1.f};
constexpr Color kGold{1.f, 0.80f, 0.20f, 1.f};

// Blends each channel, alpha included, in a straight line: t = 0 gives a and t = 1 gives b. t is
// not clamped, so callers keep it within 0 to 1.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// Scales the colour but keeps its alpha, so a shaded edge is as opaque as its face.
Color Dark(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// A vertical blend from top to bottom.
void Gradient(Picture& image, Color top, Color bottom) {
    for (int y = 0; y < image.height; ++y) {
        // Dividing by height - 1 makes the last row exactly the bottom colour: five rows get 0,
        // 0.25, 0.5, 0.75 and 1. A one-row picture takes the top colour, which avoids a division
        // by zero.
        const Color c =
            Mix(top, bottom, image.height > 1 ? static_cast<float>(y) / static_cast<float>(image.height - 1) : 0.f);
        for (int x = 0; x < image.width; ++x) image.Set(x, y, c);
    }
}

void Star(Picture& image, Vector2 c, float r, Color color) {
    // The larger dark star goes first; the one at 86 percent of its size covers the middle and
    // leaves a dark outline.
    Paint::FillPolygon(image, Paint::RegularShape(c, r, 5, r * 0.47f), Dark(color, 0.6f));
    Paint::FillPolygon(image, Paint::RegularShape(c, r * 0.86f, 5, r * 0.40f), color);
}

// A round stage plate: rim, face and a soft highlight.
void Plate(Picture& image, float w, float h, Color face) {
    const Vector2 c{w * 0.5f, h * 0.5f};
    // The shadow below is shifted down by 0.08 r, so its lowest point lies 0.46 * 1.08 = 0.497 of
    // the shorter side from the centre, just inside the picture. A larger radius would push it
    // over the edge.
    const float r = std::min(w, h) * 0.46f;
    Paint::FillCircle(image, {c.x, c.y + r * 0.08f}, r, Dark(face, 0.45f));
    Paint::FillCircle(image, c, r, Dark(face, 0.7f));
    Paint::FillCircle(image, c, r * 0.86f, face);
    Paint::FillCircle(image, {c.x - r * 0.28f, c.y - r * 0.32f}, r * 0.28f, {1.f, 1.f, 1.f, 0.28f});
}
}  // namespace

// Exact names and prefixes are tested in turn and the first match paints. Callers must check the
// result, since false means that nothing was drawn.
bool PaintMapSprite(const std::string& name, Picture& image) {
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    const float s = std::min(w, h);
    const Vector2 c{w * 0.5f, h * 0.5f};
    if (name == "Map_Stage_Future") {
        Plate(image, w, h, {0.62f, 0.60f, 0.68f, 1.f});
    } else if (name == "Map_Stage_Current") {
        Plate(image, w, h, {1.f, 0.62f, 0.22f, 1.f});
    } else if (name == "Map_Stage_Cleared") {
        Plate(image, w, h, {0.36f, 0.62f, 0.95f, 1.f});
    } else if (name.rfind("Map_Stars_", 0) == 0) {
        // The last character gives the count, so Map_Stars_2 lights two stars from the left. The
        // clamp keeps an odd ending within 1 to 3.
        const int stars = std::clamp(name.back() - '0', 1, 3);
        // Three stars spaced 2.1 r apart span 6.2 r, so a seventh of the width leaves a margin at
        // the sides. At 140 by 60 pixels r is min(28.8, 20) = 20 and the row is 124 wide.
        const float r = std::min(h * 0.48f, w / 7.f);
        for (int i = 0; i < 3; ++i) {
            const Vector2 at{c.x + (static_cast<float>(i) - 1.f) * r * 2.1f, c.y + (i == 1 ? -r * 0.25f : 0.f)};
            Star(image, at, r, i < stars ? kGold : Color{0.35f, 0.33f, 0.40f, 0.9f});
        }
    } else if (name == "Map_Tint") {
        // The rings step inward by 0.03 s but are 0.04 s thick, so they overlap without gaps,
        // while alpha rises from 0.25 outside to 0.70 inside.
        for (int i = 0; i < 4; ++i)
            Paint::StrokeCircle(image, c, s * (0.47f - 0.03f * static_cast<float>(i)), s * 0.04f,
                                {1.f, 0.95f, 0.55f, 0.25f + 0.15f * static_cast<float>(i)});
    } else if (name == "Map_RewardBox") {
        const Color red{0.90f, 0.25f, 0.35f, 1.f};
        // The order matters: the lid overlaps the top of the body, the ribbon crosses both, and
        // the two circles of the bow come last.
        Paint::FillRoundedRect(image, {s * 0.12f, s * 0.38f}, {w - s * 0.12f, h - s * 0.08f}, s * 0.06f, red);
        Paint::FillRoundedRect(image, {s * 0.06f, s * 0.24f}, {w - s * 0.06f, s * 0.42f}, s * 0.05f, Dark(red, 0.8f));
        Paint::FillRoundedRect(image, {c.x - s * 0.08f, s * 0.24f}, {c.x + s * 0.08f, h - s * 0.08f}, 0.f, kGold);
        Paint::FillCircle(image, {c.x - s * 0.14f, s * 0.18f}, s * 0.12f, kGold);
        Paint::FillCircle(image, {c.x + s * 0.14f, s * 0.18f}, s * 0.12f, kGold);
    } else if (name == "Map_Deco_0") {  // a tree
        Paint::FillRoundedRect(image, {c.x - s * 0.06f, h * 0.55f}, {c.x + s * 0.06f, h * 0.95f}, s * 0.02f,
                               {0.45f, 0.30f, 0.18f, 1.f});
        // Painted after the trunk, so that the crown hides the trunk's upper end.
        Paint::FillCircle(image, {c.x, h * 0.38f}, s * 0.30f, {0.20f, 0.55f, 0.28f, 1.f});
        Paint::FillCircle(image, {c.x - s * 0.12f, h * 0.30f}, s * 0.14f, {0.30f, 0.68f, 0.35f, 1.f});
    } else if (name == "Map_Deco_1") {  // flowers
        const Color petals[] = {{0.95f, 0.45f, 0.65f, 1.f}, {1.f, 0.85f, 0.30f, 1.f}, {0.70f, 0.55f, 0.95f, 1.f}};
        for (int i = 0; i < 3; ++i) {
            const Vector2 at{c.x + (static_cast<float>(i) - 1.f) * s * 0.26f, c.y + (i == 1 ? -s * 0.12f : s * 0.06f)};
            // The stem starts at the flower's centre, so it has to be drawn before the petals that
            // cover its top.
            Paint::StrokeLine(image, at, {at.x, h * 0.92f}, s * 0.04f, {0.25f, 0.55f, 0.25f, 1.f});
            Paint::FillCircle(image, at, s * 0.13f, petals[i]);
            Paint::FillCircle(image, at, s * 0.05f, kWhite);
        }
    } else if (name == "Map_Deco_2") {  // a rock with moss
        Paint::FillCircle(image, {c.x, h * 0.72f}, s * 0.28f, {0.50f, 0.50f, 0.56f, 1.f});
        Paint::FillCircle(image, {c.x - s * 0.14f, h * 0.62f}, s * 0.12f, {0.40f, 0.65f, 0.35f, 1.f});
    } else if (name == "Map_Wallpaper_0" || name == "Map_Wallpaper_1") {
        const bool second = name.back() == '1';
        // The second wallpaper swaps the colours of the first, so each one's bottom row matches
        // the other's top row and the two can alternate down a long map without a visible seam.
        // Changing one colour means changing its twin.
        Gradient(image, second ? Color{0.55f, 0.78f, 0.95f, 1.f} : Color{0.62f, 0.84f, 0.98f, 1.f},
                 second ? Color{0.62f, 0.84f, 0.98f, 1.f} : Color{0.55f, 0.78f, 0.95f, 1.f});
        // Soft clouds, placed the same way on every run.
        for (int i = 0; i < 6; ++i) {
            // Keeping only the fraction scatters the clouds across the width: 0.17, 0.54, 0.91,
            // then 1.28 becomes 0.28. The second wallpaper is shifted by 0.2 so that its clouds
            // don't line up with the first's.
            const float fx = std::fmod(0.17f + 0.37f * static_cast<float>(i) + (second ? 0.2f : 0.f), 1.f);
            const float fy = (static_cast<float>(i) + 0.5f) / 6.f;
            const Vector2 at{fx * w, fy * h};
            // Three circles set one radius apart overlap into one cloud; being translucent, they
            // look denser where they meet.
            for (int k = 0; k < 3; ++k)
                Paint::FillCircle(image, {at.x + (static_cast<float>(k) - 1.f) * s * 0.06f, at.y}, s * 0.06f,
                                  {1.f, 1.f, 1.f, 0.55f});
        }
    } else if (name == "Map_Background") {  // green hills at the foot of the map
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const float fx = static_cast<float>(x) / w;
                // The hill line makes one and a half waves across the width, between 0.27 and 0.43
                // of the height from the top. Pixels above it are left as they came, so whatever
                // the picture held there remains.
                const float hill = 0.35f + 0.08f * std::sin(fx * 6.283f * 1.5f);
                if (static_cast<float>(y) / h > hill) image.Set(x, y, {0.42f, 0.72f, 0.36f, 1.f});
            }
    } else if (name == "Map_Banner" || name == "Map_Package" || name == "Map_ToBeContinued" ||
               name == "Map_TopPicture") {
        const Color fill = name == "Map_Package"  ? Color{0.95f, 0.55f, 0.30f, 1.f}
                           : name == "Map_Banner" ? Color{0.35f, 0.30f, 0.65f, 1.f}
                                                  : Color{0.30f, 0.45f, 0.60f, 1.f};
        // The dark full-size shape shows only as a border, 0.06 s wide, round the lighter face
        // drawn over it.
        Paint::FillRoundedRect(image, {0.f, 0.f}, {w, h}, s * 0.2f, Dark(fill, 0.6f));
        Paint::FillRoundedRect(image, {s * 0.06f, s * 0.06f}, {w - s * 0.06f, h - s * 0.06f}, s * 0.16f, fill);
    } else if (name == "Map_ScrollTrack") {
        // Half the width as corner radius rounds the ends of an upright bar; the loading bar lies
        // flat and uses half its height instead.
        Paint::FillRoundedRect(image, {0.f, 0.f}, {w, h}, w * 0.5f, {0.f, 0.f, 0.f, 0.25f});
    } else if (name == "Map_ScrollThumb") {
        Paint::FillRoundedRect(image, {0.f, 0.f}, {w, h}, w * 0.5f, {1.f, 1.f, 1.f, 0.85f});
    } else if (name == "Load_Background" || name == "Intro_Backdrop") {
        Gradient(image, {0.30f, 0.20f, 0.55f, 1.f}, {0.12f, 0.08f, 0.25f, 1.f});
        for (int i = 0; i < 14; ++i) {
            // The same fraction trick spreads the stars: the first sits at (0.13, 0.07) of the
            // picture, the second at (0.74, 0.36), the third at (0.35, 0.65).
            const Vector2 at{std::fmod(0.13f + 0.61f * static_cast<float>(i), 1.f) * w,
                             std::fmod(0.07f + 0.29f * static_cast<float>(i), 1.f) * h};
            Star(image, at, s * (0.01f + 0.006f * static_cast<float>(i % 3)), {1.f, 0.95f, 0.7f, 0.6f});
        }
    } else if (name == "Load_BarFrame") {
        Paint::FillRoundedRect(image, {0.f, 0.f}, {w, h}, h * 0.5f, {0.08f, 0.05f, 0.15f, 1.f});
    } else if (name == "Load_BarFill") {
        Paint::FillRoundedRect(image, {0.f, 0.f}, {w, h}, h * 0.5f, {0.45f, 0.85f, 0.35f, 1.f});
        // The gloss stays in the upper half of the bar and is inset at both ends to keep within
        // the rounded corners.
        Paint::FillRoundedRect(image, {h * 0.3f, h * 0.15f}, {w - h * 0.3f, h * 0.4f}, h * 0.15f,
                               {1.f, 1.f, 1.f, 0.35f});
    } else if (name.rfind("Intro_Logo", 0) == 0) {  // the title logo; its language forms alike
        Paint::FillCircle(image, c, s * 0.46f, {0.95f, 0.55f, 0.30f, 1.f});
        Star(image, c, s * 0.34f, kGold);
    } else if (name == "Intro_Play" || name == "Map_PlayButton") {
        Paint::FillRoundedRect(image, {0.f, 0.f}, {w, h}, h * 0.4f, {0.15f, 0.45f, 0.15f, 1.f});
        Paint::FillRoundedRect(image, {s * 0.06f, s * 0.06f}, {w - s * 0.06f, h - s * 0.06f}, h * 0.34f,
                               {0.35f, 0.78f, 0.30f, 1.f});
    } else if (name == "Loading_Black") {
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) image.Set(x, y, {0.f, 0.f, 0.f, 1.f});
    } else if (name.rfind("Loading_Tip_", 0) == 0) {
        // A tip card: its own colour per tip number, with a block picture on it.
        const int tip = std::clamp(name.back() - '0', 0, 9);
        // Only the last digit counts, so tips 3 and 13 share a card; 3 / 9 puts its colour a third
        // of the way from violet to teal.
        const Color fill = Mix({0.25f, 0.20f, 0.50f, 1.f}, {0.20f, 0.45f, 0.45f, 1.f}, static_cast<float>(tip) / 9.f);
        Gradient(image, fill, Dark(fill, 0.5f));
        // The count passed for the shape runs from 3 to 6 and repeats every four tips: tip 5 gives
        // 3 + 1 = 4.
        Paint::FillPolygon(image, Paint::RegularShape({c.x, h * 0.42f}, s * 0.18f, 3 + tip % 4), kGold);
    } else {
        return false;
    }
    return true;
}

}  // namespace art
