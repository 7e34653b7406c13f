// The shop's purchases: each button of the shop buys its product once through the local store
// and the grant reaches the stored player record; boosters bought for coins; what each shop
// variant fills in; the package rows and their particles.
#include <gtest/gtest.h>

#include "CaseNames.h"
#include "app/templates/PopupTemplates.h"
#include "app/templates/ShopTemplates.h"
#include "ingame/popup/BannerShop.h"
#include "ingame/popup/PopupManager.h"
#include "meta/ShopPopup.h"
#include "platform/PrefsTestSupport.h"
#include "platform/log/Log.h"
#include "services/ShopManager.h"
#include "services/StoreFixture.h"

using store_testing::StoreRun;

namespace {

class ShopTest : public ::testing::Test {
public:
    ShopTest() { platform::Log::SetQuiet(true); }
    ~ShopTest() override { platform::Log::SetQuiet(false); }

    // A store run with the shop templates and a popup hub, the store ready.
    struct ShopRun : StoreRun {
        PopupManager* hub = nullptr;
        explicit ShopRun(const std::string& receipts) : StoreRun(receipts) {
            templates::RegisterPopupTemplates(engine);
            templates::RegisterShopTemplates(engine);
            hub = templates::BuildPopupHub();
        }
        template <class T>
        T* Find(const std::function<bool(const T&)>& which) {
            for (T* each : platform::FindObjectsOfType<T>())
                if (which(*each)) return each;
            return nullptr;
        }
        void Click(platform::GameObject& object) {
            platform::Button* button = object.GetComponent<platform::Button>();
            ASSERT_NE(button, nullptr) << object.name;
            button->Click();
        }
    };

