/*
 * Turns a sprite name into a picture by asking a row of painters in turn, the special ones first
 * and a tinted panel last. PaintGameSprite offers the whole name to the painters of big objects,
 * ropes, gears and boosters, then splits it into kind, colour and hit points and draws board
 * pieces from those parts. Names without hit points go on to the fixed names, the editor,
 * tutorial, map and bonus painters and the interface. The local painters share one Frame, which
 * holds the picture and its measures, and they draw from back to front. A painter that answers
 * false must leave the picture untouched, because the next one draws on the same Frame.
 */
#include "app/SpritePainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string_view>

#include "app/BonusSprites.h"
#include "app/BoosterPainter.h"
#include "app/GearPainter.h"
#include "app/MapSprites.h"
#include "app/BigObjectPainter.h"
#include "app/ObstaclePainter.h"
#include "app/RopePainter.h"
#include "app/RailPainter.h"
#include "app/TutorialPainter.h"

namespace art {

using platform::Color;
using platform::Picture;
using platform::Vector2;
namespace Paint = platform::Paint;

namespace {

// Split casts the index of a match straight to EColor, so the order here must stay that of the
// enum. The loops that cast 0 to 5 to EColor count on the six real colours coming before NONE.
constexpr std::array<const char*, 7> kColorNames = {"RED", "YELLOW", "GREEN", "BLUE", "PURPLE", "ORANGE", "NONE"};

// Scales the three colour channels and leaves alpha alone, so a shaded see-through colour stays
// just as see-through.
Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }
constexpr Color kWhite{1.f, 1.f, 1.f, 1.f};
constexpr Color kInk{0.12f, 0.10f, 0.16f, 1.f};

// A sprite name split as "<kind>_<colour>_<hit points>"; names of another form keep kind only.
struct NameParts {
    // Holds the whole name until Split has recognised all three parts, so a kind is never cut off
    // halfway.
    std::string kind;
    EColor color = EColor::NONE;
    int hp = 0;  // 0 when the name has no hit points
};

// Reads the name from its end: NORMAL_RED_1 gives kind NORMAL, colour RED and 1 hit point. The
// colour must be in kColorNames, otherwise the result keeps the whole name as its kind with 0 hit
// points. A name ending in _0 does split, but PaintGameSprite then treats it like one without hit
// points.
NameParts Split(const std::string& name) {
    NameParts parts;
    parts.kind = name;
    const std::size_t last = name.rfind('_');
    // Covers a name with no underscore and one that ends in an underscore, so the digits below are
    // never empty.
    if (last == std::string::npos || last + 1 >= name.size()) return parts;
    // A view into the name's own buffer, valid as long as the name is; nothing is copied until
    // stoi needs a string.
    const std::string_view digits(name.c_str() + last + 1);
    // At most three digits, so the number stays at 999 or below and stoi cannot overflow.
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) || digits.size() > 3)
        return parts;
    // For a name such as _5, last is 0 and last - 1 wraps round to npos, so the search covers the
    // whole name and finds 0 again. The test for last == 0 on the next line catches that case.
    const std::size_t prev = name.rfind('_', last - 1);
    if (prev == std::string::npos || last == 0) return parts;
    const std::string colour = name.substr(prev + 1, last - prev - 1);
    for (std::size_t i = 0; i < kColorNames.size(); ++i)
        if (colour == kColorNames[i]) {
            parts.kind = name.substr(0, prev);
            parts.color = static_cast<EColor>(i);
            parts.hp = std::stoi(std::string(digits));
            return parts;
        }
    return parts;
}

// The canvas the local painters share. Members are initialised in the order they are declared, so
// w and h must stay ahead of s and c, which are worked out from them.
struct Frame {
    Picture image;
    float w, h, s;  // size and the shorter side
    Vector2 c;      // centre
    Frame(int wPx, int hPx)
        : image(wPx, hPx),
          w(static_cast<float>(wPx)),
          h(static_cast<float>(hPx)),
          s(std::min(w, h)),
          c(w * 0.5f, h * 0.5f) {}
    // Measures from the centre with y growing downward. In a 200 by 100 picture s is 100 and the
    // centre is (100, 50), so At(0.4, 0) is (140, 50): shapes keep their proportions and the extra
    // width stays empty.
    Vector2 At(float u, float v) const { return {c.x + u * s, c.y + v * s}; }  // offsets in shorter sides
};

