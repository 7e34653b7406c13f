#include "platform/log/Log.h"

#include <spdlog/spdlog.h>

#include <deque>

namespace platform::Log {
namespace {
int g_errors = 0;
std::string g_lastError;
std::deque<std::string> g_recent;
constexpr std::size_t kRecentLines = 32;

void Remember(const std::string& message) {
    if (g_recent.size() == kRecentLines) g_recent.pop_front();
    g_recent.push_back(message);
}
bool g_quiet = false;
}  // namespace

void Info(const std::string& message) {
    Remember(message);
    if (!g_quiet) spdlog::info("{}", message);
}
void Warning(const std::string& message) {
    Remember(message);
    if (!g_quiet) spdlog::warn("{}", message);
}
void Error(const std::string& message) {
    ++g_errors;
    g_lastError = message;
    Remember(message);
    if (!g_quiet) spdlog::error("{}", message);
}
int ErrorCount() { return g_errors; }
void ResetErrorCount() {
    g_errors = 0;
    g_lastError.clear();
}
const std::string& LastError() { return g_lastError; }
bool RecentlyLogged(const std::string& text) {
    for (const std::string& line : g_recent)
        if (line.find(text) != std::string::npos) return true;
    return false;
}
void SetQuiet(bool quiet) { g_quiet = quiet; }
}  // namespace platform::Log
