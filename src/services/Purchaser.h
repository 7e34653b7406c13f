#pragma once
// The game's in-app store: registers the catalogue with the purchase SDK (retrying every 5 s
// while there is no network), hands product ids and prices to the shop screens, starts
// purchases and restores, and grants what a completed purchase bought: coins, the ad-free flag or
// the contents of a package.
//
// A purchase is granted exactly once, also across a crash: the SDK has written it down before it
// is delivered; the grant and the purchase's mark in the player's preferences commit together;
// only then is the purchase acknowledged. A delivery whose mark is already there (the app ended
// between grant and acknowledgement) is acknowledged without a second grant, and one that comes
// before the player record has loaded waits for the load. The start-up loader starts it and waits
// for its prices. It keeps its object across scene loads.
#include <memory>
#include <string>
#include <vector>

#include "common/Enums.h"
#include "common/Singleton.h"
#include "platform/sdk/store/Store.h"
#include "services/StartupServices.h"

struct BuyItemInfo {
    EUseItem item = EUseItem::NONE;  // NONE: coins
    int intValue = 0;
    std::string textValue;
};

struct PackageInfo {
    std::vector<BuyItemInfo> buyItems;
    std::string packageImgae;
    int sale = 0;
    std::string packageName;
};

struct ShopItemInfo {
    std::string PurchaserID;
    std::string PurchaserPrice;
};

// What a purchase shows: the coin popup of the popup hub, and the stage's HUD refreshed after a
// package. The presentation layer implements it; without one nothing is shown.
class IPurchasePresentation {
public:
    virtual ~IPurchasePresentation() = default;
    virtual void PlayCoinPopup() = 0;
    virtual void RefreshStageHud() = 0;
};

class Purchaser : public Singleton<Purchaser>, public platform::sdk::IStoreListener, public IStartupStore {
public:
    static inline const std::string AndroidPrefix = "com.velkogames.aos.fizzlebramble.";
    static inline const std::string ApplePrefix = "com.velkogames.ios.fizzlebramble.";
    static constexpr int CoinProductCount = 6;
    static constexpr int AndroidPackageCount = 7;
    static constexpr int ApplePackageCount = 3;
    // The grant mark of a delivered purchase in the preference store: this prefix and its
    // transaction id.
    static inline const std::string GrantedKeyPrefix = "Purchase_";

    // Scene data: the package offers, in package order.
    std::vector<PackageInfo> packageInfo;
    bool isLoad = false;
    bool isRetryStarted = false;

    // Product ids: Android "<prefix>2000coin", Apple "<prefix>2000coin.".
    static std::string AndroidId(const std::string& suffix) { return AndroidPrefix + suffix; }
    static std::string AppleId(const std::string& suffix) { return ApplePrefix + suffix + "."; }
    // The suffixes of coin products 0 to 5 and the ad-free product (index 6).
    static const std::string& CoinSuffix(int index);
    // Coins granted by coin product 0 to 5, else 0.
    static int CoinGrant(int index);
    // Package n (0-based) is "package0<n+1>".
    static std::string PackageSuffix(int index);
    // Every product of the catalogue, in registration order.
    static std::vector<platform::sdk::ProductDefinition> Catalogue();

    static std::string BuyGold_ID0_Text() { return "225000"; }
    static std::string BuyGold_ID1_Text() { return "142000"; }
    static std::string BuyGold_ID2_Text() { return "61000"; }
    static std::string BuyGold_ID3_Text() { return "27500"; }
    static std::string BuyGold_ID4_Text() { return "11100"; }
    static std::string BuyGold_ID5_Text() { return "2000"; }
    static std::string BuyGold_ID0_Bonus() { return "135000"; }
    static std::string BuyGold_ID1_Bonus() { return "62000"; }
    static std::string BuyGold_ID2_Bonus() { return "21000"; }
    static std::string BuyGold_ID3_Bonus() { return "7500"; }
    static std::string BuyGold_ID4_Bonus() { return "1100"; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Init() override;
    bool IsInitialized() const;
    // What the start-up loader waits for: the product information of a coin slot (0 to 5, 6 the
    // ad-free product) and of a package slot.
    bool HasItemInfo(int slot) const override { return GetItems(slot) != nullptr; }
    bool HasPackageInfo(int slot) const override { return GetPackageItems(slot) != nullptr; }
    bool PurchaserLoadCheck();
    // Null while the store has no product information.
    std::unique_ptr<ShopItemInfo> GetItems(int index) const;
    std::unique_ptr<ShopItemInfo> GetPackageItems(int index) const;
    std::string PackagePayment(const std::string& productId) const;
    void BuyProductID(const std::string& productId);
    void BuyProductId(int index);  // coin products 0 to 5, ad-free 6, of this platform
    void RestorePurchases();
    void BuyPackage(int index);

    // IStoreListener
    void OnInitialized() override;
    void OnInitializeFailed(platform::sdk::InitializationFailureReason reason) override;
    platform::sdk::ProcessingResult ProcessPurchase(const platform::sdk::PurchaseRecord& purchase) override;
    void OnPurchaseFailed(const platform::sdk::Product& product, platform::sdk::PurchaseFailureReason reason) override;

private:
    platform::Routine RetryInit();
    void InitializePurchasing();
    // Grants and marks the purchase in one commit; false when it was granted before.
    bool Grant(const platform::sdk::PurchaseRecord& purchase);
    std::string PlatformId(const std::string& suffix) const;

    std::shared_ptr<platform::sdk::IStore> store_;
    // Deliveries that came before the player record had loaded; granted once it has.
    std::vector<platform::sdk::PurchaseRecord> waiting_;
};
