/*
 * Plays the part of a purchase service by scheduling each answer on a timeline and keeping
 * receipts in SQLite. A request checks the store's state, schedules a callback, and that callback
 * updates the receipts and calls the listener. A receipt moves from awaiting approval to completed
 * to acknowledged, and a restore takes it from acknowledged back to completed for a new delivery.
 * Initialize has to succeed before purchases or restores do, and one purchase runs at a time.
 */
#include "platform/sdk/store/LocalStore.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/log/Log.h"
#include "platform/sdk/SdkTimeline.h"

namespace platform::sdk {

// The switch has no default, so a compiler can warn about an enumerator left out; the last return
// covers values outside the enum.
const char* ReasonName(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable:
            return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown:
            return "AppNotKnown";
    }
    return "Unknown";
}

const char* ReasonName(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailureReason::Unknown:
            return "Unknown";
    }
    return "Unknown";
}

namespace Store {
namespace {
std::shared_ptr<IStore>& Slot() {
    static std::shared_ptr<IStore> store;
    return store;
}
}  // namespace
std::shared_ptr<IStore> Installed() { return Slot(); }
// The previous store is handed to the caller, so it lives on for as long as the caller or another
// owner holds it.
std::shared_ptr<IStore> Install(std::shared_ptr<IStore> store) { return std::exchange(Slot(), std::move(store)); }
}  // namespace Store

// --- receipts on SQLite -----------------------------------------------------------------------

namespace {
// awaiting the payer's approval, paid but not acknowledged by the game, acknowledged
enum ReceiptState : int { kAwaitingApproval = 0, kCompleted = 1, kAcknowledged = 2 };

// AUTOINCREMENT never hands out a used seq again, so the ids built from it stay unique.
// transaction_id may be NULL because Add fills it in with a second statement, and SQLite lets a
// UNIQUE column hold several NULLs.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS receipts ("
    " seq INTEGER PRIMARY KEY AUTOINCREMENT,"
    " transaction_id TEXT UNIQUE,"
    " product TEXT NOT NULL,"
    " state INTEGER NOT NULL)";
}  // namespace

// Every value travels as a bound parameter; each statement commits on its own.
struct LocalStore::Receipts {
    sqlite3* db = nullptr;

    explicit Receipts(const std::string& path) {
        const std::string file = path.empty() ? ":memory:" : path;
        if (file != ":memory:") {
            // The error code overload does not throw; if the folder could not be made, opening the
            // file fails below and is logged there.
            std::error_code ec;
            std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
        }
        // The schema runs only on an opened database. It also reveals a file that is not a
        // database, since SQLite may open one without reading it.
        if (sqlite3_open(file.c_str(), &db) != SQLITE_OK || sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
            Log::Error("Store: cannot open the receipts file '" + file + "' (" + (db ? sqlite3_errmsg(db) : "no memory") +
                       "); purchases are kept for this run only");
            // SQLite usually returns a handle even when opening fails, so it still has to be
            // closed, and only after its error message was read. Closing null does nothing.
            sqlite3_close(db);
            db = nullptr;
            sqlite3_open(":memory:", &db);
            sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
        }
    }
    ~Receipts() { sqlite3_close(db); }

