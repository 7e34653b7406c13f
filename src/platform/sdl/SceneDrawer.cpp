/*
 * Turns the current engine's scene into pixels in two passes. Draw first walks cameras, masks,
 * renderers, particles and canvases on the calling thread and records steps, painting or reusing
 * cached textures as it goes; Execute then replays the whole list for horizontal bands of the
 * target, on several threads when there is enough to share. Steps hold bare pointers into the
 * caches and the scratch pictures, so eviction must wait until the replay has ended. Target rows
 * run down while world and UI coordinates run up. The caches, steps and current target have no
 * lock, so a drawer takes one Draw at a time.
 */
#include "platform/sdl/SceneDrawer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <unordered_map>
#include <utility>
#include <variant>

#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Lines.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteArt.h"
#include "platform/render/TextMesh.h"
#include "platform/sdl/ScriptFonts.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

namespace platform::sdl {

// Old contents are dropped and each pixel becomes opaque black. A negative size counts as 0 and
// leaves no pixels. A PixelTarget taken earlier must be taken again, as the storage may have
// moved.
void Framebuffer::Resize(int w, int h) {
    width = std::max(0, w);
    height = std::max(0, h);
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0xFF000000u);
}

// The last value is the pitch, counted in pixels rather than bytes; rows are packed here, so it
// equals the width. The target borrows the vector's memory.
PixelTarget Framebuffer::Target() { return {pixels.data(), width, height, width}; }

// A point outside gives 0, fully clear, which a caller can tell from the opaque black that Resize
// leaves.
std::uint32_t Framebuffer::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
}

namespace {

// Clamps, then rounds to nearest: 0.5 becomes 127.5 and then 128, and 1.7 becomes 255.
std::uint32_t Byte(float v) { return static_cast<std::uint32_t>(std::lround(Mathf::Clamp01(v) * 255.f)); }

}  // namespace

// Packs the channels as given, without multiplying them by alpha. The blending code below expects
// premultiplied colours, so the result suits it directly just for an opaque colour such as the
// camera's background.
std::uint32_t PackColor(Color c) { return Byte(c.a) << 24 | Byte(c.r) << 16 | Byte(c.g) << 8 | Byte(c.b); }

namespace {

// Counted in drawn frames, so about five seconds at 60 frames a second.
constexpr std::uint64_t kEvictAfterFrames = 300;
constexpr int kMaxTexturePixels = 4096;  // a side; larger pictures are painted smaller and stretched

// Premultiplied 0xAARRGGBB pixels of a painted sprite or a rendered text.
struct Texture {
    // The real size of px. For a picture turned on its side this is the painted size swapped.
    int w = 0, h = 0;
    std::vector<std::uint32_t> px;
    // What SpriteTexture was asked for; lookups compare these and not w and h, which differ for
    // turned pictures.
    int paintedW = 0, paintedH = 0, turn = 0;  // the cache's key besides the name
    // Per row, the first and one past the last pixel that is not clear: blits skip the margins.
    std::vector<std::pair<int, int>> spans;
    // Per row, the longest run of fully covered pixels: blits copy it instead of blending.
    std::vector<std::pair<int, int>> solid;
    bool opaque = false;  // every pixel fully covered
    // Number of the frame that last asked for this texture; Evict measures its age from it.
    std::uint64_t lastUsed = 0;

    // Must run after px is filled or changed, since the blits rely on spans, solid and opaque
    // without looking at the pixels again. A fully clear row gets the empty span {w, w}, and a row
    // without opaque pixels keeps the empty run {0, 0}.
    void FindSpans() {
        opaque = std::all_of(px.begin(), px.end(), [](std::uint32_t p) { return p >> 24 == 255; });
        spans.assign(static_cast<std::size_t>(h), {0, 0});
        solid.assign(static_cast<std::size_t>(h), {0, 0});
        for (int y = 0; y < h; ++y) {
            const std::uint32_t* row = &px[static_cast<std::size_t>(y) * static_cast<std::size_t>(w)];
            int first = 0, last = w;
            while (first < w && row[first] == 0) ++first;
            while (last > first && row[last - 1] == 0) --last;
            spans[static_cast<std::size_t>(y)] = {first, last};
            std::pair<int, int>& best = solid[static_cast<std::size_t>(y)];
            for (int x = first; x < last;) {
                if (row[x] >> 24 != 255) {
                    ++x;
                    continue;
                }
                const int start = x;
                while (x < last && row[x] >> 24 == 255) ++x;
                // Strictly longer, so the first of equal runs stays. With opaque runs [2, 5) and
                // [9, 20) the second is kept; the first is then blended, which gives the same
                // pixels at a higher cost.
                if (x - start > best.second - best.first) best = {start, x};
            }
        }
    }
};

// x / 255 rounded, for x in 0..65535, on two 8-bit channels at once (0x00FF00FF lanes).
inline std::uint32_t Div255Lanes(std::uint32_t x) {
    // Adds 128 and the value's own high byte before shifting, which replaces a division. For 200 *
    // 128 = 25600: 25600 + 128 + 100 = 25828, and 25828 >> 8 = 100. The largest product of two
    // bytes, 65025, gives 65407, which still fits 16 bits, so no carry spills from the low lane
    // into the high one.
    return ((x + 0x00800080u + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

// Premultiplied "over".
inline std::uint32_t Over(std::uint32_t dst, std::uint32_t src) {
    // The result is src + dst * (255 - a) / 255 in each channel. The final sum needs no clamp
    // because a premultiplied channel is at most a and the scaled dst is at most 255 - a; a src
    // that breaks this would carry into the next channel. Half white 0x80808080 over 0xFF000000
    // gives 0xFF808080, so an opaque target stays opaque.
    const std::uint32_t a = src >> 24;
    if (a == 255) return src;
    if (src == 0) return dst;
    const std::uint32_t inv = 255 - a;
    const std::uint32_t rb = Div255Lanes((dst & 0x00FF00FFu) * inv);
    const std::uint32_t ag = Div255Lanes(((dst >> 8) & 0x00FF00FFu) * inv);
    return src + (rb | (ag << 8));
}

#if defined(__SSE2__)
// Over on four pixels at once, with the same sums as the one-pixel version (16-bit lanes).
inline __m128i Over4(__m128i d, __m128i s) {
    // There are no shortcuts for opaque or clear pixels here: with inv = 0 the target drops out,
    // and with inv = 255 the rounding gives it back unchanged, so mixed groups of four come out
    // right.
    const __m128i lanes = _mm_set1_epi32(0x00FF00FF), half = _mm_set1_epi16(0x0080);
    __m128i inv = _mm_sub_epi32(_mm_set1_epi32(255), _mm_srli_epi32(s, 24));
    // Copies the factor into the upper half of each pixel, as each 16-bit half holds one channel
    // to be multiplied.
    inv = _mm_or_si128(inv, _mm_slli_epi32(inv, 16));
    __m128i rb = _mm_mullo_epi16(_mm_and_si128(d, lanes), inv);
    __m128i ag = _mm_mullo_epi16(_mm_and_si128(_mm_srli_epi32(d, 8), lanes), inv);
    rb = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(rb, half), _mm_srli_epi16(rb, 8)), 8);
    ag = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(ag, half), _mm_srli_epi16(ag, 8)), 8);
    return _mm_add_epi32(s, _mm_or_si128(rb, _mm_slli_epi32(ag, 8)));
}
#endif

// A row of premultiplied pixels laid over a row of the target.
inline void OverRow(std::uint32_t* dst, const std::uint32_t* src, int n) {
    int i = 0;
#if defined(__SSE2__)
    // Groups of four first, then the loop below takes the up to three pixels left, or the whole
    // row without SSE2. Unaligned loads and stores are needed as a blit may start at any pixel.
    for (; i + 4 <= n; i += 4) {
        auto* d = reinterpret_cast<__m128i*>(dst + i);
        _mm_storeu_si128(d, Over4(_mm_loadu_si128(d), _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i))));
    }
#endif
    for (; i < n; ++i) dst[i] = Over(dst[i], src[i]);
}

// One premultiplied colour laid over a row of the target.
inline void OverFill(std::uint32_t* dst, std::uint32_t src, int n) {
    // An opaque colour hides whatever lies below, so the row is filled without reading it.
    if (src >> 24 == 255) {
        std::fill(dst, dst + n, src);
        return;
    }
    int i = 0;
#if defined(__SSE2__)
    const __m128i s = _mm_set1_epi32(static_cast<int>(src));
    for (; i + 4 <= n; i += 4) {
        auto* d = reinterpret_cast<__m128i*>(dst + i);
        _mm_storeu_si128(d, Over4(_mm_loadu_si128(d), s));
    }
#endif
    for (; i < n; ++i) dst[i] = Over(dst[i], src);
}

// Every channel times k/255.
inline std::uint32_t ScaleAll(std::uint32_t px, std::uint32_t k) {
    // The four channels shrink by the same factor, so the result stays premultiplied. A k of 255
    // must leave the pixel alone, and 0 clears it.
    if (k >= 255) return px;
    return Div255Lanes((px & 0x00FF00FFu) * k) | (Div255Lanes(((px >> 8) & 0x00FF00FFu) * k) << 8);
}

// A tint in 0..255 a channel, premultiplied by its alpha.
struct Tint {
    std::uint32_t r = 255, g = 255, b = 255, a = 255;
    bool white = true;
    // Color{1, 0.5, 0, 0.5} becomes r 128, g 64, b 0, a 128. white marks the tint that changes
    // nothing, which lets Apply and the row copies in BlitAligned skip the multiplication.
    static Tint Of(Color c) {
        Tint t;
        t.a = Byte(c.a);
        t.r = Byte(c.r * c.a);
        t.g = Byte(c.g * c.a);
        t.b = Byte(c.b * c.a);
        t.white = t.r == 255 && t.g == 255 && t.b == 255 && t.a == 255;
        return t;
    }
    std::uint32_t Apply(std::uint32_t px) const {
        if (white) return px;
        const std::uint32_t pa = ((px >> 24) * a + 127) / 255;
        const std::uint32_t pr = (((px >> 16) & 255) * r + 127) / 255;
        const std::uint32_t pg = (((px >> 8) & 255) * g + 127) / 255;
        const std::uint32_t pb = ((px & 255) * b + 127) / 255;
        // A colour channel above 1 can make the tint's r larger than its a: red 1.5 at alpha 0.5
        // gives 191 against 128. Capping at the new alpha keeps the pixel premultiplied, which the
        // sum in Over depends on.
        return pa << 24 | std::min(pr, pa) << 16 | std::min(pg, pa) << 8 | std::min(pb, pa);
    }
};

