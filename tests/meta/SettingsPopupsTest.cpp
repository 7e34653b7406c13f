// The settings popup, the cloud save's spinner and load question, and the small popups of the
// world map, each opened by the popup hub from its template.
#include <gtest/gtest.h>

#include "app/scenes/Scenes.h"
#include "app/templates/MetaPopupTemplates.h"
#include "app/templates/PopupTemplates.h"
#include "ingame/popup/PopupManager.h"
#include "ingame/popup/SaveAndLoadLog.h"
#include "meta/CloudPopups.h"
#include "meta/SetupPopup.h"
#include "meta/SmallPopups.h"
#include "platform/PrefsTestSupport.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Application.h"
#include "platform/log/Log.h"
#include "platform/loop/Runner.h"
#include "platform/sdk/games/LocalGameServices.h"
#include "platform/sdk/localization/Localization.h"
#include "services/GpgsManager.h"
#include "services/GpgsSaveManager.h"
#include "services/LanguageManager.h"
#include "services/PlayerData.h"
#include "services/SoundManager.h"

using platform::NetworkReachability;
using platform::Application::SetInternetReachability;

namespace {

// Sets up the popup hub and the services the popups talk to as scene objects, over temporary
// storage. Each test opens a popup by template name and then calls its button handlers directly.
class SettingsPopupsTest : public ::testing::Test {
protected:
    SettingsPopupsTest() {
        platform::Log::SetQuiet(true);
        // The tests read the last opened address, so one left by an earlier test could make a
        // check pass by mistake.
        platform::Application::ClearOpenedURLs();
        services = platform::sdk::LocalGameServices::InstallOn(runner, folder.File("games"));
        // Without a delay a sign-in completes within the 0.2 seconds that the login test waits.
        services->settings().signInDelay = 0;
        // The hub opens popups by template name, so the templates are registered before any test
        // asks for one.
        templates::RegisterPopupTemplates(engine);
        templates::RegisterMetaPopupTemplates(engine);
        // The template named here is the one the hub opens when the back key is pressed with no
        // popup open, as the exit test shows.
        hub = templates::BuildPopupHub(templates::kGameExitTemplate);
        player = platform::GameObject::Create("PlayerData")->AddComponent<PlayerData>();
        player->LoadData();
        gpgs = platform::GameObject::Create("GpgsManager")->AddComponent<GpgsManager>();
        platform::GameObject::Create("GpgsSaveManager")->AddComponent<GpgsSaveManager>();
        language = platform::GameObject::Create("LanguageManager")->AddComponent<LanguageManager>();
        platform::GameObject* soundObject = platform::GameObject::Create("SoundManager");
        sound = soundObject->AddComponent<SoundManager>();
        sound->BGMSource = platform::GameObject::Create("BGM", soundObject)->AddComponent<platform::AudioSource>();
        runner.RunFrame();
    }
    // The game services, reachability, system language, opened links and quiet log are global to
    // the process. Left as a test set them, an offline network or a Japanese device would carry
    // over into the next test.
    ~SettingsPopupsTest() override {
        platform::sdk::GameServices::Install(nullptr);
        SetInternetReachability(NetworkReachability::ViaLocalArea);
        platform::Application::SetSystemLanguage(platform::SystemLanguage::English);
        platform::Application::ClearOpenedURLs();
        platform::Log::SetQuiet(false);
    }

    // Opens the template, runs two frames so that the popup can set itself up, and returns the
    // first object of type T, or null. A popup of the same type that is still closing could be
    // found instead, so tests let the old one go first.
    template <class T>
    T* Open(const std::string& name) {
        hub->Open(name);
        runner.RunFrames(2);
        return platform::FindObjectOfType<T>();
    }
    // The result the open result popup shows (its index in SaveAndLoadLog::ResultNames), or -1.
    int Result() const {
        SaveAndLoadLog* log = platform::FindObjectOfType<SaveAndLoadLog>();
        if (!log) return -1;
        // Skips empty references and returns the first active result. A log that is open with no
        // result active also gives -1.
        for (std::size_t i = 0; i < log->results.size(); ++i)
            if (log->results[i].Get() && log->results[i]->activeSelf()) return static_cast<int>(i);
        return -1;
    }
    // Counts 60 frames to the second and adds one, so the run ends just past the given time: 0.5
    // seconds is 31 frames.
    void Seconds(double s) { runner.RunFrames(static_cast<int>(s * 60) + 1); }

