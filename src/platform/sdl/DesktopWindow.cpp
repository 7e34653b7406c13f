/*
 * Shows the game in an SDL window: it turns SDL events into game input, draws each frame between
 * black bars and paces the loop. Open creates the window, Attach hooks event handling and drawing
 * into the runner's phases, and RunUntilQuit then runs frames until a quit is requested. DrawFrame
 * keeps the pixel size and the picture's rectangle current, and PumpEvents uses both to map mouse
 * positions. Picture reads the last frame back from wherever DrawFrame put it.
 */
#include "platform/sdl/DesktopWindow.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>

#include "platform/device/Screen.h"
#include "platform/input/InputSystem.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Runner.h"
#include "platform/sdl/Png.h"

namespace platform::sdl {

namespace {
// A variable that is set but empty counts as not set.
bool EnvSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// The keys a text field edits with; none for the others.
std::optional<Key> EditingKey(SDL_Keycode code) {
    // Both Enter keys give the same Key. Keys that produce characters are left out because their
    // text arrives through SDL_TEXTINPUT.
    switch (code) {
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        default:
            return std::nullopt;
    }
}
}  // namespace

struct DesktopWindow::Native {
    SDL_Window* window = nullptr;
    // Once true, DrawFrame stops asking for a surface, so the error is logged once and later
    // frames go to the window_ framebuffer.
    bool surfaceFailed = false;
};

// An explicit SDL_VIDEODRIVER is enough, so a driver that needs no desktop can be chosen by hand.
bool HasDisplay() { return EnvSet("DISPLAY") || EnvSet("WAYLAND_DISPLAY") || EnvSet("SDL_VIDEODRIVER"); }

std::string NoDisplayMessage() {
    return "no display to open the game window on. Start it on a desktop (with DISPLAY or WAYLAND_DISPLAY set), "
           "or run it without a window: fizzlebramble --headless [--frames N], or save a picture: "
           "fizzlebramble --screenshot FILE.png [--frames N]";
}

// On failure the result is null and the reason goes to error, which may itself be null. The caller
// owns the window that is returned.
std::unique_ptr<DesktopWindow> DesktopWindow::Open(const WindowOptions& options, std::string* error) {
    if (options.logicalWidth <= 0 || options.logicalHeight <= 0) {
        if (error) *error = "the game's screen needs a size of at least 1 x 1";
        return nullptr;
    }
    // The picture is made in software; the window shows it through its plain pixel surface, with
    // no GPU renderer behind it (nor any graphics driver loaded for one).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = std::string("the video system did not start (") + SDL_GetError() + ")";
        return nullptr;
    }
    // Width and height fall back to the logical size separately, so one of them can be given
    // alone.
    int w = options.windowWidth > 0 ? options.windowWidth : options.logicalWidth;
    int h = options.windowHeight > 0 ? options.windowHeight : options.logicalHeight;
    if (options.windowWidth <= 0 || options.windowHeight <= 0) {
        // A display shorter than the picture gets a window that fits it, same aspect.
        SDL_Rect usable;
        // Leaves a tenth of the usable height free. A 720 x 1280 window on 1040 usable rows is
        // limited to 936, and its width becomes 720 * 936 / 1280 = 526. Multiplying before
        // dividing keeps the aspect in whole numbers.
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && h > usable.h * 9 / 10) {
            const int fitH = usable.h * 9 / 10;
            w = std::max(1, w * fitH / h);
            h = fitH;
        }
    }
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                          SDL_WINDOW_RESIZABLE);
    // Typed text reaches the field being edited as text events (with the keyboard's layout).
    if (window) SDL_StartTextInput();
    // The message is read before SDL shuts down, and the video system started above is stopped
    // again.
    if (!window) {
        if (error) *error = std::string("the window did not open (") + SDL_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_Quit();
        return nullptr;
    }
    auto native = std::make_unique<Native>();
    native->window = window;
    // The game sees its logical size, whatever the window measures. It is set only once the window
    // exists, so a failed Open leaves Screen alone.
    Screen::SetSize(options.logicalWidth, options.logicalHeight);
    return std::unique_ptr<DesktopWindow>(new DesktopWindow(options, std::move(native)));
}

