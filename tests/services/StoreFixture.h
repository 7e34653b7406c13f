#pragma once
// One run of the game's store: an engine on the simulated clock, the local purchase store on a
// receipts file, the local analytics in memory, the player record and the store facade. Making a
// second StoreRun on the same files and preferences is the next start of the app.
#include <memory>
#include <string>

#include "platform/loop/Runner.h"
#include "platform/sdk/analytics/LocalAnalytics.h"
#include "platform/sdk/store/LocalStore.h"
#include "services/FirebaseManager.h"
#include "services/PlayerData.h"
#include "services/Purchaser.h"

namespace store_testing {

// Stands in for the popup hub and the stage HUD.
class FakePresentation : public platform::Component, public IPurchasePresentation {
public:
    int coinPopups = 0;
    int hudRefreshes = 0;
    void PlayCoinPopup() override { ++coinPopups; }
    void RefreshStageHud() override { ++hudRefreshes; }
};

struct StoreRun {
    platform::Engine engine;
    platform::Runner runner{engine};
    std::shared_ptr<platform::sdk::LocalStore> store;
    std::shared_ptr<platform::sdk::LocalAnalytics> analytics;
    PlayerData* player = nullptr;
    Purchaser* purchaser = nullptr;
    FakePresentation* presentation = nullptr;

    explicit StoreRun(const std::string& receipts, bool withPlayer = true) {
        platform::sdk::LocalStoreSettings settings;
        settings.initDelay = 0.1;
        settings.purchaseDelay = 0.2;
        store = platform::sdk::LocalStore::InstallOn(runner, receipts, settings);
        analytics = platform::sdk::LocalAnalytics::InstallOn(runner, "");
        platform::GameObject::Create("FirebaseManager")->AddComponent<FirebaseManager>();
        presentation = platform::GameObject::Create("Presentation")->AddComponent<FakePresentation>();
        auto* object = platform::GameObject::Create("Purchaser");
        purchaser = object->AddComponent<Purchaser>();
        PackageInfo package;
        package.buyItems = {{EUseItem::NONE, 5000, "5000"}, {EUseItem::HAMMER, 3, "3"}};
        purchaser->packageInfo.assign(Purchaser::AndroidPackageCount, package);
        if (withPlayer) AddPlayer();
    }
    ~StoreRun() {
        platform::sdk::Store::Install(nullptr);
        platform::sdk::Analytics::Install(nullptr, nullptr);
    }

    void AddPlayer() {
        player = platform::GameObject::Create("PlayerData")->AddComponent<PlayerData>();
        player->LoadData();
    }
    // The start-up step of the store, and the frames until it is ready.
    bool Start() {
        purchaser->Init();
        return runner.RunUntil([&] { return purchaser->isLoad; }, 600);
    }
    void Seconds(double s) { runner.RunFrames(static_cast<int>(s * 60) + 1); }
    // Buys and waits for the outcome.
    void Buy(const std::string& id) {
        purchaser->BuyProductID(id);
        Seconds(0.5);
    }
    int Events(const std::string& name) const {
        int n = 0;
        for (const auto& e : analytics->events())
            if (e.event == name) ++n;
        return n;
    }
};

}  // namespace store_testing
