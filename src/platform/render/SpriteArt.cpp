/*
 * Paints sprites into byte pictures, through a replaceable painter or the plain default one. The
 * shape helpers each describe their outline as a signed distance, negative inside, and hand it to
 * FillByDistance, which turns distance into edge coverage and passes it to Picture::Blend. The
 * painter and its version are process-wide state, changed together by SetSpritePainter.
 */
#include "platform/render/SpriteArt.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {
// Clamped first so the result fits a byte, then rounded: 0.5 becomes 127.5 and is stored as 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.f)); }

struct PainterState {
    SpritePainter painter;
    std::uint64_t version = 1;
};
PainterState& painterState() {
    static PainterState s;
    return s;
}
}  // namespace

Picture::Picture(int w, int h, Color fill) : width(std::max(0, w)), height(std::max(0, h)) {
    // Sized from the clamped members, not the parameters, so a negative size gives an empty
    // buffer.
    rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u);
    const std::uint8_t px[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    for (std::size_t i = 0; i < rgba.size(); i += 4)
        std::copy(px, px + 4, rgba.begin() + static_cast<std::ptrdiff_t>(i));
}

Color Picture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    // Four bytes a pixel, row after row: in a picture 10 wide, pixel (3, 2) starts at byte (2 * 10
    // + 3) * 4 = 92.
    const std::uint8_t* p =
        &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4u];
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void Picture::Set(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::uint8_t* p =
        &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4u];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

void Picture::Blend(int x, int y, Color c, float coverage) {
    const float sa = Mathf::Clamp01(c.a * coverage);
    if (sa <= 0.f || x < 0 || y < 0 || x >= width || y >= height) return;
    const Color d = At(x, y);
    const float outA = sa + d.a * (1.f - sa);
    if (outA <= 0.f) return;
    // The stored colours are not premultiplied, so each is weighted by its alpha and the sum
    // divided by the new alpha. White at half coverage over opaque black gives 0.5 grey with alpha
    // 1; over a clear pixel the colour stays pure white and only alpha drops to 0.5.
    auto mix = [&](float s, float dc) { return (s * sa + dc * d.a * (1.f - sa)) / outA; };
    Set(x, y, {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), outA});
}

void SetSpritePainter(SpritePainter painter) {
    painterState().painter = std::move(painter);
    // Goes up on every call, even when the same painter is set again.
    ++painterState().version;
}

std::uint64_t SpritePainterVersion() { return painterState().version; }

Picture PaintSprite(const Sprite& sprite, int widthPx, int heightPx) {
    // Raised before the painter is called, so a painter is not asked for a zero or negative size
    // here.
    widthPx = std::max(1, widthPx);
    heightPx = std::max(1, heightPx);
    Picture out = painterState().painter ? painterState().painter(sprite, widthPx, heightPx)
                                         : DefaultSpritePainter(sprite, widthPx, heightPx);
    // A painter that answers with another size is drawn at the asked size all the same.
    if (out.width != widthPx || out.height != heightPx) {
        // Starts clear, so an empty answer becomes a clear picture. Otherwise the nearest source
        // pixel is taken: from 32 to 64 wide, x = 63 reads column 31.
        Picture fitted(widthPx, heightPx);
        if (!out.empty())
            for (int y = 0; y < heightPx; ++y)
                for (int x = 0; x < widthPx; ++x)
                    fitted.Set(x, y, out.At(x * out.width / widthPx, y * out.height / heightPx));
        out = std::move(fitted);
    }
    return out;
}

Picture DefaultSpritePainter(const Sprite& /*sprite*/, int widthPx, int heightPx) {
    Picture image(widthPx, heightPx);
    const float w = static_cast<float>(widthPx), h = static_cast<float>(heightPx);
    Paint::FillRoundedRect(image, {0.f, 0.f}, {w, h}, std::min(w, h) * 0.15f, {0.85f, 0.85f, 0.88f, 1.f});
    return image;
}

namespace Paint {

namespace {
// Runs cover(px, py) -> signed distance (negative inside) over the pixels of a box and blends.
template <class Distance>
void FillByDistance(Picture& image, Vector2 lo, Vector2 hi, Color color, Distance distance) {
    // The box grows by a pixel to hold the soft edge and is cut to the picture; a shape wholly
    // outside leaves the loops empty.
    const int x0 = std::max(0, static_cast<int>(std::floor(lo.x - 1.f)));
    const int y0 = std::max(0, static_cast<int>(std::floor(lo.y - 1.f)));
    const int x1 = std::min(image.width - 1, static_cast<int>(std::ceil(hi.x + 1.f)));
    const int y1 = std::min(image.height - 1, static_cast<int>(std::ceil(hi.y + 1.f)));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float d = distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // Sampled at the pixel's centre, coverage falls from 1 at half a pixel inside the
            // outline to 0 at half a pixel outside; exactly on it, it is 0.5.
            const float coverage = Mathf::Clamp01(0.5f - d);
            if (coverage > 0.f) image.Blend(x, y, color, coverage);
        }
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a, ap = p - a;
    const float len2 = ab.SqrMagnitude();
    // The projection is clamped to the segment, so points past an end measure to that end. A
    // segment of no length counts as a point, which also avoids dividing by zero.
    const float t = len2 > 0.f ? Mathf::Clamp01((ap.x * ab.x + ap.y * ab.y) / len2) : 0.f;
    return (ap - ab * t).Magnitude();
}
}  // namespace

