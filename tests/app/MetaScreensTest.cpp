// The shop and the settings as the window draws them, opened from the world map's buttons and
// worked with the pointer and the back key. With FIZZLE_SCREEN_DIR set the pictures are also
// written there.
#include <cstdlib>
#include <string>

#include "app/LocalServices.h"
#include "app/SpritePainter.h"
#include "ingame/popup/BannerShop.h"
#include "ingame/popup/PopupManager.h"
#include "ingame/popup/SaveAndLoadLog.h"
#include "meta/CloudPopups.h"
#include "meta/MetaFixture.h"
#include "meta/SetupPopup.h"
#include "meta/ShopPopup.h"
#include "meta/SmallPopups.h"
#include "platform/device/Application.h"
#include "platform/sdk/ads/AdNetwork.h"
#include "platform/sdk/analytics/Analytics.h"
#include "platform/sdk/games/GameServices.h"
#include "platform/sdk/store/Store.h"
#include "platform/sdl/Png.h"
#include "platform/sdl/SceneDrawer.h"
#include "services/GpgsSaveManager.h"
#include "services/PlayerData.h"

namespace {

class MetaScreensTest : public meta::testing::GameFlowTest {
protected:
    MetaScreensTest() {
        platform::Screen::SetSize(540, 960);
        art::InstallSpritePainter();
        picture.Resize(540, 960);
        app::InstallLocalServices(runner, scenes::kFirstScene);
    }
    ~MetaScreensTest() override {
        platform::SetSpritePainter(nullptr);
        platform::sdk::Store::Install(nullptr);
        platform::sdk::Analytics::Install(nullptr, nullptr);
        platform::sdk::GameServices::Install(nullptr);
        platform::sdk::Ads::SetNetwork(nullptr);
        platform::Application::SetInternetReachability(platform::NetworkReachability::ViaLocalArea);
    }

    void Shoot(const std::string& name) {
        drawer.Draw(picture);
        if (const char* dir = std::getenv("FIZZLE_SCREEN_DIR")) {
            std::string error;
            EXPECT_TRUE(platform::sdl::WritePng(std::string(dir) + "/" + name, picture, &error)) << error;
        }
    }
    void Settle(int frames = 30) {
        RunUntil([] { return false; }, frames);
    }
    platform::GameObject& Named(const std::string& name) {
        platform::GameObject* object = platform::GameObject::Find(name);
        EXPECT_NE(object, nullptr) << name;
        static platform::GameObject* none = nullptr;
        return object ? *object : *none;
    }

    platform::sdl::SceneDrawer drawer;
    platform::sdl::Framebuffer picture;
};

TEST_F(MetaScreensTest, TheMapsShopButtonOpensTheShopWhoseTabsAndBackKeyWork) {
    ReachMap();
    Settle();
    Tap(Named("ShopButton"));
    Settle();
    ShopPopup* shop = platform::FindObjectOfType<ShopPopup>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->shopType, EShopType::Main);
    Shoot("shop_packages.png");
    Tap(Named("Tab_Boosters"));
    Settle(5);
    EXPECT_TRUE(shop->item->activeSelf());
    EXPECT_FALSE(shop->package->activeSelf());
    Shoot("shop_boosters.png");
    Tap(Named("Tab_Coins"));
    Settle(5);
    EXPECT_TRUE(shop->gold->activeSelf());
    Shoot("shop_coins.png");
    platform::Input::PressBackKey();
    Settle();
    EXPECT_EQ(platform::FindObjectOfType<ShopPopup>(), nullptr);

    Tap(Named("PackageButton"));
    Settle();
    ASSERT_NE(platform::FindObjectOfType<PackagePopup>(), nullptr);
    Shoot("packages.png");
    Tap(Named("Close"));
    Settle();
    EXPECT_EQ(platform::FindObjectOfType<PackagePopup>(), nullptr);

    // The package banner in the map's list opens its single offer.
    Tap(Named("PackageOffer"));
    Settle();
    ASSERT_NE(platform::FindObjectOfType<BannerShop>(), nullptr);
    Shoot("offer.png");
    platform::Input::PressBackKey();
    Settle();
    EXPECT_EQ(platform::FindObjectOfType<BannerShop>(), nullptr);
}

