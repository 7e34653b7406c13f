// The result popup of a cloud load drawn in the window in Korean, Japanese and Arabic: each text
// is drawn with a font that covers its script.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "TempPath.h"
#include "app/LocalServices.h"
#include "app/SpritePainter.h"
#include "app/scenes/Scenes.h"
#include "board/StageManager.h"
#include "ingame/popup/GameServicesScreen.h"
#include "ingame/popup/PopupManager.h"
#include "platform/PrefsTestSupport.h"
#include "platform/device/Screen.h"
#include "platform/log/Log.h"
#include "platform/loop/Runner.h"
#include "platform/random/Random.h"
#include "platform/sdk/localization/Localization.h"
#include "platform/sdl/DesktopWindow.h"
#include "platform/sdl/ScriptFonts.h"
#include "services/GpgsManager.h"
#include "services/GpgsSaveManager.h"
#include "services/PlayerData.h"
#include "services/LanguageManager.h"

namespace {

// The window's picture of stage 1 in a language, after open() and a few frames.
platform::sdl::Framebuffer PopupPicture(int language, const std::string& path, const std::function<void()>& open,
                                        bool signedIn = false) {
    // Declared first so that its destructor runs last, after the window has gone, and on the early
    // return too.
    struct RestoreScreen {  // the window sets the process-wide screen size
        int width = platform::Screen::width(), height = platform::Screen::height();
        ~RestoreScreen() { platform::Screen::SetSize(width, height); }
    } restore;
    platform::testing::ScopedPrefs prefs;
    if (signedIn) PlayerData::SaveGameInt("IsGpgsLogin", 1);  // the start signs in by itself
    art::InstallSpritePainter();
    // The same seed for each call gives the pictures to be compared the same random start.
    platform::Random::InitState(7);
    std::string error;
    auto window = platform::sdl::DesktopWindow::Open({}, &error);
    EXPECT_TRUE(window) << error;
    // EXPECT_TRUE notes the failure but carries on, so this return keeps the null window from
    // being used below.
    if (!window) return {};
    platform::sdl::Framebuffer picture;
    {
        // The runner and the engine end with this block, while the window they were attached to
        // still exists.
        platform::Engine engine(platform::ClockMode::Simulated);
        platform::Runner runner(engine);
        window->Attach(runner);
        app::InstallLocalServices(runner, "GameScene");
        scenes::RegisterScenes(engine);
        StageManager::StageNumber = 1;
        EXPECT_TRUE(engine.LoadSceneNow("GameScene"));
        // The language is set on the loaded scene and gets 90 frames before the popup opens.
        LanguageManager::GetInstance()->SetLanguage(language);
        runner.RunFrames(90);
        open();
        runner.RunFrames(40);
        EXPECT_TRUE(window->SaveScreenshot(path, &error)) << error;
        // Taken while the scene still runs, into a variable that outlives the block.
        picture = window->Picture();
    }
    // The stage number is static and open() may have changed it, so it is put back here for
    // whatever test runs next.
    StageManager::StageNumber = 0;
    return picture;
}

// Looks the manager up when called, so it has to run while a scene is loaded, as PopupPicture does
// with open().
void OpenLoadResult() { PopupManager::Find()->CallSaveAndLoadLog(GpgsSaveManager::LoadSuccess); }

// White text pixels in the popup's result line (the panel's upper half, at the screen's middle).
int TextPixels(const platform::sdl::Framebuffer& picture) {
    // Scans 400 by 70 pixels: in a picture 960 high, rows 420 to 489. The mask drops the top byte,
    // and only full white counts, so the blended edges of letters are left out.
    int white = 0;
    for (int y = picture.height / 2 - 60; y < picture.height / 2 + 10; ++y)
        for (int x = picture.width / 2 - 200; x < picture.width / 2 + 200; ++x)
            if ((picture.At(x, y) & 0xFFFFFFu) == 0xFFFFFFu) ++white;
    return white;
}

class LocalisedPopupScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both drivers are set before a test opens its window, and the 1 replaces a value already
        // in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        platform::Log::SetQuiet(true);
    }
    void TearDown() override {
        // The current language is shared by the whole process and would otherwise stay Arabic
        // after the last picture.
        platform::sdk::Localization::SetCurrentLanguage("English");
        platform::Log::SetQuiet(false);
    }
};

TEST_F(LocalisedPopupScreenshotTest, TheLoadResultIsDrawnInKoreanJapaneseAndArabic) {
    // English is the baseline: a text left untranslated would give this same count of white
    // pixels.
    const int english = TextPixels(PopupPicture(1, testpath::Temp("load_result_english.png"), OpenLoadResult));
    for (const auto& [number, name] : {std::pair{9, "korean"}, std::pair{10, "japanese"}, std::pair{16, "arabic"}}) {
        SCOPED_TRACE(name);
        const auto picture = PopupPicture(number, testpath::Temp(std::string("load_result_") + name + ".png"), OpenLoadResult);
        const int text = TextPixels(picture);
        EXPECT_GT(text, 30) << "the result line is drawn";
        EXPECT_NE(text, english) << "in its own language";
        EXPECT_FALSE(platform::Log::RecentlyLogged("cannot open the font")) << "every script has its font";
    }
}

// The local stand-in for the platform's achievement screen lists every achievement with its mark.
TEST_F(LocalisedPopupScreenshotTest, TheAchievementScreenListsEveryAchievement) {
    // Filled inside open(), because the screen object is gone by the time PopupPicture returns.
    std::string listed;
    const auto open = [&] {
        // Set only after stage 1 has loaded. With 120, the achievement for stage 100 is reached
        // and the one for stage 300 is not, so both marks appear in the list.
        StageManager::StageNumber = 120;  // the stage count the record reports
        GpgsManager::GetInstance()->ShowAchievementUI();
        if (auto* screen = platform::FindObjectOfType<GameServicesScreen>()) listed = screen->list->text;
    };
    PopupPicture(9, testpath::Temp("achievements_korean.png"), open, /*signedIn=*/true);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), '\n'), 14) << listed;
    EXPECT_NE(listed.find("✓ 스테이지 100"), std::string::npos) << listed;
    EXPECT_NE(listed.find("– 스테이지 300"), std::string::npos) << listed;
}

TEST(ScriptFontTest, EachScriptTakesAFontThatCoversIt) {
    const std::string latin = "/fonts/latin.ttf";
    // The font is looked for as a part of the path, so its folder does not matter. Korean and
    // Arabic with digits check that the digits do not pull the text back to the Latin font, and a
    // broken UTF-8 sequence has to fall back to it.
    const struct {
        const char* text;
        const char* font;
    } cases[] = {
        {"STAGE 12", "/fonts/latin.ttf"},
        {"УРОВЕНЬ", "/fonts/latin.ttf"},
        {"스테이지 12", "NotoSansCJK"},
        {"ステージ", "NotoSansCJK"},
        {"关卡", "NotoSansCJK"},
        {"ด่าน", "NotoSansThai"},
        {"المرحلة 12", "NotoSansArabic"},
        {"\xE2\x82", "/fonts/latin.ttf"},  // cut in the middle of a letter
    };
    for (const auto& c : cases) {
        const platform::sdl::ScriptFont font = platform::sdl::FontForText(c.text, latin);
        EXPECT_NE(font.path.find(c.font), std::string::npos) << c.text;
        // Right to left is expected for the Arabic case and for no other.
        EXPECT_EQ(font.rightToLeft, std::string(c.font) == "NotoSansArabic") << c.text;
    }
}

}  // namespace