void FillCircle(Picture& image, Vector2 c, float r, Color color) {
    FillByDistance(image, {c.x - r, c.y - r}, {c.x + r, c.y + r}, color,
                   [&](float x, float y) { return Vector2(x - c.x, y - c.y).Magnitude() - r; });
}

void StrokeCircle(Picture& image, Vector2 c, float r, float width, Color color) {
    const float outer = r + width * 0.5f;
    FillByDistance(image, {c.x - outer, c.y - outer}, {c.x + outer, c.y + outer}, color, [&](float x, float y) {
        // Distance to the circle's centre line less half the width: with r 10 and width 4, a point
        // 11 from the centre gives -1, inside the ring.
        return std::fabs(Vector2(x - c.x, y - c.y).Magnitude() - r) - width * 0.5f;
    });
}

void FillRoundedRect(Picture& image, Vector2 min, Vector2 max, float radius, Color color) {
    const Vector2 centre = (min + max) * 0.5f;
    const Vector2 half = (max - min) * 0.5f;
    // Limited to half the shorter side, where the corner arcs meet; a larger radius gives a pill
    // shape.
    radius = std::max(0.f, std::min(radius, std::min(half.x, half.y)));
    FillByDistance(image, min, max, color, [&](float x, float y) {
        // Symmetry folds the point into one quadrant, measured from the centre of the corner's
        // arc. With half sides 10 and 5 and radius 2, the middle of the right edge has qx 2 and qy
        // -3, giving 2 + 0 - 2 = 0; the centre gives 0 - 3 - 2 = -5.
        const float qx = std::fabs(x - centre.x) - half.x + radius;
        const float qy = std::fabs(y - centre.y) - half.y + radius;
        const float outside = Vector2(std::max(qx, 0.f), std::max(qy, 0.f)).Magnitude();
        return outside + std::min(std::max(qx, qy), 0.f) - radius;
    });
}

void FillPolygon(Picture& image, const std::vector<Vector2>& pts, Color color) {
    if (pts.size() < 3) return;
    Vector2 lo = pts[0], hi = pts[0];
    for (const Vector2& p : pts) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    FillByDistance(image, lo, hi, color, [&](float x, float y) {
        const Vector2 p{x, y};
        float best = 1e30f;
        bool inside = false;
        // j trails i and starts at the last point, so the closing edge is included.
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const Vector2 a = pts[i], b = pts[j];
            best = std::min(best, SegmentDistance(p, a, b));
            // Counts edges crossed by a ray going right; an odd number means inside, whichever way
            // the points wind. Comparing both ends with the same strict test counts a shared
            // corner once and skips horizontal edges, whose height would be a zero divisor.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        return inside ? -best : best;
    });
}

void StrokeLine(Picture& image, Vector2 a, Vector2 b, float width, Color color) {
    const float h = width * 0.5f;
    FillByDistance(image, {std::min(a.x, b.x) - h, std::min(a.y, b.y) - h},
                   {std::max(a.x, b.x) + h, std::max(a.y, b.y) + h}, color, [&](float x, float y) {
                       return SegmentDistance({x, y}, a, b) - h;
                   });
}

std::vector<Vector2> RegularShape(Vector2 centre, float radius, int corners, float innerRadius, float rotationDegrees) {
    std::vector<Vector2> out;
    if (corners < 3) return out;
    const bool star = innerRadius > 0.f;
    // A star alternates outer and inner points: five corners make ten points, 36 degrees apart.
    const int count = star ? corners * 2 : corners;
    for (int i = 0; i < count; ++i) {
        const float r = star && (i % 2 == 1) ? innerRadius : radius;
        const float angle =
            (rotationDegrees + 360.f * static_cast<float>(i) / static_cast<float>(count)) * Mathf::Deg2Rad;
        // Since y points down, minus cosine puts angle 0 straight up and growing angles turn
        // clockwise.
        out.emplace_back(centre.x + r * std::sin(angle), centre.y - r * std::cos(angle));
    }
    return out;
}

}  // namespace Paint

}  // namespace platform
