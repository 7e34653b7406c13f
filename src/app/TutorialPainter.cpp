/*
 * Paints the pictures of the guided tutorial into a picture the caller has already made.
 * PaintTutorialSprite checks the prefix, takes the measures from the picture and draws the simple
 * boxes itself, while the hand and the guide have their own helpers. Shapes are laid from back to
 * front, a larger one in the rim's colour first and the fill over it.
 */
#include "app/TutorialPainter.h"

#include <algorithm>

namespace art {

using platform::Color;
using platform::Picture;
using platform::Vector2;
namespace Paint = platform::Paint;

namespace {

// The hand: a white glove pointing up and to the left, its fingertip at the picture's upper left.
void PaintHand(Picture& image, float w, float h) {
    const Color outline{0.15f, 0.12f, 0.20f, 1.f};
    const Color glove{1.f, 0.97f, 0.92f, 1.f};
    const float s = std::min(w, h);
    // Positions are fractions of the width and height but radii are fractions of the shorter side,
    // so in a picture that is not square the parts move apart while the circles stay round.
    const Vector2 palm{w * 0.58f, h * 0.64f};
    const float finger = s * 0.11f;
    // Two passes over the same parts: all of them enlarged in the outline's colour, then all at
    // true size in white. Outlining each part on its own would leave dark lines where they
    // overlap. A grow of 0 marks the second pass, which paints the cuff blue.
    for (auto [color, grow] : {std::pair{outline, s * 0.035f}, std::pair{glove, 0.f}}) {
        Paint::FillCircle(image, palm, s * 0.26f + grow, color);
        // The pointing finger, from the palm to the upper left.
        Paint::StrokeLine(image, {w * 0.50f, h * 0.52f}, {w * 0.14f, h * 0.12f}, finger * 2.f + grow * 2.f, color);
        // The folded fingers and the thumb.
        Paint::FillCircle(image, {w * 0.80f, h * 0.52f}, s * 0.12f + grow, color);
        Paint::FillCircle(image, {w * 0.78f, h * 0.74f}, s * 0.12f + grow, color);
        Paint::FillCircle(image, {w * 0.40f, h * 0.78f}, s * 0.10f + grow, color);
        // The cuff.
        Paint::FillRoundedRect(image, {w * 0.56f - grow, h * 0.84f - grow}, {w * 0.96f + grow, h * 0.99f},
                               s * 0.05f, grow > 0.f ? outline : Color{0.45f, 0.75f, 1.f, 1.f});
    }
}

// The guide: a round sprout with eyes and a leaf, in the game's own purple.
void PaintCharacter(Picture& image, float w, float h) {
    const float s = std::min(w, h);
    // Set below the middle to leave room for the leaf: in a square picture its highest point is at
    // 0.58 - 0.56 = 0.02 of the height.
    const Vector2 c{w * 0.5f, h * 0.58f};
    Paint::FillCircle(image, c, s * 0.42f, {0.30f, 0.20f, 0.45f, 1.f});
    Paint::FillCircle(image, c, s * 0.38f, {0.72f, 0.55f, 0.95f, 1.f});
    for (float side : {-1.f, 1.f}) {
        Paint::FillCircle(image, {c.x + side * s * 0.14f, c.y - s * 0.06f}, s * 0.08f, {1.f, 1.f, 1.f, 1.f});
        // The pupils sit a little nearer the middle than the whites (0.13 against 0.14), the same
        // on both sides because side flips the sign.
        Paint::FillCircle(image, {c.x + side * s * 0.13f, c.y - s * 0.05f}, s * 0.04f, {0.12f, 0.10f, 0.16f, 1.f});
    }
    Paint::StrokeLine(image, {c.x - s * 0.09f, c.y + s * 0.14f}, {c.x + s * 0.09f, c.y + s * 0.14f}, s * 0.035f,
                      {0.45f, 0.20f, 0.35f, 1.f});
    Paint::StrokeLine(image, {c.x, c.y - s * 0.38f}, {c.x + s * 0.05f, c.y - s * 0.50f}, s * 0.04f,
                      {0.25f, 0.60f, 0.30f, 1.f});
    Paint::FillPolygon(image, {{c.x + s * 0.05f, c.y - s * 0.50f}, {c.x + s * 0.30f, c.y - s * 0.56f},
                               {c.x + s * 0.14f, c.y - s * 0.42f}},
                       {0.35f, 0.78f, 0.40f, 1.f});
}

}  // namespace

// Answers true once the picture is painted. For an unknown name it answers false and leaves the
// image as it was, so the caller can try another painter on it.
bool PaintTutorialSprite(const std::string& name, Picture& image) {
    if (name.rfind("Tuto_", 0) != 0) return false;
    const float w = static_cast<float>(image.width);
    const float h = static_cast<float>(image.height);
    const float s = std::min(w, h);
    if (name == "Tuto_Dark") {
        // Replaces the whole picture instead of drawing on it; the size stays the same, so
        // measures the caller took earlier still hold.
        image = Picture(image.width, image.height, {0.f, 0.f, 0.05f, 0.72f});
    } else if (name == "Tuto_Spot") {
        // A lit square with a warm rim: the cell stands out of the dark around it.
        Paint::FillRoundedRect(image, {0.f, 0.f}, {w, h}, s * 0.18f, {1.f, 0.85f, 0.35f, 0.95f});
        // The floor of 2 px keeps the rim visible in a small picture; at 100 px the rim is 7 px.
        const float rim = std::max(2.f, s * 0.07f);
        Paint::FillRoundedRect(image, {rim, rim}, {w - rim, h - rim}, s * 0.12f, {0.42f, 0.36f, 0.55f, 1.f});
    } else if (name == "Tuto_Hand") {
        PaintHand(image, w, h);
    } else if (name == "Tuto_Character") {
        PaintCharacter(image, w, h);
    } else if (name == "Tuto_TextBox") {
        Paint::FillRoundedRect(image, {0.f, 0.f}, {w, h}, s * 0.16f, {0.30f, 0.20f, 0.45f, 1.f});
        const float rim = std::max(2.f, s * 0.03f);
        Paint::FillRoundedRect(image, {rim, rim}, {w - rim, h - rim}, s * 0.14f, {1.f, 0.98f, 0.93f, 1.f});
    } else if (name == "Tuto_Chosen") {
        const float rim = std::max(3.f, s * 0.06f);
        Paint::FillRoundedRect(image, {0.f, 0.f}, {w, h}, s * 0.16f, {1.f, 0.80f, 0.25f, 1.f});
        Paint::FillRoundedRect(image, {rim, rim}, {w - rim, h - rim}, s * 0.12f, {1.f, 0.95f, 0.75f, 1.f});
    } else {
        return false;
    }
    return true;
}

}  // namespace art
