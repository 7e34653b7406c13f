/*
 * Connects the purchase store to the player's record. Init registers the catalogue, or starts a
 * retry loop when there is no network, and isLoad then opens the price queries. A purchase goes
 * out through BuyProductID and comes back later through the listener method ProcessPurchase, which
 * hands it to Grant. Purchases that arrive before the player record has loaded wait in a list that
 * Update empties. A mark stored per transaction keeps a repeated delivery from granting twice.
 */
#include "services/Purchaser.h"

#include <array>

#include "platform/device/Application.h"
#include "platform/log/Log.h"
#include "platform/storage/PreferenceStore.h"
#include "services/FirebaseManager.h"
#include "services/PlayerData.h"

using platform::sdk::ProcessingResult;
using platform::sdk::ProductDefinition;
using platform::sdk::ProductType;

namespace {
// The position is the product index used by the shop calls. "adfree" sits at 6, just past the coin
// products, so loops up to CoinProductCount leave it out while CoinSuffix still finds it.
const std::array<std::string, 7> kCoinSuffixes = {"425000coin", "142000coin", "61000coin", "27500coin",
                                                  "11100coin",  "2000coin",   "adfree"};
// What coin products 0 to 5 grant; product 0's id names more than it grants, as it always has.
constexpr std::array<int, Purchaser::CoinProductCount> kCoinGrants = {225000, 142000, 61000, 27500, 11100, 2000};
const std::array<std::string, 3> kSampleIds = {"consumable", "nonconsumable", "subscription"};

bool HasNetwork() {
    return platform::Application::internetReachability() != platform::NetworkReachability::NotReachable;
}

// What a product id buys.
struct Kind {
    enum What { Sample, Coins, AdFree, Package, Unknown } what = Unknown;
    int index = 0;
};

// Both stores' ids of a product give the same kind and index, so Grant needs no platform check.
// Package ids are matched up to each platform's own count, and an id that fits nothing returns the
// default, Unknown.
Kind KindOf(const std::string& id) {
    for (const std::string& sample : kSampleIds)
        if (id == sample) return {Kind::Sample};
    for (int i = 0; i < Purchaser::CoinProductCount; ++i)
        if (id == Purchaser::AndroidId(kCoinSuffixes[i]) || id == Purchaser::AppleId(kCoinSuffixes[i]))
            return {Kind::Coins, i};
    if (id == Purchaser::AndroidId("adfree") || id == Purchaser::AppleId("adfree")) return {Kind::AdFree};
    for (int i = 0; i < Purchaser::AndroidPackageCount; ++i)
        if (id == Purchaser::AndroidId(Purchaser::PackageSuffix(i)) ||
            (i < Purchaser::ApplePackageCount && id == Purchaser::AppleId(Purchaser::PackageSuffix(i))))
            return {Kind::Package, i};
    return {};
}

// The analytics event of a purchase: the part of the id after its last ".". Apple ids end with
// ".", so theirs is the part before that final dot.
std::string EventName(const std::string& id) {
    // "a.b.package01" and "a.b.package01." both give "package01", and an id without a dot is
    // returned whole. The empty check is needed because back() must not be called on an empty
    // string.
    std::string trimmed = id;
    if (!trimmed.empty() && trimmed.back() == '.') trimmed.pop_back();
    const std::size_t dot = trimmed.rfind('.');
    return dot == std::string::npos ? trimmed : trimmed.substr(dot + 1);
}

// The player record once it has loaded; a grant on the values from before the load would
// overwrite the stored ones.
PlayerData* LoadedRecord() {
    PlayerData* player = PlayerData::GetInstance();
    return player && player->IsLoaded() ? player : nullptr;
}

// Replaces the first {0} and the first {1}; a text without {1} can leave out the last argument.
std::string Format(std::string text, const std::string& a, const std::string& b = {}) {
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, a);
    if (auto at = text.find("{1}"); at != std::string::npos) text.replace(at, 3, b);
    return text;
}
}  // namespace

// Returns a reference, so the empty answer for a bad index has to be a static string that outlives
// the call. Callers take an empty suffix as "no such product".
const std::string& Purchaser::CoinSuffix(int index) {
    static const std::string none;
    return index >= 0 && index < static_cast<int>(kCoinSuffixes.size()) ? kCoinSuffixes[index] : none;
}