Texture FromImage(const Picture& image) {
    Texture t;
    t.w = image.width;
    t.h = image.height;
    t.px.resize(static_cast<std::size_t>(t.w) * static_cast<std::size_t>(t.h));
    for (std::size_t i = 0; i < t.px.size(); ++i) {
        const std::uint8_t* p = &image.rgba[i * 4];
        const std::uint32_t a = p[3];
        // Source pixels have straight alpha: 200 at alpha 128 becomes (25600 + 127) / 255 = 100.
        // At alpha 0 the channels become 0 as well, so a clear pixel is exactly 0, the value
        // FindSpans looks for.
        auto pre = [a](std::uint32_t c) { return (c * a + 127) / 255; };
        t.px[i] = a << 24 | pre(p[0]) << 16 | pre(p[1]) << 8 | pre(p[2]);
    }
    t.FindSpans();
    return t;
}

enum class MaskUse { None, Inside, Outside };

MaskUse UseOf(SpriteMaskInteraction interaction) {
    switch (interaction) {
        case SpriteMaskInteraction::VisibleInsideMask:
            return MaskUse::Inside;
        case SpriteMaskInteraction::VisibleOutsideMask:
            return MaskUse::Outside;
        default:
            return MaskUse::None;
    }
}

// Strips rich-text tags ("<color=#fff>", "</b>") that a text may carry.
std::string PlainText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The character after '<' decides, so "a < b" and "<3" stay as text. The tag's name is not
        // checked: anything from '<' and a letter up to the next '>' goes. A '<' with no '>' after
        // it is kept.
        if (text[i] == '<' && i + 1 < text.size() &&
            (std::isalpha(static_cast<unsigned char>(text[i + 1])) || text[i + 1] == '/')) {
            const std::size_t close = text.find('>', i);
            if (close != std::string::npos) {
                i = close;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

struct SpriteItem {
    // The sorting keys, strongest first. seq is the index in the gathered renderers and settles
    // ties, so sprites with equal layer and order do not swap places from frame to frame.
    int layer = 0;
    int order = 0;
    int seq = 0;
    Renderer* renderer = nullptr;
    // Gather also gives 2, for a text mesh in the world.
    int kind = 0;  // 0 sprite, 1 line
};

// The frame's sprite masks: none, one upright opaque rectangle (pixel centres inside [x0, x1) x
// [y0, y1)), or a coverage buffer of one byte a pixel.
struct MaskState {
    // Filled in by DrawMasks while the frame is recorded. When isRect is set, coverage is not read
    // and may hold bytes of an earlier frame.
    bool active = false;
    bool isRect = false;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::vector<std::uint8_t> coverage;
};

// Draws into the rows [top, bottom) of a target: each drawing thread has its own band, so the
// bands never touch the same pixel.
struct Raster {
    const PixelTarget* fb = nullptr;
    int top = 0, bottom = 0;
    // Shared by the bands without a lock: a band writes and reads coverage in its own rows.
    MaskState* mask = nullptr;
    // The clip of the UI under a rect mask: pixels [clipX0, clipX1) x [clipY0, clipY1).
    int clipX0 = 0, clipY0 = 0, clipX1 = INT_MAX, clipY1 = INT_MAX;

    // These four combine the target's size, the band's rows and the UI clip. Loops that run from
    // Left and Top up to, but not including, Right and Bottom stay inside the pixels and inside
    // the band.
    int Left() const { return std::max(0, clipX0); }
    int Right() const { return std::min(fb->width, clipX1); }
    int Top() const { return std::max(top, clipY0); }
    int Bottom() const { return std::min(bottom, clipY1); }

    // Steps by the pitch, not the width, because a target's rows may have padding between them.
    std::uint32_t* Row(int y) const { return fb->pixels + static_cast<std::ptrdiff_t>(y) * fb->pitch; }

    // Gives how much of a pixel the mask lets through, 0 to 255. With no active mask the answer is
    // 255 for both uses, so such sprites are drawn whole. Coverage is packed by the target's
    // width, not by its pitch.
    std::uint32_t MaskFactor(MaskUse use, int x, int y) const {
        if (use == MaskUse::None || !mask->active) return 255;
        const std::uint32_t m = mask->isRect
                                    ? (x >= mask->x0 && x < mask->x1 && y >= mask->y0 && y < mask->y1 ? 255u : 0u)
                                    : mask->coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(fb->width) +
                                                     static_cast<std::size_t>(x)];
        return use == MaskUse::Inside ? m : 255 - m;
    }

    void Put(int x, int y, std::uint32_t src, MaskUse use) {
        // Soft mask edges scale the whole premultiplied source, so a factor of 128 lays down about
        // half of it.
        const std::uint32_t k = MaskFactor(use, x, y);
        if (k == 0) return;
        std::uint32_t& dst = Row(y)[x];
        dst = Over(dst, ScaleAll(src, k));
    }

    // A texture drawn 1:1 with its top-left pixel at (dx, dy); clip limits the texture pixels used.
    void BlitAligned(const Texture& tex, int dx, int dy, bool flipX, bool flipY, const Tint& tint, MaskUse use,
                     int cx0 = 0, int cy0 = 0, int cx1 = -1, int cy1 = -1) {
        // A negative end stands for the whole side. An end of 0 stays 0 and draws nothing, which a
        // bar filled to less than half a column needs.
        if (cx1 < 0) cx1 = tex.w;
        if (cy1 < 0) cy1 = tex.h;
        // The limits cx0 to cy1 count from the drawn corner (dx, dy), before any mirroring of the
        // source.
        int x0 = std::max({Left(), dx, dx + cx0}), x1 = std::min({Right(), dx + tex.w, dx + cx1});
        int y0 = std::max({Top(), dy, dy + cy0}), y1 = std::min({Bottom(), dy + tex.h, dy + cy1});
        if (use == MaskUse::Inside && mask->active && mask->isRect) {
            // Inside a rectangle is a clip.
            x0 = std::max(x0, mask->x0), x1 = std::min(x1, mask->x1);
            y0 = std::max(y0, mask->y0), y1 = std::min(y1, mask->y1);
            // With the mask already applied as a clip, the rows can take the fast copy below
            // instead of asking for each pixel.
            use = MaskUse::None;
        }
        if (x0 >= x1 || y0 >= y1) return;
        const bool plain = tint.white && (use == MaskUse::None || !mask->active);
        for (int y = y0; y < y1; ++y) {
            const int ty = flipY ? tex.h - 1 - (y - dy) : y - dy;
            const std::uint32_t* src = &tex.px[static_cast<std::size_t>(ty) * static_cast<std::size_t>(tex.w)];
            std::uint32_t* dst = Row(y);
            // Only the row's visible span, mirrored when the picture is.
            const auto [first, last] = tex.spans[static_cast<std::size_t>(ty)];
            // Mirrored, the span [first, last) lands at [w - last, w - first): in a row of 10
            // pixels, [2, 5) shows at [5, 8).
            const int sx0 = flipX ? dx + tex.w - last : dx + first, sx1 = flipX ? dx + tex.w - first : dx + last;
            const int rx0 = std::max(x0, sx0), rx1 = std::min(x1, sx1);
            if (plain && !flipX) {
                if (rx0 >= rx1) continue;
                const auto [o0, o1] = tex.solid[static_cast<std::size_t>(ty)];
                // Splits the row into blend, copy, blend. At dx = 100 with span [2, 30) and solid
                // run [5, 25), pixels 102 to 104 are blended, 105 to 124 copied and 125 to 129
                // blended. The clamps keep the run inside the visible part; when nothing of it
                // shows, ox0 equals ox1 and the copy is empty.
                const int ox0 = std::clamp(dx + o0, rx0, rx1), ox1 = std::clamp(dx + o1, ox0, rx1);
                if (ox0 > rx0) OverRow(dst + rx0, src + (rx0 - dx), ox0 - rx0);
                std::copy(src + (ox0 - dx), src + (ox1 - dx), dst + ox0);
                if (rx1 > ox1) OverRow(dst + ox1, src + (ox1 - dx), rx1 - ox1);
                continue;
            }
            for (int x = rx0; x < rx1; ++x) {
                // Mirrored, tinted or masked rows go pixel by pixel, still within the row's
                // visible span.
                const int tx = flipX ? tex.w - 1 - (x - dx) : x - dx;
                const std::uint32_t p = tint.Apply(src[tx]);
                if (p == 0) continue;
                Put(x, y, p, use);
            }
        }
    }

    // A texture under an affine map: fb = origin + u * axisU + v * axisV for texture coordinates
    // u in 0..w, v in 0..h; nearest texel.
    // With toMask the texture's alpha goes into the mask's coverage instead.
    void BlitAffine(const Texture& tex, Vector2 origin, Vector2 axisU, Vector2 axisV, const Tint& tint, MaskUse use,
                    bool toMask = false) {
        // The map is inverted below by dividing by this determinant; near 0 the picture has
        // collapsed to a line or a point and there is nothing to draw.
        const float det = axisU.x * axisV.y - axisU.y * axisV.x;
        if (std::fabs(det) < 1e-9f) return;
        // The box around the four mapped corners bounds the pixels to test; those inside the box
        // but outside the turned picture are dropped in the loop.
        const Vector2 c[4] = {origin, origin + axisU * static_cast<float>(tex.w),
                              origin + axisV * static_cast<float>(tex.h),
                              origin + axisU * static_cast<float>(tex.w) + axisV * static_cast<float>(tex.h)};
        float lx = c[0].x, hx = c[0].x, ly = c[0].y, hy = c[0].y;
        for (const Vector2& p : c) {
            lx = std::min(lx, p.x), hx = std::max(hx, p.x), ly = std::min(ly, p.y), hy = std::max(hy, p.y);
        }
        const int x0 = std::max(Left(), static_cast<int>(std::floor(lx))),
                  x1 = std::min(Right(), static_cast<int>(std::ceil(hx)));
        const int y0 = std::max(Top(), static_cast<int>(std::floor(ly))),
                  y1 = std::min(Bottom(), static_cast<int>(std::ceil(hy)));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                // Samples at the pixel's centre. With origin (10, 10), axisU (2, 0) and axisV (0,
                // 2), pixel (13, 10) gives px = 3.5, py = 0.5 and det = 4, so u = 1.75 and v =
                // 0.25, which is texel (1, 0).
                const float px = static_cast<float>(x) + 0.5f - origin.x, py = static_cast<float>(y) + 0.5f - origin.y;
                const float u = (px * axisV.y - py * axisV.x) / det;
                const float v = (axisU.x * py - axisU.y * px) / det;
                // Tested before the casts, which cut towards zero and would turn -0.4 into texel
                // 0, adding a row or column at the edge.
                if (u < 0.f || v < 0.f || u >= static_cast<float>(tex.w) || v >= static_cast<float>(tex.h)) continue;
                const std::uint32_t p =
                    tex.px[static_cast<std::size_t>(v) * static_cast<std::size_t>(tex.w) + static_cast<std::size_t>(u)];
                if (toMask) {
                    std::uint8_t& m = mask->coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(fb->width) +
                                                     static_cast<std::size_t>(x)];
                    // The larger alpha stays, so overlapping masks form their union and their
                    // order does not matter.
                    m = static_cast<std::uint8_t>(std::max<std::uint32_t>(m, p >> 24));
                    continue;
                }
                const std::uint32_t t = tint.Apply(p);
                if (t != 0) Put(x, y, t, use);
            }
    }

    // A line of the given half width with round ends (a disc when a == b), smoothed over a pixel.
    void Capsule(Vector2 a, Vector2 b, float half, Color color) {
        // One pixel more than the half width on each side leaves room for the smoothed edge. The
        // sprite masks are not asked for here, so lines and particles are drawn over the whole
        // clip.
        const int x0 = std::max(Left(), static_cast<int>(std::floor(std::min(a.x, b.x) - half - 1.f))),
                  x1 = std::min(Right(), static_cast<int>(std::ceil(std::max(a.x, b.x) + half + 1.f)));
        const int y0 = std::max(Top(), static_cast<int>(std::floor(std::min(a.y, b.y) - half - 1.f))),
                  y1 = std::min(Bottom(), static_cast<int>(std::ceil(std::max(a.y, b.y) + half + 1.f)));
        const Tint full = Tint::Of(color);
        const Vector2 ab = b - a;
        const float len2 = ab.SqrMagnitude();
        for (int y = y0; y < y1; ++y) {
            std::uint32_t* row = Row(y);
            for (int x = x0; x < x1; ++x) {
                const Vector2 ap = Vector2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) - a;
                // The place of the pixel's nearest point along the segment, 0 at a and 1 at b. The
                // clamp makes the ends round; a segment of length 0 uses a itself and avoids
                // dividing by 0.
                const float t = len2 > 0.f ? Mathf::Clamp01((ap.x * ab.x + ap.y * ab.y) / len2) : 0.f;
                // Full half a pixel inside the edge and nothing half a pixel outside: with half =
                // 3, a distance of 2.5 gives 1, 3 gives 0.5 and 3.5 gives 0.
                const float cover = Mathf::Clamp01(0.5f - ((ap - ab * t).Magnitude() - half));
                if (cover <= 0.f) continue;
                // The colour's premultiplied channels scaled by the coverage.
                const std::uint32_t k = static_cast<std::uint32_t>(cover * 255.f + 0.5f);
                row[x] = Over(row[x], ScaleAll(full.Apply(0xFFFFFFFFu), k));
            }
        }
    }

    // One premultiplied colour over the pixels [x0, x1) x [y0, y1).
    void Panel(int x0, int y0, int x1, int y1, std::uint32_t colour) {
        // Cuts the columns once for the whole panel; an empty or reversed range must not reach
        // OverFill, which expects a count of pixels.
        x0 = std::max(Left(), x0), x1 = std::min(Right(), x1);
        if (colour == 0 || x0 >= x1) return;
        for (int y = std::max(Top(), y0); y < std::min(Bottom(), y1); ++y) OverFill(Row(y) + x0, colour, x1 - x0);
    }

    // Overwrites the band's rows without blending and ignores the UI clip. It is recorded as the
    // frame's first step, so nothing of the target's earlier contents shows through.
    void Fill(std::uint32_t colour) {
        for (int y = top; y < bottom; ++y) std::fill(Row(y), Row(y) + fb->width, colour);
    }

    // A radial fill: the part of the picture swept clockwise from straight up.
    void DrawRadial(const Texture& tex, int x0, int y0, float amount, const Tint& tint) {
        const float cx = static_cast<float>(tex.w) * 0.5f, cy = static_cast<float>(tex.h) * 0.5f;
        for (int y = std::max(Top(), y0); y < std::min(Bottom(), y0 + tex.h); ++y)
            for (int x = std::max(Left(), x0); x < std::min(Right(), x0 + tex.w); ++x) {
                const float dx = static_cast<float>(x - x0) + 0.5f - cx, dy = static_cast<float>(y - y0) + 0.5f - cy;
                // Swapping the arguments and negating dy puts 0 at the top and lets the angle grow
                // clockwise, as rows run down: right is 0.25, down 0.5, and left comes out as
                // -0.25 and is moved to 0.75. An amount of 0.25 thus shows the upper right
                // quarter.
                float angle = std::atan2(dx, -dy) / (2.f * Mathf::PI);
                if (angle < 0.f) angle += 1.f;
                if (angle > amount) continue;
                const std::uint32_t p =
                    tint.Apply(tex.px[static_cast<std::size_t>(y - y0) * static_cast<std::size_t>(tex.w) +
                                      static_cast<std::size_t>(x - x0)]);
                Put(x, y, p, MaskUse::None);
            }
    }
};

