#pragma once
// Sprites have no image files: a painter turns a sprite and a pixel size into a picture. The game
// registers its own painter (it knows its sprite names); without one every sprite is a plain
// rounded panel. The desktop back end asks PaintSprite once per name and size and keeps the result.
// The small shape helpers below let painters draw smooth (anti-aliased) shapes.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace platform {

// Straight (not premultiplied) RGBA, 8 bits a channel, rows from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Picture() = default;
    // A picture of the given size (negative sizes are taken as 0), filled with one colour.
    Picture(int w, int h, Color fill = Color::Clear());
    bool empty() const { return width <= 0 || height <= 0; }
    // A pixel outside the picture reads as clear.
    Color At(int x, int y) const;
    void Set(int x, int y, Color c);
    // Lays colour c over the pixel with the given coverage (0..1), the usual "over" blend.
    void Blend(int x, int y, Color c, float coverage);
};

using SpritePainter = std::function<Picture(const Sprite& sprite, int widthPx, int heightPx)>;

// Null restores the plain default painter.
void SetSpritePainter(SpritePainter painter);
// Counts painter changes, so caches of painted sprites know when to start over.
std::uint64_t SpritePainterVersion();
// The registered painter's picture, forced to the asked size (at least 1 x 1 pixel).
Picture PaintSprite(const Sprite& sprite, int widthPx, int heightPx);
// The plain picture: a light rounded panel.
Picture DefaultSpritePainter(const Sprite& sprite, int widthPx, int heightPx);

// Shape helpers in pixel coordinates of the picture (x right, y down); edges are smoothed over
// one pixel.
namespace Paint {
void FillCircle(Picture& image, Vector2 centre, float radius, Color color);
void StrokeCircle(Picture& image, Vector2 centre, float radius, float width, Color color);
void FillRoundedRect(Picture& image, Vector2 min, Vector2 max, float radius, Color color);
// A convex or concave simple polygon (points in order, either winding).
void FillPolygon(Picture& image, const std::vector<Vector2>& points, Color color);
// A line with round ends.
void StrokeLine(Picture& image, Vector2 a, Vector2 b, float width, Color color);
// A regular polygon or star: corners points around a centre, the first one straight up; an
// innerRadius above 0 makes a star with that many points.
std::vector<Vector2> RegularShape(Vector2 centre, float radius, int corners, float innerRadius = 0.f,
                                  float rotationDegrees = 0.f);
}  // namespace Paint

}  // namespace platform