// Index 6, the ad-free product, grants 0 coins like any index out of range.
int Purchaser::CoinGrant(int index) { return index >= 0 && index < CoinProductCount ? kCoinGrants[index] : 0; }

// Indexes count from 0 and the ids from 1, so index 2 is "package03".
std::string Purchaser::PackageSuffix(int index) { return "package0" + std::to_string(index + 1); }

// Registers the ids of both platforms whatever the device. The ad-free product is added apart from
// the coin loops because it is not consumable: it is bought once and kept.
std::vector<ProductDefinition> Purchaser::Catalogue() {
    std::vector<ProductDefinition> c = {{"consumable", ProductType::Consumable},
                                        {"nonconsumable", ProductType::NonConsumable},
                                        {"subscription", ProductType::Subscription}};
    for (int i = 0; i < CoinProductCount; ++i) c.push_back({AndroidId(kCoinSuffixes[i]), ProductType::Consumable});
    for (int i = 0; i < AndroidPackageCount; ++i) c.push_back({AndroidId(PackageSuffix(i)), ProductType::Consumable});
    c.push_back({AndroidId("adfree"), ProductType::NonConsumable});
    for (int i = 0; i < CoinProductCount; ++i) c.push_back({AppleId(kCoinSuffixes[i]), ProductType::Consumable});
    for (int i = 0; i < ApplePackageCount; ++i) c.push_back({AppleId(PackageSuffix(i)), ProductType::Consumable});
    c.push_back({AppleId("adfree"), ProductType::NonConsumable});
    return c;
}

void Purchaser::Awake() { platform::DontDestroyOnLoad(&gameObject()); }

void Purchaser::OnDestroy() {
    // The store was given a raw pointer to this object in InitializePurchasing, so it must be
    // cleared before the object goes away.
    if (store_) store_->SetListener(nullptr);
}

// Any platform but Android, desktop included, gets the Apple id.
std::string Purchaser::PlatformId(const std::string& suffix) const {
    return platform::Application::platform() == platform::RuntimePlatform::Android ? AndroidId(suffix)
                                                                                    : AppleId(suffix);
}

// Can be called repeatedly: an existing store is not initialized again, and the flag keeps offline
// calls from starting a second retry loop.
void Purchaser::Init() {
    if (HasNetwork()) {
        if (!store_) InitializePurchasing();
        return;
    }
    if (!isRetryStarted) {
        isRetryStarted = true;
        StartRoutine(RetryInit());
    }
}

// Checks every five seconds until isLoad is set, either by OnInitialized or by PurchaserLoadCheck
// finding the products. While no store has been obtained, each online round tries Init again;
// after that Init does nothing and the loop just waits for the products.
platform::Routine Purchaser::RetryInit() {
    while (!isLoad) {
        co_await platform::WaitForSeconds(5.f);
        if (!HasNetwork())
            isLoad = false;
        else if (!PurchaserLoadCheck())
            Init();
    }
}

void Purchaser::InitializePurchasing() {
    if (IsInitialized()) return;
    // If none is installed, store_ stays null, which lets a later Init try again.
    store_ = platform::sdk::Store::Installed();
    if (!store_) {
        platform::Log::Error("Purchaser: no purchase store is installed; nothing can be bought");
        return;
    }
    store_->Initialize(Catalogue(), this);
}

bool Purchaser::IsInitialized() const { return store_ && store_->IsInitialized(); }

void Purchaser::OnInitialized() {
    platform::Log::Info("OnInitialized: PASS");
    // Ends a running RetryInit and lets GetItems and GetPackageItems answer.
    isLoad = true;
}

void Purchaser::OnInitializeFailed(platform::sdk::InitializationFailureReason reason) {
    platform::Log::Warning(std::string("OnInitializeFailed InitializationFailureReason:") +
                           platform::sdk::ReasonName(reason));
}

