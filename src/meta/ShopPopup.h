#pragma once
// The screens where the player spends real money or coins: the shop in its three variants (coin
// page, main page with packages, in-stage), the package screen, the rows that present one package,
// the price buttons of the coin packs, the package rows' particles shown only while on screen, the
// booster cells that buy one booster for coins, and the world map's theme-package banner. Prices
// and purchases come from the store; coins and boosters live in the player record.
#include <memory>
#include <vector>

#include "ingame/popup/PopupSetting.h"
#include "ingame/popup/RewardAdsButton.h"
#include "platform/render/Sprite.h"
#include "platform/sdk/localization/Localization.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "services/CoinDisplays.h"
#include "services/Purchaser.h"

class PopupManager;
class PackageSetting;

enum class EShopType : int { Gold = 0, Main = 1, Play = 2 };

// What the shop and the package screen share: the hub's notch dimming and coin labels, the
// shop sound, the rewarded-ad button, the booster icons and the package rows.
class ShopPopupBase : public PopupSetting {
public:
    platform::Ref<platform::GameObject> Restory;
    platform::Ref<UserGold> Gold;
    platform::Ref<RewardAdsButton> rewardAdsButton;
    // Booster and coin icons by EUseItem value (0 coins, 1 to 4 the boosters).
    std::vector<platform::Sprite> EUseItemSprites;
    std::vector<platform::Ref<PackageSetting>> packages;

    void Start() override { OnPopupSetting(); }
    void PressedBackKey() override { OffPopupSetting(); }
    void OffPopupSetting() override;

    void RestorePurchases();
    // The ad button's handler.
    void ShowRewardAds();
    // The icon at index n, or null past the list's end.
    const platform::Sprite* GetSpriteOrNull(int n) const;

protected:
    void OpenCommon();
    void InitPackages();
};

class ShopPopup : public ShopPopupBase {
public:
    EShopType shopType = EShopType::Gold;
    std::vector<platform::Ref<platform::Text>> TotalGoldValue;
    std::vector<platform::Ref<platform::Text>> BonusGoldValue;
    platform::Ref<platform::GameObject> adsFreeGrayButton, adsFreeNormalButton;
    // The three pages and their tab buttons (each may be missing).
    platform::Ref<platform::GameObject> package, item, gold;
    platform::Ref<platform::Button> packageButton, itemButton, goldButton;
    platform::Sprite OnButtonImage, OffButtonImage;

    // The amount label of coin product i (0 to 5) and its bonus label with " Bonus" (0 to 4); empty
    // past those.
    static std::string CoinAmountText(int i);
    static std::string CoinBonusText(int i);

    void OnPopupSetting() override;
    // Once the player is ad-free the grey ad-removal button replaces the one for sale.
    void Update() override;

    void Purchurs_0() { Buy(0); }
    void Purchurs_1() { Buy(1); }
    void Purchurs_2() { Buy(2); }
    void Purchurs_3() { Buy(3); }
    void Purchurs_4() { Buy(4); }
    void Purchurs_5() { Buy(5); }
    void Purchurs_Ads() { Buy(6); }

    void OnPackageShop() { ShowPage(package); }
    void OnItemShop() { ShowPage(item); }
    void OnGoldShop() { ShowPage(gold); }
    void OffPackageShop() { Hide(package); }
    void OffItemShop() { Hide(item); }
    void OffGoldShop() { Hide(gold); }

private:
    static void Buy(int index);
    static void Hide(const platform::Ref<platform::GameObject>& page);
    void ShowPage(const platform::Ref<platform::GameObject>& page);
    void SelectTab(const platform::Ref<platform::Button>& tab);
    void FillCoinTexts();
};

class PackagePopup : public ShopPopupBase {
public:
    void OnPopupSetting() override;
};

// One package row.
class PackageSetting : public platform::Component {
public:
    platform::Ref<ShopPopup> Shop;
    platform::Ref<PackagePopup> packageShop;
    platform::Ref<platform::Text> TotalGoldText;
    platform::Ref<platform::Text> text_PriceInto;
    std::vector<platform::Ref<platform::Image>> PackageItemImages;
    std::vector<platform::Ref<platform::Text>> PackageItemValues;
    bool _goldIsSpecial = false;
    std::unique_ptr<ShopItemInfo> itemInfo;
    std::vector<platform::Ref<platform::GameObject>> itemSet;
    platform::Ref<platform::Image> pakcageImage;
    platform::Ref<platform::Text> sale;
    platform::Ref<platform::sdk::LocalizedText> packageName;

    void Init(int n);
    void BuyPurchaser();

private:
    const platform::Sprite* IconOf(int item) const;
};

// The price button of one coin product (0 to 5, 6 the ad-free product).
class ShopButtonSetting : public platform::Component {
public:
    int ShopButtonSet = 0;
    platform::Ref<platform::Text> text_PriceInfo;
    std::unique_ptr<ShopItemInfo> itemInfo;

    void Start() override { Init(); }
    void Init();
    void BuyPurchaser();
};

// Shows a package row's two particle objects only while they lie inside the visible height of
// the scrolled list.
class ShopParticleControl : public platform::Component {
public:
    struct Row {
        std::vector<platform::Ref<platform::GameObject>> gameObjects;
    };
    std::vector<Row> ableLists;
    float PackageRectY = 300.f;
    float StartYPosition = 0.f;
    float YPosition = 0.f;
    float RectYSize = 0.f;

    void Start() override;
    void Update() override;
    // The step for a content height, for the frame and for tests.
    void Apply(float contentY);

private:
    float ContentY() const;
};

// A booster cell of the booster page: its buy button trades coins for one booster.
class ItemCell : public platform::Component {
public:
    EUseItem itemType = EUseItem::HAMMER;
    platform::Ref<platform::Button> purchaserButton;

    // Coins one booster costs; 0 for a type that is not sold.
    static int Price(EUseItem type);

    void Start() override;
    // Takes the price and grants one booster, both stored together; nothing with fewer coins.
    void Buy();
};

// Marks the objects of the booster page.
class ItemShop : public platform::Component {};

// The world map's theme-package banner: the package's price, and a tap opens its offer.
class ThemePackageSetting : public platform::Component {
public:
    std::string productAOSID;
    std::string productIOSID;  // not used
    platform::Ref<platform::Text> purchserText;
    platform::Ref<PopupManager> popupManager;

    void Start() override;
    void OnClickBuyPackage();
};
