// Screen, safe area, application values, links, quitting and link escaping.
#include <gtest/gtest.h>

#include "platform/EngineFixture.h"
#include "platform/device/Application.h"
#include "platform/device/Screen.h"
#include "platform/device/SystemInfo.h"
#include "platform/device/Url.h"

namespace platform::testing {
namespace {

class Device : public EngineTest {
protected:
    // Screen and Application keep their values in statics that outlive a test. The destructor puts
    // back the portrait Android defaults, which the first test below expects whatever ran before
    // it. The link handler has to go too: the one set in the link test captures a local vector by
    // reference and would write to it after its end.
    ~Device() override {
        Screen::SetSize(1080, 1920);
        Application::SetOpenURLHandler(nullptr);
        Application::ClearOpenedURLs();
        Application::SetPlatform(RuntimePlatform::Android);
        Application::SetSystemLanguage(SystemLanguage::English);
        Application::SetInternetReachability(NetworkReachability::ViaLocalArea);
    }
};

TEST_F(Device, HeadlessRunsStandInForAPortraitAndroidPhone) {
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_EQ(Screen::safeArea(), Rect(0.f, 0.f, 1080.f, 1920.f));
    EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
    EXPECT_STREQ(PlatformName(Application::platform()), "Android");
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::English);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ViaLocalArea);
    EXPECT_FALSE(SystemInfo::deviceModel().empty());
    EXPECT_FALSE(SystemInfo::operatingSystem().empty());
}

TEST_F(Device, ANewScreenSizeMakesTheWholeScreenSafeUntilANotchIsSet) {
    Screen::SetSize(1080, 2340);
    Screen::SetSafeArea({0.f, 80.f, 1080.f, 2180.f});
    EXPECT_EQ(Screen::safeArea(), Rect(0.f, 80.f, 1080.f, 2180.f));
    // The area set above reaches up to 80 + 2180 = 2260, far past a height of 1280, so a new size
    // drops it instead of carrying it over.
    Screen::SetSize(720, 1280);
    EXPECT_EQ(Screen::safeArea(), Rect(0.f, 0.f, 720.f, 1280.f));
    // Zero and negative sizes are raised to 1 on each axis.
    Screen::SetSize(0, -5);
    EXPECT_EQ(Screen::Size(), Vector2(1.f, 1.f));
}

TEST_F(Device, ASafeAreaOutsideTheScreenIsCutToItAndLogged) {
    ExpectErrors();
    // The first case spans x from -10 to 1190 and y from 80 to 2080 and is cut to 0..1080 and
    // 80..1920, which leaves a height of 1840. The other two show that a cut area keeps at least
    // one pixel each way: a start at x 2000 moves back to 1079 so that a width of 1 still fits.
    const struct {
        Rect given, kept;
    } cases[] = {
        {{-10.f, 80.f, 1200.f, 2000.f}, {0.f, 80.f, 1080.f, 1840.f}},  // wider than the screen
        {{0.f, 100.f, 1080.f, 0.f}, {0.f, 100.f, 1080.f, 1.f}},        // no height at all
        {{2000.f, 0.f, 10.f, 10.f}, {1079.f, 0.f, 1.f, 10.f}},         // right of the screen
    };
    for (const auto& c : cases) {
        // The count starts afresh for each case. The first one is cut on three sides and still
        // logs a single error.
        Log::ResetErrorCount();
        Screen::SetSafeArea(c.given);
        EXPECT_EQ(Screen::safeArea(), c.kept);
        EXPECT_EQ(Log::ErrorCount(), 1);
    }
}

TEST_F(Device, LanguagesAreNamedAsTheLanguagePopupNamesThem) {
    Application::SetSystemLanguage(SystemLanguage::Malay);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Malay);
    EXPECT_STREQ(SystemLanguageName(SystemLanguage::ChineseSimplified), "ChineseSimplified");
    EXPECT_STREQ(SystemLanguageName(SystemLanguage::Korean), "Korean");
    EXPECT_STREQ(SystemLanguageName(static_cast<SystemLanguage>(99)), "Unknown");
}

TEST_F(Device, OpenedLinksAreRecordedAndHandedToTheWindowsHandler) {
    std::vector<std::string> handed;
    // Opened before there is a handler, so this link is recorded but not handed on later; the
    // handler sees just the second one.
    Application::OpenURL("https://example.org/a");
    Application::SetOpenURLHandler([&](const std::string& url) { handed.push_back(url); });
    Application::OpenURL("mailto:help@example.org");
    EXPECT_EQ(Application::OpenedURLs(),
              (std::vector<std::string>{"https://example.org/a", "mailto:help@example.org"}));
    EXPECT_EQ(handed, std::vector<std::string>{"mailto:help@example.org"});

    ExpectErrors();
    // An empty link is an error and leaves the record as it was.
    Application::OpenURL("");
    EXPECT_EQ(Application::OpenedURLs().size(), 2u);
    EXPECT_EQ(Log::ErrorCount(), 1);
}

// Asks to leave the app from its Update, as the exit popup's button does.
class Leaver : public Component {
public:
    explicit Leaver(Journal& j) : journal_(j) {}
    void Update() override {
        // Noted before asking to quit, so the journal shows how many updates ran.
        journal_.push_back("update");
        Application::Quit();
    }
    void OnApplicationQuit() override { journal_.push_back("quit"); }

private:
    Journal& journal_;
};

TEST_F(Device, AQuitAskedForDuringAFrameEndsTheRunAfterThatFrame) {
    GameObject::Create("Exit")->AddComponent<Leaver>(journal);
    EXPECT_FALSE(Application::IsQuitRequested());
    // Five frames are asked for, but the journal holds one "update": the frame that asks is
    // finished, then OnApplicationQuit is heard once and the other four frames are not run.
    runner.RunFrames(5);
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_TRUE(runner.quitRequested());
    EXPECT_EQ(Take(), (Journal{"update", "quit"}));
}

TEST_F(Device, UrlEscapingKeepsOnlyUnreservedCharacters) {
    // A space becomes %20 and not a plus sign, and a percent sign is escaped like the rest.
    // Escaping twice therefore changes the text: "100%" gives "100%25" and then "100%2525".
    const struct {
        const char* text;
        const char* escaped;
    } cases[] = {
        {"Brisk Lumen Cs Report", "Brisk%20Lumen%20Cs%20Report"},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a+b=c&d?e/f:g#h", "a%2Bb%3Dc%26d%3Fe%2Ff%3Ag%23h"},
        {"_____\n\nDevice Model : ", "_____%0A%0ADevice%20Model%20%3A%20"},
        {"100%", "100%25"},
        {"\xed\x95\x9c", "%ED%95%9C"},  // UTF-8 bytes, upper-case hex
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Url::Escape(c.text), c.escaped) << c.text;
}

}  // namespace
}  // namespace platform::testing
