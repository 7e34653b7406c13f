/*
 * Paints a board obstacle as layers of flat shapes and hands the finished picture back.
 * PaintObstacleSprite builds one Canvas, matches the kind string to one painter, and lets HitPips
 * draw on top unless that kind has switched the pips off. The painters measure in fractions of the
 * picture's shorter side and Canvas turns these into pixels, so a look holds at different sizes.
 * They work from back to front and share no state but the Canvas they are handed, so the order of
 * calls inside a painter is the stacking order.
 */
#include "app/ObstaclePainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/SpritePainter.h"

namespace art {

using platform::Color;
using platform::Picture;
using platform::Vector2;
namespace Paint = platform::Paint;

namespace {

// Blends two colours; t = 0 gives a, t = 1 gives b (alpha included).
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Color Alpha(Color c, float a) { return {c.r, c.g, c.b, a}; }
// k is the share of brightness kept, so a smaller k is darker: a red of 0.74 at k = 0.5 becomes
// 0.37. The black it mixes toward carries c's own alpha, which leaves a see-through colour as
// see-through as before.
Color Dark(Color c, float k = 0.55f) { return Mix(c, {0.f, 0.f, 0.f, c.a}, 1.f - k); }
// Runs the other way from Dark: k is the share of white added, so a larger k is paler. A red of
// 0.74 at k = 0.15 becomes 0.74 + 0.26 * 0.15 = 0.779.
Color Light(Color c, float k = 0.4f) { return Mix(c, {1.f, 1.f, 1.f, c.a}, k); }

constexpr Color kWhite{1.f, 1.f, 1.f, 1.f};
constexpr Color kInk{0.10f, 0.08f, 0.14f, 1.f};

// The canvas in units of its shorter side, centred: (-0.5, -0.5) is the top-left of a square
// picture, and one cell of the board spans -0.4 to 0.4.
struct Canvas {
    Picture image;
    // Pixels per unit, taken from the shorter side so shapes keep their proportions on an oblong
    // picture. At 100 by 120, s is 100 and c is (50, 60), so P(-0.4f, -0.4f) lands on (10, 20).
    float s;
    Vector2 c;
    Canvas(int w, int h)
        : image(w, h),
          s(static_cast<float>(std::min(w, h))),
          c(static_cast<float>(w) * 0.5f, static_cast<float>(h) * 0.5f) {}
    // P adds the centre and is for positions; L only scales and is for lengths such as radii and
    // stroke widths. Using one for the other would be off by half the picture.
    Vector2 P(float u, float v) const { return {c.x + u * s, c.y + v * s}; }
    float L(float u) const { return u * s; }