// What a frame draws, in order; recorded first, then drawn band by band.
struct FillStep {
    std::uint32_t colour;
};
struct BlitStep {
    // Borrowed from the sprite cache, the text cache or scratch; it must stay in place until
    // Execute returns.
    const Texture* tex;
    int dx, dy;
    bool flipX, flipY;
    Tint tint;
    MaskUse use;
    // The default ends of -1 show the whole picture; see BlitAligned.
    int cx0 = 0, cy0 = 0, cx1 = -1, cy1 = -1;
};
struct AffineStep {
    const Texture* tex;
    Vector2 origin, axisU, axisV;
    Tint tint;
    MaskUse use;
    // Set for the shape of a sprite mask: its alpha goes into the coverage, and tint and use are
    // not read.
    bool toMask = false;
};
struct RadialStep {
    const Texture* tex;
    int x0, y0;
    float amount;
    Tint tint;
};
struct PanelStep {
    int x0, y0, x1, y1;
    // Already premultiplied, ready for OverFill.
    std::uint32_t colour;
};
struct CapsuleStep {
    Vector2 a, b;
    float half;
    // Straight alpha, unlike a panel's colour; Capsule premultiplies it.
    Color color;
};
// What follows is clipped to the rect (pixels), until the next clip step.
struct ClipStep {
    int x0, y0, x1, y1;
};
using Step = std::variant<FillStep, BlitStep, AffineStep, RadialStep, PanelStep, CapsuleStep, ClipStep>;

// The turn that rotated UI objects above give a point of the frame buffer: a rotation (counter-
// clockwise on screen for positive degrees) and a shift. Rect layout itself ignores rotation, so
// the drawer turns what lies under a rotated object (a spinning wheel with its slots).
struct UiTurn {
    float cs = 1.f, sn = 0.f;
    Vector2 shift{0.f, 0.f};
    bool turned = false;
    // The signs suit rows that run down: at 90 degrees, with cs = 0 and sn = 1, the step (1, 0)
    // becomes (0, -1), which points up on the screen. Turn is for directions and sizes, Apply for
    // points.
    Vector2 Turn(Vector2 v) const { return {cs * v.x + sn * v.y, -sn * v.x + cs * v.y}; }
    Vector2 Apply(Vector2 p) const { return Turn(p) + shift; }
    // This turn after a further rotation about a point given in the unturned layout.
    UiTurn About(Vector2 pivot, float degrees) const {
        const float a = degrees * Mathf::Deg2Rad;
        const float c = std::cos(a), s = std::sin(a);
        const Vector2 turnedPivot{c * pivot.x + s * pivot.y, -s * pivot.x + c * pivot.y};
        UiTurn out;
        // The sine and cosine of the two angles added together. The new shift first leaves the
        // pivot where the inner rotation keeps it, then passes that offset through this outer
        // turn, so Apply on the result equals rotating about the pivot and then applying the outer
        // turn.
        out.cs = cs * c - sn * s;
        out.sn = sn * c + cs * s;
        out.shift = Turn(pivot - turnedPivot) + shift;
        out.turned = true;
        return out;
    }
};

// Replays one step on one band. A clip step paints nothing but changes what the later ones may
// touch, so each band has to run the full list in its recorded order.
void Run(Raster& r, const Step& step) {
    if (const auto* f = std::get_if<FillStep>(&step)) {
        r.Fill(f->colour);
    } else if (const auto* b = std::get_if<BlitStep>(&step)) {
        r.BlitAligned(*b->tex, b->dx, b->dy, b->flipX, b->flipY, b->tint, b->use, b->cx0, b->cy0, b->cx1, b->cy1);
    } else if (const auto* a = std::get_if<AffineStep>(&step)) {
        r.BlitAffine(*a->tex, a->origin, a->axisU, a->axisV, a->tint, a->use, a->toMask);
    } else if (const auto* q = std::get_if<RadialStep>(&step)) {
        r.DrawRadial(*q->tex, q->x0, q->y0, q->amount, q->tint);
    } else if (const auto* p = std::get_if<PanelStep>(&step)) {
        r.Panel(p->x0, p->y0, p->x1, p->y1, p->colour);
    } else if (const auto* c = std::get_if<CapsuleStep>(&step)) {
        r.Capsule(c->a, c->b, c->half, c->color);
    } else if (const auto* k = std::get_if<ClipStep>(&step)) {
        r.clipX0 = k->x0, r.clipY0 = k->y0, r.clipX1 = k->x1, r.clipY1 = k->y1;
    }
}