    platform::testing::TempFolder folder;
    std::string receipts = folder.File("purchases.db");
    platform::testing::ScopedPrefs prefs;
};

struct PurchaseCase {
    const char* name;
    void (PopupManager::*open)();
    // The button to press in the open shop.
    std::function<platform::GameObject*(ShopTest::ShopRun&)> button;
    int gold;
    int hammers;
    bool adsFree;
};
FB_PRINT_CASES_BY(PurchaseCase, name)

class ShopPurchaseTest : public ShopTest, public ::testing::WithParamInterface<PurchaseCase> {};

platform::GameObject* CoinButton(ShopTest::ShopRun& run, int product) {
    ShopButtonSetting* price =
        run.Find<ShopButtonSetting>([product](const ShopButtonSetting& b) { return b.ShopButtonSet == product; });
    return price ? &price->gameObject() : nullptr;
}

platform::GameObject* PackageButton(ShopTest::ShopRun&, int row) {
    auto* shop = platform::FindObjectOfType<ShopPopupBase>();
    if (!shop || row >= static_cast<int>(shop->packages.size())) return nullptr;
    PackageSetting* package = shop->packages[static_cast<std::size_t>(row)].Get();
    // The price text sits on the row's buy button.
    return package && package->text_PriceInto.Get() ? package->text_PriceInto->gameObject().parent() : nullptr;
}

const PurchaseCase kPurchases[] = {
    {"smallest coin pack", &PopupManager::OnClickShopCoinButton, [](auto& run) { return CoinButton(run, 5); }, 2000, 3,
     false},
    {"largest coin pack", &PopupManager::OnClickShopCoinButton, [](auto& run) { return CoinButton(run, 0); }, 225000, 3,
     false},
    {"ad removal", &PopupManager::OnClickShopCoinButton, [](auto&) { return platform::GameObject::Find("AdsFree"); }, 0,
     3, true},
    {"package of the shop", &PopupManager::OnClickShopMainButton, [](auto& run) { return PackageButton(run, 1); }, 5000,
     6, false},
    {"package of the package screen", &PopupManager::OnPackagePopup, [](auto& run) { return PackageButton(run, 3); },
     5000, 6, false},
};

// The record starts with 0 coins and 3 of each booster. One press buys once; the grant is in the
// stored record and survives the next start, which grants nothing more.
TEST_P(ShopPurchaseTest, APressBuysItsProductOnceThroughTheStore) {
    const PurchaseCase& c = GetParam();
    {
        ShopRun run(receipts);
        ASSERT_TRUE(run.Start());
        (run.hub->*c.open)();
        run.Seconds(0.5);
        platform::GameObject* button = c.button(run);
        ASSERT_NE(button, nullptr);
        run.Click(*button);
        run.Seconds(1.0);
        EXPECT_EQ(run.player->Gold(), c.gold);
        EXPECT_EQ(run.player->ItemHammer(), c.hammers);
        EXPECT_EQ(run.player->IsAdsFree(), c.adsFree);
        if (c.adsFree) {
            // The grey ad-removal button replaces the one for sale.
            EXPECT_EQ(platform::GameObject::Find("AdsFree"), nullptr);
            EXPECT_NE(platform::GameObject::Find("AdsFreeBought"), nullptr);
        }
    }
    // Read back as the next start reads them (an unwritten field takes its first-launch value).
    EXPECT_EQ(PlayerData::LoadGameInt("Gold", 0), c.gold);
    EXPECT_EQ(PlayerData::LoadGameInt("ItemHammer", 3), c.hammers);
    StoreRun next(receipts);
    ASSERT_TRUE(next.Start());
    next.Seconds(1.0);
    EXPECT_EQ(next.player->Gold(), c.gold);
    EXPECT_EQ(next.player->ItemHammer(), c.hammers);
}
INSTANTIATE_TEST_SUITE_P(Shop, ShopPurchaseTest, ::testing::ValuesIn(kPurchases), casenames::ByPrint{});

// The map's theme banner opens the single offer with the store's price; its buy button buys the
// package once. An id the store has no price for closes the offer at once.
TEST_F(ShopTest, TheThemeBannersOfferBuysItsPackageOnce) {
    ShopRun run(receipts);
    ASSERT_TRUE(run.Start());
    auto* theme = platform::GameObject::Create("Theme")->AddComponent<ThemePackageSetting>();
    theme->productAOSID = Purchaser::AndroidId("package02");
    theme->purchserText = theme->gameObject().AddComponent<platform::Text>();
    run.runner.RunFrame();
    EXPECT_EQ(theme->purchserText->text, "US$0.99");
    theme->OnClickBuyPackage();
    run.runner.RunFrames(2);
    BannerShop* offer = platform::FindObjectOfType<BannerShop>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->purchaserPrice->text, "US$0.99");
    run.Click(*offer->purchaserPrice->gameObject().parent());
    run.Seconds(1.0);
    EXPECT_EQ(run.player->Gold(), 5000);
    EXPECT_EQ(run.player->ItemHammer(), 6);
    offer->PressedBackKey();
    run.Seconds(0.5);
    EXPECT_EQ(platform::FindObjectOfType<BannerShop>(), nullptr);

    run.hub->OnClickShopBannerButton("no.such.product");
    run.runner.RunFrame();
    EXPECT_EQ(platform::FindObjectOfType<BannerShop>(), nullptr);
    run.hub->OnClickShopBannerButton("");
    EXPECT_EQ(run.hub->Top(), nullptr);
}

struct BoosterCase {
    const char* name;
    EUseItem item;
    int goldBefore;
    int goldAfter;
    int boostersAfter;
};
FB_PRINT_CASES_BY(BoosterCase, name)

class BoosterPurchaseTest : public ShopTest, public ::testing::WithParamInterface<BoosterCase> {};

int Boosters(const PlayerData& player, EUseItem item) {
    switch (item) {
        case EUseItem::HAMMER:
            return player.ItemHammer();
        case EUseItem::CROSS:
            return player.ItemCross();
        case EUseItem::BOMB:
            return player.ItemBomb();
        default:
            return player.ItemColor();
    }
}