// Gives the corners of a shape of nominal size r. The factors differ from shape to shape, so r is
// not the exact reach: the square's half side is 0.82 r, which puts its corners about 1.16 r from
// the centre.
std::vector<Vector2> ShapePoints(Shape shape, Vector2 c, float r) {
    switch (shape) {
        case Shape::Triangle: {
            // Lowered a little so it sits in the middle of its cell.
            auto pts = Paint::RegularShape({c.x, c.y + r * 0.18f}, r * 1.12f, 3);
            return pts;
        }
        case Shape::Square:
            return {{c.x - r * 0.82f, c.y - r * 0.82f},
                    {c.x + r * 0.82f, c.y - r * 0.82f},
                    {c.x + r * 0.82f, c.y + r * 0.82f},
                    {c.x - r * 0.82f, c.y + r * 0.82f}};
        case Shape::Diamond:
            return Paint::RegularShape(c, r * 1.05f, 4);
        case Shape::Hexagon:
            return Paint::RegularShape(c, r, 6, 0.f, 30.f);
        case Shape::Star:
            return Paint::RegularShape({c.x, c.y + r * 0.06f}, r * 1.08f, 5, r * 0.55f);
        // A circle has no corners and gives an empty list; FillShape draws it directly and never
        // asks for its points.
        case Shape::Circle:
            break;
    }
    return {};
}

void FillShape(Picture& image, Shape shape, Vector2 c, float r, Color color) {
    if (shape == Shape::Circle)
        Paint::FillCircle(image, c, r, color);
    else
        Paint::FillPolygon(image, ShapePoints(shape, c, r), color);
}

// A block's body: dark rim, the colour, and a gloss spot up and to the left (off the centre, so
// the middle of a block always shows its pure colour).
void PaintBody(Frame& f, Shape shape, Color color, float size = 0.34f) {
    const float r = f.s * size;
    // The larger dark shape goes down first and the body covers its middle, which leaves the rim.
    // At 100 px with the default size the body has r = 34 and the rim shape r = 37.5.
    FillShape(f.image, shape, f.c, r + f.s * 0.035f, Shade(color, 0.55f));
    FillShape(f.image, shape, f.c, r, color);
    Paint::FillCircle(f.image, f.At(-0.15f, -0.17f), f.s * 0.075f, WithAlpha(kWhite, 0.55f));
}

// Draws one white pip with a dark edge per hit point, in a row below the centre, and draws nothing
// for zero or less. It goes over what is already painted, so it must come after the body.
void PaintPips(Frame& f, int hp) {
    if (hp <= 0) return;
    const float r = f.s * 0.055f, gap = r * 2.6f;
    // Half the row's length to the left of the centre: with 3 hit points the pips sit at -0.143, 0
    // and +0.143 shorter sides.
    const float start = f.c.x - gap * static_cast<float>(hp - 1) * 0.5f;
    for (int i = 0; i < hp; ++i) {
        const Vector2 p{start + gap * static_cast<float>(i), f.c.y + f.s * 0.30f};
        Paint::FillCircle(f.image, p, r + f.s * 0.02f, kInk);
        Paint::FillCircle(f.image, p, r, kWhite);
    }
}

// Six wedges of 60 degrees, one per block colour, on a dark disc that shows as the rim.
void PaintColorBall(Frame& f, float radius) {
    Paint::FillCircle(f.image, f.c, radius + f.s * 0.03f, kInk);
    for (int i = 0; i < 6; ++i) {
        const float a0 = static_cast<float>(i) * 60.f, a1 = a0 + 60.f;
        std::vector<Vector2> wedge{f.c};
        // Goes round the arc in steps of 10 degrees and takes in both ends, so wedge 0 has points
        // at 0, 10 and on to 60. Neighbouring wedges share their end point, and no gap opens
        // between them.
        for (float a = a0; a <= a1 + 0.01f; a += 10.f) {
            const float rad = a * platform::Mathf::Deg2Rad;
            // Sine for x and minus cosine for y puts angle 0 at the top and turns clockwise, since
            // y grows downward.
            wedge.emplace_back(f.c.x + radius * std::sin(rad), f.c.y - radius * std::cos(rad));
        }
        Paint::FillPolygon(f.image, wedge, BlockColor(static_cast<EColor>(i)));
    }
    Paint::FillCircle(f.image, f.c, radius * 0.32f, kWhite);
    Paint::FillCircle(f.image, f.At(-0.14f, -0.16f), f.s * 0.06f, WithAlpha(kWhite, 0.6f));
}

