#pragma once
// Both reporting services in one local back end. Every event becomes one JSON line
// {"service":"analytics","event":"Stage_Clear","params":{"StageNumber":"3"}} appended to the log
// file (none when the path is empty or the log is switched off); the events of this run are also
// kept in memory for checks. The dependency check answers on the next frame.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/SdkTimeline.h"
#include "platform/sdk/analytics/Analytics.h"

namespace platform {
class Runner;
}

namespace platform::sdk {

struct RecordedEvent {
    std::string service;  // "analytics" or "attribution"
    std::string event;
    EventParameters params;
};

class LocalAnalytics final : public IAnalytics, public IAttribution {
public:
    explicit LocalAnalytics(std::string logPath);
    ~LocalAnalytics() override;
    LocalAnalytics(const LocalAnalytics&) = delete;
    LocalAnalytics& operator=(const LocalAnalytics&) = delete;

    // Makes the back end on logPath, installs it for both services and drives it from the runner.
    static std::shared_ptr<LocalAnalytics> InstallOn(Runner& runner, const std::string& logPath);
    // "analytics.jsonl" in the game's data folder, or "" when the data lives in memory or
    // $FIZZLE_ANALYTICS is "0" (the setting that switches the log off).
    static std::string DefaultLogPath();
    // Reads a log back, one event per valid line; lines that are not events are skipped.
    static std::vector<RecordedEvent> ReadLog(const std::string& path);

    SdkTimeline& timeline() { return timeline_; }
    const std::vector<RecordedEvent>& events() const { return events_; }
    // False makes the dependency check fail.
    bool dependenciesAvailable = true;

    // IAnalytics
    void CheckDependencies(std::function<void(bool)> done) override;
    void LogEvent(const std::string& name, const EventParameters& parameters = {}) override;
    void LogLogin() override;
    // IAttribution
    void Event(const std::string& name) override;
    void AdRevenue(const std::string& adPlatform, const std::string& currency, double amount,
                   const std::string& adUnitId, const std::string& network, const std::string& placement) override;
    void InAppPurchase(const std::string& productId, const std::string& transactionId, bool restored) override;

private:
    void Record(RecordedEvent event);

    SdkTimeline timeline_;
    std::FILE* file_ = nullptr;
    std::vector<RecordedEvent> events_;
};

}  // namespace platform::sdk
