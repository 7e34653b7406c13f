#pragma once
// Draws the current engine's scene in software into a pixel buffer: the main camera's view of
// the sprites (by sorting layer and order, with tint and sprite masks), line renderers and
// particles, then the screen-space canvases' images and texts on top. Painted sprites
// and rendered texts are kept by name and pixel size, so a frame only blends.
// A mask only clips while the scene has one: a scene without any SpriteMask shows the sprites
// that would be inside one. The picture takes the target's size: sprites and texts are painted
// at the size they are shown, so a large window is as sharp as its pixels.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform::sdl {

// Where a picture is drawn: rows of 0xAARRGGBB words from the top, pitch words apart (a
// framebuffer, or the part of a window's surface that the picture fills).
struct PixelTarget {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
};

// Opaque pixels 0xAARRGGBB, rows from the top.
struct Framebuffer {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    void Resize(int w, int h);
    PixelTarget Target();
    std::uint32_t At(int x, int y) const;  // 0 outside
};

// 0xAARRGGBB of a colour (each channel clamped to 0..1).
std::uint32_t PackColor(Color c);

class SceneDrawer {
public:
    // fontPath: a TrueType font for texts; a missing font is logged once and texts are left out.
    explicit SceneDrawer(std::string fontPath = kDefaultFont);
    ~SceneDrawer();
    SceneDrawer(const SceneDrawer&) = delete;
    SceneDrawer& operator=(const SceneDrawer&) = delete;

    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // Draws the current engine's scene over the whole target, which has the screen's shape (the
    // camera and the canvases scale to its size).
    void Draw(Framebuffer& target);
    void Draw(const PixelTarget& target);

    std::size_t cachedSpriteCount() const;
    std::size_t cachedTextCount() const;
    // Sprites painted since the drawer was made (each name and size once while it stays in use).
    std::size_t paintCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform::sdl