// Plain blocks and the specials that keep their colour.
bool PaintColoured(Frame& f, const NameParts& n) {
    const Color color = BlockColor(n.color);
    const Shape shape = BlockShape(n.color);
    const float s = f.s;
    const Color mark = kWhite;
    if (n.kind == "NORMAL") {
        PaintBody(f, shape, color);
    } else if (n.kind == "HORIZONTAL" || n.kind == "VERTICAL") {
        PaintBody(f, shape, color);
        const bool across = n.kind == "HORIZONTAL";
        for (float off : {-0.12f, 0.f, 0.12f}) {
            const Vector2 a = across ? f.At(-0.30f, off) : f.At(off, -0.30f);
            const Vector2 b = across ? f.At(0.30f, off) : f.At(off, 0.30f);
            // A wider dark stroke under each white one gives the stripe an edge that shows on
            // light colours too. Stripes are 0.12 apart and 0.085 wide, so a strip of the body's
            // colour stays visible between them.
            Paint::StrokeLine(f.image, a, b, s * 0.085f, Shade(color, 0.5f));
            Paint::StrokeLine(f.image, a, b, s * 0.05f, mark);
        }
    } else if (n.kind == "X") {
        PaintBody(f, shape, color);
        // Both dark strokes come before both white ones; drawn arm by arm, the second dark stroke
        // would cut across the first white arm.
        Paint::StrokeLine(f.image, f.At(-0.24f, -0.24f), f.At(0.24f, 0.24f), s * 0.13f, Shade(color, 0.5f));
        Paint::StrokeLine(f.image, f.At(-0.24f, 0.24f), f.At(0.24f, -0.24f), s * 0.13f, Shade(color, 0.5f));
        Paint::StrokeLine(f.image, f.At(-0.24f, -0.24f), f.At(0.24f, 0.24f), s * 0.08f, mark);
        Paint::StrokeLine(f.image, f.At(-0.24f, 0.24f), f.At(0.24f, -0.24f), s * 0.08f, mark);
    } else if (n.kind == "RHOMBUS") {
        PaintBody(f, shape, color);
        // Three nested diamonds, dark, white and the block's own colour, each covering the middle
        // of the one before.
        Paint::FillPolygon(f.image, Paint::RegularShape(f.c, s * 0.27f, 4), Shade(color, 0.45f));
        Paint::FillPolygon(f.image, Paint::RegularShape(f.c, s * 0.21f, 4), mark);
        Paint::FillPolygon(f.image, Paint::RegularShape(f.c, s * 0.10f, 4), color);
    } else if (n.kind == "FISH") {
        PaintBody(f, shape, color);
        Paint::FillCircle(f.image, f.At(0.04f, 0.f), s * 0.14f, mark);
        // The tail's tip lies at -0.08 while the fish's round body reaches left to -0.10, so the
        // two overlap and read as one.
        Paint::FillPolygon(f.image, {f.At(-0.08f, 0.f), f.At(-0.26f, -0.12f), f.At(-0.26f, 0.12f)}, mark);
        Paint::FillCircle(f.image, f.At(0.10f, -0.03f), s * 0.03f, kInk);
    } else if (n.kind == "DOUBLE") {
        // The back shape is drawn first and darker; the front one, with its own rim, then covers
        // part of it.
        FillShape(f.image, shape, f.At(-0.10f, 0.08f), s * 0.26f, Shade(color, 0.6f));
        FillShape(f.image, shape, f.At(0.08f, -0.06f), s * 0.30f, Shade(color, 0.55f));
        FillShape(f.image, shape, f.At(0.08f, -0.06f), s * 0.27f, color);
    } else if (n.kind == "CHAMELEON") {
        // The dots lie on a ring and reach from 0.31 to 0.45 shorter sides. The smaller body comes
        // after them, so it covers their inner edge where it reaches that far.
        for (int i = 0; i < 6; ++i) {
            const float a = static_cast<float>(i) * 60.f * platform::Mathf::Deg2Rad;
            Paint::FillCircle(f.image, {f.c.x + s * 0.38f * std::sin(a), f.c.y - s * 0.38f * std::cos(a)}, s * 0.07f,
                              BlockColor(static_cast<EColor>(i)));
        }
        PaintBody(f, shape, color, 0.30f);
    } else {
        return false;
    }
    return true;
}