    // Runs one statement with text parameters; rows go to onRow.
    bool Run(const char* sql, const std::vector<std::string>& params,
             const std::function<void(sqlite3_stmt*)>& onRow = nullptr) const {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
            Log::Error(std::string("Store: receipts query failed: ") + sqlite3_errmsg(db));
            return false;
        }
        // SQLite numbers parameters from 1, and SQLITE_TRANSIENT makes it copy the text. Numbers
        // come as text too: the INTEGER columns turn "1" into 1 when storing and comparing.
        for (std::size_t i = 0; i < params.size(); ++i)
            sqlite3_bind_text(stmt, static_cast<int>(i + 1), params[i].c_str(), -1, SQLITE_TRANSIENT);
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
            if (onRow) onRow(stmt);
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE) {
            Log::Error(std::string("Store: receipts write failed: ") + sqlite3_errmsg(db));
            return false;
        }
        return true;
    }

    // Adds a receipt; its transaction id is "local-" and its row number.
    std::string Add(const std::string& productId, int state) const {
        // The row number exists only after the insert, so the id is written in a second step: row
        // 7 becomes "local-7". An empty result means that no receipt was stored.
        if (!Run("INSERT INTO receipts (product, state) VALUES (?1, ?2)", {productId, std::to_string(state)}))
            return {};
        const std::string id = "local-" + std::to_string(sqlite3_last_insert_rowid(db));
        Run("UPDATE receipts SET transaction_id = ?1 WHERE seq = ?2",
            {id, std::to_string(sqlite3_last_insert_rowid(db))});
        return id;
    }

    void SetState(const std::string& transactionId, int state) const {
        Run("UPDATE receipts SET state = ?1 WHERE transaction_id = ?2", {std::to_string(state), transactionId});
    }

    // Collects the rows into a vector before returning, oldest first, so callers can change
    // receipt states while they loop over the result.
    std::vector<PurchaseRecord> InState(int state) const {
        std::vector<PurchaseRecord> out;
        Run("SELECT transaction_id, product FROM receipts WHERE state = ?1 ORDER BY seq", {std::to_string(state)},
            [&](sqlite3_stmt* row) {
                auto text = [&](int col) {
                    // SQLite returns null for a NULL column, and building a string from null is
                    // not allowed. The text is copied because the pointer ends with the next step.
                    const unsigned char* t = sqlite3_column_text(row, col);
                    return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
                };
                out.push_back({text(0), text(1)});
            });
        return out;
    }
};

// --- the store ------------------------------------------------------------------------------

LocalStore::LocalStore(std::string receiptsPath, LocalStoreSettings settings)
    : settings_(std::move(settings)), receipts_(std::make_unique<Receipts>(receiptsPath)) {}

// Defined here because the unique_ptr needs the complete Receipts type to delete it.
LocalStore::~LocalStore() = default;

std::shared_ptr<LocalStore> LocalStore::InstallOn(Runner& runner, const std::string& receiptsPath,
                                                  LocalStoreSettings settings) {
    auto store = std::make_shared<LocalStore>(receiptsPath, std::move(settings));
    Store::Install(store);
    SdkTimeline::DriveFrom(runner, store);
    return store;
}

// An empty result makes the constructor choose a database in memory.
std::string LocalStore::DefaultReceiptsPath() {
    const std::string folder = LocalDataFolder();
    return folder.empty() ? std::string() : (std::filesystem::path(folder) / "purchases.db").string();
}

int LocalStore::CountReceipts(const std::string& productId, bool acknowledged) const {
    int count = 0;
    for (const PurchaseRecord& r : receipts_->InState(acknowledged ? kAcknowledged : kCompleted))
        if (r.productId == productId) ++count;
    return count;
}

int LocalStore::CountPendingApprovals() const { return static_cast<int>(receipts_->InState(kAwaitingApproval).size()); }

// While initialisation is running or after it succeeded, a further call only replaces the
// listener: its catalogue is not registered and no second initialisation is scheduled.
void LocalStore::Initialize(const std::vector<ProductDefinition>& catalogue, IStoreListener* listener) {
    listener_ = listener;
    if (initialized_ || initializing_) return;
    initializing_ = true;
    // The catalogue is captured by copy, because the caller's list may be gone when the delay
    // ends.
    timeline_.Schedule(settings_.initDelay, [this, catalogue] {
        // Cleared before the online test, so Initialize can be tried again after a failure.
        initializing_ = false;
        if (!settings_.online) {
            if (listener_) listener_->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
            return;
        }
        products_.clear();
        for (const ProductDefinition& definition : catalogue) {
            auto price = settings_.prices.find(definition.id);
            products_[definition.id] =
                Product{definition, price == settings_.prices.end() ? settings_.defaultPrice : price->second, true};
        }
        // Set before the listener is told, so it can start a purchase from inside OnInitialized.
        initialized_ = true;
        if (listener_) listener_->OnInitialized();
        // Approvals that came while the app was closed, then everything not yet acknowledged.
        for (const PurchaseRecord& approved : receipts_->InState(kAwaitingApproval))
            receipts_->SetState(approved.transactionId, kCompleted);
        // Read again after the approvals were promoted, so both kinds arrive together in purchase
        // order: an approved row 3 comes before an unacknowledged row 5.
        for (const PurchaseRecord& unacknowledged : receipts_->InState(kCompleted)) Deliver(unacknowledged);
    });
}

