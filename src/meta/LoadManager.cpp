/*
 * Runs the start-up as two coroutines that meet in two fields of the bar. The loader writes a
 * target percent and clears the reached flag; the bar's end-of-frame loop moves the fill and
 * raises the flag again, which ends the wait in FillTo. Between those waits Loader starts one
 * service after another, and it releases the held scene as its last step.
 */
#include "meta/LoadManager.h"

#include "board/DataContainer.h"
#include "ingame/LoadingImageManager.h"
#include "meta/WeeklyRetentionIndicator.h"
#include "platform/device/Application.h"
#include "platform/log/Log.h"
#include "platform/loop/Clock.h"
#include "platform/loop/Engine.h"
#include "services/PlayerData.h"
#include "services/StartupServices.h"

using platform::Routine;

void LoadDummy::Start() { StartRoutine(Dummy()); }

Routine LoadDummy::Dummy() {
    co_await platform::WaitForSeconds(0.1f);
    platform::SceneManager::LoadScene(kLoadScene);
}

void LoadingBarController::Awake() { StartRoutine(LoadingBarCheck()); }

Routine LoadingBarController::LoadingBarCheck() {
    for (;;) {
        co_await platform::WaitForEndOfFrame{};
        platform::Image* image = _mImage.Get();
        if (!image) continue;
        // Compared in double precision on the single-precision fill, so the fill lands exactly
        // on each target the loader sets.
        if (static_cast<double>(_Persent) * 0.01 > static_cast<double>(image->fillAmount()))
            image->SetFillAmount(image->fillAmount() + 0.05f);
        // A second test and not an else, so the step that reaches the target also reports it in
        // the same frame. From an empty bar, target 10 takes two steps of 0.05, and the flag rises
        // on the second.
        if (static_cast<double>(_Persent) * 0.01 <= static_cast<double>(image->fillAmount())) _Checking = true;
    }
}

void LoadManager::Start() {
    // Loader begins with a timed wait, so the two date calls below run before any of its steps.
    StartRoutine(Loader());
    WeeklyRetentionIndicator::SetStartDate();
    WeeklyRetentionIndicator::CheckToday();
}

Routine LoadManager::FillTo(int percent) {
    LoadingBarController* bar = LoadingGauge.Get();
    // Without a bar the wait ends at once, and loading goes on with no gauge.
    if (!bar) co_return;
    // The bar reports from the end of every frame: a report of the old target must not pass for
    // the new one.
    bar->Checking(false);
    bar->Persent(percent);
    // The bar is looked up again on each check, so one that disappears during the wait ends it
    // instead of blocking the loader.
    co_await platform::WaitWhile([this] {
        const LoadingBarController* gauge = LoadingGauge.Get();
        return gauge && !gauge->Checking();
    });
}

bool LoadManager::StoreReady() const {
    const IStartupStore* store = platform::FindObjectOfType<IStartupStore>();
    if (!store) return true;  // no store to wait for
    // Seven item slots and three package slots must all have their data; a single missing one
    // means not ready.
    for (int slot = 0; slot <= 6; ++slot)
        if (!store->HasItemInfo(slot)) return false;
    for (int slot = 0; slot <= 2; ++slot)
        if (!store->HasPackageInfo(slot)) return false;
    return true;
}

Routine LoadManager::Loader() {
    auto unchecked = [this] {
        if (LoadingBarController* bar = LoadingGauge.Get()) bar->Checking(false);
    };
    co_await platform::WaitForSeconds(0.05f);

    platform::Engine& engine = platform::Engine::Current();
    engine.device().neverSleep = true;
    mainScene_ = engine.LoadSceneAsync(kMainScene);
    // Must be set before the next wait, or the scene could activate as soon as it is loaded and
    // cut the remaining steps short.
    if (mainScene_) mainScene_->allowSceneActivation = false;
    unchecked();
    co_await platform::WaitForEndOfFrame{};

    // Started ahead of the other services, so the store can use the time of the later steps to
    // answer before StoreReady is asked.
    if (IStartupStore* store = platform::FindObjectOfType<IStartupStore>()) store->Init();
    co_await FillTo(10);

    unchecked();
    // IntroController::Start reads this in the main scene, so it has to be set before that scene
    // is let in.
    LoadingImageManager::_isGameStart = true;
    LoadingImageManager::LoadingImageNumber = 100;
    co_await FillTo(30);

    unchecked();
    // The bar already stands at 30, so this wait lasts only until its next end-of-frame report.
    co_await FillTo(30);

    unchecked();
    if (IStartupAnalytics* analytics = platform::FindObjectOfType<IStartupAnalytics>()) analytics->Init();
    engine.device().targetFrameRate = 60;
    engine.device().vSyncCount = 0;
    // The record is loaded before the main scene opens, because the intro and the logo there read
    // the language number from it.
    if (PlayerData* player = PlayerData::GetInstance()) player->LoadData();
    co_await FillTo(60);

    unchecked();
    if (IStartupGameServices* services = platform::FindObjectOfType<IStartupGameServices>()) {
        platform::Log::Info("LoadManager: game-services sign-in check starts");
        services->StartSignInCheck();
        platform::Log::Info("LoadManager: game-services sign-in check done");
    }
    // Incomplete tables are logged but do not stop the start-up.
    if (DataContainer* data = DataContainer::GetInstance())
        if (!data->InitData()) platform::Log::Error("LoadManager: the level tables are incomplete; see above");
    co_await FillTo(70);

    unchecked();
    if (IStartupLanguage* language = platform::FindObjectOfType<IStartupLanguage>()) language->Init();
    co_await FillTo(80);

    unchecked();
    // Offline the wait is skipped altogether, since no prices can arrive.
    if (platform::Application::internetReachability() != platform::NetworkReachability::NotReachable) {
        co_await platform::WaitForEndOfFrame{};
        // The limit counts from here, not from the store's Init: a store started 3 seconds ago
        // still gets the full 10.
        const double since = platform::Time::time();
        while (!StoreReady()) {
            if (platform::Time::time() - since > StoreWaitLimit) {
                platform::Log::Warning("LoadManager: the store gave no prices in time; the map opens without them");
                break;
            }
            co_await platform::WaitForEndOfFrame{};
        }
    }
    co_await FillTo(90);

    unchecked();
    if (mainScene_) mainScene_->allowSceneActivation = true;
    finished_ = true;
}
