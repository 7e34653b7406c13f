#pragma once
// A local purchase store that behaves like a phone's without any payment: the catalogue's
// products get a price text, a purchase completes, fails, is cancelled or stays pending after a
// delay, as scripted. Its receipts live in their own SQLite file beside the player's preferences
// (or in memory): a completed purchase is written there before it is delivered and marked
// acknowledged only when the game completes it, so a purchase the app did not acknowledge is
// delivered again at the next start. A pending purchase (waiting for the payer's approval)
// completes at the next start.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/SdkTimeline.h"
#include "platform/sdk/store/Store.h"

namespace platform {
class Runner;
}

namespace platform::sdk {

struct LocalStoreSettings {
    // Seconds from Initialize to OnInitialized, and from a purchase to its outcome.
    double initDelay = 0.2;
    double purchaseDelay = 0.5;
    // The price text of every product without its own entry in prices.
    std::string defaultPrice = "US$0.99";
    std::map<std::string, std::string> prices;
    // False: the store cannot be reached; initialisation and purchases fail as unavailable.
    bool online = true;
};

class LocalStore final : public IStore {
public:
    enum class Outcome { Complete, Fail, Cancel, Pending };

    // receiptsPath: a SQLite file, or ":memory:" / empty to keep nothing across runs.
    explicit LocalStore(std::string receiptsPath, LocalStoreSettings settings = {});
    ~LocalStore() override;
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;

    // Makes a store on receiptsPath, installs it as the game's and drives it from the runner.
    static std::shared_ptr<LocalStore> InstallOn(Runner& runner, const std::string& receiptsPath,
                                                 LocalStoreSettings settings = {});
    // The receipts file beside the player's preferences, or "" when they live in memory.
    static std::string DefaultReceiptsPath();

    LocalStoreSettings& settings() { return settings_; }
    SdkTimeline& timeline() { return timeline_; }
    // The next purchases end as given, in order; then they complete.
    void QueueOutcome(Outcome outcome) { outcomes_.push_back(outcome); }

    // Receipts by state, for tests and checks.
    int CountReceipts(const std::string& productId, bool acknowledged) const;
    int CountPendingApprovals() const;

    // IStore
    void Initialize(const std::vector<ProductDefinition>& catalogue, IStoreListener* listener) override;
    void SetListener(IStoreListener* listener) override { listener_ = listener; }
    bool IsInitialized() const override { return initialized_; }
    const Product* FindProduct(const std::string& id) const override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& transactionId) override;
    void RestoreTransactions(std::function<void(bool)> done) override;

private:
    struct Receipts;
    void Deliver(const PurchaseRecord& purchase);
    void Fail(const std::string& productId, PurchaseFailureReason reason);

    LocalStoreSettings settings_;
    SdkTimeline timeline_;
    std::unique_ptr<Receipts> receipts_;
    std::map<std::string, Product> products_;
    IStoreListener* listener_ = nullptr;
    bool initialized_ = false;
    bool initializing_ = false;
    bool purchasing_ = false;
    std::deque<Outcome> outcomes_;
};

}  // namespace platform::sdk