const BoosterCase kBoosterCases[] = {
    {"colour with exactly its price", EUseItem::COLOR, 750, 0, 4},
    {"colour one coin short", EUseItem::COLOR, 749, 749, 3},
    {"hammer", EUseItem::HAMMER, 1000, 700, 4},
    {"cross", EUseItem::CROSS, 1000, 500, 4},
    {"bomb", EUseItem::BOMB, 1000, 400, 4},
};

// The booster page's buy button takes the price and adds one booster, both stored, and tells the
// coin labels; with too few coins nothing changes.
TEST_P(BoosterPurchaseTest, TheBuyButtonTradesCoinsForOneBooster) {
    const BoosterCase& c = GetParam();
    ShopRun run(receipts);
    run.player->Gold(c.goldBefore);
    int labelsTold = 0;
    ShopManager::Instance()->AddBuyItemBuyEvent([&] { ++labelsTold; }, run.hub);
    run.hub->OnClickShopMainButton();
    run.runner.RunFrames(2);
    run.Click(*platform::GameObject::Find("Tab_Boosters"));
    run.runner.RunFrame();
    ItemCell* cell = run.Find<ItemCell>([&](const ItemCell& each) { return each.itemType == c.item; });
    ASSERT_NE(cell, nullptr);
    run.Click(cell->purchaserButton->gameObject());
    EXPECT_EQ(run.player->Gold(), c.goldAfter);
    EXPECT_EQ(Boosters(*run.player, c.item), c.boostersAfter);
    EXPECT_EQ(PlayerData::LoadGameInt("Gold", -1), c.goldAfter);
    EXPECT_EQ(labelsTold, c.goldAfter != c.goldBefore ? 1 : 0);
}
INSTANTIATE_TEST_SUITE_P(Shop, BoosterPurchaseTest, ::testing::ValuesIn(kBoosterCases), casenames::ByPrint{});

// A hand-made shop with one coin text and one package row, as each variant fills them.
TEST_F(ShopTest, EachShopVariantFillsItsOwnParts) {
    StoreRun run(receipts);
    for (EShopType type : {EShopType::Gold, EShopType::Main, EShopType::Play}) {
        platform::GameObject* object = platform::GameObject::Create("Shop");
        auto* shop = object->AddComponent<ShopPopup>();
        shop->shopType = type;
        shop->TotalGoldValue.emplace_back(object->AddComponent<platform::Text>());
        platform::GameObject* rowObject = platform::GameObject::Create("Row", object);
        auto* row = rowObject->AddComponent<PackageSetting>();
        row->Shop = shop;
        row->sale = rowObject->AddComponent<platform::Text>();
        shop->packages.emplace_back(row);
        run.runner.RunFrame();
        const bool coins = type != EShopType::Main, packages = type != EShopType::Gold;
        EXPECT_EQ(shop->TotalGoldValue[0]->text, coins ? "225000" : "") << static_cast<int>(type);
        EXPECT_EQ(row->sale->text, packages ? "0%\nSALE" : "") << static_cast<int>(type);
        platform::Destroy(object);
        run.runner.RunFrame();
    }
}