// Threads that draw the bands of a frame, each taking the next band not yet taken (so a thread
// that the system holds up does not hold up the frame); the calling thread draws too and returns
// once every band is drawn.
class BandWorkers {
public:
    // Starts one thread fewer than asked for, because the caller of Run draws as well. The threads
    // start in the body, once the mutex and the other members they use exist.
    explicit BandWorkers(int threads) {
        for (int i = 1; i < threads; ++i) threads_.emplace_back([this] { Loop(); });
    }
    ~BandWorkers() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Set under the mutex, so a worker that has just tested its condition and is about to
            // sleep cannot miss it.
            stop_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_) t.join();
    }
    BandWorkers(const BandWorkers&) = delete;
    BandWorkers& operator=(const BandWorkers&) = delete;

    int threads() const { return static_cast<int>(threads_.size()) + 1; }

    // Publishes the job under the mutex, takes part in it, then waits for the workers. It keeps a
    // pointer to the caller's function, so it must not return while a worker may still call it.
    // One Run at a time: a second one would overwrite the shared counters.
    void Run(int bands, const std::function<void(int band)>& job) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            job_ = &job;
            bands_ = bands;
            next_ = 0;
            // Counts the workers and not the bands: a worker that wakes late and finds no band
            // left still reads the job pointer, so it has to report back too.
            pending_ = static_cast<int>(threads_.size());
            // The new number is what tells a sleeping worker that there is work; bands_ and next_
            // are already set when it sees it.
            ++generation_;
        }
        wake_.notify_all();
        Work(job);
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [this] { return pending_ == 0; });
        job_ = nullptr;
    }

private:
    void Work(const std::function<void(int)>& job) {
        // Each fetch_add hands out a different number, so no band is drawn twice. With 16 bands,
        // numbers from 16 on mean there is nothing left, and the thread stops.
        for (int band = next_.fetch_add(1); band < bands_; band = next_.fetch_add(1)) job(band);
    }

    void Loop() {
        // The last generation this thread served. Comparing it covers wake-ups without cause, and
        // also a job posted before the thread first reached its wait.
        std::uint64_t seen = 0;
        for (;;) {
            const std::function<void(int)>* job = nullptr;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [&] { return stop_ || generation_ != seen; });
                if (stop_) return;
                seen = generation_;
                job = job_;
            }
            // Runs without the mutex, or the bands would be drawn one after another.
            Work(*job);
            std::lock_guard<std::mutex> lock(mutex_);
            // The last worker to finish wakes the caller; the decrement is under the mutex that
            // the caller's wait uses, so the signal cannot fall between its test and its sleep.
            if (--pending_ == 0) done_.notify_one();
        }
    }

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(int)>* job_ = nullptr;
    // Written while no worker is inside Work, then read there without the mutex.
    int bands_ = 0;
    std::atomic<int> next_{0};
    std::uint64_t generation_ = 0;
    int pending_ = 0;
    bool stop_ = false;
};

}  // namespace

struct SceneDrawer::Impl {
    std::string fontPath;
    // Set once SDL_ttf has started, so the destructor knows whether to stop it.
    bool ttfReady = false;
    // Set when the library or the default font fails; from then on Font answers null at once, and
    // the error is logged a single time.
    bool fontFailed = false;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;  // by file and pixel size
    std::set<std::string> missingFonts;                      // script fonts that did not open
    // By name, then size; a deque keeps every texture in place while the frame's steps point at it.
    std::unordered_map<std::string, std::deque<Texture>> sprites;
    // By text, size and alignment; see the key in TextTexture.
    std::unordered_map<std::string, Texture> texts;
    // Raised before anything is drawn, so the first frame is 1 and a texture's lastUsed is at
    // least 1. Evict uses 0 as "no cutoff" because of this.
    std::uint64_t frame = 0;
    // The painter's version the cached sprites were made with; Draw empties that cache when it
    // changes.
    std::uint64_t painterVersion = 0;
    // Counts calls of PaintSprite; turning a cached picture or stretching it does not add to it.
    std::size_t paints = 0;

    // Drawables of the current engine, gathered again whenever something may have become findable.
    const Engine* engine = nullptr;
    std::uint64_t epoch = 0;
    std::vector<Ref<Renderer>> renderers;
    // Runs parallel to renderers: the kind at an index belongs to the renderer at the same index.
    std::vector<int> rendererKinds;
    std::vector<Ref<SpriteMask>> masks;
    std::vector<Ref<ParticleSystem>> particles;
    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<Camera>> cameras;

    // Set for the length of one Draw and null between draws; the recording helpers read the
    // target's size through it.
    const PixelTarget* fb = nullptr;
    MaskState mask;
    std::vector<SpriteItem> items;
    std::vector<Step> steps;
    std::deque<Texture> scratch;            // pictures made for one frame only
    ClipStep clip{0, 0, INT_MAX, INT_MAX};  // the rect masks' clip while the UI is written down
    int threads = 0;                        // 0: as many as fit, see ThreadCount
    std::size_t cacheBudget = SceneDrawer::kDefaultCacheBudget;
    std::unique_ptr<BandWorkers> workers;

    // The main camera's view: fb = screen of world, y flipped.
    Vector3 camPos;
    float camRot = 0.f;
    // Target pixels for one world unit, worked out by DrawWorld before ToFb or Place is used.
    float ppu = 0.f;

    ~Impl() {
        // The fonts must be closed before TTF_Quit, which ends the library that owns their data.
        for (auto& [size, font] : fonts)
            if (font) TTF_CloseFont(font);
        if (ttfReady) TTF_Quit();
    }

    void Gather() {
        const Engine& e = Engine::Current();
        // The lists are reused while both the engine and its lookup epoch are the same. What can
        // change without a new gathering, such as being active or enabled, is tested again where
        // the lists are read.
        if (engine == &e && epoch == Engine::lookupEpoch()) return;
        engine = &e;
        epoch = Engine::lookupEpoch();
        renderers.clear();
        rendererKinds.clear();
        for (Renderer* r : e.FindObjectsOfType<Renderer>()) {
            // Renderers that match none of the types below keep -1 and are left out. DrawWorld
            // casts by this number without a check, so a new kind needs a case there as well.
            int kind = -1;
            if (dynamic_cast<SpriteRenderer*>(r))
                kind = 0;
            else if (dynamic_cast<LineRenderer*>(r))
                kind = 1;
            else if (dynamic_cast<MeshRenderer*>(r) && r->gameObject().GetComponent<TextMesh>())
                kind = 2;
            if (kind < 0) continue;
            // Both lists grow together, or the indices would no longer match.
            renderers.emplace_back(r);
            rendererKinds.push_back(kind);
        }
        masks.clear();
        for (SpriteMask* m : e.FindObjectsOfType<SpriteMask>()) masks.emplace_back(m);
        particles.clear();
        for (ParticleSystem* p : e.FindObjectsOfType<ParticleSystem>()) particles.emplace_back(p);
        canvases.clear();
        for (Canvas* c : e.FindObjectsOfType<Canvas>()) canvases.emplace_back(c);
        cameras.clear();
        for (Camera* c : e.FindObjectsOfType<Camera>()) cameras.emplace_back(c);
    }

    // What Camera::main answers, from the gathered cameras.
    const Camera* MainCamera() const {
        // The first match in gathered order wins. Activity and tag are read at each call, and a
        // reference whose object has gone is passed over.
        for (const Ref<Camera>& ref : cameras)
            if (const Camera* c = ref.Get(); c && c->isActiveAndEnabled() && c->gameObject().tag == "MainCamera")
                return c;
        return nullptr;
    }

    // ---- caches ----
    // The picture of a sprite painted at w x h; a quarter turn (1 to 4, see QuarterTurn) gives it
    // turned on its side, so that upright blits draw sprites turned by 90 degrees.
    const Texture& SpriteTexture(const Sprite& sprite, int w, int h, int turn = 0) {
        // Pictures are found by the sprite's name, so two sprites of one name share them. Each
        // size and turn is an entry of its own, and adding one leaves references to the others
        // valid, which the steps already recorded rely on.
        std::deque<Texture>& sizes = sprites[sprite.name];
        for (Texture& t : sizes)
            if (t.paintedW == w && t.paintedH == h && t.turn == turn) {
                t.lastUsed = frame;
                return t;
            }
        Texture made;
        if (turn == 0) {
            made = FromImage(PaintSprite(sprite, w, h));
            ++paints;
        } else {
            // Asks for the upright picture at the same size first, painting it if needed. That
            // call may add to this same deque, which does no harm as the turned picture is added
            // afterwards.
            made = Turned(SpriteTexture(sprite, w, h), turn);
        }
        made.paintedW = w, made.paintedH = h, made.turn = turn, made.lastUsed = frame;
        sizes.push_back(std::move(made));
        return sizes.back();
    }

    // The texture's u axis running along fb y (down when uDown) and its v axis along fb x (right
    // when vRight) make one of four quarter turns.
    static int QuarterTurn(bool uDown, bool vRight) { return 1 + (uDown ? 0 : 1) + (vRight ? 0 : 2); }

    static Texture Turned(const Texture& up, int turn) {
        // Undoes QuarterTurn: 1 is down and right, 2 up and right, 3 down and left, 4 up and left.
        const bool uDown = (turn - 1) % 2 == 0, vRight = (turn - 1) / 2 == 0;
        Texture t;
        t.w = up.h;
        t.h = up.w;
        t.px.resize(up.px.size());
        for (int y = 0; y < t.h; ++y)
            for (int x = 0; x < t.w; ++x) {
                // Each target pixel looks up its source: moving down a column walks along the
                // upright picture's row, so a 30 x 4 picture becomes 4 x 30.
                const int u = uDown ? y : up.w - 1 - y, v = vRight ? x : up.h - 1 - x;
                t.px[static_cast<std::size_t>(y) * static_cast<std::size_t>(t.w) + static_cast<std::size_t>(x)] =
                    up.px[static_cast<std::size_t>(v) * static_cast<std::size_t>(up.w) + static_cast<std::size_t>(u)];
            }
        // The rows are new, so their spans cannot be taken over from the upright picture.
        t.FindSpans();
        return t;
    }