// The coin counter opens the coin shop; its advertisement button grants 100 coins once, through
// the ad facade, into the stored record, and hides until the shop opens again.
TEST_F(MetaScreensTest, TheCoinCounterOpensTheCoinShopWhoseAdGrantsCoinsOnce) {
    ReachMap();
    Settle(120);  // the rewarded advertisement loads
    Tap(Named("Gold"));
    Settle();
    ShopPopup* shop = platform::FindObjectOfType<ShopPopup>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->shopType, EShopType::Gold);
    EXPECT_TRUE(shop->gold->activeSelf());
    const int before = PlayerData::GetInstance()->Gold();  // the first day's weekly bonus included
    Tap(Named("RewardAds"));
    EXPECT_GE(RunUntil([before] { return PlayerData::GetInstance()->Gold() == before + 100; }, 1200), 0);
    Settle(120);
    EXPECT_EQ(PlayerData::GetInstance()->Gold(), before + 100);
    EXPECT_EQ(PlayerData::LoadGameInt("Gold", 0), before + 100);
    EXPECT_FALSE(shop->rewardAdsButton->gameObject().activeSelf());
}

// The settings from the map's button: a switch stores its flag and shows its picture, the
// language popup follows, the back key closes each popup in turn and then asks about quitting.
TEST_F(MetaScreensTest, TheMapsSettingsButtonOpensTheSettingsWhoseSwitchesAndButtonsWork) {
    ReachMap();
    Settle();
    Tap(Named("SetupButton"));
    Settle();
    SetupPopup* setup = platform::FindObjectOfType<SetupPopup>();
    ASSERT_NE(setup, nullptr);
    EXPECT_TRUE(setup->LoginButton->activeSelf() != setup->LogoutButton->activeSelf());
    Tap(Named("Music"));
    Settle(5);
    EXPECT_FALSE(PlayerData::GetInstance()->IsPlayBGM());
    EXPECT_EQ(PlayerData::LoadGameInt("IsPlayBGM", 1), 0);
    EXPECT_EQ(setup->_soundBGMImageobj->sprite.name, "Popup_Switch_Off");
    Shoot("settings.png");

    Tap(Named("Language"));
    Settle();
    ASSERT_NE(platform::FindObjectOfType<LanguagePopup>(), nullptr);
    Shoot("language.png");
    platform::Input::PressBackKey();
    Settle();
    EXPECT_EQ(platform::FindObjectOfType<LanguagePopup>(), nullptr);
    EXPECT_NE(platform::FindObjectOfType<SetupPopup>(), nullptr);

    Tap(Named("Privacy"));
    Settle();
    Shoot("privacy.png");
    // With a box not ticked, neither the confirm button nor the back key closes it.
    platform::Input::PressBackKey();
    Settle();
    ASSERT_NE(platform::FindObjectOfType<PrivacyPolicyPopup>(), nullptr);
    Tap(Named("AgreeTerms"));
    Tap(Named("AgreePrivacy"));
    Tap(Named("Confirm"));
    Settle();
    EXPECT_EQ(platform::FindObjectOfType<PrivacyPolicyPopup>(), nullptr);
    EXPECT_TRUE(PlayerData::GetInstance()->IsTermsOfUse_EU());

    platform::Input::PressBackKey();
    Settle();
    EXPECT_EQ(platform::FindObjectOfType<SetupPopup>(), nullptr);
    platform::Input::PressBackKey();
    Settle();
    ASSERT_NE(platform::FindObjectOfType<GameExitPopup>(), nullptr);
    Shoot("exit.png");
}

// Saving signed out shows the spinner, then the save failure; loading signed out asks nothing
// and shows the load failure at once.
TEST_F(MetaScreensTest, TheCloudButtonsCheckTheSignInBeforeTheCloudSaveTakesOver) {
    ReachMap();
    PlayerData::GetInstance()->IsGpgsLogin(false);
    Settle();
    Tap(Named("SetupButton"));
    Settle();
    Tap(Named("Save"));
    Settle(5);
    SaveAndLoadLog* log = platform::FindObjectOfType<SaveAndLoadLog>();
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(log->results[SaveAndLoadLog::ResultIndex(GpgsSaveManager::SaveFail)]->activeSelf());
    EXPECT_EQ(platform::FindObjectOfType<LoadingPopup>(), nullptr);
    Shoot("save_failed.png");
    Tap(Named("XButton"));
    Settle(5);
    Tap(Named("Load"));
    Settle(5);
    log = platform::FindObjectOfType<SaveAndLoadLog>();
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(log->results[SaveAndLoadLog::ResultIndex(GpgsSaveManager::LoadFail)]->activeSelf());
    EXPECT_EQ(platform::FindObjectOfType<LoadQuestionPopup>(), nullptr);
}

}  // namespace