bool Purchaser::PurchaserLoadCheck() {
    if (!store_) return false;
    if (!HasNetwork()) return true;
    // With a network, one unlisted package or coin suffix, "adfree" included, is enough to fail
    // the check and leave isLoad as it was.
    for (int i = 0; i < AndroidPackageCount; ++i)
        if (!store_->FindProduct(AndroidId(PackageSuffix(i)))) return false;
    for (const std::string& suffix : kCoinSuffixes)
        if (!store_->FindProduct(AndroidId(suffix))) return false;
    isLoad = true;
    return true;
}

// Null until the products are loaded and for an index without a suffix. Index 6 is accepted and
// describes the ad-free product.
std::unique_ptr<ShopItemInfo> Purchaser::GetItems(int index) const {
    if (!isLoad || CoinSuffix(index).empty()) return nullptr;
    const std::string id = PlatformId(CoinSuffix(index));
    return std::make_unique<ShopItemInfo>(ShopItemInfo{id, PackagePayment(id)});
}

std::unique_ptr<ShopItemInfo> Purchaser::GetPackageItems(int index) const {
    if (!isLoad) return nullptr;
    const bool android = platform::Application::platform() == platform::RuntimePlatform::Android;
    // The index is measured against the platform's own count, so one that is valid on one platform
    // may fall back on the other.
    const int count = android ? AndroidPackageCount : ApplePackageCount;
    const int picked = index >= 0 && index < count ? index : 2;  // any other index: "package03"
    const std::string id = PlatformId(PackageSuffix(picked));
    return std::make_unique<ShopItemInfo>(ShopItemInfo{id, PackagePayment(id)});
}

// Empty when the store does not list the product.
std::string Purchaser::PackagePayment(const std::string& productId) const {
    const platform::sdk::Product* product = store_ ? store_->FindProduct(productId) : nullptr;
    return product ? product->localizedPriceString : std::string();
}

