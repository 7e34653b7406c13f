// The shop and the settings as the window draws them, opened from the world map's buttons and
// worked with the pointer and the back key. With FIZZLE_SCREEN_DIR set the pictures are also
// written there.
#include <cstdlib>
#include <functional>
#include <string>

#include "CaseNames.h"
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
#include "services/Purchaser.h"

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

struct PackageListCase {
    const char* name;
    const char* opener;  // the map's button that opens the list
    bool drag;           // scrolled by a drag, or else by the wheel
    const char* picture;
};
FB_PRINT_CASES_BY(PackageListCase, name)

class PackageListTest : public MetaScreensTest, public ::testing::WithParamInterface<PackageListCase> {};

// The shop's package page and the package screen hold a row for every package the store lists,
// in a view that clips them: a wheel or a drag brings the last row in, whose buy button then
// takes a tap, a button scrolled out of the view takes none, and only rows in view sparkle.
TEST_P(PackageListTest, TheListHoldsEveryPackageAndScrollsToTheLast) {
    const PackageListCase& c = GetParam();
    ReachMap();
    Settle();
    Tap(Named(c.opener));
    Settle();
    auto* popup = platform::FindObjectOfType<ShopPopupBase>();
    ASSERT_NE(popup, nullptr);
    const std::size_t count = Purchaser::GetInstance()->packageInfo.size();
    ASSERT_GT(count, 4u);
    ASSERT_EQ(popup->packages.size(), count);
    std::vector<int> clicks(count, 0);
    std::vector<platform::GameObject*> buttons;
    for (std::size_t i = 0; i < count; ++i) {
        PackageSetting* row = popup->packages[i].Get();
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->gameObject().activeSelf()) << i;
        EXPECT_EQ(row->packageName->term, "Package" + std::to_string(i + 1));
        buttons.push_back(row->text_PriceInto->gameObject().parent());
        buttons.back()->GetComponent<platform::Button>()->onClick.AddListener([&clicks, i] { ++clicks[i]; });
    }
    const platform::Rect view = ScreenRect(Named("Viewport"));
    EXPECT_FALSE(view.Contains(ScreenCentre(*buttons.back()))) << "the last row starts below the view";

    if (c.drag)
        Drag({view.center().x, view.yMin() + 20.f}, {view.center().x, view.yMax() - 20.f});
    else
        platform::Input::Wheel(view.center(), -30.f);  // towards the player: down the list
    Settle(120);
    ASSERT_TRUE(view.Contains(ScreenCentre(*buttons.back())));
    EXPECT_EQ(clicks, std::vector<int>(count, 0)) << "a drag is no tap";
    Shoot(c.picture);

    const auto* particles = popup->packages[0]->gameObject().parent()->GetComponent<ShopParticleControl>();
    ASSERT_NE(particles, nullptr);
    for (const auto& sparkle : particles->ableLists.front().gameObjects)
        EXPECT_FALSE(sparkle->activeSelf()) << "row 0 has scrolled out";
    for (const auto& sparkle : particles->ableLists.back().gameObjects)
        EXPECT_TRUE(sparkle->activeSelf()) << "the last row is in view";

    Tap(*buttons.back());
    EXPECT_EQ(clicks.back(), 1);
    // The lowest row scrolled out above the view whose button still lies on the screen.
    const platform::Rect screen(0.f, 0.f, 540.f, 960.f);
    std::size_t out = count;
    for (std::size_t i = count; i-- > 0 && out == count;)
        if (const platform::Vector2 at = ScreenCentre(*buttons[i]); screen.Contains(at) && !view.Contains(at)) out = i;
    ASSERT_LT(out, count);
    Tap(*buttons[out]);
    EXPECT_EQ(clicks[out], 0) << "row " << out << " lies outside the view";
}
INSTANTIATE_TEST_SUITE_P(Shop, PackageListTest,
                         ::testing::Values(PackageListCase{"shop by wheel", "ShopButton", false, "shop_scrolled.png"},
                                           PackageListCase{"package screen by drag", "PackageButton", true,
                                                           "packages_scrolled.png"}),
                         casenames::ByPrint{});

struct BackdropCase {
    const char* name;
    std::function<void(PopupManager&)> open;
    const char* picture;
};
FB_PRINT_CASES_BY(BackdropCase, name)

class BackdropTest : public MetaScreensTest, public ::testing::WithParamInterface<BackdropCase> {};

// A pixel of the map beside the popup's panel is drawn darker once the popup stands over it.
TEST_P(BackdropTest, ThePopupDimsTheMapBehindIt) {
    const BackdropCase& c = GetParam();
    ReachMap();
    Settle();
    drawer.Draw(picture);
    const auto brightness = [this] {
        const std::uint32_t p = picture.At(4, 480);
        return ((p >> 16) & 0xFFu) + ((p >> 8) & 0xFFu) + (p & 0xFFu);
    };
    const std::uint32_t before = brightness();
    ASSERT_GT(before, 150u);
    PopupManager* hub = PopupManager::Find();
    ASSERT_NE(hub, nullptr);
    c.open(*hub);
    Settle(10);
    ASSERT_NE(hub->Top(), nullptr);
    Shoot(c.picture);
    EXPECT_LT(brightness(), before * 6 / 10);
}
INSTANTIATE_TEST_SUITE_P(
    Popups, BackdropTest,
    ::testing::Values(BackdropCase{"cloud load question", [](PopupManager& hub) { hub.OnClickLoadQuestion(); },
                                   "cloud_load_question.png"},
                      BackdropCase{"cloud spinner", [](PopupManager& hub) { hub.CallLoadingPop(); },
                                   "cloud_spinner.png"},
                      BackdropCase{"cloud result",
                                   [](PopupManager& hub) { hub.CallSaveAndLoadLog(GpgsSaveManager::SaveSuccess); },
                                   "cloud_result.png"},
                      BackdropCase{"settings", [](PopupManager& hub) { hub.OnClickSetup(); }, "settings.png"},
                      BackdropCase{"shop", [](PopupManager& hub) { hub.OnClickShopMainButton(); }, "shop.png"}),
    casenames::ByPrint{});

}  // namespace
