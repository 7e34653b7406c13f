// Native ads over the local simulated network: one request per placement at a time, the parts an
// ad has drawn, and the maker's games behind the button until an ad is shown.
#include <gtest/gtest.h>

#include "platform/EngineFixture.h"
#include "platform/PrefsTestSupport.h"
#include "platform/device/Application.h"
#include "platform/sdk/ads/SimulatedAdNetwork.h"
#include "services/AdmobNativeManager.h"
#include "services/PlayerData.h"

namespace {

class NativeAdsTest : public platform::testing::EngineTest {
protected:
    NativeAdsTest() {
        platform::Log::SetQuiet(true);
        platform::sdk::SimulatedAdSettings s;
        s.initDelay = 0.1;
        s.loadDelay = 0.5;
        // Installed before the manager exists, so its first requests already go to the simulated
        // network.
        network = platform::sdk::SimulatedAdNetwork::InstallOn(runner, s);
        platform::GameObject::Create("PlayerData")->AddComponent<PlayerData>();
        manager = platform::GameObject::Create("AdmobNativeManager")->AddComponent<AdmobNativeManager>();
        platform::Application::ClearOpenedURLs();
    }
    // The network and the list of opened addresses are global, so both are cleared for the next
    // test.
    ~NativeAdsTest() override {
        platform::sdk::Ads::SetNetwork(nullptr);
        platform::Application::ClearOpenedURLs();
    }
    void Seconds(double s) { runner.RunFrames(static_cast<int>(s * 60) + 1); }

    // A native ad box as a popup carries it.
    NativeAdController* Controller(EUnifiedNativeKind kind) {
        // The parts are assigned by hand after the component is added and before any frame runs,
        // so the controller finds them all when it starts.
        platform::GameObject* root = platform::GameObject::Create("NativeAd");
        auto* c = root->AddComponent<NativeAdController>();
        c->nativeKind = kind;
        c->iconImage = platform::GameObject::Create("Icon", root)->AddComponent<platform::Image>();
        c->mainImage = platform::GameObject::Create("Main", root)->AddComponent<platform::Image>();
        c->adTitleText = platform::GameObject::Create("Title", root)->AddComponent<platform::Text>();
        c->adInfomationText = platform::GameObject::Create("Body", root)->AddComponent<platform::Text>();
        c->adBoxCollider = platform::GameObject::Create("Box", root);
        c->adbutton = platform::GameObject::Create("Button", root)->AddComponent<platform::Button>();
        // The address opened while no ad is shown; the last test expects exactly this text.
        c->ourGamesAdress_AOS = "https://example.invalid/our-games";
        return c;
    }

    std::shared_ptr<platform::sdk::SimulatedAdNetwork> network;
    AdmobNativeManager* manager = nullptr;
    platform::testing::ScopedPrefs prefs;
};

TEST_F(NativeAdsTest, TwoBoxesOfOnePlacementStartingTogetherSendOneRequest) {
    Seconds(0.2);  // ready: one request per placement is out
    // All placements share one ad unit, so this count covers the three of them together.
    const int loads = network->NativeLoadCount(AdmobNativeManager::NativeUnit);
    EXPECT_EQ(loads, 3);
    Controller(EUnifiedNativeKind::EXIT);
    Controller(EUnifiedNativeKind::EXIT);
    // The boxes start in this frame. Each finds its placement's request still running, so the
    // count must not rise.
    runner.RunFrame();
    EXPECT_EQ(network->NativeLoadCount(AdmobNativeManager::NativeUnit), loads) << "still outstanding";
}

TEST_F(NativeAdsTest, ALoadedAdIsDrawnFromItsPartsAndTheButtonLeavesTheTapToTheSdk) {
    // Has to happen before the wait below, during which the ad is loaded from these settings.
    network->settings().nativeAd.images.clear();
    Seconds(1);
    ASSERT_TRUE(manager->IsNativeLoaded(EUnifiedNativeKind::CLEAR));
    NativeAdController* box = Controller(EUnifiedNativeKind::CLEAR);
    runner.RunFrame();
    EXPECT_TRUE(box->isAdLoaded);
    EXPECT_EQ(box->adTitleText->text, "A puzzle for you");
    EXPECT_EQ(box->adInfomationText->text, "Match three and more.");
    EXPECT_EQ(box->iconImage->sprite.name, "NativeAd_Icon");
    EXPECT_FALSE(box->mainImage->gameObject().activeSelf()) << "an ad without images hides the main image";
    // With an ad on show the click must open no address of the game's own, or one tap would lead
    // to two places.
    box->adbutton->Click();
    EXPECT_TRUE(platform::Application::OpenedURLs().empty());
    // Drawing the ad has used it up, so its placement already has a new request running.
    EXPECT_FALSE(manager->nativeAdList[EUnifiedNativeKind::CLEAR].IsRequestEnd) << "the next ad is on its way";
}

TEST_F(NativeAdsTest, WithoutALoadedAdTheButtonOpensTheMakersGames) {
    // No request is filled at this rate, so the wait ends with the requests answered but no ad to
    // show.
    network->settings().fillRate = 0.0;
    Seconds(1);
    NativeAdController* box = Controller(EUnifiedNativeKind::CONTINUE);
    runner.RunFrame();
    EXPECT_FALSE(box->isAdLoaded);
    box->adbutton->Click();
    ASSERT_EQ(platform::Application::OpenedURLs().size(), 1u);
    EXPECT_EQ(platform::Application::OpenedURLs()[0], "https://example.invalid/our-games");
}

}  // namespace