    // Declared first and so destroyed last, after the game services that keep their files in it.
    platform::testing::TempFolder folder;
    platform::testing::ScopedPrefs prefs;
    platform::Engine engine;
    // Holds a reference to the engine, so the engine must be declared before it and outlive it.
    platform::Runner runner{engine};
    std::shared_ptr<platform::sdk::LocalGameServices> services;
    // These pointers belong to components of scene objects, and the fixture never deletes them.
    PopupManager* hub = nullptr;
    PlayerData* player = nullptr;
    GpgsManager* gpgs = nullptr;
    LanguageManager* language = nullptr;
    SoundManager* sound = nullptr;
};

// Positions in the result list as Result() returns them. The tests also use 0 for a finished save
// and 1 for a finished load.
constexpr int kSaveFailShown = 2, kLoadFailShown = 3, kNoNetworkShown = 4;

TEST_F(SettingsPopupsTest, MusicStoredOffOpensWithItsSwitchOffAndTheMusicSilent) {
    // Set before the popup opens, because the test is about the state the switches take on from
    // the record.
    player->IsPlayBGM(false);
    SetupPopup* setup = Open<SetupPopup>(templates::kSetupTemplate);
    ASSERT_NE(setup, nullptr);
    EXPECT_FALSE(setup->_soundBGM->isOn());
    EXPECT_EQ(setup->_soundBGMImageobj->sprite.name, "Popup_Switch_Off");
    EXPECT_TRUE(setup->_soundSFX->isOn());
    EXPECT_FLOAT_EQ(sound->BGMSource->volume(), 0.f);
    // Switched on again: stored, and the music plays at 0.8.
    setup->_soundBGM->Click();
    runner.RunFrame();
    EXPECT_TRUE(player->IsPlayBGM());
    // The fallback 0 differs from the expected 1, so the check passes only if the value was really
    // written. The push setting below uses 1 against 0 for the same reason.
    EXPECT_EQ(PlayerData::LoadGameInt("IsPlayBGM", 0), 1);
    EXPECT_FLOAT_EQ(sound->BGMSource->volume(), 0.8f);
    setup->_push->Click();
    EXPECT_EQ(PlayerData::LoadGameInt("IsPush", 1), 0);
}

TEST_F(SettingsPopupsTest, SaveWithoutNetworkOnlyShowsTheNoNetworkResult) {
    SetupPopup* setup = Open<SetupPopup>(templates::kSetupTemplate);
    // The network goes only after the popup is open, so the save itself has to notice that it is
    // missing.
    SetInternetReachability(NetworkReachability::NotReachable);
    setup->OnClickSave();
    runner.RunFrame();
    EXPECT_EQ(Result(), kNoNetworkShown);
    EXPECT_EQ(platform::FindObjectOfType<LoadingPopup>(), nullptr);
    EXPECT_NE(platform::FindObjectOfType<SetupPopup>(), nullptr);
}

TEST_F(SettingsPopupsTest, ASignInWhileOpenSwapsTheLoginButtonsAndTheLoadAsksFirst) {
    SetupPopup* setup = Open<SetupPopup>(templates::kSetupTemplate);
    EXPECT_TRUE(setup->LoginButton->activeSelf());
    EXPECT_FALSE(setup->LogoutButton->activeSelf());
    setup->OnClickLogin();
    Seconds(0.2);
    // The save and load steps below depend on the login, so the test stops here if it did not go
    // through.
    ASSERT_TRUE(player->IsGpgsLogin());
    EXPECT_FALSE(setup->LoginButton->activeSelf());
    EXPECT_TRUE(setup->LogoutButton->activeSelf());

    // Signed in, a save succeeds behind the spinner; a load asks first.
    setup->OnClickSave();
    // Checked before any frame runs, so the spinner must appear within the click itself.
    EXPECT_NE(platform::FindObjectOfType<LoadingPopup>(), nullptr);
    Seconds(1);
    EXPECT_EQ(platform::FindObjectOfType<LoadingPopup>(), nullptr);
    EXPECT_EQ(Result(), 0);
    // Closes the save's result. Otherwise it would still be showing when the test checks that the
    // load question comes without any result.
    platform::FindObjectOfType<SaveAndLoadLog>()->OnClickXButton();
    runner.RunFrame();
    setup->OnClickLoad();
    runner.RunFrame();
    LoadQuestionPopup* question = platform::FindObjectOfType<LoadQuestionPopup>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(Result(), -1);
    // Only the answer to the question starts the load, which then runs behind the spinner just as
    // the save did.
    question->OnClickLoadButton();
    EXPECT_NE(platform::FindObjectOfType<LoadingPopup>(), nullptr);
    Seconds(1);
    EXPECT_EQ(platform::FindObjectOfType<LoadQuestionPopup>(), nullptr);
    EXPECT_EQ(Result(), 1);
}

TEST_F(SettingsPopupsTest, TheLoadQuestionWithoutNetworkShowsNoNetworkAndClosesWithoutASpinner) {
    LoadQuestionPopup* question = Open<LoadQuestionPopup>(templates::kLoadQuestionTemplate);
    ASSERT_NE(question, nullptr);
    // The question opens while there is a network and loses it before the answer, so the check has
    // to happen on the click.
    SetInternetReachability(NetworkReachability::NotReachable);
    question->OnClickLoadButton();
    runner.RunFrame();
    EXPECT_EQ(Result(), kNoNetworkShown);
    EXPECT_EQ(platform::FindObjectOfType<LoadingPopup>(), nullptr);
    EXPECT_EQ(platform::FindObjectOfType<LoadQuestionPopup>(), nullptr);
}

// The spinner ignores the back key and closes itself about five seconds after it opened; one
// switched off stops spinning and never closes itself.
TEST_F(SettingsPopupsTest, TheSpinnerIgnoresTheBackKeyAndGivesUpAfterFiveSeconds) {
    LoadingPopup* spinner = Open<LoadingPopup>(templates::kLoadingTemplate);
    ASSERT_NE(spinner, nullptr);
    hub->OnBackKey();
    // Together with the one second below this brackets the limit: the spinner is still there after
    // 4.5 seconds and gone after 5.5.
    Seconds(4.5);
    ASSERT_NE(platform::FindObjectOfType<LoadingPopup>(), nullptr);
    EXPECT_NE(spinner->LoadingImage->transform().localRotationZ, 0.f);
    Seconds(1);
    EXPECT_EQ(platform::FindObjectOfType<LoadingPopup>(), nullptr);

    spinner = Open<LoadingPopup>(templates::kLoadingTemplate);
    // Kept as a reference so that the object can be switched on again after it has been switched
    // off.
    platform::GameObject& object = spinner->gameObject();
    object.SetActive(false);
    // Both waits are longer than the five seconds, so neither the time spent off nor the time
    // after switching on again may close the spinner.
    Seconds(6);
    object.SetActive(true);
    Seconds(6);
    EXPECT_NE(platform::FindObjectOfType<LoadingPopup>(), nullptr);
}

// One device language with the toggle that should be on, the number stored for it and the language
// name that should be applied.
struct LanguageCase {
    platform::SystemLanguage device;
    const char* toggle;
    // Counts from 1, one more than the toggle's place in the popup's list: Korean sits at index 8
    // and is stored as 9.
    int number;
    const char* applied;
};

// No language stored yet: the device's language is chosen, stored and applied; a device language
// that no toggle names gives the first one.
TEST_F(SettingsPopupsTest, AFirstOpeningChoosesTheDevicesLanguage) {
    const LanguageCase cases[] = {{platform::SystemLanguage::Japanese, "Japanese", 10, "Japanese"},
                                  {platform::SystemLanguage::Vietnamese, "English", 1, "English"}};
    for (const LanguageCase& c : cases) {
        // Zero stands for no language chosen yet. It is reset on each turn, since the turn before
        // has stored its own choice.
        player->NumLanguage(0);
        platform::Application::SetSystemLanguage(c.device);
        LanguagePopup* popup = Open<LanguagePopup>(templates::kLanguageTemplate);
        ASSERT_NE(popup, nullptr);
        // Counts the toggles that are on, because the name check alone would also pass with none
        // of them on.
        int on = 0;
        for (const auto& ref : popup->_language) {
            const bool isOn = ref->GetComponent<platform::Toggle>()->isOn();
            on += isOn;
            if (isOn) {
                EXPECT_EQ(ref->name, c.toggle);
            }
        }
        EXPECT_EQ(on, 1);
        EXPECT_EQ(player->NumLanguage(), c.number);
        EXPECT_EQ(PlayerData::LoadGameInt("Language", 0), c.number);
        EXPECT_EQ(platform::sdk::Localization::CurrentLanguage(), c.applied);
        // The choice is made while the popup opens, so the next case needs this one closed and a
        // new one opened.
        popup->OffPopupSetting();
        Seconds(0.5);
    }
    // A tap on Korean chooses it; a second tap leaves it chosen.
    LanguagePopup* popup = Open<LanguagePopup>(templates::kLanguageTemplate);
    platform::Toggle* korean = popup->_language[8]->GetComponent<platform::Toggle>();
    korean->Click();
    korean->Click();
    EXPECT_TRUE(korean->isOn());
    EXPECT_FALSE(popup->_language[0]->GetComponent<platform::Toggle>()->isOn());
    EXPECT_EQ(player->NumLanguage(), 9);
    EXPECT_EQ(platform::sdk::Localization::CurrentLanguage(), "Korean");
    // The current language is global and the destructor does not reset it, so the test puts back
    // number 1, English.
    language->SetLanguage(1);
}

TEST_F(SettingsPopupsTest, ThePrivacyConsentNeedsEveryBoxAndAKoreanSetsOnlyTheKoreanFlag) {
    // Number 9 is Korean, which decides which of the two consent flags the popup sets.
    player->NumLanguage(9);
    PrivacyPolicyPopup* privacy = Open<PrivacyPolicyPopup>(templates::kPrivacyTemplate);
    ASSERT_NE(privacy, nullptr);
    privacy->_toggleList[0]->Click();
    // With one of the two boxes ticked, neither the check nor the back key may close the popup or
    // record a consent.
    privacy->PrivacyCheck();
    hub->OnBackKey();
    runner.RunFrame();
    ASSERT_NE(platform::FindObjectOfType<PrivacyPolicyPopup>(), nullptr);
    EXPECT_FALSE(player->IsTermsOfUse_KR());
    privacy->PrivacyPolicyOpenRUL();
    EXPECT_EQ(platform::Application::OpenedURLs().back(), hub->privacyPolicyURL);
    privacy->_toggleList[1]->Click();
    hub->OnBackKey();
    runner.RunFrame();
    EXPECT_EQ(platform::FindObjectOfType<PrivacyPolicyPopup>(), nullptr);
    EXPECT_TRUE(player->IsTermsOfUse_KR());
    // The other region's flag must stay unset, so that a consent counts only where it was given.
    EXPECT_FALSE(player->IsTermsOfUse_EU());
    EXPECT_EQ(PlayerData::LoadGameInt("IsTermsOfUse_KR", 0), 1);
}

TEST_F(SettingsPopupsTest, TheTermsNoticeShowsTheKoreanPanelOnlyToAKoreanPlayer) {
    // Runs once as a Korean player and once as an English one, so each panel is seen both shown
    // and hidden.
    for (int number : {9, 1}) {
        player->NumLanguage(number);
        Open<PrivacyPolicyPopup_New>(templates::kTermsTemplate);
        auto* notice = platform::FindObjectOfType<PrivacyPolicyPopup_New>();
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->KOR->activeSelf(), number == 9);
        EXPECT_EQ(notice->EU->activeSelf(), number != 9);
        // This notice is gone after a single frame, so the next turn of the loop finds its own
        // notice and not this one.
        notice->OnClickOK();
        runner.RunFrame();
        EXPECT_EQ(platform::FindObjectOfType<PrivacyPolicyPopup_New>(), nullptr);
    }
}