    // The font that covers the text's script at a size; a script font that cannot be opened is
    // logged once and the default font draws instead.
    TTF_Font* Font(const std::string& text, int px) {
        if (fontFailed) return nullptr;
        // The font library starts with the first text, so a scene without text does not load it.
        if (!ttfReady) {
            if (TTF_Init() != 0) {
                Log::Error(std::string("SceneDrawer: the font library did not start: ") + TTF_GetError());
                fontFailed = true;
                return nullptr;
            }
            ttfReady = true;
        }
        ScriptFont choice = FontForText(text, fontPath);
        // A script font that failed earlier is replaced at once, without another attempt to open
        // it or another warning.
        if (missingFonts.count(choice.path)) choice = ScriptFont{fontPath};
        auto it = fonts.find({choice.path, px});
        if (it != fonts.end()) return it->second;
        TTF_Font* font = TTF_OpenFontIndex(choice.path.c_str(), px, choice.faceIndex);
        if (!font && choice.path != fontPath) {
            Log::Warning("SceneDrawer: cannot open the font '" + choice.path + "' (" + TTF_GetError() +
                         "); its texts are drawn with the default font");
            // Noted before the retry, so the call below cannot choose this path again and the
            // recursion ends.
            missingFonts.insert(choice.path);
            return Font(std::string(), px);
        }
        if (!font) {
            Log::Error("SceneDrawer: cannot open the font '" + fontPath + "' (" + TTF_GetError() +
                       "); texts are not drawn");
            // Without the default font no further text is drawn, not even one whose script font is
            // already open.
            fontFailed = true;
            return nullptr;
        }
        // These settings stay on the font object, so they are made once, before it goes into the
        // cache.
        if (choice.script) TTF_SetFontScriptName(font, choice.script);
        if (choice.rightToLeft) TTF_SetFontDirection(font, TTF_DIRECTION_RTL);
        fonts[{choice.path, px}] = font;
        return font;
    }

