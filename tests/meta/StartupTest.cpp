// The loader's waits on the services it brings up, the overlay that covers scene changes, and the
// intro's openings.
#include <memory>
#include <optional>
#include <utility>

#include "app/LocalServices.h"
#include "common/AnimationManager.h"
#include "engine/BlockManager.h"
#include "ingame/popup/PopupLoadingTutorial.h"
#include "meta/IntroController.h"
#include "meta/LoadManager.h"
#include "meta/MetaFixture.h"
#include "platform/animation/Animator.h"
#include "platform/device/Application.h"
#include "platform/sdk/ads/AdNetwork.h"
#include "platform/sdk/analytics/LocalAnalytics.h"
#include "platform/sdk/games/LocalGameServices.h"
#include "platform/sdk/localization/Localization.h"
#include "platform/sdk/store/LocalStore.h"
#include "services/PlayerData.h"
#include "services/Purchaser.h"
#include "services/StartupServices.h"

namespace {

using meta::testing::GameFlowTest;

// A store that has its prices from a given frame on (never, when unset).
class SlowStore : public platform::Component, public IStartupStore {
public:
    // Compared with the engine's running frame count, so 200 means the frame numbered 200, not 200
    // frames after the store was created.
    std::optional<std::int64_t> readyFrame;
    bool initialised = false;
    void Init() override { initialised = true; }
    // Both queries ignore the slot and share Ready(), so all prices appear in the same frame.
    bool HasItemInfo(int /*slot*/) const override { return Ready(); }
    bool HasPackageInfo(int /*slot*/) const override { return Ready(); }
    bool Ready() const { return readyFrame && platform::Time::frameCount() >= *readyFrame; }
};

class RecordingServices : public platform::Component, public IStartupGameServices, public IStartupLanguage {
public:
    // Counters rather than flags, so a loader step that ran twice would show as 2.
    int signInChecks = 0, languageInits = 0;
    void StartSignInCheck() override { ++signInChecks; }
    void Init() override { ++languageInits; }
};

class LoaderTest : public GameFlowTest {
protected:
    ~LoaderTest() override {
        // Reachability is set for the whole process. Putting it back here keeps a test that went
        // offline from leaving later tests without a network, even when an assertion ended it
        // early.
        platform::Application::SetInternetReachability(platform::NetworkReachability::ViaLocalArea);
    }
    // Starts the game with a kept-alive services object the loader finds.
    template <class T>
    T* StartWith() {
        // The scene is loaded before the object is created, so this load cannot take the object
        // away; DontDestroyOnLoad then carries it through later scene changes. EXPECT is used
        // because ASSERT cannot return from a function with a result.
        EXPECT_TRUE(engine.LoadSceneNow(scenes::kFirstScene));
        GameObject* object = platform::GameObject::Create("Services");
        platform::DontDestroyOnLoad(object);
        return object->AddComponent<T>();
    }
    // Bar targets in the order the loader set them, and the frame "MainScene" came in; eachFrame
    // sees the bar's target (0 before the loader) between frames.
    std::vector<int> TargetsUntilMap(int* framesAtNinety = nullptr, int maxFrames = 1500,
                                     const std::function<void(int target)>& eachFrame = nullptr) {
        std::vector<int> targets;
        // Stays -1 if 90 is never seen. That would pass an upper bound on the frame, so callers
        // that read it also compare the targets with kBarSteps, which includes 90.
        int atNinety = -1;
        const int frames = RunUntil(
            [&] {
                // Stays 0 while there is no loader or its gauge is not set; such frames add
                // nothing to the list.
                int target = 0;
                if (const LoadManager* loader = platform::FindObjectOfType<LoadManager>())
                    if (const LoadingBarController* bar = loader->LoadingGauge.Get()) {
                        target = bar->Persent();
                        // The bar is polled once per pass and only changes are kept, so a long
                        // wait at 80 gives a single entry.
                        if (targets.empty() || targets.back() != bar->Persent()) targets.push_back(bar->Persent());
                        if (bar->Persent() == 90 && atNinety < 0)
                            atNinety = static_cast<int>(platform::Time::frameCount());
                    }
                // Called ahead of the scene check, so it also sees the pass in which the map is
                // found open.
                if (eachFrame) eachFrame(target);
                return Active() == "MainScene";
            },
            maxFrames);
        EXPECT_GE(frames, 0) << "the map never opened";
        if (framesAtNinety) *framesAtNinety = atNinety;
        return targets;
    }
    using GameObject = platform::GameObject;
};

// Compared as a whole, so a step that is left out or comes in the wrong order fails the test.
const std::vector<int> kBarSteps = {0, 10, 30, 60, 70, 80, 90};

TEST_F(LoaderTest, WithANetworkTheBarRestsAtEightyUntilTheStoreHasItsPrices) {
    SlowStore* store = StartWith<SlowStore>();
    // Frame 200 lies well past the point where a loader that does not wait reaches 90, which the
    // offline test puts below frame 100, so the delay must come from the store.
    store->readyFrame = 200;
    int ninety = -1;
    EXPECT_EQ(TargetsUntilMap(&ninety), kBarSteps);
    EXPECT_TRUE(store->initialised);
    EXPECT_EQ(ninety, 200) << "the target becomes 90 in the frame the prices are there";
}

TEST_F(LoaderTest, WithoutANetworkTheStoreIsNotWaitedFor) {
    platform::Application::SetInternetReachability(platform::NetworkReachability::NotReachable);
    StartWith<SlowStore>();  // never ready
    int ninety = -1;
    EXPECT_EQ(TargetsUntilMap(&ninety), kBarSteps);
    // A store without prices would hold the bar at 80 up to the wait limit, so an early 90 shows
    // that the wait was skipped.
    EXPECT_LT(ninety, 100);
}

TEST_F(LoaderTest, AStoreThatNeverAnswersHoldsTheMapOnlyForTheWaitLimit) {
    StartWith<SlowStore>();  // never ready
    int ninety = -1;
    EXPECT_EQ(TargetsUntilMap(&ninety), kBarSteps);
    // The limit is in seconds and the run counts 60 frames to each. The extra two seconds in the
    // upper bound cover the steps before the wait, since frames are counted from earlier on: a
    // limit of 5 would accept frames 300 to 419.
    EXPECT_GE(ninety, static_cast<int>(LoadManager::StoreWaitLimit * 60.f));
    EXPECT_LT(ninety, static_cast<int>((LoadManager::StoreWaitLimit + 2.f) * 60.f));
}

TEST_F(LoaderTest, TheGameServicesAndLanguageStepsCallTheirServicesOnceAndTheRecordIsLoaded) {
    // Saved before the start, because the loader reads the record on its way to the map.
    PlayerData::SaveGameInt("PresentLevel", 41);
    auto* services = StartWith<RecordingServices>();
    EXPECT_EQ(TargetsUntilMap(), kBarSteps);
    EXPECT_EQ(services->signInChecks, 1);
    EXPECT_EQ(services->languageInits, 1);
    EXPECT_EQ(engine.device().targetFrameRate, 60);
    EXPECT_EQ(engine.device().vSyncCount, 0);
    // TargetsUntilMap stops as soon as the scene is active; one more frame lets the map's
    // components start before its level is read.
    runner.RunFrame();
    ASSERT_NE(Map(), nullptr);
    EXPECT_EQ(Map()->MyLevel, 42) << "the map opens at the record's next stage";
}

// The game's own services on the local back ends, as a normal start installs them. The store and
// the game services are made to answer at once, so each start shows in the step that made it.
class LocalServicesLoaderTest : public LoaderTest {
protected:
    // The installed services and the language are global, so they are reset for the next test.
    // This body runs before the folder member is destroyed, and before the base class restores the
    // network.
    ~LocalServicesLoaderTest() override {
        platform::sdk::Store::Install(nullptr);
        platform::sdk::Analytics::Install(nullptr, nullptr);
        platform::sdk::GameServices::Install(nullptr);
        platform::sdk::Ads::SetNetwork(nullptr);
        platform::sdk::Localization::SetCurrentLanguage("English");
    }
    platform::testing::TempFolder folder;
};

TEST_F(LocalServicesLoaderTest, TheLoaderStartsEachServiceInItsStepAndAnEarlyPurchaseWaitsForTheRecord) {
    using platform::sdk::LocalStore;
    const std::string receipts = folder.File("purchases.db");
    const std::string coins = Purchaser::AndroidId("2000coin");
    platform::sdk::LocalStoreSettings atOnce;
    // Even with zero delays an answer comes only when the store's timeline advances, hence the
    // Advance(0) after each request below.
    atOnce.initDelay = atOnce.purchaseDelay = 0;
    {  // the last run's purchase completed, but the app ended before it was granted
        // This store lives only inside the block. What it leaves behind is an unacknowledged
        // receipt in purchases.db, which the store installed later opens under the same path.
        LocalStore earlier(receipts, atOnce);
        earlier.Initialize(Purchaser::Catalogue(), nullptr);
        earlier.timeline().Advance(0);
        earlier.InitiatePurchase(coins);
        earlier.timeline().Advance(0);
        ASSERT_EQ(earlier.CountReceipts(coins, /*acknowledged=*/false), 1);
    }
    PlayerData::SaveGameInt("Gold", 500);
    PlayerData::SaveGameInt("Language", 9);     // Korean
    PlayerData::SaveGameInt("IsGpgsLogin", 1);  // signed in at the last run

    app::InstallLocalServices(runner, scenes::kFirstScene);
    // Installed after the general set-up and before the first scene loads, so the loader meets
    // this store, with its zero delays and the old receipt.
    auto store = LocalStore::InstallOn(runner, receipts, atOnce);
    auto games = std::dynamic_pointer_cast<platform::sdk::LocalGameServices>(platform::sdk::GameServices::Installed());
    auto analytics = std::dynamic_pointer_cast<platform::sdk::LocalAnalytics>(platform::sdk::Analytics::Service());
    ASSERT_TRUE(games && analytics);
    // Without a delay the sign-in completes while the bar still stands at the step that asked for
    // it.
    games->settings().signInDelay = 0;
    ASSERT_TRUE(engine.LoadSceneNow(scenes::kFirstScene));

    // Analytics is recognised as started by its "login" event; counting the events also reveals a
    // second start.
    auto logins = [&] {
        int n = 0;
        for (const auto& event : analytics->events()) n += event.event == "login";
        return n;
    };
    std::vector<std::pair<std::string, int>> started;  // each service, and the bar's target when it was seen started
    int goldBeforeTheLoad = -1;
    // Keeps only the first sighting of each service, so the list's order is the order of starting
    // and each number is the bar's target at that moment.
    auto note = [&](const char* name, bool now, int target) {
        for (const auto& [seen, at] : started)
            if (seen == name) return;
        if (now) started.emplace_back(name, target);
    };
    EXPECT_EQ(TargetsUntilMap(nullptr, 1500,
                              [&](int target) {
                                  note("store", store->IsInitialized(), target);
                                  note("analytics", logins() > 0, target);
                                  note("game services", games->IsAuthenticated(), target);
                                  note("language", platform::sdk::Localization::CurrentLanguage() == "Korean", target);
                                  const PlayerData* player = PlayerData::GetInstance();
                                  // Overwritten on each pass until the record is loaded, so it
                                  // ends as the last amount seen before then. The initial -1 would
                                  // remain if no such moment was observed, and the check for 0
                                  // would fail.
                                  if (player && !player->IsLoaded()) goldBeforeTheLoad = player->Gold();
                              }),
              kBarSteps);
    const std::vector<std::pair<std::string, int>> inTheLoadersOrder = {
        {"store", 10}, {"analytics", 60}, {"game services", 70}, {"language", 80}};
    EXPECT_EQ(started, inTheLoadersOrder);
    EXPECT_EQ(logins(), 1) << "analytics is started once";
    EXPECT_EQ(goldBeforeTheLoad, 0) << "nothing was granted before the record loaded";
    ASSERT_NE(PlayerData::GetInstance(), nullptr);
    EXPECT_EQ(PlayerData::GetInstance()->Gold(), 500 + 2000) << "the early purchase is granted on the loaded coins";
    // The same receipt that was counted as unacknowledged above is now acknowledged, so the grant
    // and the store's record agree.
    EXPECT_EQ(store->CountReceipts(coins, /*acknowledged=*/true), 1);
}

TEST_F(GameFlowTest, WhileTheOverlayUncoversAStageSwapsAreOffTheTurnWaitsAndTheBackKeyIsIgnored) {
    ReachMap();
    for (StageButton* button : platform::FindObjectsOfType<StageButton>())
        if (button->getStageNum() == 1 && !button->IsPlayButton()) {
            Tap(button->gameObject());
            break;
        }
    ASSERT_GE(RunUntilScene("GameScene"), 0);
    EXPECT_TRUE(LoadingImageManager::CallLoadingPopup) << "pending until the new scene's overlay starts";
    runner.RunFrame();
    EXPECT_FALSE(LoadingImageManager::CallLoadingPopup);
    ASSERT_NE(platform::FindObjectOfType<PopupLoadingTutorial>(), nullptr);
    EXPECT_EQ(AnimationManager::AnimCount.Value(), 1) << "the tip overlay holds the turn engine";
    // Pressed once while the overlay is up; the scene check after the loop shows whether the key
    // had an effect.
    platform::Input::PressBackKey();
    int covered = 0;
    // The cap of 300 frames keeps an overlay that never closes from hanging the test. Swapping is
    // checked before each frame, so the whole covered stretch is tested.
    while (platform::FindObjectOfType<PopupLoadingTutorial>() && covered < 300) {
        ASSERT_NE(BlockManager::GetInstance(), nullptr);
        EXPECT_FALSE(BlockManager::GetInstance()->IsSwapAble());
        runner.RunFrame();
        ++covered;
    }
    EXPECT_LT(covered, 300) << "the overlay never ended";
    EXPECT_GT(covered, 30) << "its fade-out plays";
    EXPECT_EQ(Active(), "GameScene") << "the back key under the overlay changed nothing";
    // The overlay's hold on the count must be given back exactly; a remaining 1 would keep the
    // turn engine waiting.
    EXPECT_EQ(AnimationManager::AnimCount.Value(), 0);
    EXPECT_TRUE(BlockManager::GetInstance()->IsSwapAble());
}

// The language is the number saved in the player's record, and the opening is the animator state
// expected for it.
struct IntroCase {
    const char* name;
    int language;
    const char* opening;
};

class IntroOpenings : public GameFlowTest, public ::testing::WithParamInterface<IntroCase> {};

TEST_P(IntroOpenings, TheFirstArrivalPlaysTheOpeningOfThePlayersLanguage) {
    PlayerData::SaveGameInt("Language", GetParam().language);
    ASSERT_TRUE(engine.LoadSceneNow(scenes::kFirstScene));
    ASSERT_GE(RunUntilScene("MainScene"), 0);
    // The predicate is never true, so this simply runs five frames, giving the intro time to start
    // its animation.
    RunUntil([] { return false; }, 5);
    const IntroController* intro = platform::FindObjectOfType<IntroController>();
    ASSERT_NE(intro, nullptr);
    EXPECT_TRUE(intro->_openStart);
    EXPECT_EQ(intro->GetComponent<platform::Animator>()->currentStateName(), GetParam().opening);
}

// Of these cases only Korean, 9, gets its own opening; with no language chosen, 0, the intro plays
// the same one as for English.
INSTANTIATE_TEST_SUITE_P(Languages, IntroOpenings,
                         ::testing::Values(IntroCase{"Korean", 9, "First"}, IntroCase{"English", 2, "Open"},
                                           IntroCase{"NotChosen", 0, "Open"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

struct LogoCase {
    const char* name;
    int language;
    platform::SystemLanguage system;
    const char* sprite;
};

class TitleLogos : public meta::testing::GameFlowTest, public ::testing::WithParamInterface<LogoCase> {};

TEST_P(TitleLogos, TheLogoFollowsTheChosenLanguageOrTheSystemsWhileNoneIsChosen) {
    const platform::SystemLanguage old = platform::Application::systemLanguage();
    // Both languages are set before the first scene loads, so they are in place when the logo
    // picks its sprite.
    platform::Application::SetSystemLanguage(GetParam().system);
    PlayerData::SaveGameInt("Language", GetParam().language);
    ASSERT_TRUE(engine.LoadSceneNow(scenes::kFirstScene));
    ASSERT_GE(RunUntilScene("MainScene"), 0);
    runner.RunFrame();
    const BISpriteChanger* logo = platform::FindObjectOfType<BISpriteChanger>();
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->_biImage->sprite.name, GetParam().sprite);
    platform::Application::SetSystemLanguage(old);
}

// The chosen language and the system's differ in the first three cases, which shows that the
// choice wins: 2 on a Japanese system still gives the plain logo. With 0 the system language
// decides.
INSTANTIATE_TEST_SUITE_P(
    Languages, TitleLogos,
    ::testing::Values(LogoCase{"ChosenJapanese", 10, platform::SystemLanguage::English, "Intro_Logo_JA"},
                      LogoCase{"ChosenTraditionalChinese", 12, platform::SystemLanguage::Japanese, "Intro_Logo_ZH_TW"},
                      LogoCase{"ChosenEnglishOnAJapaneseSystem", 2, platform::SystemLanguage::Japanese, "Intro_Logo"},
                      LogoCase{"NoneChosenSimplifiedChineseSystem", 0, platform::SystemLanguage::ChineseSimplified,
                               "Intro_Logo_ZH_SW"},
                      LogoCase{"NoneChosenEnglishSystem", 0, platform::SystemLanguage::English, "Intro_Logo"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