// Board objects and the kinds whose own rules come later: a body in the kind's material, then its
// pips. The obstacles have their own looks (ObstaclePainter).
void PaintObstacle(Frame& f, const NameParts& n) {
    const float s = f.s;
    struct Material {
        const char* kind;
        Color body;
        int style;  // 0 crate, 2 bars, 3 pane, 4 rings
    };
    static const Material kMaterials[] = {
        {"TURN_BOX", {0.40f, 0.62f, 0.70f, 1.f}, 0},
        {"FACTION", {0.35f, 0.60f, 0.35f, 1.f}, 4},      {"TABLET_FLOOR", {0.55f, 0.75f, 0.65f, 0.8f}, 3},
        {"CREATOR_LAVA", {0.70f, 0.20f, 0.15f, 1.f}, 0}, {"CREATOR_BOMB", {0.30f, 0.30f, 0.35f, 1.f}, 0},
        {"BARRICADE", {0.60f, 0.45f, 0.30f, 1.f}, 2},
    };
    // A kind that is not in the table keeps this grey and style 0, the crate, so it still gets a
    // picture with its pips.
    Color body{0.6f, 0.6f, 0.65f, 1.f};
    int style = 0;
    for (const Material& m : kMaterials)
        if (n.kind == m.kind) {
            body = m.body;
            style = m.style;
        }
    switch (style) {
        case 2:
            // A half see-through dark plate behind the bars, so the floor still shows between
            // them.
            Paint::FillRoundedRect(f.image, f.At(-0.44f, -0.44f), f.At(0.44f, 0.44f), s * 0.05f,
                                   WithAlpha(Shade(body, 0.5f), 0.5f));
            for (float x : {-0.28f, -0.09f, 0.09f, 0.28f})
                Paint::StrokeLine(f.image, f.At(x, -0.42f), f.At(x, 0.42f), s * 0.07f, body);
            Paint::StrokeLine(f.image, f.At(-0.42f, -0.30f), f.At(0.42f, -0.30f), s * 0.07f, Shade(body, 0.8f));
            break;
        case 3:
            Paint::FillRoundedRect(f.image, f.At(-0.46f, -0.46f), f.At(0.46f, 0.46f), s * 0.10f, body);
            Paint::StrokeLine(f.image, f.At(-0.30f, 0.10f), f.At(0.10f, -0.30f), s * 0.05f, WithAlpha(kWhite, 0.8f));
            break;
        case 4:
            Paint::FillRoundedRect(f.image, f.At(-0.43f, -0.43f), f.At(0.43f, 0.43f), s * 0.10f, Shade(body, 0.6f));
            Paint::FillRoundedRect(f.image, f.At(-0.39f, -0.39f), f.At(0.39f, 0.39f), s * 0.08f, body);
            Paint::StrokeCircle(f.image, f.c, s * 0.22f, s * 0.03f, Shade(body, 0.7f));
            Paint::StrokeCircle(f.image, f.c, s * 0.11f, s * 0.03f, Shade(body, 0.7f));
            break;
        default:
            // The crate is the default case, so style 0 and any number without a case of its own
            // end here.
            Paint::FillRoundedRect(f.image, f.At(-0.43f, -0.43f), f.At(0.43f, 0.43f), s * 0.06f, Shade(body, 0.55f));
            Paint::FillRoundedRect(f.image, f.At(-0.38f, -0.38f), f.At(0.38f, 0.38f), s * 0.04f, body);
            Paint::StrokeLine(f.image, f.At(-0.30f, -0.30f), f.At(0.30f, 0.30f), s * 0.06f, Shade(body, 0.7f));
            Paint::StrokeLine(f.image, f.At(-0.30f, 0.30f), f.At(0.30f, -0.30f), s * 0.06f, Shade(body, 0.7f));
            break;
    }
    // Last, so that no part of the body hides the pips.
    PaintPips(f, n.hp);
}

// Kind is the number at the end of the name. Odd kinds take the darker colour and even ones the
// lighter; kind 1 is also more see-through, so kinds 1 and 3 share a colour but differ in alpha.
void PaintTile(Frame& f, int kind) {
    // The cell floor: a slightly lighter square, a little smaller than the 0.8 cell pitch.
    const float a = kind == 1 ? 0.42f : 0.55f;
    const Color floor = kind % 2 == 1 ? Color{0.24f, 0.20f, 0.42f, a} : Color{0.30f, 0.26f, 0.50f, a};
    Paint::FillRoundedRect(f.image, f.At(-0.40f, -0.40f), f.At(0.40f, 0.40f), f.s * 0.06f, floor);
}

// Draws the arrow pointing down and turns it clockwise by the given degrees: 90 points left, 180
// up and 270 right.
void PaintArrow(Frame& f, float degrees, Color color) {
    const float r = degrees * platform::Mathf::Deg2Rad;
    auto rot = [&](float u, float v) {
        return f.At(u * std::cos(r) - v * std::sin(r), u * std::sin(r) + v * std::cos(r));
    };
    Paint::StrokeLine(f.image, rot(0.f, -0.25f), rot(0.f, 0.15f), f.s * 0.09f, color);
    Paint::FillPolygon(f.image, {rot(-0.17f, 0.08f), rot(0.17f, 0.08f), rot(0.f, 0.30f)}, color);
}

