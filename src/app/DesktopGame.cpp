#include "app/DesktopGame.h"

#include <cstdlib>
#include <memory>

#include "app/LocalServices.h"
#include "app/SpritePainter.h"
#include "app/scenes/Scenes.h"
#include "board/StageManager.h"
#include "editor/EditorAutoModeControll.h"
#include "platform/device/Application.h"
#include "platform/device/Screen.h"
#include "platform/device/SystemOpener.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/loop/Runner.h"
#include "platform/random/Random.h"
#include "platform/sdl/DesktopWindow.h"
#include "platform/sdl/SdlAudio.h"

namespace {

// The screen size and the chosen stage are process-wide; a run gives back what it found.
struct RestoreGlobals {
    int width = platform::Screen::width();
    int height = platform::Screen::height();
    int stage = StageManager::StageNumber;
    bool autoMode = EditorAutoModeControll::_isAutoMode;
    ~RestoreGlobals() {
        platform::Screen::SetSize(width, height);
        StageManager::StageNumber = stage;
        EditorAutoModeControll::_isAutoMode = autoMode;
    }
};

// Presses a shown UI object where it is drawn, as the pointer would; false when none is shown.
bool PressObject(const std::string& name) {
    const platform::GameObject* object = platform::GameObject::Find(name);
    const platform::Canvas* canvas = object ? platform::Canvas::Of(*object) : nullptr;
    if (!canvas) return false;
    const float scale = canvas->rootCanvas()->ScaleFactor(platform::Screen::Size());
    const platform::Vector2 at =
        platform::PlaceInCanvas(*object, platform::CanvasSizeOf(*object)).rect.center() * scale;
    platform::Input::PointerDown(at);
    platform::Input::PointerUp(at);
    return true;
}

// Plays the stage until the window closes, or runs the screenshot's frames; false when the scene
// could not load or the picture could not be written.
bool Play(const DesktopRun& run, platform::sdl::DesktopWindow& window, std::ostream& err) {
    const bool screenshot = !run.screenshotPath.empty();
    platform::Engine engine(screenshot ? platform::ClockMode::Simulated : platform::ClockMode::Real);
    platform::Runner runner(engine);
    window.Attach(runner);
    app::InstallLocalServices(runner, run.scene);
    scenes::RegisterScenes(engine);
    StageManager::StageNumber = run.stage;
    if (!engine.LoadSceneNow(run.scene)) {
        err << "fizzlebramble: the scene '" << run.scene << "' did not load\n";
        return false;
    }
    if (!screenshot) {
        // Only a player at the window gets links opened; a screenshot run records them.
        platform::Application::SetOpenURLHandler([](const std::string& url) { platform::SystemOpener::Open(url); });
        window.RunUntilQuit(runner);
        platform::Application::SetOpenURLHandler(nullptr);
        return true;
    }
    for (int frame = 1; frame <= run.frames; ++frame) {
        for (const CommandLine::Press& press : run.presses)
            if (press.frame == frame && !PressObject(press.name))
                err << "fizzlebramble: nothing named '" << press.name << "' is shown at frame " << frame << "\n";
        runner.RunFrame();
    }
    std::string error;
    if (!window.SaveScreenshot(run.screenshotPath, &error)) {
        err << "fizzlebramble: " << error << "\n";
        return false;
    }
    return true;
}

}  // namespace

int RunDesktopGame(const DesktopRun& run, std::ostream& err, platform::sdl::Framebuffer* picture) {
    const bool screenshot = !run.screenshotPath.empty();
    if (!platform::sdl::HasDisplay()) {
        if (!screenshot) {
            err << "fizzlebramble: " << platform::sdl::NoDisplayMessage() << "\n";
            return 2;
        }
        // A picture needs no screen: SDL draws into memory, and stays silent.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    RestoreGlobals restore;
    EditorAutoModeControll::_isAutoMode = run.autoPlay;
    art::InstallSpritePainter();
    if (run.seed) platform::Random::InitState(*run.seed);

    platform::sdl::WindowOptions options;
    options.logicalWidth = run.screenWidth;
    options.logicalHeight = run.screenHeight;
    options.windowWidth = run.windowWidth;
    options.windowHeight = run.windowHeight;
    std::string error;
    std::unique_ptr<platform::sdl::DesktopWindow> window = platform::sdl::DesktopWindow::Open(options, &error);
    if (!window) {
        err << "fizzlebramble: " << error << "\n" << platform::sdl::NoDisplayMessage() << "\n";
        return 2;
    }
    platform::sdl::StartAudio();
    const bool ok = Play(run, *window, err);
    if (picture) *picture = window->Picture();
    platform::sdl::StopAudio();
    window.reset();
    return ok ? 0 : 1;
}