    // White text with its alpha; several lines are stacked and aligned (0 left, 1 centre, 2 right).
    const Texture* TextTexture(const std::string& raw, int px, int align) {
        // Null means there is nothing to draw, and the callers test for it. A size that rounded
        // down to 0 ends here.
        if (px < 1 || raw.empty()) return nullptr;
        // Limits the memory of a single text; a larger request is drawn at 512 and not stretched.
        px = std::min(px, 512);
        // The separator keeps the parts apart, so a text ending in digits does not match a shorter
        // text at another size. Colour is not in the key: the texture is white and gets its tint
        // when it is drawn.
        const std::string key = raw + '\x1f' + std::to_string(px) + '\x1f' + std::to_string(align);
        if (auto it = texts.find(key); it != texts.end()) {
            it->second.lastUsed = frame;
            return &it->second;
        }
        TTF_Font* font = Font(raw, px);
        if (!font) return nullptr;
        const std::string text = PlainText(raw);
        std::vector<SDL_Surface*> lines;
        int w = 0;
        const int skip = TTF_FontLineSkip(font);
        std::size_t start = 0;
        // With <= a text that ends in a line break gets one more, empty line: "a\n" makes two
        // lines. The same test gives one empty line when the tags were the whole text.
        while (start <= text.size()) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            const std::string line = text.substr(start, end - start);
            SDL_Surface* s =
                line.empty() ? nullptr : TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
            // A known pixel format puts alpha in the top byte, where the copy below reads it.
            SDL_Surface* conv = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
            if (s) SDL_FreeSurface(s);
            // An empty line, or one that could not be rendered, is kept as null so that the lines
            // after it stay at their height.
            lines.push_back(conv);
            if (conv) w = std::max(w, conv->w);
            start = end + 1;
        }
        Texture t;
        t.w = std::max(1, w);
        // At least one pixel each way, so FindSpans and the blits have a row to work on even when
        // no line has any width.
        t.h = std::max(1, skip * static_cast<int>(lines.size()));
        t.px.assign(static_cast<std::size_t>(t.w) * static_cast<std::size_t>(t.h), 0u);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            SDL_Surface* s = lines[i];
            if (!s) continue;
            const int ox = align == 0 ? 0 : align == 1 ? (t.w - s->w) / 2 : t.w - s->w;
            const int oy = static_cast<int>(i) * skip;
            SDL_LockSurface(s);
            // A rendered line may be taller than the line skip; the second test keeps the last one
            // inside the texture.
            for (int y = 0; y < s->h && oy + y < t.h; ++y) {
                const auto* row =
                    reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
                for (int x = 0; x < s->w; ++x) {
                    const std::uint32_t a = row[x] >> 24;
                    // Premultiplied white has its alpha in each channel: alpha 128 gives
                    // 0x80808080.
                    t.px[static_cast<std::size_t>(oy + y) * static_cast<std::size_t>(t.w) +
                         static_cast<std::size_t>(ox + x)] = a << 24 | a << 16 | a << 8 | a;
                }
            }
            SDL_UnlockSurface(s);
            SDL_FreeSurface(s);
        }
        t.lastUsed = frame;
        t.FindSpans();
        // The map's elements stay where they are when others are added, so a step may keep this
        // pointer.
        return &texts.emplace(key, std::move(t)).first->second;
    }

    // Pictures unused for a while go; so do the least recently used ones, past this frame's, once
    // the cache outgrows its budget (a popup growing on a large window paints a new size each frame).
    void Evict() {
        // The budget is counted in pixels over both caches, at four bytes each.
        std::size_t pixels = 0;
        for (const auto& [name, sizes] : sprites)
            for (const Texture& t : sizes) pixels += t.px.size();
        for (const auto& [key, t] : texts) pixels += t.px.size();
        std::uint64_t cutoff = 0;  // textures last used at or before this frame go
        if (pixels > cacheBudget) {
            std::vector<std::pair<std::uint64_t, std::size_t>> ages;  // last use, pixels
            for (const auto& [name, sizes] : sprites)
                for (const Texture& t : sizes)
                    if (t.lastUsed != frame) ages.emplace_back(t.lastUsed, t.px.size());
            for (const auto& [key, t] : texts)
                if (t.lastUsed != frame) ages.emplace_back(t.lastUsed, t.px.size());
            std::sort(ages.begin(), ages.end());
            // Adds up from the oldest until the rest fits. With a budget of 100 and sizes 60
            // (frame 5), 50 (frame 8) and 40 (this frame), dropping the 60 leaves 90, so cutoff
            // becomes 5. Others last used in frame 5 go as well.
            for (const auto& [used, size] : ages) {
                cutoff = used;
                pixels -= size;
                if (pixels <= cacheBudget) break;
            }
        } else if (frame % 120 != 0) {
            // Within the budget, the search for old textures runs once in 120 frames.
            return;
        }
        auto stale = [&](const Texture& t) {
            return (cutoff > 0 && t.lastUsed <= cutoff) || frame - t.lastUsed > kEvictAfterFrames;
        };
        for (auto it = sprites.begin(); it != sprites.end();) {
            std::erase_if(it->second, stale);
            // A name whose last size has gone is removed too; erase returns the next position, so
            // the loop does not advance twice.
            it = it->second.empty() ? sprites.erase(it) : std::next(it);
        }
        std::erase_if(texts, [&](const auto& kv) { return stale(kv.second); });
    }

    // ---- the world through the camera ----
    Vector2 ToFb(Vector3 world) const {
        // Moves the point relative to the camera, turns it against the camera's rotation, scales
        // it to pixels and puts the camera's centre in the middle of the target.
        const Vector3 rel = world - camPos;
        const float r = -camRot * Mathf::Deg2Rad;
        const float x = rel.x * std::cos(r) - rel.y * std::sin(r), y = rel.x * std::sin(r) + rel.y * std::cos(r);
        // On a 540 x 960 target with ppu = 96, a point 1 unit right of and 2 units above an
        // unturned camera lands at (270 + 96, 480 - 192) = (366, 288).
        return {x * ppu + static_cast<float>(fb->width) * 0.5f, static_cast<float>(fb->height) * 0.5f - y * ppu};
    }

    // A sprite on its transform: the fb point of its picture's top-left corner, and the fb step
    // of one unit along its local x and local y (local y points up the picture).
    struct Placement {
        Vector2 topLeft, unitX, unitY;
        float widthUnits = 0.f, heightUnits = 0.f;
    };
    Placement Place(const Transform& t, const Sprite& sprite) const {
        const Vector3 pos = t.position();
        const Vector3 scale = t.lossyScale();
        const float r = (t.rotationZ() - camRot) * Mathf::Deg2Rad;
        const float cs = std::cos(r), sn = std::sin(r);
        Placement p;
        // World axes scaled, rotated into the camera's frame, then flipped to fb rows.
        p.unitX = Vector2(cs * scale.x * ppu, -sn * scale.x * ppu);
        p.unitY = Vector2(-sn * scale.y * ppu, -cs * scale.y * ppu);
        const Vector2 pivot = sprite.pivotPixels();
        // A missing density falls back to 100 pixels a unit, which also avoids dividing by 0.
        const float spritePpu = sprite.pixelsPerUnit > 0.f ? sprite.pixelsPerUnit : 100.f;
        // The corner's distance from the pivot in sprite units: 100 x 100 pixels at 100 a unit
        // with a centred pivot give left = -0.5 and top = 0.5.
        const float left = -pivot.x / spritePpu, top = (sprite.rectSize().y - pivot.y) / spritePpu;
        const Vector2 centre = ToFb(pos);
        p.topLeft = centre + p.unitX * left + p.unitY * top;
        p.widthUnits = sprite.size.x;
        p.heightUnits = sprite.size.y;
        return p;
    }

    void DrawSprite(const SpriteRenderer& r, MaskUse use) {
        if (r.sprite.IsNone() || r.color.a <= 0.f) return;
        const Placement p = Place(r.transform(), r.sprite);
        // du runs along the picture's top edge and dv down its left edge, both in target pixels.
        const Vector2 du = p.unitX * p.widthUnits, dv = p.unitY * -p.heightUnits;  // texture rows run down
        // Cull before any painting.
        const float lx = std::min({p.topLeft.x, p.topLeft.x + du.x, p.topLeft.x + dv.x, p.topLeft.x + du.x + dv.x});
        const float hx = std::max({p.topLeft.x, p.topLeft.x + du.x, p.topLeft.x + dv.x, p.topLeft.x + du.x + dv.x});
        const float ly = std::min({p.topLeft.y, p.topLeft.y + du.y, p.topLeft.y + dv.y, p.topLeft.y + du.y + dv.y});
        const float hy = std::max({p.topLeft.y, p.topLeft.y + du.y, p.topLeft.y + dv.y, p.topLeft.y + du.y + dv.y});
        if (hx < 0.f || hy < 0.f || lx > static_cast<float>(fb->width) || ly > static_cast<float>(fb->height)) return;
        // The picture is painted at the size it will cover, so it can be copied pixel for pixel.
        // The clamp avoids an empty texture for a tiny sprite and a huge one for a close-up.
        const int w = std::clamp(static_cast<int>(std::lround(du.Magnitude())), 1, kMaxTexturePixels);
        const int h = std::clamp(static_cast<int>(std::lround(dv.Magnitude())), 1, kMaxTexturePixels);
        const Texture& tex = SpriteTexture(r.sprite, w, h);
        const Tint tint = Tint::Of(r.color);
        const bool axisAligned = std::fabs(du.y) < 1e-3f && std::fabs(dv.x) < 1e-3f;
        // Rounding moves a side by at most 0.5, so this holds unless the clamp above changed the
        // size. A side of 0.3 is painted 1 wide, differs by 0.7 and takes the affine path.
        if (axisAligned && std::fabs(std::fabs(du.x) - static_cast<float>(w)) < 0.51f &&
            std::fabs(std::fabs(dv.y) - static_cast<float>(h)) < 0.51f) {
            // Negative scales mirror the picture in place.
            const bool fx = r.flipX != (du.x < 0.f), fy = r.flipY != (dv.y < 0.f);
            // A flip and a negative scale cancel out, hence the != above. The corner is the least
            // x and y, whichever way the edges run, rounded to whole pixels for the 1:1 copy.
            steps.push_back(BlitStep{&tex, static_cast<int>(std::lround(lx)), static_cast<int>(std::lround(ly)), fx, fy,
                                     tint, use});
            return;
        }
        const bool quarterTurned = std::fabs(du.x) < 1e-3f && std::fabs(dv.y) < 1e-3f;
        if (quarterTurned && std::fabs(std::fabs(du.y) - static_cast<float>(w)) < 0.51f &&
            std::fabs(std::fabs(dv.x) - static_cast<float>(h)) < 0.51f) {
            // Turned by a quarter (borders on a cell's sides, hint outlines): the turned picture, upright.
            const bool uDown = (du.y > 0.f) != r.flipX, vRight = (dv.x > 0.f) != r.flipY;
            // Turned by 90 degrees, du points up and dv right, which makes turn 2. Flips go into
            // the choice of the turn, so the blit itself needs none.
            steps.push_back(BlitStep{&SpriteTexture(r.sprite, w, h, QuarterTurn(uDown, vRight)),
                                     static_cast<int>(std::lround(lx)), static_cast<int>(std::lround(ly)), false, false,
                                     tint, use});
            return;
        }
        Vector2 origin = p.topLeft, axisU = du * (1.f / static_cast<float>(tex.w)),
                axisV = dv * (1.f / static_cast<float>(tex.h));
        // Mirrors by starting at the opposite edge and walking back, which covers the same area of
        // the target.
        if (r.flipX) {
            origin = origin + du;
            axisU = axisU * -1.f;
        }
        if (r.flipY) {
            origin = origin + dv;
            axisV = axisV * -1.f;
        }
        steps.push_back(AffineStep{&tex, origin, axisU, axisV, tint, use});
    }

    void DrawMasks() {
        mask.active = false;
        mask.isRect = false;
        // Counted beforehand because the rectangle shortcut holds for a single mask; two or more
        // have to be merged in the coverage buffer.
        int active = 0;
        for (const Ref<SpriteMask>& ref : masks)
            if (const SpriteMask* m = ref.Get(); m && m->isActiveAndEnabled() && !m->sprite.IsNone()) ++active;
        for (const Ref<SpriteMask>& ref : masks) {
            const SpriteMask* m = ref.Get();
            if (!m || !m->isActiveAndEnabled() || m->sprite.IsNone()) continue;
            const Placement p = Place(m->transform(), m->sprite);
            const Vector2 du = p.unitX * p.widthUnits, dv = p.unitY * -p.heightUnits;  // texture rows run down
            const int w = std::clamp(static_cast<int>(std::lround(du.Magnitude())), 1, kMaxTexturePixels);
            const int h = std::clamp(static_cast<int>(std::lround(dv.Magnitude())), 1, kMaxTexturePixels);
            const Texture& tex = SpriteTexture(m->sprite, w, h);
            // A clear or soft pixel in the mask, or a tilt, rules the shortcut out, as a rectangle
            // cannot describe it.
            if (active == 1 && tex.opaque && std::fabs(du.y) < 1e-3f && std::fabs(dv.x) < 1e-3f) {
                const float lx = std::min(p.topLeft.x, p.topLeft.x + du.x),
                            hx = std::max(p.topLeft.x, p.topLeft.x + du.x);
                const float ly = std::min(p.topLeft.y, p.topLeft.y + dv.y),
                            hy = std::max(p.topLeft.y, p.topLeft.y + dv.y);
                auto edge = [](float v, int limit) {
                    // Gives the first pixel whose centre is at or past the edge: 10.3 gives 10, as
                    // 10.5 is inside, and 10.6 gives 11. The same rule at both ends makes [x0, x1)
                    // hold the centres between them.
                    return static_cast<int>(std::clamp(std::ceil(v - 0.5f), 0.f, static_cast<float>(limit)));
                };
                mask.x0 = edge(lx, fb->width), mask.x1 = edge(hx, fb->width);
                mask.y0 = edge(ly, fb->height), mask.y1 = edge(hy, fb->height);
                mask.active = mask.isRect = true;
                return;
            }
            if (!mask.active) {
                // Cleared once a frame, for the first mask that needs it, here on the recording
                // thread before the bands start to write.
                mask.coverage.assign(static_cast<std::size_t>(fb->width) * static_cast<std::size_t>(fb->height), 0);
                mask.active = true;
            }
            // Recorded ahead of the sprites, so in each band the coverage rows are complete before
            // a sprite reads them.
            steps.push_back(AffineStep{&tex, p.topLeft, du * (1.f / static_cast<float>(w)),
                                       dv * (1.f / static_cast<float>(h)), Tint{}, MaskUse::None, true});
        }
    }

    void DrawLine(const LineRenderer& line) {
        const auto& pts = line.positions();
        // One point alone has no segment and draws nothing.
        if (pts.size() < 2) return;
        std::vector<Vector2> fbPts;
        fbPts.reserve(pts.size());
        for (const Vector3& p : pts) fbPts.push_back(ToFb(line.useWorldSpace ? p : line.transform().TransformPoint(p)));
        const float n = static_cast<float>(pts.size() - 1);
        for (std::size_t i = 0; i + 1 < fbPts.size(); ++i) {
            // The middle of the segment, counted by index and not by length: three points give
            // 0.25 and 0.75. Each segment has one width and one colour, so a fade along a line
            // needs several points.
            const float t = (static_cast<float>(i) + 0.5f) / n;
            // No thinner than one pixel in all, so a fine line stays visible on a small target.
            const float half = std::max(0.5f, Mathf::Lerp(line.startWidth, line.endWidth, t) * ppu * 0.5f);
            Color c = line.colorGradient.Evaluate(t);
            if (line.material)
                c = Color(c.r * line.material->color.r, c.g * line.material->color.g, c.b * line.material->color.b,
                          c.a * line.material->color.a);
            steps.push_back(CapsuleStep{fbPts[i], fbPts[i + 1], half, c});
        }
    }

    // Each burst spreads its particles on a ring that grows and fades over their lifetime.
    void DrawParticles(const ParticleSystem& system) {
        // At most 64 dots a burst, whatever the system asks for.
        const int count = std::clamp(system.emissionCount, 0, 64);
        if (count == 0 || system.startLifetime <= 0.f) return;
        const Vector2 centre = ToFb(system.transform().position());
        const float spread = 0.3f * ppu, dot = std::max(1.5f, 0.05f * ppu);
        // A starting angle taken from the object's id stays the same from frame to frame, so the
        // ring does not jitter, and it can differ between systems.
        const float turn = static_cast<float>(system.Id().slot % 97) * 0.37f;
        for (float age : system.BurstAges()) {
            const float t = Mathf::Clamp01(age / system.startLifetime);
            // Fast at first, then slowing: at half the lifetime the ring has reached 0.75 of its
            // spread.
            const float dist = spread * (1.f - (1.f - t) * (1.f - t));
            const float radius = dot * (1.f - 0.6f * t);
            const Color c{1.f, 0.95f, 0.7f, 1.f - t};
            for (int k = 0; k < count; ++k) {
                const float angle = turn + 2.f * Mathf::PI * static_cast<float>(k) / static_cast<float>(count);
                // Every third dot reaches 0.7, 0.85 or the full distance in turn, so the ring
                // looks scattered without random numbers and the same ages give the same picture.
                const Vector2 p = centre + Vector2(std::cos(angle), std::sin(angle)) *
                                               (dist * (0.7f + 0.3f * static_cast<float>(k % 3) / 2.f));
                steps.push_back(CapsuleStep{p, p, radius, c});
            }
        }
    }

    void DrawWorld(const Camera* cam) {
        if (!cam) return;
        camPos = cam->transform().position();
        camRot = cam->transform().rotationZ();
        // The orthographic size is half the visible height: 5 on a 960-pixel target gives 96
        // pixels a unit. A size of 0 or below leaves just the background and the UI.
        ppu = cam->orthographicSize != 0.f ? static_cast<float>(fb->height) / (2.f * cam->orthographicSize) : 0.f;
        if (ppu <= 0.f) return;
        DrawMasks();
        items.clear();
        for (std::size_t i = 0; i < renderers.size(); ++i) {
            Renderer* r = renderers[i].Get();
            if (!r || !r->enabled()) continue;
            if (rendererKinds[i] == 0) {
                // Sprites far off the screen are left out before sorting.
                const auto* sprite = static_cast<const SpriteRenderer*>(r);
                if (sprite->sprite.IsNone()) continue;
                const Transform& t = r->transform();
                const Vector3 scale = t.lossyScale();
                // Width plus height is at least the diagonal, so with the pivot inside the picture
                // no turn can reach farther than this. DrawSprite repeats the test with the real
                // corners.
                const float reach = (std::fabs(sprite->sprite.size.x) + std::fabs(sprite->sprite.size.y)) *
                                    std::max(std::fabs(scale.x), std::fabs(scale.y)) * ppu;
                const Vector2 at = ToFb(t.position());
                if (at.x + reach < 0.f || at.y + reach < 0.f || at.x - reach > static_cast<float>(fb->width) ||
                    at.y - reach > static_cast<float>(fb->height))
                    continue;
            }
            if (!r->gameObject().activeInHierarchy()) continue;
            items.push_back({r->sortingLayerValue(), r->sortingOrder, static_cast<int>(i), r, rendererKinds[i]});
        }
        // std::sort may reorder equal elements, so seq has to be the last key.
        std::sort(items.begin(), items.end(), [](const SpriteItem& a, const SpriteItem& b) {
            if (a.layer != b.layer) return a.layer < b.layer;
            if (a.order != b.order) return a.order < b.order;
            return a.seq < b.seq;
        });
        for (const SpriteItem& item : items) {
            switch (item.kind) {
                case 0: {
                    const auto& s = static_cast<const SpriteRenderer&>(*item.renderer);
                    // The masks are set up by now, so the sprite's step can name how it uses them.
                    DrawSprite(s, UseOf(s.maskInteraction));
                    break;
                }
                case 1:
                    DrawLine(static_cast<const LineRenderer&>(*item.renderer));
                    break;
                default:
                    DrawWorldText(static_cast<const MeshRenderer&>(*item.renderer));
                    break;
            }
        }
        // Particles come after the sorted items, on top of them, and take no part in the layers.
        for (const Ref<ParticleSystem>& ref : particles)
            if (const ParticleSystem* p = ref.Get(); p && p->isActiveAndEnabled() && p->particleCount() > 0)
                DrawParticles(*p);
    }

    // A world text at its mesh renderer's place in the sorting: one font pixel measures
    // characterSize world units (times the object's scale), anchored on the object's position.
    void DrawWorldText(const MeshRenderer& r) {
        const TextMesh* text = r.gameObject().GetComponent<TextMesh>();
        if (!text || text->text.empty() || text->color.a <= 0.f) return;
        // The vertical scale alone sets the text's size, and a font size of 0 stands for 13. The
        // object's rotation is not read, so the text stays upright.
        const float size = static_cast<float>(text->fontSize > 0 ? text->fontSize : 13) * text->characterSize *
                           std::fabs(r.transform().lossyScale().y) * ppu;
        const int align = static_cast<int>(text->alignment);
        const Texture* tex = TextTexture(text->text, static_cast<int>(std::lround(size)), align);
        if (!tex) return;
        const int anchor = static_cast<int>(text->anchor);
        const Vector2 at = ToFb(r.transform().position());
        // anchor counts three columns in each of three rows. Value 5 has column 2 and row 1: the
        // text is moved left by its full width and up by half its height.
        const float x = at.x - static_cast<float>(tex->w) * 0.5f * static_cast<float>(anchor % 3);
        const float y = at.y - static_cast<float>(tex->h) * 0.5f * static_cast<float>(anchor / 3);
        steps.push_back(BlitStep{tex, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), false, false,
                                 Tint::Of(text->color), UseOf(r.maskInteraction)});
    }

    // ---- the UI on top ----
    // grown: the scale the image's own objects give it (a popup growing as it opens); its picture
    // is painted at the unscaled size and stretched, so an animation paints no new sizes.
    void DrawImage(const Image& image, Rect r, Vector2 grown, const UiTurn& turn) {
        if (image.color.a <= 0.f) return;
        // The rect has its origin at the bottom left. On a target 960 high, a rect with y = 100
        // and height 50 starts at row 960 - 150 = 810.
        const int x0 = static_cast<int>(std::lround(r.x)),
                  y0 = static_cast<int>(std::lround(static_cast<float>(fb->height) - r.yMax()));
        // The full size is where the picture has to reach; w and h are what may be painted for it.
        const int fullW = static_cast<int>(std::lround(r.width)), fullH = static_cast<int>(std::lround(r.height));
        const int w = std::clamp(fullW, 0, kMaxTexturePixels), h = std::clamp(fullH, 0, kMaxTexturePixels);
        if (w <= 0 || h <= 0) return;
        const Tint tint = Tint::Of(image.color);
        auto unscaled = [](int size, float s) {
            // A scale near 0 would ask for an enormous picture, so it counts as 1. A 300-pixel
            // popup shown at 0.5 is 150 wide and 150 / 0.5 = 300; at 0.8 it is 240, again 300, so
            // the cached picture is found.
            const float k = std::fabs(s) > 1e-3f ? std::fabs(s) : 1.f;
            return std::clamp(static_cast<int>(std::lround(static_cast<float>(size) / k)), 1, kMaxTexturePixels);
        };
        // Filled images are painted at their shown size because the fill limits count whole pixels
        // of the drawn picture.
        const bool stretch = !image.sprite.IsNone() && image.type != ImageType::Filled;
        const int pw = stretch ? unscaled(fullW, grown.x) : w, ph = stretch ? unscaled(fullH, grown.y) : h;
        if (turn.turned) {
            // Under a turned object the whole picture is turned with it (fill and clipping aside).
            const Texture* tex = &SpriteTexture(image.sprite, pw, ph);
            if (image.sprite.IsNone()) {
                // A turned panel needs pixels to turn, so a white picture is made for this frame
                // and coloured by the tint. scratch is a deque, so pictures added later leave this
                // one in place.
                Texture& solid = scratch.emplace_back();
                solid.w = pw;
                solid.h = ph;
                solid.px.assign(static_cast<std::size_t>(pw) * static_cast<std::size_t>(ph), 0xFFFFFFFFu);
                solid.FindSpans();
                tex = &solid;
            }
            // Recorded without the off-screen test below, which looks at the unturned rect and
            // could drop a picture that turns into view.
            steps.push_back(AffineStep{tex,
                                       turn.Apply({static_cast<float>(x0), static_cast<float>(y0)}),
                                       turn.Turn({static_cast<float>(fullW) / static_cast<float>(pw), 0.f}),
                                       turn.Turn({0.f, static_cast<float>(fullH) / static_cast<float>(ph)}),
                                       tint,
                                       MaskUse::None});
            return;
        }
        if (x0 >= fb->width || y0 >= fb->height || x0 + fullW <= 0 || y0 + fullH <= 0) return;
        if ((pw != fullW || ph != fullH) && !image.sprite.IsNone()) {
            // Grown, or larger than a painted picture may be: painted smaller and stretched.
            const Texture& tex = SpriteTexture(image.sprite, pw, ph);
            // One texture pixel covers full size / painted size: 5000 pixels from a picture of
            // 4096 make steps of about 1.22.
            steps.push_back(AffineStep{&tex,
                                       {static_cast<float>(x0), static_cast<float>(y0)},
                                       {static_cast<float>(fullW) / static_cast<float>(pw), 0.f},
                                       {0.f, static_cast<float>(fullH) / static_cast<float>(ph)},
                                       tint,
                                       MaskUse::None});
            return;
        }
        int cx0 = 0, cy0 = 0, cx1 = w, cy1 = h;
        if (image.type == ImageType::Filled) {
            const float amount = image.fillAmount();
            if (amount <= 0.f) return;
            if (image.fillMethod == FillMethod::Horizontal) {
                // With w = 200 and amount = 0.25, 50 columns show: 0 to 49 from the left, or 150
                // to 199 with fillOrigin 1.
                const int shown = static_cast<int>(std::lround(amount * static_cast<float>(w)));
                if (image.fillOrigin == 1)
                    cx0 = w - shown;
                else
                    cx1 = shown;
            } else if (image.fillMethod == FillMethod::Vertical) {
                // Rows count from the top, so fillOrigin 1 keeps the first rows and grows
                // downwards, while the other case keeps the last ones and grows upwards.
                const int shown = static_cast<int>(std::lround(amount * static_cast<float>(h)));
                if (image.fillOrigin == 1)
                    cy1 = shown;
                else
                    cy0 = h - shown;
            } else if (amount < 1.f) {
                const Texture* tex = &SpriteTexture(image.sprite, w, h);
                if (image.sprite.IsNone()) {
                    // The radial step reads texture pixels, so an image without a sprite gets a
                    // white one here too. A radial amount of 1 skips this and is drawn whole
                    // below.
                    Texture& solid = scratch.emplace_back();
                    solid.w = w;
                    solid.h = h;
                    solid.px.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0xFFFFFFFFu);
                    solid.FindSpans();
                    tex = &solid;
                }
                steps.push_back(RadialStep{tex, x0, y0, amount, tint});
                return;
            }
        }
        if (image.sprite.IsNone()) {
            // An image without a sprite is a plain panel of its colour.
            steps.push_back(PanelStep{x0 + cx0, y0 + cy0, x0 + cx1, y0 + cy1, tint.Apply(0xFFFFFFFFu)});
            return;
        }
        steps.push_back(BlitStep{&SpriteTexture(image.sprite, w, h), x0, y0, false, false, tint, MaskUse::None, cx0,
                                 cy0, cx1, cy1});
    }

    void DrawText(const Text& text, Rect r, float scale, const UiTurn& turn) {
        if (text.text.empty() || text.color.a <= 0.f) return;
        const int a = static_cast<int>(text.alignment);
        // Rendered at the canvas scale, not stretched afterwards, so letters stay sharp at any
        // window size.
        const Texture* tex =
            TextTexture(text.text, static_cast<int>(std::lround(static_cast<float>(text.fontSize) * scale)), a % 3);
        if (!tex) return;
        const float top = static_cast<float>(fb->height) - r.yMax();
        // Columns 0, 1 and 2 take none, half or all of the spare width. A text wider than its rect
        // makes that negative and hangs over, on both sides when centred; it is cut just where a
        // rect mask sets a clip.
        const float x = r.x + (r.width - static_cast<float>(tex->w)) * 0.5f * static_cast<float>(a % 3);
        const float y = top + (r.height - static_cast<float>(tex->h)) * 0.5f * static_cast<float>(a / 3);
        if (turn.turned) {
            steps.push_back(AffineStep{tex, turn.Apply({x, y}), turn.Turn({1.f, 0.f}), turn.Turn({0.f, 1.f}),
                                       Tint::Of(text.color), MaskUse::None});
            return;
        }
        // Whole pixels keep the glyphs as they were rendered, without resampling.
        steps.push_back(BlitStep{tex, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), false, false,
                                 Tint::Of(text.color), MaskUse::None});
    }

    // Such a canvas is drawn by DrawUI as a unit of its own, with its own place in the order;
    // other canvases belong to the unit above them.
    static bool OwnsSorting(const Canvas& c) { return c.isRootCanvas() || c.overrideSorting; }

    void DrawUITree(const GameObject& object, const Canvas& unit, Vector2 canvasSize, float scale,
                    const UiTurn& outer = {}) {
        // An inactive object hides its whole subtree. Parents are drawn before their children and
        // siblings in order, so later objects lie on top.
        if (!object.activeSelf()) return;
        // A nested canvas with its own sorting ends the walk here, or its objects would be drawn
        // twice. The test against unit lets the walk enter the canvas it was started for.
        if (const Canvas* c = object.GetComponent<Canvas>(); c && c != &unit && c->enabled() && OwnsSorting(*c)) return;
        const Image* image = object.GetComponent<Image>();
        const Text* text = object.GetComponent<Text>();
        // An object turned on its z axis turns with everything under it, about its rect's centre.
        UiTurn turn = outer;
        const float degrees = object.transform().localRotationZ;
        if (degrees != 0.f && object.GetComponent<RectTransform>()) {
            const Rect placed = PlaceInCanvas(object, canvasSize).rect;
            // The centre in target pixels with y flipped, taken from the unturned layout, as About
            // expects.
            const Vector2 centre{(placed.x + placed.width * 0.5f) * scale,
                                 static_cast<float>(fb->height) - (placed.y + placed.height * 0.5f) * scale};
            turn = outer.About(centre, degrees);
        }
        const RectMask2D* mask = object.GetComponent<RectMask2D>();
        const bool clips = mask && mask->enabled();
        if ((image && image->enabled()) || (text && text->enabled()) || clips) {
            // The layout is worked out in canvas units and scaled to pixels afterwards.
            const UIPlacement place = PlaceInCanvas(object, canvasSize);
            const Rect r(place.rect.x * scale, place.rect.y * scale, place.rect.width * scale,
                         place.rect.height * scale);
            // The object's own image and text are drawn before its clip starts, so the mask cuts
            // the children and not the object itself.
            if (image && image->enabled()) DrawImage(*image, r, place.scale, turn);
            if (text && text->enabled()) DrawText(*text, r, scale, turn);
            if (clips) {
                // The children inside this rect (unturned: masks are upright) and the clip already in force.
                const ClipStep outerClip = clip;
                const int top = static_cast<int>(std::lround(static_cast<float>(fb->height) - r.yMax()));
                // Nested masks intersect: columns 0 to 300 outside and 200 to 400 inside leave 200
                // to 300. When nothing is left the limits cross and the loops draw nothing.
                clip = {std::max(outerClip.x0, static_cast<int>(std::lround(r.x))), std::max(outerClip.y0, top),
                        std::min(outerClip.x1, static_cast<int>(std::lround(r.xMax()))),
                        std::min(outerClip.y1, top + static_cast<int>(std::lround(r.height)))};
                steps.push_back(clip);
                for (const auto& child : object.children()) DrawUITree(*child, unit, canvasSize, scale, turn);
                clip = outerClip;
                // A step of its own puts the outer clip back, as the siblings that follow are
                // replayed with whatever clip came last.
                steps.push_back(clip);
                // The children are already drawn; going on would draw them again without the clip.
                return;
            }
        }
        for (const auto& child : object.children()) DrawUITree(*child, unit, canvasSize, scale, turn);
    }

    void DrawUI() {
        struct Unit {
            int order;
            int seq;
            const Canvas* canvas;
        };
        std::vector<Unit> units;
        for (std::size_t i = 0; i < canvases.size(); ++i) {
            const Canvas* c = canvases[i].Get();
            if (!c || !c->isActiveAndEnabled() || !OwnsSorting(*c)) continue;
            // The root canvas decides the mode, also for nested canvases with their own sorting.
            if (c->rootCanvas()->renderMode != RenderMode::ScreenSpace) continue;
            units.push_back({c->sortingCanvas().sortingOrder, static_cast<int>(i), c});
        }
        // Lower orders first, so higher ones cover them; equal orders keep the gathered order.
        std::sort(units.begin(), units.end(),
                  [](const Unit& a, const Unit& b) { return a.order != b.order ? a.order < b.order : a.seq < b.seq; });
        const Vector2 screen{static_cast<float>(fb->width), static_cast<float>(fb->height)};
        for (const Unit& u : units) {
            const Canvas* root = u.canvas->rootCanvas();
            // Size and scale come from the root, so a nested unit lines up with the canvas it sits
            // in.
            DrawUITree(u.canvas->gameObject(), *u.canvas, root->SizeFor(screen), root->ScaleFactor(screen));
        }
    }

    void Draw(const PixelTarget& target) {
        // A target without pixels, or whose rows are shorter than its width, is left untouched,
        // and the frame does not count.
        if (!target.pixels || target.width <= 0 || target.height <= 0 || target.pitch < target.width) return;
        fb = &target;
        ++frame;
        // Done before recording, while no step points at a sprite's picture.
        if (painterVersion != SpritePainterVersion()) {
            sprites.clear();
            painterVersion = SpritePainterVersion();
        }
        steps.clear();
        scratch.clear();
        clip = {0, 0, INT_MAX, INT_MAX};
        // Reset here as well as in DrawMasks, which does not run without a camera or with an
        // unusable view.
        mask.active = false;
        if (!Engine::HasCurrent()) {
            // With no engine there is nothing to walk, and the target turns black.
            steps.push_back(FillStep{0xFF000000u});
        } else {
            Gather();
            const Camera* cam = MainCamera();
            steps.push_back(
                FillStep{cam ? PackColor({cam->backgroundColor.r, cam->backgroundColor.g, cam->backgroundColor.b, 1.f})
                             : 0xFF000000u});
            DrawWorld(cam);
            DrawUI();
        }
        Execute();
        // After Execute, since the recorded steps point at the textures this may remove; the steps
        // are cleared before they are read again.
        Evict();
        fb = nullptr;
    }

    int ThreadCount() const {
        // hardware_concurrency may answer 0 when it does not know; the clamp makes that 1, and it
        // stops at 4.
        return threads > 0 ? threads : static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    }

    void Execute() {
        const int count = ThreadCount();
        // Several bands a thread of at least 16 rows each, so that the threads share the work evenly.
        const int bands = count == 1 ? 1 : std::clamp(fb->height / 16, 1, count * 4);
        auto draw = [&](int band) {
            // Neighbouring bands use the same formula for their shared edge, so no row is missed
            // or drawn twice: 100 rows in 6 bands split at 16, 33, 50, 66 and 83. Each raster
            // starts with an open clip.
            Raster r{fb, fb->height * band / bands, fb->height * (band + 1) / bands, &mask};
            for (const Step& step : steps) Run(r, step);
        };
        // A target under 32 rows makes one band, which is drawn here without waking any thread.
        if (count == 1 || bands == 1) {
            draw(0);
            return;
        }
        // The threads are kept between frames and are replaced when the wanted count has changed.
        if (!workers || workers->threads() != count) workers = std::make_unique<BandWorkers>(count);
        workers->Run(bands, draw);
    }
};

