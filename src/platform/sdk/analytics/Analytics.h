#pragma once
// What the game sees of its reporting SDKs: an analytics service (named events with text
// parameters, the standard login event, a dependency check at start) and an attribution service
// (plain events, paid ad impressions, in-app purchases). A phone build puts the real SDKs behind
// these; desktop, headless runs and tests use LocalAnalytics, which appends every event as one
// JSON line to a file in the game's data folder.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform::sdk {

// Parameters in the order they were given.
using EventParameters = std::vector<std::pair<std::string, std::string>>;

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    // done(true) when every dependency of the service is available; called on the main thread.
    virtual void CheckDependencies(std::function<void(bool)> done) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters = {}) = 0;
    virtual void LogLogin() = 0;
};

class IAttribution {
public:
    virtual ~IAttribution() = default;
    virtual void Event(const std::string& name) = 0;
    virtual void AdRevenue(const std::string& adPlatform, const std::string& currency, double amount,
                           const std::string& adUnitId, const std::string& network, const std::string& placement) = 0;
    virtual void InAppPurchase(const std::string& productId, const std::string& transactionId, bool restored) = 0;
};

namespace Analytics {
// The installed services, or null.
std::shared_ptr<IAnalytics> Service();
std::shared_ptr<IAttribution> Attribution();
void Install(std::shared_ptr<IAnalytics> analytics, std::shared_ptr<IAttribution> attribution);
}  // namespace Analytics

}  // namespace platform::sdk
