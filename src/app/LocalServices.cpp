/*
 * Sets up the local back ends and the service objects that a run needs before its first scene
 * loads. The back ends go onto the runner first, then each service is created on a named game
 * object, and last, unless the start-up loader will do it, the services are started in a fixed
 * order. The game services back end keeps a callback from here: when a leaderboard or achievement
 * screen is requested, it builds text lines from the back end's state and GpgsManager's ids and
 * shows them in a popup of the current scene.
 */
#include "app/LocalServices.h"

#include "app/scenes/Scenes.h"
#include "app/templates/PopupTemplates.h"
#include "ingame/popup/GameServicesScreen.h"
#include "ingame/popup/PopupManager.h"
#include "meta/LoadManager.h"
#include "platform/loop/Runner.h"
#include "platform/sdk/localization/Localization.h"
#include "platform/sdk/ads/SimulatedAdNetwork.h"
#include "platform/sdk/analytics/LocalAnalytics.h"
#include "platform/sdk/games/LocalGameServices.h"
#include "platform/sdk/store/LocalStore.h"
#include "services/ADManager.h"
#include "services/AdmobNativeManager.h"
#include "services/DontDestroy.h"
#include "services/FirebaseManager.h"
#include "services/GpgsManager.h"
#include "services/GpgsSaveManager.h"
#include "services/LanguageManager.h"
#include "services/PlayerData.h"
#include "services/Purchaser.h"

namespace app {

namespace {
// Scene data: package n holds 5000 (n + 1) coins and n + 1 of each booster.
std::vector<PackageInfo> PackageOffers() {
    std::vector<PackageInfo> offers;
    for (int n = 0; n < Purchaser::AndroidPackageCount; ++n) {
        // For n = 1 the offer is Package2 with sale 20, 10000 coins and 2 of each of the four
        // boosters. The coins travel as an item of kind NONE, so code that reads buyItems must not
        // take NONE for an empty entry.
        PackageInfo offer;
        offer.packageName = "Package" + std::to_string(n + 1);
        offer.sale = 10 * (n + 1);
        offer.packageImgae = "Map_Package";
        offer.buyItems.push_back({EUseItem::NONE, 5000 * (n + 1), std::to_string(5000 * (n + 1))});
        for (EUseItem item : {EUseItem::HAMMER, EUseItem::CROSS, EUseItem::BOMB, EUseItem::COLOR})
            offer.buyItems.push_back({item, n + 1, std::to_string(n + 1)});
        offers.push_back(std::move(offer));
    }
    return offers;
}

// The local platform's leaderboard or achievement screen, over the current scene's popup hub.
// Asked for twice in a row (a signed-in player's request reaches the platform twice), the open
// screen is filled again rather than stacked.
void ShowLocalScreen(const platform::sdk::LocalGameServices& services, bool achievements) {
    using platform::sdk::Localization::Get;
    // Both are looked up at each request, because the hub belongs to whichever scene is current.
    // Without a hub or a GpgsManager the request is dropped silently.
    PopupManager* hub = PopupManager::Find();
    const GpgsManager* gpgs = GpgsManager::GetInstance();
    if (!hub || !gpgs) return;
    platform::GameObject* top = hub->Top();
    // Only the top popup is checked. A services screen lying under another popup is not found, and
    // a new one opens above it.
    GameServicesScreen* screen = top ? top->GetComponent<GameServicesScreen>() : nullptr;
    if (!screen) {
        platform::GameObject* popup = hub->Open(templates::kGameServicesScreenTemplate);
        screen = popup ? popup->GetComponent<GameServicesScreen>() : nullptr;
    }
    if (!screen) return;
    auto mark = [&](const std::string& id) { return std::string(services.IsUnlocked(id) ? "✓ " : "– "); };
    std::vector<std::string> lines;
    if (achievements) {
        // Ids and thresholds are matched by index, so stageAchievementIds needs an entry for each
        // stage threshold, and starAchievementIds likewise for the star thresholds below.
        for (std::size_t i = 0; i < GpgsManager::StageThresholds.size(); ++i)
            lines.push_back(mark(gpgs->stageAchievementIds[i]) + Get("Stage") + " " +
                            std::to_string(GpgsManager::StageThresholds[i]));
        for (std::size_t i = 0; i < GpgsManager::StarThresholds.size(); ++i)
            lines.push_back(mark(gpgs->starAchievementIds[i]) + "★ " + std::to_string(GpgsManager::StarThresholds[i]));
        screen->Show(Get("Achievements"), lines);
        return;
    }
    // The local leaderboard has a single line, the player's own best score; an empty user name is
    // shown as Player.
    const std::string name = services.UserName().empty() ? "Player" : services.UserName();
    lines.push_back(name + "  " + Get("Stage") + " " + std::to_string(services.BestScore(gpgs->leaderboardId)));
    screen->Show(Get("Leaderboard"), lines);
}

template <class T>
T* Keep(const char* name) {
    return platform::GameObject::Create(name)->AddComponent<T>();
}
}  // namespace

void InstallLocalServices(platform::Runner& runner, const std::string& firstScene) {
    platform::sdk::SimulatedAdNetwork::InstallOn(runner);
    platform::sdk::LocalStore::InstallOn(runner, platform::sdk::LocalStore::DefaultReceiptsPath());
    platform::sdk::LocalAnalytics::InstallOn(runner, platform::sdk::LocalAnalytics::DefaultLogPath());
    auto games = platform::sdk::LocalGameServices::InstallOn(runner, platform::sdk::LocalGameServices::DefaultFolder());
    // The callback is stored in the very object it points to, so it captures a plain pointer;
    // capturing the owning handle would make the object hold on to itself.
    games->onScreenRequested = [services = games.get()](bool achievements) { ShowLocalScreen(*services, achievements); };

    auto* analytics = Keep<FirebaseManager>("FirebaseManager");
    auto* store = Keep<Purchaser>("Purchaser");
    // The offers are filled in before the store's Init, whether that runs below or later from the
    // loader.
    store->packageInfo = PackageOffers();
    // A record that already exists is used again instead of adding a second one; the other
    // services are created without such a check.
    PlayerData* record = PlayerData::GetInstance();
    const bool freshRecord = !record;
    if (freshRecord) {
        platform::GameObject* object = platform::GameObject::Create("PlayerData");
        object->AddComponent<DontDestroy>();
        record = object->AddComponent<PlayerData>();
    }
    auto* gameServices = Keep<GpgsManager>("GpgsManager");
    Keep<GpgsSaveManager>("GpgsSaveManager");
    auto* language = Keep<LanguageManager>("LanguageManager");
    Keep<ADManager>("ADManager");
    Keep<AdmobNativeManager>("AdmobNativeManager");

    // When the start-up scenes run, the objects exist from here on but are not yet started, and a
    // fresh record is not yet loaded.
    const bool loaderStarts = firstScene == scenes::kFirstScene || firstScene == LoadDummy::kLoadScene;
    if (loaderStarts) return;
    analytics->Init();
    store->Init();
    // A record found from before keeps the values it holds; only one created here is loaded.
    if (freshRecord) record->LoadData();
    gameServices->InitGPGS();
    language->Init();
}

}  // namespace app
