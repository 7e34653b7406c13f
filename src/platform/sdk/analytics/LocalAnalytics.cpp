/*
 * Holds the installed pair of reporting services and implements the local back end that can fill
 * both places. The reporting calls build a RecordedEvent and pass it to Record, which writes it to
 * the log when a file is open and then adds it to the in-memory list. ReadLog turns such a file
 * back into the same records. The dependency check bypasses Record and answers through the
 * timeline, so its callback needs the timeline to be advanced.
 */
#include "platform/sdk/analytics/LocalAnalytics.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"

namespace platform::sdk {

namespace Analytics {
namespace {
struct Installed {
    std::shared_ptr<IAnalytics> analytics;
    std::shared_ptr<IAttribution> attribution;
};
Installed& Slot() {
    static Installed installed;
    return installed;
}
}  // namespace
std::shared_ptr<IAnalytics> Service() { return Slot().analytics; }
std::shared_ptr<IAttribution> Attribution() { return Slot().attribution; }
// Replaces both services at once; a null argument leaves that place empty.
void Install(std::shared_ptr<IAnalytics> analytics, std::shared_ptr<IAttribution> attribution) {
    Slot() = {std::move(analytics), std::move(attribution)};
}
}  // namespace Analytics

// An empty path leaves file_ null, which Record takes to mean memory only.
LocalAnalytics::LocalAnalytics(std::string logPath) {
    if (logPath.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(logPath).parent_path(), ec);
    // Mode "a+" creates a missing file, allows the last byte to be read back and puts writes at
    // the end. In an empty file the seek to one byte before the end fails, so no newline is added.
    file_ = std::fopen(logPath.c_str(), "a+");
    if (!file_) {
        Log::Warning("Analytics: cannot open the event log '" + logPath + "'; events are kept for this run only");
        return;
    }
    // A line cut by a crash is ended first, so the next event starts a line of its own.
    if (std::fseek(file_, -1, SEEK_END) == 0 && std::fgetc(file_) != '\n') std::fputc('\n', file_);
    std::fseek(file_, 0, SEEK_END);
}

LocalAnalytics::~LocalAnalytics() {
    if (file_) std::fclose(file_);
}

// The same object goes in twice, so both places share its ownership and it stays alive while
// either holds it.
std::shared_ptr<LocalAnalytics> LocalAnalytics::InstallOn(Runner& runner, const std::string& logPath) {
    auto analytics = std::make_shared<LocalAnalytics>(logPath);
    Analytics::Install(analytics, analytics);
    SdkTimeline::DriveFrom(runner, analytics);
    return analytics;
}

std::string LocalAnalytics::DefaultLogPath() {
    const char* setting = std::getenv("FIZZLE_ANALYTICS");
    // Exactly "0" switches the log off; an unset variable or any other text leaves it on.
    if (setting && std::string(setting) == "0") return {};
    const std::string folder = LocalDataFolder();
    return folder.empty() ? std::string() : (std::filesystem::path(folder) / "analytics.jsonl").string();
}

// A file that cannot be opened gives an empty list.
std::vector<RecordedEvent> LocalAnalytics::ReadLog(const std::string& path) {
    std::vector<RecordedEvent> out;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        // With exceptions off, bad JSON parses to a discarded value, which is not an object, so a
        // half-written line is skipped.
        const nlohmann::ordered_json j = nlohmann::ordered_json::parse(line, nullptr, false);
        if (!j.is_object() || !j.contains("service") || !j["service"].is_string() || !j.contains("event") ||
            !j["event"].is_string())
            continue;
        RecordedEvent e{j["service"].get<std::string>(), j["event"].get<std::string>(), {}};
        // An event without a params object is still kept, and parameters that are not strings are
        // dropped one by one.
        if (auto params = j.find("params"); params != j.end() && params->is_object())
            for (const auto& [key, value] : params->items())
                if (value.is_string()) e.params.emplace_back(key, value.get<std::string>());
        out.push_back(std::move(e));
    }
    return out;
}

// A parameter name given twice ends up once in the file, with the last value, but twice in memory.
// Compact dumping escapes newlines inside values, which keeps an event on one line, and the
// replace handler substitutes invalid UTF-8 where dump would otherwise throw.
void LocalAnalytics::Record(RecordedEvent event) {
    if (file_) {
        nlohmann::ordered_json j;
        j["service"] = event.service;
        j["event"] = event.event;
        nlohmann::ordered_json params = nlohmann::ordered_json::object();
        for (const auto& [key, value] : event.params) params[key] = value;
        j["params"] = params;
        // One whole line per write, flushed, so a crash loses at most the line being written.
        const std::string line = j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
        std::fputs(line.c_str(), file_);
        std::fflush(file_);
    }
    events_.push_back(std::move(event));
}

// The flag is read when the entry fires, so a change made after this call still counts.
void LocalAnalytics::CheckDependencies(std::function<void(bool)> done) {
    timeline_.Schedule(0.0, [this, done = std::move(done)] {
        if (done) done(dependenciesAvailable);
    });
}

void LocalAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
    Record({"analytics", name, parameters});
}

void LocalAnalytics::LogLogin() { Record({"analytics", "login", {}}); }

void LocalAnalytics::Event(const std::string& name) { Record({"attribution", name, {}}); }

void LocalAnalytics::AdRevenue(const std::string& adPlatform, const std::string& currency, double amount,
                               const std::string& adUnitId, const std::string& network, const std::string& placement) {
    // std::to_string writes six decimals: 0.01 becomes "0.010000", and 0.0000004 becomes
    // "0.000000".
    Record({"attribution",
            "ad_revenue",
            {{"ad_platform", adPlatform},
             {"currency", currency},
             {"revenue", std::to_string(amount)},
             {"ad_unit", adUnitId},
             {"network", network},
             {"placement", placement}}});
}

void LocalAnalytics::InAppPurchase(const std::string& productId, const std::string& transactionId, bool restored) {
    Record({"attribution",
            "in_app_purchase",
            {{"product", productId}, {"transaction", transactionId}, {"restored", restored ? "true" : "false"}}});
}

}  // namespace platform::sdk
