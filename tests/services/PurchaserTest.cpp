// The store: the outcomes of a purchase, what each product grants, and a purchase granted exactly
// once across restarts and a process killed between its steps.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/PrefsTestSupport.h"
#include "platform/device/Application.h"
#include "platform/log/Log.h"
#include "services/StoreFixture.h"

using platform::sdk::LocalStore;
using store_testing::StoreRun;

namespace {

// The store's id for the product, used to buy it and to count its receipts. The event counts below
// use the bare name "2000coin" instead.
const std::string kCoins2000 = Purchaser::AndroidId("2000coin");

// Holds what outlives a single run: the receipts file and the preferences. Destroying one StoreRun
// and building another on the same receipts therefore acts as a restart of the game within one
// test.
class PurchaserTest : public ::testing::Test {
protected:
    PurchaserTest() { platform::Log::SetQuiet(true); }
    ~PurchaserTest() override {
        platform::Log::SetQuiet(false);
        // Reachability and platform are set through static calls, so a test's change would leak
        // into the next one. Resetting them in the destructor also covers a test that returns
        // early from a failed ASSERT.
        platform::Application::SetInternetReachability(platform::NetworkReachability::ViaLocalArea);
        platform::Application::SetPlatform(platform::RuntimePlatform::Android);
    }
    platform::testing::TempFolder folder;
    // Built from folder, so folder has to stay declared above it.
    std::string receipts = folder.File("purchases.db");
    platform::testing::ScopedPrefs prefs;
};

// Both gold values are balances, not increments: a completed purchase reads 2000 before and after
// the restart because the second start must add nothing.
struct OutcomeCase {
    const char* name;
    LocalStore::Outcome outcome;
    int goldNow;
    int goldAfterRestart;
};

class PurchaseOutcomeTest : public PurchaserTest, public ::testing::WithParamInterface<OutcomeCase> {};

// A pending purchase waits for the payer's approval and completes at the next start.
TEST_P(PurchaseOutcomeTest, GrantsOnlyWhatWasPaidFor) {
    const OutcomeCase& c = GetParam();
    {
        // The inner scope destroys the first run before the second one opens the same receipts.
        StoreRun run(receipts);
        ASSERT_TRUE(run.Start());
        run.store->QueueOutcome(c.outcome);
        run.Buy(kCoins2000);
        EXPECT_EQ(run.player->Gold(), c.goldNow);
        EXPECT_EQ(run.Events("2000coin"), c.goldNow > 0 ? 1 : 0);
    }
    StoreRun next(receipts);
    ASSERT_TRUE(next.Start());
    next.Seconds(0.2);
    EXPECT_EQ(next.player->Gold(), c.goldAfterRestart);
    // Nothing may stay unacknowledged after the restart, whatever the outcome. Pending goes from 0
    // gold to 2000 with one acknowledged receipt; Fail and Cancel end with no receipt of either
    // kind.
    EXPECT_EQ(next.store->CountReceipts(kCoins2000, /*acknowledged=*/false), 0);
    EXPECT_EQ(next.store->CountReceipts(kCoins2000, /*acknowledged=*/true), c.goldAfterRestart > 0 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, PurchaseOutcomeTest,
                         ::testing::Values(OutcomeCase{"Complete", LocalStore::Outcome::Complete, 2000, 2000},
                                           OutcomeCase{"Fail", LocalStore::Outcome::Fail, 0, 0},
                                           OutcomeCase{"Cancel", LocalStore::Outcome::Cancel, 0, 0},
                                           OutcomeCase{"PendingThenApproved", LocalStore::Outcome::Pending, 0, 2000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PurchaserTest, EachProductGrantsItsKind) {
    StoreRun run(receipts);
    ASSERT_TRUE(run.Start());
    run.Buy(Purchaser::AndroidId("425000coin"));
    EXPECT_EQ(run.player->Gold(), 225000);
    EXPECT_EQ(run.Events("425000coin"), 1);
    EXPECT_EQ(run.presentation->coinPopups, 1);

    run.Buy(Purchaser::AndroidId("adfree"));
    EXPECT_TRUE(run.player->IsAdsFree());
    EXPECT_EQ(run.Events("adfree"), 1);
    EXPECT_EQ(run.presentation->coinPopups, 1);  // the ad-free product shows no coin popup

    run.Buy(Purchaser::AndroidId("package02"));
    // The same player makes all three purchases, so balances and counters add up: 225000 + 5000
    // gives 230000 gold, and coin popups go 1, 1, 2.
    EXPECT_EQ(run.player->Gold(), 225000 + 5000);
    EXPECT_EQ(run.player->ItemHammer(), 3 + 3);
    EXPECT_EQ(run.presentation->hudRefreshes, 1);
    EXPECT_EQ(run.presentation->coinPopups, 2);

    // The purchase event carries its result; the attribution record marks only ad-free restored.
    for (const auto& e : run.analytics->events()) {
        // Parameters are read by position, so reordering them in an event breaks these checks. The
        // loop only inspects events that exist; the counts above are what catch a missing "adfree"
        // or coin event.
        if (e.service == "analytics" && e.event == "adfree") {
            EXPECT_EQ(e.params.at(0).second, "True");
        }
        if (e.service == "attribution" && e.event == "in_app_purchase") {
            EXPECT_EQ(e.params.at(2).second, e.params.at(0).second == Purchaser::AndroidId("adfree") ? "true" : "false");
        }
    }
}

TEST_F(PurchaserTest, ProductInformationOnlyOnceTheStoreIsReady) {
    StoreRun run(receipts);
    EXPECT_EQ(run.purchaser->GetItems(0), nullptr);
    ASSERT_TRUE(run.Start());
    auto coins = run.purchaser->GetItems(5);
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->PurchaserID, kCoins2000);
    EXPECT_EQ(coins->PurchaserPrice, "US$0.99");
    EXPECT_EQ(run.purchaser->GetPackageItems(9)->PurchaserID, Purchaser::AndroidId("package03"));
    // Switched after the store has started, so the id has to be chosen at each call and not
    // remembered from the start.
    platform::Application::SetPlatform(platform::RuntimePlatform::IPhone);
    EXPECT_EQ(run.purchaser->GetItems(5)->PurchaserID, "com.velkogames.ios.fizzlebramble.2000coin.");
}

// Offline the store is not asked at all; the 5 s retry starts it once the network is back.
TEST_F(PurchaserTest, OfflineStartRetriesUntilTheNetworkReturns) {
    platform::Application::SetInternetReachability(platform::NetworkReachability::NotReachable);
    StoreRun run(receipts);
    run.purchaser->Init();
    // Long enough for retries at about 5 s and 10 s to pass while offline, so this also shows that
    // a retry without a network leaves the store untouched.
    run.Seconds(12);
    EXPECT_FALSE(run.purchaser->isLoad);
    EXPECT_FALSE(run.store->IsInitialized());
    platform::Application::SetInternetReachability(platform::NetworkReachability::ViaCarrier);
    // Slightly longer than one retry interval, so a retry falls inside it wherever the timer stood
    // when the network returned.
    run.Seconds(5.5);
    EXPECT_TRUE(run.purchaser->isLoad);
}

// A purchase the store delivers before the player record is loaded waits for the record, so the
// grant never lands on values from before the load.
TEST_F(PurchaserTest, DeliveryBeforeThePlayerRecordWaitsForIt) {
    {
        StoreRun run(receipts);
        ASSERT_TRUE(run.Start());
        run.store->QueueOutcome(LocalStore::Outcome::Pending);
        run.Buy(kCoins2000);
        // A non-zero balance tells the cases apart: a grant made on the loaded record gives 2070,
        // one made on an empty record would give 2000.
        run.player->Gold(70);
    }
    StoreRun next(receipts, /*withPlayer=*/false);
    ASSERT_TRUE(next.Start());
    next.Seconds(0.2);
    // The receipt must stay unacknowledged while no player exists, since that is what keeps the
    // purchase open for a later grant.
    EXPECT_EQ(next.store->CountReceipts(kCoins2000, /*acknowledged=*/false), 1);
    next.AddPlayer();
    next.Seconds(0.1);
    EXPECT_EQ(next.player->Gold(), 70 + 2000);
    EXPECT_EQ(next.store->CountReceipts(kCoins2000, /*acknowledged=*/true), 1);
}

TEST_F(PurchaserTest, RestoreDeliversTheAdFreeProductAgainWithoutASecondGrant) {
    platform::Application::SetPlatform(platform::RuntimePlatform::IPhone);
    StoreRun run(receipts);
    ASSERT_TRUE(run.Start());
    run.Buy(Purchaser::AppleId("adfree"));
    ASSERT_TRUE(run.player->IsAdsFree());
    run.purchaser->RestorePurchases();
    run.Seconds(0.5);
    EXPECT_TRUE(run.player->IsAdsFree());
    // Setting the ad-free flag twice looks the same as setting it once, so the event count is what
    // would reveal a second grant.
    EXPECT_EQ(run.Events("in_app_purchase"), 1);
}

// --- killed between the steps of a purchase ---------------------------------------------------

enum class KillPoint { AfterRecord, AfterGrant };

// Passes every store call on to the facade, and kills the process at the chosen step.
class KillingListener : public platform::sdk::IStoreListener {
public:
    // Keeps a reference, so the purchaser must outlive this listener.
    KillingListener(Purchaser& purchaser, KillPoint at) : purchaser_(purchaser), at_(at) {}
    void OnInitialized() override { purchaser_.OnInitialized(); }
    void OnInitializeFailed(platform::sdk::InitializationFailureReason r) override { purchaser_.OnInitializeFailed(r); }
    platform::sdk::ProcessingResult ProcessPurchase(const platform::sdk::PurchaseRecord& p) override {
        // Dies before the facade sees the purchase, so nothing has been granted yet. SIGKILL
        // cannot be caught and runs no destructors, so the next start has only what already
        // reached the files.
        if (at_ == KillPoint::AfterRecord) raise(SIGKILL);
        // The result is dropped because the process dies before it could be returned to the store.
        purchaser_.ProcessPurchase(p);
        raise(SIGKILL);  // granted, not yet acknowledged
        return platform::sdk::ProcessingResult::Complete;
    }
    void OnPurchaseFailed(const platform::sdk::Product& p, platform::sdk::PurchaseFailureReason r) override {
        purchaser_.OnPurchaseFailed(p, r);
    }

private:
    Purchaser& purchaser_;
    KillPoint at_;
};

struct KillCase {
    const char* name;
    KillPoint at;
};

class PurchaseKilledTest : public PurchaserTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(PurchaseKilledTest, IsGrantedExactlyOnceAtTheNextStarts) {
    // A forked child's memory is lost to the parent, so the player record has to live in a file
    // for the grant to be checked afterwards.
    const std::string prefsFile = folder.File("preferences.db");
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        std::string error;
        platform::SetPrefs(platform::SqlitePreferenceStore::Open(prefsFile, &error));
        StoreRun run(receipts);
        // _exit skips the test framework's cleanup inherited from the parent. Codes 2 and 3 end
        // the child without a signal, so the WIFSIGNALED check below fails and prints the status.
        if (!run.Start()) _exit(2);
        KillingListener killer(*run.purchaser, GetParam().at);
        // Swapped in only after a successful start, so the start runs through the purchaser as
        // usual and just the purchase meets the killer.
        run.store->SetListener(&killer);
        run.Buy(kCoins2000);
        _exit(3);  // the purchase never reached the listener
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

    std::string error;
    // Opened only after waitpid, when the child can no longer write to the file.
    platform::testing::ScopedPrefs onDisk(platform::SqlitePreferenceStore::Open(prefsFile, &error));
    // The first start has to settle the interrupted purchase and the second must leave it alone.
    // Killed before the grant, gold goes 0, 2000, 2000; killed after it, the saved 2000 must not
    // become 4000 when the receipt is handled again.
    for (int start = 0; start < 2; ++start) {
        StoreRun run(receipts);
        ASSERT_TRUE(run.Start());
        run.Seconds(0.2);
        EXPECT_EQ(run.player->Gold(), 2000) << "start " << start;
        EXPECT_EQ(run.store->CountReceipts(kCoins2000, /*acknowledged=*/true), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Kills, PurchaseKilledTest,
                         ::testing::Values(KillCase{"BetweenRecordAndGrant", KillPoint::AfterRecord},
                                           KillCase{"BetweenGrantAndAcknowledgement", KillPoint::AfterGrant}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