    void Rect(float u0, float v0, float u1, float v1, float radius, Color color) {
        Paint::FillRoundedRect(image, P(u0, v0), P(u1, v1), L(radius), color);
    }
    void Disc(float u, float v, float r, Color color) { Paint::FillCircle(image, P(u, v), L(r), color); }
    void Ring(float u, float v, float r, float width, Color color) {
        Paint::StrokeCircle(image, P(u, v), L(r), L(width), color);
    }
    void Line(float u0, float v0, float u1, float v1, float width, Color color) {
        Paint::StrokeLine(image, P(u0, v0), P(u1, v1), L(width), color);
    }
    void Poly(std::initializer_list<std::pair<float, float>> points, Color color) {
        std::vector<Vector2> at;
        for (const auto& [u, v] : points) at.push_back(P(u, v));
        Paint::FillPolygon(image, at, color);
    }
    // An inner above 0 makes a star whose notches lie at that radius, in the same units as r; 0
    // gives a plain polygon. turn is an angle, so it is handed on unscaled.
    void Regular(float u, float v, float r, int corners, Color color, float inner = 0.f, float turn = 0.f) {
        Paint::FillPolygon(image, Paint::RegularShape(P(u, v), L(r), corners, inner > 0.f ? L(inner) : 0.f, turn),
                           color);
    }
};

// The colour-blind mark of a colour: the plain block's shape, small, at (u, v).
void ShapeMark(Canvas& k, EColor color, float u, float v, float r, Color fill) {
    // The factors on r bring the shapes to a similar size: a square of half-side 0.8 r has its
    // corners about 1.13 r from the centre, close to the 1.1 r of the star. A shape with no case
    // here draws nothing.
    switch (BlockShape(color)) {
        case Shape::Triangle:
            k.Regular(u, v + r * 0.15f, r * 1.1f, 3, fill);
            break;
        case Shape::Square:
            k.Rect(u - r * 0.8f, v - r * 0.8f, u + r * 0.8f, v + r * 0.8f, r * 0.1f, fill);
            break;
        case Shape::Diamond:
            k.Regular(u, v, r * 1.05f, 4, fill);
            break;
        case Shape::Hexagon:
            k.Regular(u, v, r, 6, fill, 0.f, 30.f);
            break;
        case Shape::Star:
            k.Regular(u, v, r * 1.1f, 5, fill, r * 0.55f);
            break;
        case Shape::Circle:
            k.Disc(u, v, r, fill);
            break;
    }
}

// Hit points left as pips in a dark pill at the top-right corner (up to five; more read as five
// with a plus bar).
void HitPips(Canvas& k, int hp) {
    // Without this return, zero hit points would still draw a sliver of the pill with no pip in
    // it.
    if (hp <= 0) return;
    const int shown = std::min(hp, 5);
    const float r = 0.032f, gap = 0.075f;
    const float right = 0.36f, top = -0.36f;
    // The last pip stays at right and the row grows leftward. For hp = 3, left is 0.36 - 2 * 0.075
    // = 0.21, which puts pips at 0.21, 0.285 and 0.36 on a pill from 0.155 to 0.415.
    const float left = right - gap * static_cast<float>(shown - 1);
    k.Rect(left - 0.055f, top - 0.05f, right + 0.055f, top + 0.05f, 0.05f, Alpha(kInk, 0.8f));
    for (int i = 0; i < shown; ++i) k.Disc(left + gap * static_cast<float>(i), top, r, kWhite);
    if (hp > 5) k.Line(left - 0.03f, top + 0.075f, right + 0.03f, top + 0.075f, 0.025f, kWhite);
}

// Cracks that grow as a breakable thing wears: none at full strength, more with each hit taken.
void Cracks(Canvas& k, int taken, Color color, float width = 0.025f) {
    // Rows are in the order the cracks appear, so a further hit keeps the earlier ones. The first
    // two share the point (0.08, -0.05) and read as one bent crack. A new row shows only if the
    // limit of 5 in the loop is raised too.
    static const float lines[][4] = {{-0.05f, -0.30f, 0.08f, -0.05f}, {0.08f, -0.05f, -0.02f, 0.18f},
                                     {0.22f, 0.10f, 0.05f, 0.02f},    {-0.25f, 0.05f, -0.06f, 0.12f},
                                     {-0.20f, -0.22f, -0.08f, -0.10f}};
    // The cap keeps the index inside the table, and a count of zero or less draws nothing. A
    // painter that passes 3 - min(hp, 3) gets no cracks at hp 3 or 7, one at 2 and two at 1.
    for (int i = 0; i < std::min(taken, 5); ++i) k.Line(lines[i][0], lines[i][1], lines[i][2], lines[i][3], width, color);
}

void Crate(Canvas& k, Color wood, int hp) {
    // A larger dark rectangle under a smaller bright one leaves a rim, here 0.05 wide. Other
    // painters below build their outlines the same way, so the two sizes have to change together.
    k.Rect(-0.40f, -0.40f, 0.40f, 0.40f, 0.05f, Dark(wood, 0.5f));
    k.Rect(-0.35f, -0.35f, 0.35f, 0.35f, 0.03f, wood);
    for (float v : {-0.12f, 0.12f}) k.Line(-0.35f, v, 0.35f, v, 0.02f, Dark(wood, 0.7f));
    k.Line(-0.32f, -0.32f, 0.32f, 0.32f, 0.07f, Dark(wood, 0.75f));
    k.Line(-0.32f, -0.32f, 0.32f, 0.32f, 0.04f, Light(wood, 0.15f));
    Cracks(k, 3 - std::min(hp, 3), Dark(wood, 0.35f));
}

// metal adds only the corner rivets; the body colour comes from the caller. Ring radii run from
// 0.07 to 0.07 + 4 * 0.055 = 0.29 for the fifth, which stays inside the face's half-width of 0.37.
void Rings(Canvas& k, Color wood, int hp, bool metal) {
    k.Rect(-0.41f, -0.41f, 0.41f, 0.41f, 0.12f, Dark(wood, 0.55f));
    k.Rect(-0.37f, -0.37f, 0.37f, 0.37f, 0.10f, wood);
    // One growth ring per hit point left.
    for (int i = 0; i < std::min(hp, 5); ++i)
        k.Ring(0.f, 0.f, 0.07f + 0.055f * static_cast<float>(i), 0.018f, Dark(wood, 0.7f));
    if (metal)
        for (float u : {-0.30f, 0.30f})
            for (float v : {-0.30f, 0.30f}) k.Disc(u, v, 0.035f, Light(wood, 0.5f));
}

void MetalBox(Canvas& k, int hp) {
    const Color steel{0.58f, 0.61f, 0.68f, 1.f};
    k.Rect(-0.40f, -0.40f, 0.40f, 0.40f, 0.04f, Dark(steel, 0.45f));
    k.Rect(-0.36f, -0.36f, 0.36f, 0.36f, 0.03f, steel);
    k.Rect(-0.24f, -0.24f, 0.24f, 0.24f, 0.02f, Light(steel, 0.25f));
    for (float u : {-0.30f, 0.30f})
        for (float v : {-0.30f, 0.30f}) {
            k.Disc(u, v, 0.04f, Dark(steel, 0.6f));
            k.Disc(u - 0.01f, v - 0.01f, 0.02f, Light(steel, 0.6f));
        }
    // Dents where it has been hit.
    for (int i = 0; i < 3 - std::min(hp, 3); ++i)
        k.Disc(-0.10f + 0.14f * static_cast<float>(i), 0.05f * static_cast<float>(i % 2), 0.05f, Dark(steel, 0.75f));
}

void Gold(Canvas& k, int hp) {
    const Color gold{0.96f, 0.78f, 0.22f, 1.f};
    k.Rect(-0.40f, -0.40f, 0.40f, 0.40f, 0.06f, Alpha(Dark(gold, 0.6f), 0.95f));
    k.Rect(-0.36f, -0.36f, 0.36f, 0.36f, 0.05f, Alpha(gold, 0.9f));
    // Nuggets in the corners peek out around the block that stands on the gold.
    for (float u : {-0.30f, 0.30f})
        for (float v : {-0.30f, 0.30f}) k.Regular(u, v, 0.07f, 6, Light(gold, 0.5f));
    if (hp >= 2) k.Ring(0.f, 0.f, 0.30f, 0.03f, Light(gold, 0.6f));
}

void Jam(Canvas& k) {
    const Color jam{0.80f, 0.22f, 0.52f, 0.75f};
    k.Rect(-0.40f, -0.40f, 0.40f, 0.40f, 0.14f, jam);
    for (float u : {-0.28f, 0.05f, 0.27f}) k.Disc(u, 0.33f, 0.06f, jam);
    k.Disc(-0.22f, -0.25f, 0.05f, Alpha(kWhite, 0.5f));
}

// See-through ice over the block it holds; thicker and frostier with more hit points.
void Ice(Canvas& k, int hp) {
    const Color ice{0.72f, 0.90f, 1.f, 1.f};
    // The cap at 3 keeps the ice see-through: a is 0.42, 0.54 and 0.66 for hp 1, 2 and 3, and the
    // outer layer's a + 0.1 peaks at 0.76. Uncapped, hp 6 would give 1.02 and hide the block.
    const float a = 0.30f + 0.12f * static_cast<float>(std::min(hp, 3));
    k.Rect(-0.42f, -0.42f, 0.42f, 0.42f, 0.08f, Alpha(Light(ice, 0.3f), a + 0.1f));
    k.Rect(-0.36f, -0.36f, 0.36f, 0.36f, 0.06f, Alpha(ice, a));
    k.Line(-0.28f, 0.05f, 0.05f, -0.28f, 0.05f, Alpha(kWhite, 0.85f));
    k.Line(-0.10f, 0.26f, 0.26f, -0.10f, 0.035f, Alpha(kWhite, 0.7f));
    if (hp >= 2) k.Rect(-0.42f, -0.42f, 0.42f, -0.34f, 0.04f, Alpha(kWhite, 0.7f));
    if (hp >= 3) k.Rect(-0.42f, 0.34f, 0.42f, 0.42f, 0.04f, Alpha(kWhite, 0.7f));
}

// Bars over the block it holds, a padlock at the bottom.
void Jail(Canvas& k, int hp) {
    const Color iron{0.50f, 0.52f, 0.58f, 1.f};
    k.Rect(-0.42f, -0.42f, 0.42f, 0.42f, 0.05f, Alpha(Dark(iron, 0.3f), 0.25f));
    for (float u : {-0.30f, -0.10f, 0.10f, 0.30f}) {
        k.Line(u, -0.40f, u, 0.40f, 0.06f, Dark(iron, 0.6f));
        k.Line(u - 0.01f, -0.40f, u - 0.01f, 0.40f, 0.03f, Light(iron, 0.3f));
    }
    for (float v : {-0.38f, 0.38f}) k.Line(-0.40f, v, 0.40f, v, 0.07f, Dark(iron, 0.7f));
    k.Rect(-0.09f, 0.16f, 0.09f, 0.34f, 0.03f, {0.85f, 0.68f, 0.25f, 1.f});
    k.Ring(0.f, 0.15f, 0.06f, 0.03f, {0.85f, 0.68f, 0.25f, 1.f});
    k.Disc(0.f, 0.25f, 0.025f, kInk);
    // A middle rail stands for the second hit point. Its lower edge is at 0.03, above the padlock,
    // so drawing it last covers no part of the lock.
    if (hp >= 2) k.Line(-0.40f, 0.f, 0.40f, 0.f, 0.06f, Dark(iron, 0.7f));
}

void ColourBox(Canvas& k, EColor color, int hp) {
    const Color body = BlockColor(color);
    k.Rect(-0.41f, -0.41f, 0.41f, 0.41f, 0.06f, Dark(body, 0.45f));
    k.Rect(-0.35f, -0.35f, 0.35f, 0.35f, 0.04f, Dark(body, 0.85f));
    for (float v : {-0.18f, 0.18f}) k.Line(-0.35f, v, 0.35f, v, 0.025f, Dark(body, 0.55f));
    k.Disc(0.f, 0.f, 0.17f, Dark(body, 0.5f));
    ShapeMark(k, color, 0.f, 0.f, 0.12f, kWhite);
    Cracks(k, 3 - std::min(hp, 3), Dark(body, 0.3f));
}

// A tinted pane over the block it holds; its colour's mark sits in the corner.
void ColourGlass(Canvas& k, EColor color, int hp) {
    const Color body = BlockColor(color);
    k.Rect(-0.40f, -0.40f, 0.40f, 0.40f, 0.07f, Alpha(Light(body, 0.4f), 0.28f));
    const Color frame = Alpha(Dark(body, 0.75f), 0.9f);
    // The frame is four strokes because a filled dark rectangle behind the pane, as the boxes use,
    // would cover the block under the glass.
    k.Line(-0.39f, -0.39f, 0.39f, -0.39f, 0.05f, frame);
    k.Line(-0.39f, 0.39f, 0.39f, 0.39f, 0.05f, frame);
    k.Line(-0.39f, -0.39f, -0.39f, 0.39f, 0.05f, frame);
    k.Line(0.39f, -0.39f, 0.39f, 0.39f, 0.05f, frame);
    k.Line(-0.26f, 0.04f, 0.04f, -0.26f, 0.045f, Alpha(kWhite, 0.8f));
    // The mark goes bottom left, away from the pips at top right and from the middle, where the
    // held block has to show.
    k.Disc(-0.28f, 0.28f, 0.10f, Alpha(kInk, 0.7f));
    ShapeMark(k, color, -0.28f, 0.28f, 0.07f, body);
    Cracks(k, 2 - std::min(hp, 2), Alpha(kWhite, 0.9f), 0.02f);
}

void Lava(Canvas& k, int hp) {
    const Color hot{0.95f, 0.30f, 0.08f, 1.f};
    k.Rect(-0.41f, -0.41f, 0.41f, 0.41f, 0.16f, Dark(hot, 0.5f));
    k.Rect(-0.36f, -0.36f, 0.36f, 0.36f, 0.14f, hot);
    k.Disc(-0.12f, -0.05f, 0.14f, {1.f, 0.62f, 0.12f, 1.f});
    k.Disc(0.16f, 0.12f, 0.10f, {1.f, 0.75f, 0.2f, 1.f});
    for (int i = 0; i < std::min(hp, 3); ++i)
        k.Ring(-0.20f + 0.18f * static_cast<float>(i), 0.26f, 0.04f, 0.015f, {1.f, 0.9f, 0.5f, 1.f});
}

// Two colours carry two facts: the rim tells ice from lava, while the body and its mark give the
// block colour. hp is not passed in, so only the pips drawn afterwards show it.
void TimeBomb(Canvas& k, EColor color, bool ice) {
    const Color rim = ice ? Color{0.62f, 0.86f, 1.f, 1.f} : Color{1.f, 0.40f, 0.12f, 1.f};
    const Color body = BlockColor(color);
    k.Disc(0.f, 0.04f, 0.38f, Dark(rim, 0.5f));
    k.Disc(0.f, 0.04f, 0.34f, rim);
    k.Disc(0.f, 0.04f, 0.25f, body);
    ShapeMark(k, color, 0.f, 0.04f, 0.11f, kWhite);
    k.Line(0.15f, -0.25f, 0.26f, -0.40f, 0.05f, kInk);
    k.Regular(0.27f, -0.41f, 0.06f, 5, {1.f, 0.85f, 0.2f, 1.f}, 0.03f);
}

// A soft cloud over the cell; each hit point left is one more puff.
void Cloud(Canvas& k, int hp) {
    const Color puff{0.97f, 0.97f, 1.f, 0.88f};
    const Color shade{0.78f, 0.80f, 0.90f, 0.9f};
    // All the shade shapes come first, then the same shapes slightly smaller in the lighter
    // colour. Drawing them pair by pair would lay a later shape's shade across an earlier puff and
    // split the cloud into separate balls.
    k.Rect(-0.36f, -0.10f, 0.36f, 0.30f, 0.18f, shade);
    k.Disc(-0.18f, 0.02f, 0.20f, shade);
    k.Disc(0.14f, -0.06f, 0.24f, shade);
    k.Rect(-0.34f, -0.08f, 0.34f, 0.26f, 0.16f, puff);
    k.Disc(-0.18f, 0.02f, 0.17f, puff);
    k.Disc(0.14f, -0.06f, 0.21f, puff);
    if (hp >= 2) k.Disc(-0.02f, -0.22f, 0.14f, puff);
    if (hp >= 3) k.Disc(0.28f, 0.14f, 0.12f, puff);
}

void GiftBox(Canvas& k, EColor color) {
    const Color body = BlockColor(color);
    k.Rect(-0.38f, -0.26f, 0.38f, 0.40f, 0.05f, Dark(body, 0.5f));
    k.Rect(-0.34f, -0.22f, 0.34f, 0.36f, 0.04f, body);
    // The lid is wider than the body and drawn over it, then the ribbon crosses both. The bow
    // reaches past the cell's edge at -0.4 but stays within the picture.
    k.Rect(-0.40f, -0.30f, 0.40f, -0.12f, 0.04f, Light(body, 0.15f));
    k.Line(0.f, -0.30f, 0.f, 0.36f, 0.09f, kWhite);
    k.Ring(-0.09f, -0.36f, 0.07f, 0.035f, kWhite);
    k.Ring(0.09f, -0.36f, 0.07f, 0.035f, kWhite);
    ShapeMark(k, color, 0.20f, 0.14f, 0.07f, Alpha(kWhite, 0.9f));
}

void GiftTag(Canvas& k) {
    k.Poly({{-0.36f, 0.20f}, {-0.16f, 0.14f}, {-0.10f, 0.34f}, {-0.30f, 0.40f}}, {1.f, 0.95f, 0.80f, 1.f});
    k.Disc(-0.30f, 0.22f, 0.02f, kInk);
}

// A heraldic shield: a gold rim round a silver face with a red cross, so it never reads as a block.
void ShieldLook(Canvas& k, int hp) {
    const Color rim{0.90f, 0.72f, 0.25f, 1.f};
    const Color face{0.84f, 0.86f, 0.90f, 1.f};
    const Color cross{0.80f, 0.16f, 0.18f, 1.f};
    // Three outlines of one shape, largest first, make the dark edge, the rim and the face. A
    // corner moved in one has to move in all three.
    k.Poly({{-0.36f, -0.38f}, {0.36f, -0.38f}, {0.36f, 0.02f}, {0.f, 0.42f}, {-0.36f, 0.02f}}, Dark(rim, 0.6f));
    k.Poly({{-0.32f, -0.34f}, {0.32f, -0.34f}, {0.32f, 0.01f}, {0.f, 0.37f}, {-0.32f, 0.01f}}, rim);
    k.Poly({{-0.26f, -0.29f}, {0.26f, -0.29f}, {0.26f, 0.f}, {0.f, 0.30f}, {-0.26f, 0.f}}, face);
    k.Line(0.f, -0.27f, 0.f, 0.26f, 0.09f, cross);
    k.Line(-0.24f, -0.08f, 0.24f, -0.08f, 0.09f, cross);
    Cracks(k, 3 - std::min(hp, 3), Dark(face, 0.4f));
}

// Drawn for the kind RELIC_IN_INVISIBLE_BOX. hp changes only the pale outer ring, which is there
// from 2 upward.
void DuckPond(Canvas& k, int hp) {
    const Color water{0.25f, 0.55f, 0.90f, 1.f};
    k.Disc(0.f, 0.f, 0.41f, Dark(water, 0.55f));
    k.Disc(0.f, 0.f, 0.37f, water);
    k.Ring(0.f, 0.05f, 0.26f, 0.02f, Light(water, 0.4f));
    const Color duck{1.f, 0.85f, 0.15f, 1.f};
    k.Disc(0.02f, 0.08f, 0.14f, duck);
    k.Disc(-0.08f, -0.08f, 0.09f, duck);
    k.Poly({{-0.18f, -0.09f}, {-0.27f, -0.05f}, {-0.17f, -0.03f}}, {1.f, 0.5f, 0.1f, 1.f});
    k.Disc(-0.09f, -0.10f, 0.02f, kInk);
    if (hp >= 2) k.Ring(0.f, 0.f, 0.39f, 0.03f, Alpha(kWhite, 0.6f));
}

void InvisibleBox(Canvas& k) {
    for (int i = 0; i < 8; ++i) {
        // Dashes start at -0.36, -0.27 and so on to 0.27, each 0.04 long with a gap of 0.05. The
        // inside is left unpainted.
        const float u = -0.36f + 0.09f * static_cast<float>(i);
        k.Line(u, -0.38f, u + 0.04f, -0.38f, 0.03f, Alpha(kWhite, 0.6f));
        k.Line(u, 0.38f, u + 0.04f, 0.38f, 0.03f, Alpha(kWhite, 0.6f));
        k.Line(-0.38f, u, -0.38f, u + 0.04f, 0.03f, Alpha(kWhite, 0.6f));
        k.Line(0.38f, u, 0.38f, u + 0.04f, 0.03f, Alpha(kWhite, 0.6f));
    }
}

void Actiniaria(Canvas& k) {
    const Color body{0.96f, 0.45f, 0.62f, 1.f};
    for (int i = 0; i < 9; ++i) {
        // Nine arms 40 degrees apart go round the full circle, from -160 to 160, with 0 straight
        // up: i = 4 gives a = 0 and a tip at (0, 0.12 - 0.336) = (0, -0.216). The cosine is
        // subtracted because v grows downward. The stalk drawn after the loop covers the point
        // where the arms meet.
        const float a = (static_cast<float>(i) * 40.f - 160.f) * platform::Mathf::Deg2Rad;
        k.Line(0.f, 0.12f, 0.34f * std::sin(a), 0.12f - 0.42f * std::cos(a) * 0.8f, 0.06f, Light(body, 0.2f));
        k.Disc(0.34f * std::sin(a), 0.12f - 0.42f * std::cos(a) * 0.8f, 0.04f, Light(body, 0.5f));
    }
    k.Rect(-0.22f, 0.08f, 0.22f, 0.40f, 0.10f, Dark(body, 0.6f));
    k.Rect(-0.18f, 0.10f, 0.18f, 0.36f, 0.08f, body);
    k.Disc(0.f, 0.12f, 0.08f, {1.f, 0.9f, 0.5f, 1.f});
}

// Closed with two hit points, open on its pearl at the last one.
void Clam(Canvas& k, int hp) {
    const Color shell{0.92f, 0.72f, 0.78f, 1.f};
    // There are just two pictures: hp of 2 or more is shut, and anything lower, zero included, is
    // open.
    if (hp >= 2) {
        k.Disc(0.f, 0.02f, 0.38f, Dark(shell, 0.5f));
        k.Disc(0.f, 0.02f, 0.34f, shell);
        for (int i = -2; i <= 2; ++i)
            k.Line(0.f, 0.30f, 0.13f * static_cast<float>(i), -0.28f, 0.025f, Dark(shell, 0.7f));
        k.Rect(-0.14f, 0.26f, 0.14f, 0.38f, 0.04f, Dark(shell, 0.6f));
    } else {
        k.Poly({{-0.36f, -0.06f}, {0.36f, -0.06f}, {0.22f, -0.38f}, {-0.22f, -0.38f}}, shell);
        k.Poly({{-0.36f, 0.06f}, {0.36f, 0.06f}, {0.22f, 0.38f}, {-0.22f, 0.38f}}, Dark(shell, 0.8f));
        k.Disc(0.f, 0.02f, 0.11f, {0.98f, 0.98f, 1.f, 1.f});
        k.Disc(-0.03f, -0.01f, 0.03f, kWhite);
    }
}

// A cluster of soda bubbles, one more ring of them per hit point left.
void Fizz(Canvas& k, int hp) {
    const Color soda{0.45f, 0.88f, 0.74f, 1.f};
    k.Disc(0.f, 0.f, 0.39f, Dark(soda, 0.5f));
    k.Disc(0.f, 0.f, 0.35f, soda);
    static const float bubbles[][3] = {{-0.14f, -0.10f, 0.09f}, {0.12f, -0.16f, 0.07f}, {0.04f, 0.12f, 0.11f},
                                       {-0.18f, 0.18f, 0.05f},  {0.22f, 0.10f, 0.05f}};
    // The five bubbles are the same at every hp. What changes is the orange ring over the rim,
    // added at one hit point or less.
    for (const auto& b : bubbles) {
        k.Disc(b[0], b[1], b[2], Alpha(kWhite, 0.35f));
        k.Ring(b[0], b[1], b[2], 0.02f, Alpha(kWhite, 0.9f));
    }
    if (hp <= 1) k.Ring(0.f, 0.f, 0.37f, 0.04f, {1.f, 0.45f, 0.2f, 1.f});  // about to go off
}

void TabletFloor(Canvas& k, int hp) {
    const Color sand{0.86f, 0.76f, 0.52f, 0.85f};
    k.Rect(-0.40f, -0.40f, 0.40f, 0.40f, 0.05f, sand);
    for (int i = 0; i < 6; ++i)
        k.Disc(-0.30f + 0.12f * static_cast<float>(i), (i % 2 ? 0.30f : -0.30f), 0.02f, Dark(sand, 0.7f));
    if (hp >= 2) k.Rect(-0.40f, -0.40f, 0.40f, 0.40f, 0.05f, Alpha(Dark(sand, 0.8f), 0.4f));
}

// The chameleon's colour: a round, scaled body of its colour with its shape mark; its green body
// with eyes and a curled tail is drawn under it.
void ChameleonColour(Canvas& k, EColor color) {
    const Color body = BlockColor(color);
    // Centred on (0, 0.02) like the discs in ChameleonBody, whose radius of 0.36 leaves a green
    // rim of 0.10 round this 0.26. Moving one painter's centre alone would put the stacked
    // pictures out of line.
    k.Disc(0.f, 0.02f, 0.26f, Dark(body, 0.6f));
    k.Disc(0.f, 0.02f, 0.22f, body);
    for (int i = 0; i < 3; ++i) k.Ring(-0.10f + 0.10f * static_cast<float>(i), 0.10f, 0.05f, 0.012f, Light(body, 0.5f));
    ShapeMark(k, color, 0.f, -0.04f, 0.09f, kWhite);
}

void ChameleonBody(Canvas& k) {
    const Color skin{0.36f, 0.66f, 0.30f, 1.f};
    k.Ring(0.24f, 0.26f, 0.10f, 0.05f, Dark(skin, 0.7f));
    k.Disc(0.f, 0.02f, 0.36f, Dark(skin, 0.6f));
    k.Disc(0.f, 0.02f, 0.33f, skin);
    k.Disc(-0.20f, -0.24f, 0.09f, kWhite);
    k.Disc(0.20f, -0.24f, 0.09f, kWhite);
    k.Disc(-0.18f, -0.24f, 0.045f, kInk);
    k.Disc(0.22f, -0.24f, 0.045f, kInk);
}

// A turn box open (RED: hits reach it) shows its face with an open slot; closed, shutters over
// it and a lock.
void TurnBoxLook(Canvas& k, bool open, int hp) {
    const Color frame{0.42f, 0.46f, 0.58f, 1.f};
    k.Rect(-0.40f, -0.40f, 0.40f, 0.40f, 0.08f, Dark(frame, 0.6f));
    k.Rect(-0.36f, -0.36f, 0.36f, 0.36f, 0.06f, frame);
    // The caller passes this state in through the colour: RED means open, and every other colour
    // means closed.
    if (open) {
        k.Rect(-0.26f, -0.26f, 0.26f, 0.26f, 0.05f, {0.98f, 0.86f, 0.40f, 1.f});
        k.Ring(0.f, 0.f, 0.14f, 0.04f, {0.85f, 0.45f, 0.10f, 1.f});
    } else {
        for (int i = 0; i < 4; ++i) {
            const float v = -0.27f + 0.145f * static_cast<float>(i);
            k.Rect(-0.28f, v, 0.28f, v + 0.11f, 0.02f, Light(frame, 0.3f));
        }
        k.Rect(-0.08f, -0.02f, 0.08f, 0.14f, 0.02f, kInk);
        k.Ring(0.f, -0.06f, 0.06f, 0.025f, kInk);
    }
    Cracks(k, 2 - std::min(hp, 2), Alpha(kInk, 0.8f));
}

// Two stacked plates; the top one is gone at one hit point, until it heals.
void DoubleLook(Canvas& k, int hp) {
    const Color plate{0.62f, 0.40f, 0.78f, 1.f};
    // The lower plate is drawn at every hp, and first, because the top plate overlaps it from
    // -0.10 to 0.10. hp alone decides whether the top one is there, so healing needs no other
    // state to bring it back.
    k.Rect(-0.38f, -0.10f, 0.38f, 0.38f, 0.08f, Dark(plate, 0.55f));
    k.Rect(-0.34f, -0.06f, 0.34f, 0.34f, 0.06f, plate);
    if (hp >= 2) {
        k.Rect(-0.38f, -0.38f, 0.38f, 0.10f, 0.08f, Dark(plate, 0.7f));
        k.Rect(-0.34f, -0.34f, 0.34f, 0.06f, 0.06f, Light(plate, 0.3f));
    } else {
        Cracks(k, 1, Alpha(kWhite, 0.8f));
    }
}

// A stone chimney that feeds lava, or a tower with a lightning coil that makes line bombs.
void LavaCreator(Canvas& k) {
    const Color stone{0.36f, 0.30f, 0.30f, 1.f};
    k.Rect(-0.38f, -0.38f, 0.38f, 0.38f, 0.10f, Dark(stone, 0.6f));
    k.Rect(-0.34f, -0.34f, 0.34f, 0.34f, 0.08f, stone);
    k.Disc(0.f, 0.f, 0.20f, {0.95f, 0.30f, 0.08f, 1.f});
    k.Disc(0.f, 0.f, 0.11f, {1.f, 0.75f, 0.2f, 1.f});
}

void BombCreator(Canvas& k, int hp) {
    const Color metal{0.30f, 0.40f, 0.62f, 1.f};
    k.Rect(-0.38f, -0.38f, 0.38f, 0.38f, 0.10f, Dark(metal, 0.6f));
    k.Rect(-0.34f, -0.34f, 0.34f, 0.34f, 0.08f, metal);
    k.Poly({{0.06f, -0.28f}, {-0.14f, 0.04f}, {0.0f, 0.04f}, {-0.06f, 0.28f}, {0.14f, -0.06f}, {0.0f, -0.06f}},
           {1.f, 0.9f, 0.3f, 1.f});
    // Wear is spread over four hit points here: hp 4 or more is whole, and hp 1 shows three
    // cracks.
    Cracks(k, 4 - std::min(hp, 4), Alpha(kWhite, 0.7f));
}

// A banner shield; the wear shows the hit points left.
void Faction(Canvas& k, int hp) {
    const Color field{0.70f, 0.20f, 0.24f, 1.f};
    k.Poly({{-0.32f, -0.36f}, {0.32f, -0.36f}, {0.32f, 0.08f}, {0.f, 0.38f}, {-0.32f, 0.08f}}, Dark(field, 0.55f));
    k.Poly({{-0.27f, -0.31f}, {0.27f, -0.31f}, {0.27f, 0.06f}, {0.f, 0.32f}, {-0.27f, 0.06f}}, field);
    k.Regular(0.f, -0.04f, 0.14f, 5, {1.f, 0.85f, 0.3f, 1.f}, 0.07f);
    Cracks(k, 3 - std::min(hp, 3), Alpha(kWhite, 0.8f));
}

}  // namespace

// Kinds are compared whole and with exact case, so GIFTBOX and GIFTBOX_TAG cannot be confused. An
// unmatched kind returns nullopt and its canvas is dropped. color is ignored by the kinds whose
// painters do not take it.
std::optional<Picture> PaintObstacleSprite(std::string_view kind, EColor color, int hp, int widthPx, int heightPx) {
    Canvas k(widthPx, heightPx);
    // On by default, so a new kind shows pips unless its branch clears this. A branch clears it
    // where the kind has no wear to count or where the picture is one part of a pair, such as the
    // chameleon's.
    bool pips = true;
    if (kind == "BOX")
        Crate(k, {0.74f, 0.52f, 0.30f, 1.f}, hp);
    else if (kind == "OAK")
        Rings(k, {0.52f, 0.35f, 0.20f, 1.f}, hp, false);
    else if (kind == "METAL_OAK")
        Rings(k, {0.50f, 0.52f, 0.58f, 1.f}, hp, true);
    else if (kind == "METAL_BOX")
        MetalBox(k, hp);
    else if (kind == "GOLD")
        Gold(k, hp);
    else if (kind == "JAM") {
        Jam(k);
        pips = false;
    } else if (kind == "ICE")
        Ice(k, hp);
    else if (kind == "JAIL")
        Jail(k, hp);
    else if (kind == "BOX_COLOR")
        ColourBox(k, color, hp);
    else if (kind == "GLASS_COLOR")
        ColourGlass(k, color, hp);
    else if (kind == "LAVA")
        Lava(k, hp);
    else if (kind == "TIMEBOMB_ICE" || kind == "TIMEBOMB_LAVA")
        TimeBomb(k, color, kind == "TIMEBOMB_ICE");
    else if (kind == "BANDAGE")
        Cloud(k, hp);
    else if (kind == "GIFTBOX")
        GiftBox(k, color);
    else if (kind == "GIFTBOX_TAG") {
        GiftTag(k);
        pips = false;
    } else if (kind == "SHIELD")
        ShieldLook(k, hp);
    else if (kind == "RELIC_IN_INVISIBLE_BOX")
        DuckPond(k, hp);
    else if (kind == "INVISIBLE_BOX")
        InvisibleBox(k);
    else if (kind == "ACTINIARIA") {
        Actiniaria(k);
        pips = false;  // never worn down
    } else if (kind == "CLAM")
        Clam(k, hp);
    else if (kind == "FIZZ")
        Fizz(k, hp);
    else if (kind == "TABLET_FLOOR")
        TabletFloor(k, hp);
    else if (kind == "CHAMELEON") {
        ChameleonColour(k, color);
        pips = false;
    } else if (kind == "CHAMELEON_BODY") {
        ChameleonBody(k);
        pips = false;
    } else if (kind == "TURN_BOX")
        TurnBoxLook(k, color == EColor::RED, hp);
    else if (kind == "DOUBLE")
        DoubleLook(k, hp);
    else if (kind == "CREATOR_LAVA") {
        LavaCreator(k);
        pips = false;  // never worn down
    } else if (kind == "CREATOR_BOMB")
        BombCreator(k, hp);
    else if (kind == "FACTION")
        Faction(k, hp);
    else
        return std::nullopt;
    // Comes last so that no part of the obstacle covers the count.
    if (pips) HitPips(k, hp);
    // k.image is a member of a local, which a plain return would copy; std::move lets the picture
    // be moved out instead.
    return std::move(k.image);
}

}  // namespace art