SceneDrawer::SceneDrawer(std::string fontPath) : impl_(std::make_unique<Impl>()) {
    impl_->fontPath = std::move(fontPath);
}
// Defined here, where Impl is complete, as the unique_ptr needs its full type to delete it.
SceneDrawer::~SceneDrawer() = default;

void SceneDrawer::Draw(Framebuffer& target) { impl_->Draw(target.Target()); }
void SceneDrawer::Draw(const PixelTarget& target) { impl_->Draw(target); }
std::size_t SceneDrawer::cachedSpriteCount() const {
    std::size_t n = 0;
    // Each size and each quarter turn of a sprite counts as one.
    for (const auto& [name, sizes] : impl_->sprites) n += sizes.size();
    return n;
}
std::size_t SceneDrawer::cachedTextCount() const { return impl_->texts.size(); }
// The total since the drawer was made; eviction does not lower it, so a repaint shows up as an
// increase.
std::size_t SceneDrawer::paintCount() const { return impl_->paints; }
// 0 or less goes back to choosing the count from the hardware.
void SceneDrawer::SetThreads(int count) { impl_->threads = std::max(0, count); }
// Takes effect at the end of the next Draw, when Evict compares the caches with it.
void SceneDrawer::SetCacheBudget(std::size_t pixels) { impl_->cacheBudget = pixels; }

}  // namespace platform::sdl
