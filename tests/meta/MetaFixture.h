#pragma once
// The game from its first scene on the simulated clock, on a fresh in-memory player record and a
// fixed calendar date; pointer helpers that press UI objects where they are drawn.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/scenes/Scenes.h"
#include "board/StageManager.h"
#include "ingame/LoadingImageManager.h"
#include "meta/WeeklyRetentionIndicator.h"
#include "meta/WorldMapList.h"
#include "platform/PrefsTestSupport.h"
#include "platform/device/Calendar.h"
#include "platform/device/Screen.h"
#include "platform/input/InputSystem.h"
#include "platform/log/Log.h"
#include "platform/loop/Runner.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace meta::testing {

inline platform::CivilDate FixedToday() { return {2026, 3, 10}; }

class GameFlowTest : public ::testing::Test {
protected:
    GameFlowTest() : runner(engine) {
        platform::Log::SetQuiet(true);
        platform::Screen::SetSize(1080, 1920);
        platform::Calendar::SetTodaySource([this] { return today; });
        LoadingImageManager::_isGameStart = false;
        LoadingImageManager::CallLoadingPopup = false;
        LoadingImageManager::LoadingImageNumber = 100;
        WeeklyRetentionIndicator::today = 0;
        StageManager::StageNumber = 0;
        scenes::RegisterScenes(engine);
        sceneListener = engine.AddActiveSceneChangedListener(
            [this](const std::string&, const std::string& now) { scenes.push_back(now); });
    }
    ~GameFlowTest() override {
        engine.RemoveActiveSceneChangedListener(sceneListener);
        platform::Calendar::SetTodaySource(nullptr);
        StageManager::StageNumber = 0;
        platform::Log::SetQuiet(false);
    }

    std::string Active() const { return platform::SceneManager::GetActiveSceneName(); }
    // Runs frames until the condition holds; the frames it took, or -1 when it never did.
    int RunUntil(const std::function<bool()>& done, int maxFrames = 1200) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done()) return frame;
            runner.RunFrame();
        }
        return done() ? maxFrames : -1;
    }
    int RunUntilScene(const std::string& name) {
        return RunUntil([&] { return Active() == name; });
    }

    // Where a UI object is drawn, in screen pixels.
    static platform::Rect ScreenRect(const platform::GameObject& object) {
        const platform::Canvas* canvas = platform::Canvas::Of(object);
        const float scale = canvas ? canvas->rootCanvas()->ScaleFactor(platform::Screen::Size()) : 1.f;
        const platform::Rect r = platform::PlaceInCanvas(object, platform::CanvasSizeOf(object)).rect;
        return {r.x * scale, r.y * scale, r.width * scale, r.height * scale};
    }
    static platform::Vector2 ScreenCentre(const platform::GameObject& object) { return ScreenRect(object).center(); }
    void Tap(const platform::GameObject& object) {
        const platform::Vector2 at = ScreenCentre(object);
        platform::Input::PointerDown(at);
        platform::Input::PointerUp(at);
        runner.RunFrame();
    }
    // A drag over the screen in steps, one frame each, then the release.
    void Drag(platform::Vector2 from, platform::Vector2 to, int steps = 8) {
        platform::Input::PointerDown(from);
        runner.RunFrame();
        for (int i = 1; i <= steps; ++i) {
            platform::Input::PointerDrag(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            runner.RunFrame();
        }
        platform::Input::PointerUp(to);
        runner.RunFrame();
    }

    // From the first scene to the map with the intro closed.
    void ReachMap() {
        ASSERT_TRUE(engine.LoadSceneNow(scenes::kFirstScene));
        ASSERT_GE(RunUntilScene("MainScene"), 0) << "the loader never let the map in";
        platform::GameObject* play = platform::GameObject::Find("Play");
        ASSERT_NE(play, nullptr);
        RunUntil([] { return false; }, 60);  // the opening plays
        Tap(*play);
        ASSERT_GE(RunUntil([] { return platform::GameObject::Find("Intro") == nullptr; }, 300), 0)
            << "the intro did not close";
        // The weekly bonus of a first day lands its reward and closes by itself.
        ASSERT_GE(RunUntil([] { return platform::GameObject::Find("Popup_WeeklyBonus") == nullptr &&
                                       platform::GameObject::Find("GetCoin") == nullptr; },
                           600),
                  0)
            << "the weekly bonus did not close";
    }

    DynamicScrollList_Nimbolt* Map() const { return platform::FindObjectOfType<DynamicScrollList_Nimbolt>(); }

    platform::testing::ScopedPrefs prefs;
    platform::CivilDate today = FixedToday();
    platform::Engine engine;
    platform::Runner runner;
    std::vector<std::string> scenes;
    int sceneListener = 0;
};

}  // namespace meta::testing