void PaintStar(Frame& f, Color color) {
    Paint::FillPolygon(f.image, Paint::RegularShape(f.c, f.s * 0.47f, 5, f.s * 0.22f), Shade(color, 0.6f));
    Paint::FillPolygon(f.image, Paint::RegularShape(f.c, f.s * 0.41f, 5, f.s * 0.19f), color);
}

void PaintPanel(Frame& f, Color fill, Color rim, float radius) {
    Paint::FillRoundedRect(f.image, {0.f, 0.f}, {f.w, f.h}, radius, rim);
    // The rim is a twentieth of the shorter side but at least 2 px. The inner radius shrinks by
    // the same amount so the rim keeps its width round the corners: 100 px with radius 12 gives b
    // = 5 and an inner radius of 7.
    const float b = std::max(2.f, f.s * 0.05f);
    Paint::FillRoundedRect(f.image, {b, b}, {f.w - b, f.h - b}, std::max(0.f, radius - b), fill);
}

// The level editor's cell pictures: the floor of a plain cell, an empty cell's faint outline, a
// start cell with a green band above and an end cell with a red band below (both stand a quarter
// taller), a ladder's rails and rungs, and the drop-direction arrow (pointing down, turned and
// tinted by the editor).
bool PaintEditorSprite(Frame& f, const std::string& name) {
    // Names without this prefix are refused untouched. Each name with it is accepted, and one not
    // listed below gets the plain floor.
    if (name.rfind("EDIT_", 0) != 0) return false;
    const Color band = name == "EDIT_TILE_START" ? Color{0.30f, 0.85f, 0.40f, 1.f} : Color{0.90f, 0.30f, 0.30f, 1.f};
    if (name == "EDIT_TILE_EMPTY") {
        Paint::FillRoundedRect(f.image, f.At(-0.40f, -0.40f), f.At(0.40f, 0.40f), f.s * 0.06f, {1.f, 1.f, 1.f, 0.08f});
    } else if (name == "EDIT_DIRECTION") {
        PaintArrow(f, 0.f, {1.f, 1.f, 1.f, 0.55f});
    } else {
        PaintTile(f, 2);
        // The bands reach 0.60 from the centre, beyond the half side of a square picture. At 1.25
        // times the width the half height is 0.625, so they just fit.
        if (name == "EDIT_TILE_START")
            Paint::FillRoundedRect(f.image, f.At(-0.40f, -0.60f), f.At(0.40f, -0.44f), f.s * 0.04f, band);
        else if (name == "EDIT_TILE_END")
            Paint::FillRoundedRect(f.image, f.At(-0.40f, 0.44f), f.At(0.40f, 0.60f), f.s * 0.04f, band);
        else if (name == "EDIT_TILE_LADDER") {
            const Color wood{0.80f, 0.62f, 0.38f, 1.f};
            const float bar = std::max(2.f, f.s * 0.05f);
            for (float u : {-0.22f, 0.22f}) Paint::StrokeLine(f.image, f.At(u, -0.36f), f.At(u, 0.36f), bar, wood);
            for (float v : {-0.22f, 0.f, 0.22f}) Paint::StrokeLine(f.image, f.At(-0.22f, v), f.At(0.22f, v), bar, wood);
        }
    }
    return true;
}

// A colour for names the painter does not know, the same on every run.
Color HashColor(const std::string& name) {
    // Mixes in each character by xor and multiply; unsigned arithmetic wraps round, so overflow is
    // well defined. The cast to unsigned char gives the same result whether plain char is signed
    // or not.
    std::uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    // Each channel takes its own byte of the hash and lies between 0.35 and about 0.85, so the
    // tint is never near black or full white.
    return {0.35f + static_cast<float>(h & 255) / 512.f, 0.35f + static_cast<float>((h >> 8) & 255) / 512.f,
            0.35f + static_cast<float>((h >> 16) & 255) / 512.f, 1.f};
}