DesktopWindow::DesktopWindow(WindowOptions options, std::unique_ptr<Native> native)
    : options_(std::move(options)), native_(std::move(native)) {
    // The size in pixels can exceed the size in window points on a high-density display. The view
    // is worked out here so that input can be mapped before the first frame is drawn.
    SDL_GetWindowSizeInPixels(native_->window, &width_, &height_);
    view_ = FitLetterbox(width_, height_, options_.logicalWidth, options_.logicalHeight);
}

// The window has to go before the video system that owns it. SDL_Quit then shuts down every SDL
// subsystem, so nothing else may still be using SDL.
DesktopWindow::~DesktopWindow() {
    if (native_ && native_->window) SDL_DestroyWindow(native_->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
}

// The hooks keep this window and the runner by address, so both must stay alive while the hooks
// can run.
void DesktopWindow::Attach(Runner& runner) {
    runner.AddHook(FramePhase::Input, [this, &runner] { PumpEvents(runner); });
    runner.AddHook(FramePhase::Draw, [this] { DrawFrame(); });
}

void DesktopWindow::PumpEvents(Runner& runner) {
    InputSystem& input = Engine::Current().input();
    int winW = 1, winH = 1;
    SDL_GetWindowSize(native_->window, &winW, &winH);
    // Mouse positions come in window points; the picture is laid out in the surface's pixels.
    auto toScreen = [&](int x, int y) {
        // With 1280 pixels across 640 points the scale is 2, so x = 100 maps to 100.5 * 2 = 201;
        // the half aims at the middle of the point. The lower bound of 1 prevents a division by
        // zero.
        const float sx = static_cast<float>(width_) / static_cast<float>(std::max(1, winW));
        const float sy = static_cast<float>(height_) / static_cast<float>(std::max(1, winH));
        return WindowToScreen({(static_cast<float>(x) + 0.5f) * sx, (static_cast<float>(y) + 0.5f) * sy}, view_,
                              options_.logicalWidth, options_.logicalHeight);
    };
    // Passes on changes only, so minimising a window that then also loses focus pauses the runner
    // once.
    auto pause = [&](bool value) {
        if (paused_ == value) return;
        paused_ = value;
        runner.Pause(value);
    };
    SDL_Event e;
    // Empties the whole queue each frame, so input does not pile up behind a slow one.
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                input.RequestQuit();
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                        minimised_ = true;
                        pause(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        pause(true);
                        break;
                    // Being visible again ends the slow minimised pace, but the pause lasts until
                    // the window gains focus.
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                        minimised_ = false;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        minimised_ = false;
                        pause(false);
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                // pointerHeld_ pairs each press with one release: a second press is ignored while
                // it is set, and motion or a release without a press is dropped.
                if (e.button.button == SDL_BUTTON_LEFT && !pointerHeld_) {
                    pointerHeld_ = true;
                    input.PointerDown(toScreen(e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (pointerHeld_) input.PointerDrag(toScreen(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && pointerHeld_) {
                    pointerHeld_ = false;
                    input.PointerUp(toScreen(e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEWHEEL: {
                // The wheel acts where the mouse is; "flipped" devices report the other way round.
                int mx = 0, my = 0;
                SDL_GetMouseState(&mx, &my);
                const float notches =
                    static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
                // A purely sideways scroll has no vertical part and is dropped.
                if (notches != 0.f) input.Wheel(toScreen(mx, my), notches);
                break;
            }
            case SDL_KEYDOWN:
                // Holding the key counts as one press. A repeat fails this test and then finds no
                // editing key either, so it is ignored.
                if ((e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) && !e.key.repeat)
                    input.BackKeyDown();
                else if (const std::optional<Key> key = EditingKey(e.key.keysym.sym))
                    input.KeyDown(*key);  // held keys repeat, as in any text field
                break;
            case SDL_TEXTINPUT:
                // One event can carry several characters, as UTF-8.
                input.TypeText(e.text.text);
                break;
            case SDL_KEYUP:
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) input.BackKeyUp();
                break;
            default:
                break;
        }
    }
}

void DesktopWindow::DrawLetterboxed(SceneDrawer& drawer, const PixelTarget& window, const PixelRect& view) {
    // Limits the view to the window and keeps x1 at or above x0, so the fills below never get a
    // reversed range. In a 100 pixel wide window, a view at 10 with width 80 gives 10 and 90.
    const int x0 = std::clamp(view.x, 0, window.width), x1 = std::clamp(view.x + view.w, x0, window.width);
    const int y0 = std::clamp(view.y, 0, window.height), y1 = std::clamp(view.y + view.h, y0, window.height);
    // The pitch here counts 32-bit pixels, not bytes, and is multiplied in a wide type so that a
    // large picture cannot overflow int.
    auto row = [&](int y) { return window.pixels + static_cast<std::ptrdiff_t>(y) * window.pitch; };
    // Only the bars are filled; the scene covers the rest.
    for (int y = 0; y < window.height; ++y) {
        if (y < y0 || y >= y1) {
            std::fill(row(y), row(y) + window.width, 0xFF000000u);
            continue;
        }
        std::fill(row(y), row(y) + x0, 0xFF000000u);
        std::fill(row(y) + x1, row(y) + window.width, 0xFF000000u);
    }
    // The drawer gets a target that starts at the view's first pixel but keeps the window's pitch,
    // so moving down a row skips the bars. An empty view is not drawn.
    if (x0 < x1 && y0 < y1) drawer.Draw(PixelTarget{row(y0) + x0, x1 - x0, y1 - y0, window.pitch});
}

void DesktopWindow::DrawFrame() {
    SDL_Surface* surface = nullptr;
    if (!minimised_ && !native_->surfaceFailed) {
        // Fetched anew each frame, because SDL replaces the surface when the window is resized and
        // the old pointer is then invalid.
        surface = SDL_GetWindowSurface(native_->window);
        if (!surface) {
            Log::Error(std::string("DesktopWindow: the window has no surface to draw on (") + SDL_GetError() + ")");
            native_->surfaceFailed = true;
        }
    }
    int w = 0, h = 0;
    if (surface) {
        w = surface->w;
        h = surface->h;
    } else {
        // The size is followed even without a surface, so mouse positions still map correctly.
        SDL_GetWindowSizeInPixels(native_->window, &w, &h);
    }
    if (w != width_ || h != height_) {
        width_ = w;
        height_ = h;
        view_ = FitLetterbox(w, h, options_.logicalWidth, options_.logicalHeight);
    }
    // The surface of an ordinary desktop stores pixels as 0x..RRGGBB words: the drawer writes there.
    const bool direct =
        surface && surface->pitch % 4 == 0 &&
        (surface->format->format == SDL_PIXELFORMAT_RGB888 || surface->format->format == SDL_PIXELFORMAT_ARGB8888);
    // Some surfaces have valid pixels only while locked, so the pixel pointer is read after this.
    if (surface && SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    if (direct) {
        // SDL gives the pitch in bytes; the multiple of 4 required above makes this division
        // exact.
        DrawLetterboxed(drawer_, PixelTarget{static_cast<std::uint32_t*>(surface->pixels), w, h, surface->pitch / 4},
                        view_);
    } else {
        // Used for other pixel layouts and when there is no surface. The scene is drawn in the
        // second case too, so Picture still has something to return.
        if (window_.width != w || window_.height != h) window_.Resize(w, h);
        DrawLetterboxed(drawer_, window_.Target(), view_);
        if (surface)
            SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_ARGB8888, window_.pixels.data(), w * 4, surface->format->format,
                              surface->pixels, surface->pitch);
    }
    // Tells Picture whether the last frame lies in the window's surface or in window_.
    drewToSurface_ = direct;
    // The surface has to be unlocked before it is presented.
    if (surface && SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (surface) SDL_UpdateWindowSurface(native_->window);
}

std::chrono::steady_clock::time_point NextFrameDue(std::chrono::steady_clock::time_point due,
                                                   std::chrono::steady_clock::time_point now,
                                                   std::chrono::steady_clock::duration period) {
    // Counting from the last due time, not from now, stops small delays from adding up. With a 16
    // ms period and a due time of 100, the next is 116: at 120 it stays 116 and the loop catches
    // up, while at 140 it is 24 late and restarts at 140.
    due += period;
    // A frame that ran a whole period late (a stall, a drag of the window) starts the schedule
    // again instead of rushing through the missed frames.
    return now - due > period ? now : due;
}

void DesktopWindow::RunUntilQuit(Runner& runner) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point started = Clock::now();
    Clock::time_point due = started;
    long long frames = 0;
    // The rate over the last whole ten seconds, for the closing log line.
    Clock::time_point spanStart = started;
    long long spanFrames = 0;
    // Negative until a first span has finished, which leaves that part out of the log line of a
    // short run.
    double spanRate = -1.0;
    while (!runner.quitRequested()) {
        runner.RunFrame();
        ++frames;
        const int target = Engine::Current().device().targetFrameRate;
        // Read each frame, so the game can change it while running. Zero or less gives 60, and 500
        // is cut to 240.
        const double fps = target > 0 ? std::min(target, 240) : 60;
        // A minimised window has nothing to show; it still runs its frames, at a gentle pace.
        const Clock::duration period =
            minimised_ ? std::chrono::milliseconds(100)
                       : std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
        const Clock::time_point now = Clock::now();
        due = NextFrameDue(due, now, period);
        // The span closes at the first frame past ten seconds, so the rate divides by the time
        // that really passed: 602 frames in 10.03 s give 60.0.
        if (now - spanStart >= std::chrono::seconds(10)) {
            spanRate =
                static_cast<double>(frames - spanFrames) / std::chrono::duration<double>(now - spanStart).count();
            spanStart = now;
            spanFrames = frames;
        }
        // Returns at once when the due time has already passed.
        std::this_thread::sleep_until(due);
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    // Avoids dividing by zero in the average.
    if (seconds <= 0.0) return;
    char line[160];
    std::snprintf(line, sizeof line, "DesktopWindow: %lld frames in %.1f s, %.1f per second", frames, seconds,
                  static_cast<double>(frames) / seconds);
    std::string text = line;
    if (spanRate >= 0.0) {
        std::snprintf(line, sizeof line, "; %.1f per second over the last whole 10 s", spanRate);
        text += line;
    }
    Log::Info(text);
}

Framebuffer DesktopWindow::Picture() const {
    if (!drewToSurface_) return window_;
    Framebuffer out;
    SDL_Surface* surface = SDL_GetWindowSurface(native_->window);
    // If the size has changed since the last draw, the surface no longer holds that frame, so the
    // result is empty and SaveScreenshot reports it.
    if (!surface || surface->w != width_ || surface->h != height_) return out;
    out.Resize(width_, height_);
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    for (int y = 0; y < height_; ++y) {
        // Steps in bytes, because the surface's rows can be longer than the picture is wide.
        const auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                                 y * surface->pitch);
        std::uint32_t* dst = &out.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_)];
        // The top byte is unused in the RGB888 layout, so it is forced to opaque; otherwise the
        // saved picture could come out transparent.
        for (int x = 0; x < width_; ++x) dst[x] = src[x] | 0xFF000000u;
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return out;
}

bool DesktopWindow::SaveScreenshot(const std::string& path, std::string* error) const {
    const Framebuffer picture = Picture();
    if (picture.pixels.empty()) {
        if (error) *error = "the window has no picture to save as '" + path + "'";
        return false;
    }
    return WritePng(path, picture, error);
}

}  // namespace platform::sdl