const Product* LocalStore::FindProduct(const std::string& id) const {
    auto it = products_.find(id);
    return it == products_.end() ? nullptr : &it->second;
}

// An id outside the catalogue still reaches the listener, in a default Product that carries just
// that id.
void LocalStore::Fail(const std::string& productId, PurchaseFailureReason reason) {
    Product product;
    if (const Product* known = FindProduct(productId)) product = *known;
    product.definition.id = productId;
    if (listener_) listener_->OnPurchaseFailed(product, reason);
}

void LocalStore::InitiatePurchase(const std::string& productId) {
    // Refusals also go through the timeline, so the listener hears them the same way as other
    // outcomes and not from a direct call here.
    auto failLater = [this, productId](PurchaseFailureReason reason) {
        timeline_.Schedule(0.0, [this, productId, reason] { Fail(productId, reason); });
    };
    if (!initialized_ || !settings_.online) return failLater(PurchaseFailureReason::PurchasingUnavailable);
    const Product* product = FindProduct(productId);
    if (!product || !product->availableToPurchase) return failLater(PurchaseFailureReason::ProductUnavailable);
    if (purchasing_) return failLater(PurchaseFailureReason::ExistingPurchasePending);

    purchasing_ = true;
    // The scripted outcome is taken when the purchase is accepted; a refused request above uses
    // none up.
    Outcome outcome = Outcome::Complete;
    if (!outcomes_.empty()) {
        outcome = outcomes_.front();
        outcomes_.pop_front();
    }
    timeline_.Schedule(settings_.purchaseDelay, [this, productId, outcome] {
        // Cleared before the listener is called, so it may start the next purchase from its
        // callback.
        purchasing_ = false;
        switch (outcome) {
            case Outcome::Fail:
                return Fail(productId, PurchaseFailureReason::PaymentDeclined);
            case Outcome::Cancel:
                return Fail(productId, PurchaseFailureReason::UserCancelled);
            case Outcome::Pending:
                // Waits for the payer's approval; nothing is delivered in this run.
                receipts_->Add(productId, kAwaitingApproval);
                return;
            case Outcome::Complete: {
                // Written down before the game hears of it: from here on it is never lost.
                const std::string id = receipts_->Add(productId, kCompleted);
                if (!id.empty()) Deliver({id, productId});
                return;
            }
        }
    });
}

// The receipt is marked only after the game has answered. If the app ends in between, the same
// transaction id comes again, so the game has to cope with a repeated delivery.
void LocalStore::Deliver(const PurchaseRecord& purchase) {
    if (!listener_) return;  // stays unacknowledged: delivered at the next start
    if (listener_->ProcessPurchase(purchase) == ProcessingResult::Complete)
        receipts_->SetState(purchase.transactionId, kAcknowledged);
}

void LocalStore::ConfirmPendingPurchase(const std::string& transactionId) {
    receipts_->SetState(transactionId, kAcknowledged);
}

void LocalStore::RestoreTransactions(std::function<void(bool)> done) {
    timeline_.Schedule(settings_.purchaseDelay, [this, done = std::move(done)] {
        // Tested when the delay ends, so the answer reflects the store's state at that moment.
        if (!initialized_ || !settings_.online) {
            if (done) done(false);
            return;
        }
        for (const PurchaseRecord& owned : receipts_->InState(kAcknowledged)) {
            const Product* product = FindProduct(owned.productId);
            if (!product || product->definition.type == ProductType::Consumable) continue;
            // Moved back first, so a Pending answer leaves the receipt due for delivery at the
            // next start, while Complete acknowledges it again.
            receipts_->SetState(owned.transactionId, kCompleted);
            Deliver(owned);
        }
        if (done) done(true);
    });
}

}  // namespace platform::sdk
