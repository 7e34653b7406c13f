// The shop and the settings as the window draws them, opened from the world map's buttons and
// worked with the pointer and the back key. With FIZZLE_SCREEN_DIR set the pictures are also
// written there.
#include <cstdlib>
#include <string>

#include "app/LocalServices.h"
#include "app/SpritePainter.h"
#include "ingame/popup/PopupManager.h"
#include "meta/MetaFixture.h"
#include "meta/ShopPopup.h"
#include "platform/sdk/store/Store.h"
#include "platform/sdl/Png.h"
#include "platform/sdl/SceneDrawer.h"
#include "services/PlayerData.h"

namespace {

class ShopScreensTest : public meta::testing::GameFlowTest {
protected:
    ShopScreensTest() {
        platform::Screen::SetSize(540, 960);
        art::InstallSpritePainter();
        picture.Resize(540, 960);
        app::InstallLocalServices(runner, scenes::kFirstScene);
    }
    ~ShopScreensTest() override {
        platform::SetSpritePainter(nullptr);
        platform::sdk::Store::Install(nullptr);
    }

    void Shoot(const std::string& name) {
        drawer.Draw(picture);
        if (const char* dir = std::getenv("FIZZLE_SCREEN_DIR")) {
            std::string error;
            EXPECT_TRUE(platform::sdl::WritePng(std::string(dir) + "/" + name, picture, &error)) << error;
        }
    }
    void Settle(int frames = 30) { RunUntil([] { return false; }, frames); }
    platform::GameObject& Named(const std::string& name) {
        platform::GameObject* object = platform::GameObject::Find(name);
        EXPECT_NE(object, nullptr) << name;
        static platform::GameObject* none = nullptr;
        return object ? *object : *none;
    }

    platform::sdl::SceneDrawer drawer;
    platform::sdl::Framebuffer picture;
};

TEST_F(ShopScreensTest, TheMapsShopButtonOpensTheShopWhoseTabsAndBackKeyWork) {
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
}

// The coin counter opens the coin shop; its advertisement button grants 100 coins once, through
// the ad facade, into the stored record, and hides until the shop opens again.
TEST_F(ShopScreensTest, TheCoinCounterOpensTheCoinShopWhoseAdGrantsCoinsOnce) {
    ReachMap();
    Settle(120);  // the rewarded advertisement loads
    Tap(Named("Gold"));
    Settle();
    ShopPopup* shop = platform::FindObjectOfType<ShopPopup>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->shopType, EShopType::Gold);
    EXPECT_TRUE(shop->gold->activeSelf());
    Tap(Named("RewardAds"));
    EXPECT_GE(RunUntil([] { return PlayerData::GetInstance()->Gold() == 100; }, 1200), 0);
    Settle(120);
    EXPECT_EQ(PlayerData::GetInstance()->Gold(), 100);
    EXPECT_EQ(PlayerData::LoadGameInt("Gold", 0), 100);
    EXPECT_FALSE(shop->rewardAdsButton->gameObject().activeSelf());
}

}  // namespace