TEST_F(ShopTest, APackageRowShowsItsCoinsApartAndItsBoostersInTheFirstSlots) {
    StoreRun run(receipts);
    ASSERT_TRUE(run.Start());
    PackageInfo offer;
    offer.sale = 30;
    offer.packageName = "Package1";
    offer.buyItems = {{EUseItem::NONE, 5000, "5000"}, {EUseItem::BOMB, 2, "2"}, {EUseItem::COLOR, 1, "1"}};
    run.purchaser->packageInfo = {offer};
    platform::GameObject* popupObject = platform::GameObject::Create("Packages");
    auto* popup = popupObject->AddComponent<PackagePopup>();
    popup->EUseItemSprites = {platform::Sprite("Coin"), platform::Sprite("H"), platform::Sprite("C"),
                              platform::Sprite("B"), platform::Sprite("R")};
    auto makeRow = [&](const char* name) {
        auto* row = platform::GameObject::Create(name, popupObject)->AddComponent<PackageSetting>();
        row->packageShop = popup;
        row->_goldIsSpecial = true;
        row->TotalGoldText = platform::GameObject::Create("Total", &row->gameObject())->AddComponent<platform::Text>();
        row->sale = platform::GameObject::Create("Sale", &row->gameObject())->AddComponent<platform::Text>();
        row->text_PriceInto = platform::GameObject::Create("Price", &row->gameObject())->AddComponent<platform::Text>();
        for (int s = 0; s < 3; ++s) {
            platform::GameObject* slot = platform::GameObject::Create("Slot", &row->gameObject());
            row->PackageItemImages.emplace_back(slot->AddComponent<platform::Image>());
            row->PackageItemValues.emplace_back(
                platform::GameObject::Create("V", slot)->AddComponent<platform::Text>());
            slot->SetActive(false);
            row->itemSet.emplace_back(slot);
        }
        popup->packages.emplace_back(row);
        return row;
    };
    PackageSetting* first = makeRow("Row0");
    PackageSetting* second = makeRow("Row1");
    run.runner.RunFrame();

    EXPECT_EQ(first->TotalGoldText->text, "5000");
    EXPECT_EQ(first->sale->text, "30%\nSALE");
    EXPECT_EQ(first->PackageItemImages[0]->sprite.name, "B");
    EXPECT_EQ(first->PackageItemValues[0]->text, "x2");
    EXPECT_EQ(first->PackageItemImages[1]->sprite.name, "R");
    EXPECT_EQ(first->PackageItemValues[1]->text, "x1");
    EXPECT_TRUE(first->itemSet[1]->activeSelf());
    EXPECT_FALSE(first->itemSet[2]->activeSelf());
    EXPECT_EQ(first->text_PriceInto->text, "US$0.99");
    ASSERT_NE(first->itemInfo, nullptr);
    EXPECT_EQ(first->itemInfo->PurchaserID, Purchaser::AndroidId("package01"));
    // Only one offer is set up: the second row hides.
    EXPECT_FALSE(second->gameObject().activeSelf());
}

// Rows 300 apart; the view is 900 high. Scrolled by 330, row 0 is out and row 1 is 30 in.
TEST_F(ShopTest, PackageParticlesShowOnlyWhileTheirRowIsOnView) {
    platform::Engine engine;
    platform::GameObject* content = platform::GameObject::Create("Content");
    auto* control = content->AddComponent<ShopParticleControl>();
    control->RectYSize = 900.f;
    std::vector<std::vector<platform::GameObject*>> rows(5);
    for (auto& row : rows) {
        ShopParticleControl::Row entry;
        for (int i = 0; i < 2; ++i) {
            row.push_back(platform::GameObject::Create("Particle", content));
            entry.gameObjects.emplace_back(row.back());
        }
        control->ableLists.push_back(entry);
    }
    control->Apply(330.f);
    EXPECT_FLOAT_EQ(control->YPosition, 30.f);
    EXPECT_FALSE(rows[0][0]->activeSelf());
    EXPECT_FALSE(rows[0][1]->activeSelf());
    EXPECT_TRUE(rows[1][0]->activeSelf());
    EXPECT_TRUE(rows[1][1]->activeSelf());
    // Row 4 starts 870 below the view's top: its first particle (50 in) is off the view.
    EXPECT_TRUE(rows[3][0]->activeSelf());
    EXPECT_FALSE(rows[4][0]->activeSelf());
    // 60 into row 1: its first particle has scrolled out, its second has not.
    control->Apply(360.f);
    EXPECT_FALSE(rows[1][0]->activeSelf());
    EXPECT_TRUE(rows[1][1]->activeSelf());
}

}  // namespace