// Finds the picture by testing names from the top down. Exact names must stay above the prefix
// tests that also match them: below the Popup_ test, Popup_Row would get the common panel. An
// unknown name answers false with nothing drawn.
bool PaintInterface(Frame& f, const std::string& name) {
    const float s = f.s;
    const Color gold{1.f, 0.80f, 0.20f, 1.f};
    const Color panel{0.20f, 0.14f, 0.36f, 1.f}, rim{0.55f, 0.40f, 0.85f, 1.f};
    if (name == "Popup_Tab_On") {
        PaintPanel(f, {0.95f, 0.62f, 0.22f, 1.f}, {1.f, 0.85f, 0.45f, 1.f}, s * 0.12f);
    } else if (name == "Popup_Button_Gray") {
        PaintPanel(f, {0.40f, 0.40f, 0.44f, 1.f}, {0.55f, 0.55f, 0.60f, 1.f}, s * 0.12f);
    } else if (name == "Popup_Row") {
        PaintPanel(f, {0.28f, 0.21f, 0.46f, 1.f}, {0.42f, 0.32f, 0.66f, 1.f}, s * 0.08f);
    } else if (name == "Popup_Spinner") {
        // Eight dots round a circle, fading toward the tail; the spinner turns by one dot a step.
        for (int i = 0; i < 8; ++i) {
            // Dot 0 sits at the top with alpha 0.25 and the rest follow clockwise up to dot 7 with
            // alpha 1.
            const float a = static_cast<float>(i) * 45.f * platform::Mathf::Deg2Rad;
            Paint::FillCircle(f.image, {f.c.x + s * 0.36f * std::sin(a), f.c.y - s * 0.36f * std::cos(a)}, s * 0.09f,
                              WithAlpha(kWhite, 0.25f + 0.75f * static_cast<float>(i) / 7.f));
        }
    } else if (name == "Popup_Switch_On" || name == "Popup_Switch_Off") {
        // A switch: a green track with its knob right when on, a grey one with its knob left.
        const bool on = name == "Popup_Switch_On";
        Paint::FillRoundedRect(f.image, {0.f, 0.f}, {f.w, f.h}, f.h * 0.5f,
                               on ? Color{0.30f, 0.75f, 0.35f, 1.f} : Color{0.45f, 0.45f, 0.50f, 1.f});
        // The knob's centre lies half a height from the end, which is also the centre of the
        // track's round end. In a 100 by 40 picture it is at x = 80 when on and 20 when off, with
        // radius 16.
        Paint::FillCircle(f.image, {on ? f.w - f.h * 0.5f : f.h * 0.5f, f.h * 0.5f}, f.h * 0.4f, kWhite);
    } else if (name == "Hud_Top_BG" || name == "Hud_Bottom_BG" || name.rfind("Popup_", 0) == 0 || name == "Gold_Frame") {
        PaintPanel(f, panel, rim, s * 0.12f);
    } else if (name == "Hud_ScoreBar") {
        Paint::FillRoundedRect(f.image, {0.f, 0.f}, {f.w, f.h}, f.h * 0.5f, {0.45f, 0.85f, 0.30f, 1.f});
        Paint::FillRoundedRect(f.image, {f.h * 0.25f, f.h * 0.15f}, {f.w - f.h * 0.25f, f.h * 0.40f}, f.h * 0.2f,
                               WithAlpha(kWhite, 0.35f));
    } else if (name == "Hud_Star_Off") {
        PaintStar(f, {0.45f, 0.42f, 0.50f, 1.f});
    } else if (name == "Hud_Star_On" || name == "Effect_ScoreStar") {
        PaintStar(f, gold);
    } else if (name == "Hud_Mission_Check") {
        Paint::FillCircle(f.image, f.c, s * 0.46f, {0.20f, 0.70f, 0.30f, 1.f});
        // Both strokes of the tick use the point (-0.05, 0.18), so they meet in a corner.
        Paint::StrokeLine(f.image, f.At(-0.22f, 0.f), f.At(-0.05f, 0.18f), s * 0.12f, kWhite);
        Paint::StrokeLine(f.image, f.At(-0.05f, 0.18f), f.At(0.25f, -0.20f), s * 0.12f, kWhite);
    } else if (name == "Hud_Pause") {
        Paint::FillCircle(f.image, f.c, s * 0.46f, rim);
        Paint::FillRoundedRect(f.image, f.At(-0.17f, -0.22f), f.At(-0.05f, 0.22f), s * 0.03f, kWhite);
        Paint::FillRoundedRect(f.image, f.At(0.05f, -0.22f), f.At(0.17f, 0.22f), s * 0.03f, kWhite);
    } else if (name == "Hud_Item_Outline") {
        Paint::StrokeCircle(f.image, f.c, s * 0.45f, s * 0.06f, gold);
    } else if (name == "Coin") {
        Paint::FillCircle(f.image, f.c, s * 0.46f, Shade(gold, 0.7f));
        Paint::FillCircle(f.image, f.c, s * 0.38f, gold);
        Paint::StrokeLine(f.image, f.At(0.f, -0.2f), f.At(0.f, 0.2f), s * 0.08f, Shade(gold, 0.7f));
    } else if (name.rfind("Item_", 0) == 0 || name == "Hud_Reward_PlayItem") {
        // The disc is shared by all items and the icon goes on top. An Item_ name without its own
        // icon, and Hud_Reward_PlayItem, get the gift box of the last branch.
        Paint::FillCircle(f.image, f.c, s * 0.46f, Shade(rim, 0.6f));
        Paint::FillCircle(f.image, f.c, s * 0.41f, rim);
        if (name == "Item_Hammer_Button") {
            Paint::StrokeLine(f.image, f.At(-0.15f, 0.22f), f.At(0.08f, -0.05f), s * 0.08f, {0.75f, 0.55f, 0.35f, 1.f});
            Paint::FillPolygon(f.image,
                               {f.At(-0.05f, -0.28f), f.At(0.25f, 0.02f), f.At(0.14f, 0.13f), f.At(-0.16f, -0.17f)},
                               {0.8f, 0.8f, 0.85f, 1.f});
        } else if (name == "Item_Cross_Button") {
            Paint::StrokeLine(f.image, f.At(-0.25f, 0.f), f.At(0.25f, 0.f), s * 0.10f, kWhite);
            Paint::StrokeLine(f.image, f.At(0.f, -0.25f), f.At(0.f, 0.25f), s * 0.10f, kWhite);
        } else if (name == "Item_Bomb_Button") {
            Paint::FillCircle(f.image, f.At(0.f, 0.04f), s * 0.20f, kInk);
            Paint::StrokeLine(f.image, f.At(0.10f, -0.14f), f.At(0.20f, -0.26f), s * 0.05f, gold);
        } else if (name == "Item_Color_Button") {
            Frame& g = f;
            const float r = s * 0.24f;
            for (int i = 0; i < 6; ++i) {
                const float a = static_cast<float>(i) * 60.f * platform::Mathf::Deg2Rad;
                Paint::FillCircle(g.image, {g.c.x + r * 0.6f * std::sin(a), g.c.y - r * 0.6f * std::cos(a)}, r * 0.45f,
                                  BlockColor(static_cast<EColor>(i)));
            }
        } else {
            Paint::FillRoundedRect(f.image, f.At(-0.2f, -0.12f), f.At(0.2f, 0.2f), s * 0.03f, gold);
            Paint::StrokeLine(f.image, f.At(0.f, -0.12f), f.At(0.f, 0.2f), s * 0.06f, {0.9f, 0.2f, 0.3f, 1.f});
        }
    } else if (name == "Effect_HintArrow") {
        // One glowing piece of the outline the hint draws round the blocks to move.
        Paint::StrokeLine(f.image, f.At(-0.40f, 0.f), f.At(0.40f, 0.f), std::max(3.f, s * 0.10f),
                          WithAlpha(kWhite, 0.45f));
        // The floors of 3 px for the glow and 2 px for this core keep the glow wider than the core
        // in small pictures too.
        Paint::StrokeLine(f.image, f.At(-0.38f, 0.f), f.At(0.38f, 0.f), std::max(2.f, s * 0.05f),
                          {1.f, 0.95f, 0.6f, 1.f});
    } else if (name.rfind("Effect_", 0) == 0) {
        // Flashes and glows: soft light that fades out to its edge.
        const Color glow = name.find("Lava") != std::string::npos  ? Color{1.f, 0.45f, 0.2f, 1.f}
                           : name.find("Ice") != std::string::npos ? Color{0.6f, 0.85f, 1.f, 1.f}
                                                                   : Color{1.f, 0.95f, 0.75f, 1.f};
        // Four see-through discs with radii 0.46, 0.36, 0.26 and 0.16: the middle gets all four
        // layers and the outer ring just one, which makes the fade.
        for (int i = 0; i < 4; ++i)
            Paint::FillCircle(f.image, f.c, s * (0.46f - 0.1f * static_cast<float>(i)), WithAlpha(glow, 0.22f));
    } else {
        return false;
    }
    return true;
}

}  // namespace

