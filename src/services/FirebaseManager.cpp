/*
 * Sends events to the installed analytics service and does nothing when there is none. Start
 * launches one timer routine for each play-time mark, while Init runs on its own and sends the
 * login event once the dependency check succeeds. The service is looked up at each use and no
 * pointer to it is kept between calls.
 */
#include "services/FirebaseManager.h"

#include "platform/log/Log.h"

using platform::sdk::Analytics::Attribution;
using platform::sdk::Analytics::Service;

void FirebaseManager::Awake() { platform::DontDestroyOnLoad(&gameObject()); }

void FirebaseManager::Start() {
    for (int minutes : PlayTimeMinutes) StartRoutine(CheckPlayTime(static_cast<float>(minutes)));
}

void FirebaseManager::Init() {
    auto analytics = Service();
    if (!analytics) return;
    analytics->CheckDependencies([](bool available) {
        if (!available) {
            platform::Log::Error("Firebase: could not resolve all dependencies");
            return;
        }
        // The check may answer later, so the service is looked up again here instead of being
        // captured from above.
        if (auto live = Service()) live->LogLogin();
    });
}

void FirebaseManager::FirebaseLogEvent(const std::string& name) { FirebaseLogEvent(name, {}); }

void FirebaseManager::FirebaseLogEvent(const std::string& name, const platform::sdk::EventParameters& parameters) {
    if (auto analytics = Service()) analytics->LogEvent(name, parameters);
}

platform::Routine FirebaseManager::CheckPlayTime(float minutes) {
    co_await platform::WaitForSeconds(minutes * 60.f);
    // The cast back to int keeps decimals out of the name: a mark of 30 waits 1800 seconds and
    // sends "Playing_30min".
    const std::string name = "Playing_" + std::to_string(static_cast<int>(minutes)) + "min";
    FirebaseLogEvent(name);
    if (auto attribution = Attribution()) attribution->Event(name);
}

void FirebaseManager::LogStageEvent(const std::string& name, bool automatic,
                                    const platform::sdk::EventParameters& parameters) {
    if (auto analytics = Service()) analytics->LogEvent(automatic ? "Auto_" + name : name, parameters);
}
