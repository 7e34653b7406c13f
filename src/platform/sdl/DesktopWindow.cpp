#include "platform/sdl/DesktopWindow.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/device/Screen.h"
#include "platform/input/InputSystem.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Runner.h"
#include "platform/sdl/Png.h"

namespace platform::sdl {

namespace {
bool EnvSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}
}  // namespace

struct DesktopWindow::Native {
    SDL_Window* window = nullptr;
    bool surfaceFailed = false;
};

bool HasDisplay() { return EnvSet("DISPLAY") || EnvSet("WAYLAND_DISPLAY") || EnvSet("SDL_VIDEODRIVER"); }

std::string NoDisplayMessage() {
    return "no display to open the game window on. Start it on a desktop (with DISPLAY or WAYLAND_DISPLAY set), "
           "or run it without a window: fizzlebramble --headless [--frames N], or save a picture: "
           "fizzlebramble --screenshot FILE.png [--frames N]";
}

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
    int w = options.windowWidth > 0 ? options.windowWidth : options.logicalWidth;
    int h = options.windowHeight > 0 ? options.windowHeight : options.logicalHeight;
    if (options.windowWidth <= 0 || options.windowHeight <= 0) {
        // A display shorter than the picture gets a window that fits it, same aspect.
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && h > usable.h * 9 / 10) {
            const int fitH = usable.h * 9 / 10;
            w = std::max(1, w * fitH / h);
            h = fitH;
        }
    }
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                          SDL_WINDOW_RESIZABLE);
    if (!window) {
        if (error) *error = std::string("the window did not open (") + SDL_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_Quit();
        return nullptr;
    }
    auto native = std::make_unique<Native>();
    native->window = window;
    Screen::SetSize(options.logicalWidth, options.logicalHeight);
    return std::unique_ptr<DesktopWindow>(new DesktopWindow(options, std::move(native)));
}

DesktopWindow::DesktopWindow(WindowOptions options, std::unique_ptr<Native> native)
    : options_(std::move(options)), native_(std::move(native)) {
    screen_.Resize(options_.logicalWidth, options_.logicalHeight);
    int w = 0, h = 0;
    SDL_GetWindowSize(native_->window, &w, &h);
    window_.Resize(w, h);
    view_ = FitLetterbox(w, h, options_.logicalWidth, options_.logicalHeight);
}

DesktopWindow::~DesktopWindow() {
    if (native_ && native_->window) SDL_DestroyWindow(native_->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
}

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
        const float sx = static_cast<float>(window_.width) / static_cast<float>(std::max(1, winW));
        const float sy = static_cast<float>(window_.height) / static_cast<float>(std::max(1, winH));
        return WindowToScreen({(static_cast<float>(x) + 0.5f) * sx, (static_cast<float>(y) + 0.5f) * sy}, view_,
                              options_.logicalWidth, options_.logicalHeight);
    };
    auto pause = [&](bool value) {
        if (paused_ == value) return;
        paused_ = value;
        runner.Pause(value);
    };
    SDL_Event e;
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
                if (notches != 0.f) input.Wheel(toScreen(mx, my), notches);
                break;
            }
            case SDL_KEYDOWN:
                if ((e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) && !e.key.repeat)
                    input.BackKeyDown();
                break;
            case SDL_KEYUP:
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) input.BackKeyUp();
                break;
            default:
                break;
        }
    }
}

void DesktopWindow::Compose(const Framebuffer& screen, const PixelRect& view, Framebuffer& window) {
    std::fill(window.pixels.begin(), window.pixels.end(), 0xFF000000u);
    if (screen.width <= 0 || screen.height <= 0 || view.w <= 0 || view.h <= 0) return;
    const int x0 = std::max(0, view.x), x1 = std::min(window.width, view.x + view.w);
    const int y0 = std::max(0, view.y), y1 = std::min(window.height, view.y + view.h);
    if (x0 >= x1) return;
    std::vector<int> columns(static_cast<std::size_t>(x1 - x0));
    for (int x = x0; x < x1; ++x)
        columns[static_cast<std::size_t>(x - x0)] =
            static_cast<int>(static_cast<long long>(x - view.x) * screen.width / view.w);
    for (int y = y0; y < y1; ++y) {
        const int sy = static_cast<int>(static_cast<long long>(y - view.y) * screen.height / view.h);
        const std::uint32_t* src =
            &screen.pixels[static_cast<std::size_t>(sy) * static_cast<std::size_t>(screen.width)];
        std::uint32_t* dst = &window.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(window.width)];
        if (view.w == screen.width) {
            std::copy(src, src + screen.width, dst + view.x);
            continue;
        }
        for (int x = x0; x < x1; ++x) dst[x] = src[columns[static_cast<std::size_t>(x - x0)]];
    }
}

void DesktopWindow::DrawFrame() {
    drawer_.Draw(screen_);
    SDL_Surface* surface = nullptr;
    if (!minimised_ && !native_->surfaceFailed) {
        surface = SDL_GetWindowSurface(native_->window);
        if (!surface) {
            Log::Error(std::string("DesktopWindow: the window has no surface to draw on (") + SDL_GetError() + ")");
            native_->surfaceFailed = true;
        }
    }
    int w = surface ? surface->w : window_.width, h = surface ? surface->h : window_.height;
    if (!surface) SDL_GetWindowSize(native_->window, &w, &h);
    if (w != window_.width || h != window_.height) {
        window_.Resize(w, h);
        view_ = FitLetterbox(w, h, options_.logicalWidth, options_.logicalHeight);
    }
    Compose(screen_, view_, window_);
    if (!surface) return;
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_ARGB8888, window_.pixels.data(), w * 4, surface->format->format,
                      surface->pixels, surface->pitch);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    SDL_UpdateWindowSurface(native_->window);
}

void DesktopWindow::RunUntilQuit(Runner& runner) {
    using Clock = std::chrono::steady_clock;
    while (!runner.quitRequested()) {
        const Clock::time_point start = Clock::now();
        runner.RunFrame();
        const int target = Engine::Current().device().targetFrameRate;
        const double fps = target > 0 ? std::min(target, 240) : 60;
        const auto frameEnd =
            start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
        // A minimised window has nothing to show; it still runs its frames, at a gentle pace.
        const auto until = minimised_ ? start + std::chrono::milliseconds(100) : frameEnd;
        std::this_thread::sleep_until(until);
    }
}

bool DesktopWindow::SaveScreenshot(const std::string& path, std::string* error) const {
    return WritePng(path, window_, error);
}

}  // namespace platform::sdl