Color BlockColor(EColor color) {
    switch (color) {
        case EColor::RED:
            return {0.90f, 0.20f, 0.22f, 1.f};
        case EColor::YELLOW:
            return {0.98f, 0.82f, 0.15f, 1.f};
        case EColor::GREEN:
            return {0.22f, 0.74f, 0.30f, 1.f};
        case EColor::BLUE:
            return {0.20f, 0.48f, 0.96f, 1.f};
        case EColor::PURPLE:
            return {0.64f, 0.32f, 0.88f, 1.f};
        case EColor::ORANGE:
            return {0.98f, 0.55f, 0.12f, 1.f};
        case EColor::NONE:
            break;
    }
    // NONE ends here, as does a value outside the enum. The switch has no default, so a compiler
    // that checks enum switches can point out a colour added later.
    return {0.65f, 0.65f, 0.70f, 1.f};
}

Shape BlockShape(EColor color) {
    switch (color) {
        case EColor::YELLOW:
            return Shape::Triangle;
        case EColor::GREEN:
            return Shape::Square;
        case EColor::BLUE:
            return Shape::Diamond;
        case EColor::PURPLE:
            return Shape::Hexagon;
        case EColor::ORANGE:
            return Shape::Star;
        // RED and NONE share the circle and differ by fill colour alone. A colour added to the
        // enum would also become a circle here unless it gets its own case.
        default:
            return Shape::Circle;
    }
}