// Only starts the purchase. The outcome arrives later, in ProcessPurchase or OnPurchaseFailed, so
// nothing may be granted here.
void Purchaser::BuyProductID(const std::string& productId) {
    if (!IsInitialized()) {
        platform::Log::Warning("BuyProductID FAIL. Not initialized.");
        return;
    }
    const platform::sdk::Product* product = store_->FindProduct(productId);
    if (!product || !product->availableToPurchase) {
        platform::Log::Warning(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return;
    }
    platform::Log::Info(Format("Purchasing product asychronously: '{0}'", productId));
    store_->InitiatePurchase(productId);
}

void Purchaser::BuyProductId(int index) {
    if (!CoinSuffix(index).empty()) BuyProductID(PlatformId(CoinSuffix(index)));
}

void Purchaser::RestorePurchases() {
    if (!IsInitialized()) {
        platform::Log::Warning("RestorePurchases FAIL. Not initialized.");
        return;
    }
    if (platform::Application::platform() != platform::RuntimePlatform::IPhone) {
        platform::Log::Info(std::string("RestorePurchases FAIL. Not supported on this platform. Current = ") +
                            platform::PlatformName(platform::Application::platform()));
        return;
    }
    platform::Log::Info("RestorePurchases started ...");
    // The callback captures nothing, so it does not depend on this object still existing when the
    // store answers.
    store_->RestoreTransactions([](bool result) {
        platform::Log::Info(std::string("RestorePurchases continuing: ") + (result ? "True" : "False") +
                            ". If no further messages, no purchases available to restore.");
    });
}

// Does not check that the record has loaded; on the purchase path ProcessPurchase and Update have
// done so before Grant comes here.
void Purchaser::BuyPackage(int index) {
    PlayerData* player = PlayerData::GetInstance();
    if (!player) return;
    if (index < 0 || index >= static_cast<int>(packageInfo.size())) {
        platform::Log::Error("Purchaser: no package offer " + std::to_string(index) + " is set up; nothing granted");
        return;
    }
    for (const BuyItemInfo& line : packageInfo[index].buyItems) {
        switch (line.item) {
            // In an offer line NONE stands for coins. PlayerData::BoosterStock ignores NONE, so it
            // cannot replace this switch as it is. Each line adds to the current value, so two
            // hammer lines of 1 and 2 give 3 more.
            case EUseItem::NONE:
                player->Gold(player->Gold() + line.intValue);
                break;
            case EUseItem::HAMMER:
                player->ItemHammer(player->ItemHammer() + line.intValue);
                break;
            case EUseItem::CROSS:
                player->ItemCross(player->ItemCross() + line.intValue);
                break;
            case EUseItem::BOMB:
                player->ItemBomb(player->ItemBomb() + line.intValue);
                break;
            case EUseItem::COLOR:
                player->ItemColor(player->ItemColor() + line.intValue);
                break;
        }
    }
    if (auto* shown = platform::FindObjectOfType<IPurchasePresentation>()) shown->RefreshStageHud();
}

// Pending keeps the transaction open at the store until Update grants and confirms it; Complete
// closes it at once.
ProcessingResult Purchaser::ProcessPurchase(const platform::sdk::PurchaseRecord& purchase) {
    if (!LoadedRecord()) {
        waiting_.push_back(purchase);
        return ProcessingResult::Pending;
    }
    Grant(purchase);
    return ProcessingResult::Complete;
}

void Purchaser::Update() {
    if (waiting_.empty() || !LoadedRecord()) return;
    // The list is swapped out before the loop, so a purchase queued while granting goes into a
    // fresh list and cannot disturb the iteration.
    for (const platform::sdk::PurchaseRecord& purchase : std::exchange(waiting_, {})) {
        Grant(purchase);
        // These were answered with Pending, so the store needs this confirmation, which comes
        // after the grant and its mark are written.
        if (store_) store_->ConfirmPendingPurchase(purchase.transactionId);
    }
}

// Needs a loaded record, as the player pointer is used unchecked below. True means something was
// granted now; samples, unknown ids and repeated transactions give false.
bool Purchaser::Grant(const platform::sdk::PurchaseRecord& purchase) {
    const std::string& id = purchase.productId;
    const Kind kind = KindOf(id);
    if (kind.what == Kind::Sample) {
        platform::Log::Info(Format("ProcessPurchase: PASS. Product: '{0}'", id));
        return false;
    }
    if (kind.what == Kind::Unknown) {
        platform::Log::Error(Format("ProcessPurchase: FAIL. Unrecognized product: '{0}'", id));
        return false;
    }
    platform::PreferenceStore& prefs = platform::Prefs();
    // Keyed by transaction, not product, so buying the same coins twice grants twice while a
    // repeat of one transaction stops here.
    const std::string mark = GrantedKeyPrefix + purchase.transactionId;
    if (prefs.GetInt(mark, 0) == 1) {
        platform::Log::Info("ProcessPurchase: '" + id + "' (" + purchase.transactionId + ") was granted before");
        return false;
    }
    platform::Log::Info(Format("ProcessPurchase : PASS. Product: '{0}'", id));
    PlayerData* player = PlayerData::GetInstance();
    {
        // The grant and its mark: both or neither.
        platform::PreferenceBatch batch(prefs);
        // The setters called here write through to the same store, so the open batch takes in
        // their writes, including those made inside BuyPackage.
        switch (kind.what) {
            case Kind::Coins:
                player->Gold(player->Gold() + CoinGrant(kind.index));
                break;
            case Kind::AdFree:
                player->IsAdsFree(true);
                break;
            case Kind::Package:
                BuyPackage(kind.index);
                break;
            default:
                break;
        }
        prefs.SetInt(mark, 1);
    }
    // Reporting starts after the batch has closed and is optional: a missing analytics or
    // attribution service does not affect the grant.
    FirebaseManager* firebase = FirebaseManager::GetInstance();
    if (firebase) firebase->FirebaseLogEvent(EventName(id), {{"Purchaser_Result", "True"}});
    if (auto attribution = platform::sdk::Analytics::Attribution())
        attribution->InAppPurchase(id, purchase.transactionId, kind.what == Kind::AdFree);
    // The ad-free product brings no coins, so it shows no coin popup.
    if (kind.what != Kind::AdFree)
        if (auto* shown = platform::FindObjectOfType<IPurchasePresentation>()) shown->PlayCoinPopup();
    return true;
}

void Purchaser::OnPurchaseFailed(const platform::sdk::Product& product, platform::sdk::PurchaseFailureReason reason) {
    platform::Log::Info(Format("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}",
                               product.definition.id, platform::sdk::ReasonName(reason)));
}