// Every address leaves through the platform's link opener.
TEST_F(SettingsPopupsTest, RatingMoreGamesAndTheBannerOpenTheirLinks) {
    RateUsPopup* rate = Open<RateUsPopup>(templates::kRateUsTemplate);
    ASSERT_NE(rate, nullptr);
    rate->OnClickReview();
    EXPECT_EQ(platform::Application::OpenedURLs().back(), rate->reviewURL);
    // Opening the review link also marks the player as having rated, both in the live record and
    // in storage, and closes the popup.
    EXPECT_TRUE(player->IsRateUs());
    EXPECT_EQ(PlayerData::LoadGameInt("IsRateUs", 0), 1);
    Seconds(0.5);
    EXPECT_EQ(platform::FindObjectOfType<RateUsPopup>(), nullptr);

    MoreGamePopup* more = Open<MoreGamePopup>(templates::kMoreGameTemplate);
    more->OnClickQuarnet();
    EXPECT_EQ(platform::Application::OpenedURLs().back(), more->otherGameURL);
    // Unlike the rating popup this one stays open after its link, so the test closes it by hand.
    EXPECT_NE(platform::FindObjectOfType<MoreGamePopup>(), nullptr);
    more->OffPopupSetting();
    Seconds(0.5);

    auto* banner = platform::GameObject::Create("Banner")->AddComponent<BannerManager>();
    banner->bannerImage = banner->gameObject().AddComponent<platform::Image>();
    // Filled in before the first frame, when the banner picks its picture. The two links differ,
    // so the click proves that the address belongs to the picture on show.
    banner->otherGames = {{platform::Sprite("First"), EOtherGames::QUILLON, "https://example.org/first", "", true},
                          {platform::Sprite("Last"), EOtherGames::VORTEL, "https://example.org/last", "", true}};
    runner.RunFrame();
    EXPECT_EQ(banner->bannerImage->sprite.name, "Last");
    banner->OnClickBanner();
    EXPECT_EQ(platform::Application::OpenedURLs().back(), "https://example.org/last");
}

// The map's back key asks; "more games" opens the developer page and closes; quitting ends the
// run once the preferences are written.
TEST_F(SettingsPopupsTest, TheExitPopupComesFromTheBackKeyAndQuits) {
    hub->OnBackKey();
    runner.RunFrames(2);
    GameExitPopup* exit = platform::FindObjectOfType<GameExitPopup>();
    ASSERT_NE(exit, nullptr);
    exit->OnClickMoreGame();
    EXPECT_EQ(platform::Application::OpenedURLs().back(), hub->moreGameURL);
    // The popup needs time to close. Until it has gone, a second back key would reach it instead
    // of opening a new one.
    Seconds(0.5);
    EXPECT_EQ(platform::FindObjectOfType<GameExitPopup>(), nullptr);
    hub->OnBackKey();
    runner.RunFrames(2);
    // Looked up again, because the earlier pointer belonged to the popup that has closed.
    exit = platform::FindObjectOfType<GameExitPopup>();
    ASSERT_NE(exit, nullptr);
    exit->OnClickGameExit();
    // Quitting is recorded as a request and the process runs on, which is what lets the test read
    // it.
    EXPECT_TRUE(platform::Application::IsQuitRequested());
}

}  // namespace