Picture PaintGameSprite(const platform::Sprite& sprite, int widthPx, int heightPx) {
    const std::string& name = sprite.name;
    // The whole name is offered first because some of these would also split: CONNECTION_RED_3
    // would otherwise reach PaintObstacle as an unlisted kind. The move hands the picture over
    // without copying its pixels.
    if (auto look = PaintBigObjectSprite(name, widthPx, heightPx)) return std::move(*look);
    if (auto rope = PaintRopeSprite(name, widthPx, heightPx)) return std::move(*rope);
    if (auto gear = PaintGearSprite(name, widthPx, heightPx)) return std::move(*gear);
    if (auto booster = PaintBoosterSprite(name, widthPx, heightPx)) return std::move(*booster);
    Frame f(widthPx, heightPx);
    const NameParts n = Split(name);
    // More than 0 hit points means Split recognised all three parts, so kind and colour can be
    // relied on in this block.
    if (n.hp > 0) {
        if (auto look = PaintObstacleSprite(n.kind, n.color, n.hp, widthPx, heightPx)) return std::move(*look);
        if (auto rail = PaintRailSprite(n.kind, n.hp, widthPx, heightPx)) return std::move(*rail);
        // The number means something else per kind: the floor's kind for TILE, a direction for
        // GRAVITY, where 1 is up, 2 right, 3 down and 4 left. The empty branch is on purpose, as
        // PaintColoured has already drawn within its condition.
        if (n.kind == "TILE")
            PaintTile(f, n.hp);
        else if (n.kind == "GRAVITY")
            PaintArrow(f, 90.f * static_cast<float>(n.hp - 1) + 180.f, {1.f, 1.f, 1.f, 0.35f});
        else if (n.kind == "COLOR_BOMB")
            PaintColorBall(f, f.s * 0.42f);
        else if (n.color != EColor::NONE && PaintColoured(f, n)) {
        } else
            PaintObstacle(f, n);
        // The picture is a member of f, so a plain return would copy it; the move avoids that.
        return std::move(f.image);
    }
    if (name == "Board_Mask") {
        // The board's mask: the whole picture covered.
        return Picture(widthPx, heightPx, kWhite);
    }
    if (name == "TILE_LINE_SIDE") {
        // A border piece on a cell's edge: the bar runs along the middle of the picture.
        Paint::StrokeLine(f.image, f.At(-0.40f, 0.f), f.At(0.40f, 0.f), std::max(2.f, f.s * 0.05f),
                          {0.85f, 0.78f, 1.f, 0.9f});
    } else if (name == "TILE_LINE_CORNER") {
        // Fills the joint where border pieces meet, in their colour. At 100 px the dot is 6 px
        // across and the bar 5 px thick, so the dot covers the bar's ends.
        Paint::FillCircle(f.image, f.c, std::max(1.5f, f.s * 0.03f), {0.85f, 0.78f, 1.f, 0.9f});
    } else if (name == "RELIC_ARROW") {
        PaintArrow(f, 180.f, {1.f, 0.85f, 0.3f, 0.9f});
    } else if (name.rfind("MISSION_", 0) == 0) {
        Paint::FillCircle(f.image, f.c, f.s * 0.42f, {0.95f, 0.80f, 0.35f, 1.f});
        Paint::FillPolygon(f.image, Paint::RegularShape(f.c, f.s * 0.25f, 4), {0.55f, 0.30f, 0.75f, 1.f});
    } else if (PaintEditorSprite(f, name)) {
        // the level editor's cells
    } else if (PaintTutorialSprite(name, f.image)) {
        // the guided tutorial
    } else if (PaintMapSprite(name, f.image)) {
        // the start-up, intro and world-map screens
    } else if (PaintBonusSprite(name, f.image)) {
        // the world map's bonuses
    } else if (!PaintInterface(f, name)) {
        // Reached when all the painters above have refused the name. Fill and rim come from the
        // same hash, so the rim is a darker shade of the fill.
        PaintPanel(f, WithAlpha(HashColor(name), 0.85f), Shade(HashColor(name), 0.6f), f.s * 0.15f);
    }
    return std::move(f.image);
}

// Passes a plain function, so there is no object that has to outlive the registration.
void InstallSpritePainter() { platform::SetSpritePainter(PaintGameSprite); }

}  // namespace art
