#pragma once
// What the game's store sees of a purchase SDK: a catalogue registered at start, products with
// the store's localised prices, purchases whose outcome comes back later, and the delivery of a
// completed purchase that the game grants and then acknowledges. A purchase the game has not
// acknowledged (it answered Pending, or the app ended first) is delivered again at the next
// start, so nothing paid for is lost. A phone build puts a real SDK behind IStore; desktop,
// headless runs and tests use LocalStore. Every callback comes on the main thread from the frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::sdk {

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

struct Product {
    ProductDefinition definition;
    std::string localizedPriceString;
    bool availableToPurchase = true;
};

// One completed payment as the store delivers it.
struct PurchaseRecord {
    std::string transactionId;
    std::string productId;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
const char* ReasonName(InitializationFailureReason reason);

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    UserCancelled,
    PaymentDeclined,
    Unknown,
};
const char* ReasonName(PurchaseFailureReason reason);

// Complete acknowledges the purchase at once; Pending keeps it until ConfirmPendingPurchase.
enum class ProcessingResult { Complete, Pending };

class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual ProcessingResult ProcessPurchase(const PurchaseRecord& purchase) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

class IStore {
public:
    virtual ~IStore() = default;

    // Registers the catalogue; the listener hears OnInitialized (then every purchase not yet
    // acknowledged) or OnInitializeFailed. The listener must call SetListener(nullptr) before it
    // goes away.
    virtual void Initialize(const std::vector<ProductDefinition>& catalogue, IStoreListener* listener) = 0;
    virtual void SetListener(IStoreListener* listener) = 0;
    virtual bool IsInitialized() const = 0;
    // Null when the store does not list the id.
    virtual const Product* FindProduct(const std::string& id) const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
    // Delivers the non-consumables bought earlier again; done(true) once they were delivered.
    virtual void RestoreTransactions(std::function<void(bool)> done) = 0;
};

namespace Store {
// The purchase SDK the game's store talks to, or null when none is installed.
std::shared_ptr<IStore> Installed();
// Installs one (null removes it) and returns the previous one.
std::shared_ptr<IStore> Install(std::shared_ptr<IStore> store);
}  // namespace Store

}  // namespace platform::sdk
