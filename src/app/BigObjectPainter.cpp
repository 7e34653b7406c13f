#include "app/BigObjectPainter.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/SpritePainter.h"
#include "common/Enums.h"

namespace art {

using platform::Color;
using platform::Picture;
using platform::Vector2;
namespace Paint = platform::Paint;

namespace {

Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
Color Dark(Color c, float k = 0.55f) { return Mix(c, {0.f, 0.f, 0.f, c.a}, 1.f - k); }
Color Light(Color c, float k = 0.4f) { return Mix(c, {1.f, 1.f, 1.f, c.a}, k); }

// The picture in fractions of its own width and height: (0, 0) top-left, (1, 1) bottom-right;
// the covered cells span 0.1 to 0.9 each way.
struct Area {
    Picture image;
    float w, h;
    Area(int width, int height) : image(width, height), w(static_cast<float>(width)), h(static_cast<float>(height)) {}
    Vector2 P(float u, float v) const { return {u * w, v * h}; }
    float S(float u) const { return u * std::min(w, h); }
};

// A body of 2x2 cells: a rim, a face, and the seams of its four cells.
void PaintBody(Area& a, Color face) {
    Paint::FillRoundedRect(a.image, a.P(0.11f, 0.11f), a.P(0.89f, 0.89f), a.S(0.07f), Dark(face, 0.45f));
    Paint::FillRoundedRect(a.image, a.P(0.14f, 0.14f), a.P(0.86f, 0.86f), a.S(0.05f), face);
    Paint::StrokeLine(a.image, a.P(0.5f, 0.16f), a.P(0.5f, 0.84f), a.S(0.012f), Dark(face, 0.7f));
    Paint::StrokeLine(a.image, a.P(0.16f, 0.5f), a.P(0.84f, 0.5f), a.S(0.012f), Dark(face, 0.7f));
}

// A plate of the side object over one cell, with rivets in its corners.
void PaintPlate(Area& a) {
    const Color wood{0.72f, 0.46f, 0.22f, 1.f};
    Paint::FillRoundedRect(a.image, a.P(0.13f, 0.13f), a.P(0.87f, 0.87f), a.S(0.08f), Dark(wood, 0.5f));
    Paint::FillRoundedRect(a.image, a.P(0.18f, 0.18f), a.P(0.82f, 0.82f), a.S(0.06f), wood);
    for (float v : {0.38f, 0.62f})
        Paint::StrokeLine(a.image, a.P(0.22f, v), a.P(0.78f, v), a.S(0.03f), Dark(wood, 0.75f));
    for (float u : {0.26f, 0.74f})
        for (float v : {0.26f, 0.74f}) Paint::FillCircle(a.image, a.P(u, v), a.S(0.045f), Light(wood, 0.5f));
}

// A gem of the colour in the colour's own shape, so it reads without colour too.
void PaintGem(Area& a, EColor colour) {
    const Color c = BlockColor(colour);
    const Vector2 centre = a.P(0.5f, 0.5f);
    const float r = a.S(0.2f);
    Paint::FillCircle(a.image, centre, r * 1.25f, Dark(c, 0.4f));
    switch (BlockShape(colour)) {
        case Shape::Circle:
            Paint::FillCircle(a.image, centre, r, c);
            break;
        case Shape::Triangle:
            Paint::FillPolygon(a.image, Paint::RegularShape(centre, r * 1.1f, 3), c);
            break;
        case Shape::Square:
            Paint::FillPolygon(a.image, Paint::RegularShape(centre, r * 1.05f, 4, 0.f, 45.f), c);
            break;
        case Shape::Diamond:
            Paint::FillPolygon(a.image, Paint::RegularShape(centre, r * 1.1f, 4), c);
            break;
        case Shape::Hexagon:
            Paint::FillPolygon(a.image, Paint::RegularShape(centre, r, 6, 0.f, 30.f), c);
            break;
        case Shape::Star:
            Paint::FillPolygon(a.image, Paint::RegularShape(centre, r * 1.1f, 5, r * 0.55f), c);
            break;
    }
    Paint::FillCircle(a.image, a.P(0.45f, 0.44f), r * 0.25f, Light(c, 0.7f));
}

// A bar along an edge: steel with an arrow showing the way a hit must travel to break it
// (the bar's picture points down; the template turns it onto its edge).
void PaintEdgeBar(Area& a) {
    const Color steel{0.62f, 0.66f, 0.74f, 1.f};
    Paint::FillRoundedRect(a.image, a.P(0.04f, 0.15f), a.P(0.96f, 0.85f), a.S(0.25f), Dark(steel, 0.45f));
    Paint::FillRoundedRect(a.image, a.P(0.07f, 0.28f), a.P(0.93f, 0.72f), a.S(0.2f), steel);
    for (float u : {0.3f, 0.5f, 0.7f})
        Paint::FillPolygon(a.image, {a.P(u - 0.05f, 0.35f), a.P(u + 0.05f, 0.35f), a.P(u, 0.68f)}, Dark(steel, 0.6f));
}

// The rainbow box under its bars: a band of every colour on a dark face.
void PaintRainbowBody(Area& a) {
    PaintBody(a, {0.28f, 0.22f, 0.40f, 1.f});
    for (int i = 0; i < 6; ++i) {
        const float u = 0.22f + 0.56f * static_cast<float>(i) / 5.f;
        Paint::FillCircle(a.image, a.P(u, 0.5f), a.S(0.05f), BlockColor(static_cast<EColor>(i)));
    }
}

// A carved stone of the tablet's kind: each kind its own warm stone and glyph, all warmer than
// the pale floor over them.
void PaintTablet(Area& a, int kind) {
    static constexpr Color kStones[] = {{0.93f, 0.60f, 0.28f, 1.f},
                                        {0.85f, 0.42f, 0.30f, 1.f},
                                        {0.95f, 0.78f, 0.30f, 1.f},
                                        {0.70f, 0.48f, 0.72f, 1.f},
                                        {0.60f, 0.72f, 0.90f, 1.f}};
    const Color stone = kStones[static_cast<std::size_t>(kind) % std::size(kStones)];
    Paint::FillRoundedRect(a.image, a.P(0.11f, 0.11f), a.P(0.89f, 0.89f), a.S(0.08f), Dark(stone, 0.55f));
    Paint::FillRoundedRect(a.image, a.P(0.14f, 0.14f), a.P(0.86f, 0.86f), a.S(0.06f), stone);
    const Color carve = Dark(stone, 0.55f);
    const Vector2 c = a.P(0.5f, 0.5f);
    const float r = a.S(0.22f);
    Paint::StrokeCircle(a.image, c, r, a.S(0.03f), carve);
    Paint::FillPolygon(a.image, Paint::RegularShape(c, r * 0.7f, 3 + kind % 5, kind % 2 ? r * 0.35f : 0.f), carve);
    Paint::FillCircle(a.image, a.P(0.5f, 0.5f), r * 0.18f, Light(stone, 0.5f));
}

}  // namespace

std::optional<Picture> PaintBigObjectSprite(std::string_view name, int widthPx, int heightPx) {
    static constexpr std::array<std::string_view, 6> kColours = {"RED", "YELLOW", "GREEN", "BLUE", "PURPLE", "ORANGE"};
    constexpr std::string_view kColourPart = "BIG_SIDE_COLOR_PART_";
    constexpr std::string_view kTablet = "TABLET_";
    Area a(widthPx, heightPx);
    if (name == "BIG_SIDE_NONE_1") {
        PaintBody(a, {0.42f, 0.30f, 0.20f, 1.f});
    } else if (name == "MISSION_BIG_SIDE") {
        // The mission icon: one plate of the side object.
        PaintPlate(a);
    } else if (name == "MISSION_TABLET") {
        PaintTablet(a, 0);
    } else if (name == "BIG_SIDE_PART") {
        PaintPlate(a);
    } else if (name == "BIG_SIDE_COLOR_NONE_1") {
        PaintBody(a, {0.30f, 0.32f, 0.38f, 1.f});
    } else if (name.starts_with(kColourPart)) {
        const std::string_view colour = name.substr(kColourPart.size());
        const auto it = std::find(kColours.begin(), kColours.end(), colour);
        if (it == kColours.end()) return std::nullopt;
        PaintGem(a, static_cast<EColor>(it - kColours.begin()));
    } else if (name == "BIG_SIDE_DIRECTION_NONE_1") {
        PaintRainbowBody(a);
    } else if (name == "BIG_SIDE_DIRECTION_PART") {
        PaintEdgeBar(a);
    } else if (name.starts_with(kTablet) && name.size() == kTablet.size() + 1 &&
               name.back() >= '0' && name.back() <= '9') {
        PaintTablet(a, name.back() - '0');
    } else {
        return std::nullopt;
    }
    return std::move(a.image);
}

}  // namespace art
