#pragma once
// The desktop window: a portrait picture of the game's screen, letterboxed into a resizable
// window. The game lays itself out on its logical screen (540 x 960); the scene drawer paints it
// in software at the window's own resolution, straight into the window's surface, so a maximised
// window is sharp and a frame makes no extra full-window copy. Each frame the window hands its
// mouse and key events to the engine's input queue (a mouse press, drag and release are the
// pointer, the wheel scrolls the UI under the mouse; Escape is the back key; typed text and the
// editing keys go to the field being edited). Closing the window quits the game; minimising it or
// taking the focus away pauses the application, coming back resumes it.
// Only this folder talks to SDL; the rest of the game sees our own types.
#include <chrono>
#include <memory>
#include <string>

#include "platform/sdl/Letterbox.h"
#include "platform/sdl/SceneDrawer.h"

namespace platform {
class Runner;
}

namespace platform::sdl {

struct WindowOptions {
    std::string title = "Fizzle Bramble";
    int logicalWidth = 540;  // the game's screen in pixels
    int logicalHeight = 960;
    // The window's size in pixels; 0 picks the logical size, made smaller when the display is.
    int windowWidth = 0;
    int windowHeight = 0;
};

// When the next frame is due, the previous one having been due at due: one period later, so
// late wake-ups do not add up; after a frame more than a whole period late, now.
std::chrono::steady_clock::time_point NextFrameDue(std::chrono::steady_clock::time_point due,
                                                   std::chrono::steady_clock::time_point now,
                                                   std::chrono::steady_clock::duration period);

// True when a window can be shown: an X or Wayland display is named, or SDL_VIDEODRIVER picks a
// video driver on purpose (such as "offscreen").
bool HasDisplay();
// How to run the game when no window can open.
std::string NoDisplayMessage();

class DesktopWindow {
public:
    // Starts SDL video and opens the window; the engine layer's screen takes the logical size.
    // Null, with the reason in error, when SDL or the window cannot start.
    static std::unique_ptr<DesktopWindow> Open(const WindowOptions& options, std::string* error);
    ~DesktopWindow();  // closes the window and stops SDL
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Hooks the window into a runner: its events before the frame's input is delivered, the
    // drawing at the end of the frame.
    void Attach(Runner& runner);
    // Runs frames on the engine's clock, capped at the frame rate the game asked for (60 when it
    // asked for none), until the game or the window quits. Frames keep a fixed schedule: each is
    // due one frame after the previous one was due, so late wake-ups do not add up.
    void RunUntilQuit(Runner& runner);

    // The window's last picture (with the bars), at the window's size in pixels.
    Framebuffer Picture() const;
    PixelRect view() const { return view_; }
    SceneDrawer& drawer() { return drawer_; }
    // Writes the window's last picture as PNG.
    bool SaveScreenshot(const std::string& path, std::string* error) const;

    // A window-sized target gets black bars where the picture does not reach and the scene drawn
    // at the view's own size inside the letterbox rect.
    static void DrawLetterboxed(SceneDrawer& drawer, const PixelTarget& window, const PixelRect& view);

private:
    struct Native;
    DesktopWindow(WindowOptions options, std::unique_ptr<Native> native);
    void PumpEvents(Runner& runner);
    void DrawFrame();

    WindowOptions options_;
    std::unique_ptr<Native> native_;
    SceneDrawer drawer_;
    // The picture when the window's surface cannot take the drawing directly (no surface, or
    // another pixel format); then it is converted into the surface once a frame.
    Framebuffer window_;
    int width_ = 0, height_ = 0;  // the window's pixels
    bool drewToSurface_ = false;  // the last picture is in the surface, not in window_
    PixelRect view_;
    bool pointerHeld_ = false;
    bool paused_ = false;
    bool minimised_ = false;
};

}  // namespace platform::sdl
