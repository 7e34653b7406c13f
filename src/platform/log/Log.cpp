#include "platform/log/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace platform::Log {
namespace {
int g_errors = 0;
std::string g_lastError;
int g_warnings = 0;
std::string g_lastWarning;
bool g_quiet = false;

// Standard output carries the program's own results (a headless run's state, the usage text), so
// the log, errors included, goes to standard error.
spdlog::logger& Logger() {
    static const std::shared_ptr<spdlog::logger> logger = spdlog::stderr_color_mt("fizzle");
    return *logger;
}
}  // namespace

void Info(const std::string& message) {
    if (!g_quiet) Logger().info("{}", message);
}
void Warning(const std::string& message) {
    ++g_warnings;
    g_lastWarning = message;
    if (!g_quiet) Logger().warn("{}", message);
}
void Error(const std::string& message) {
    ++g_errors;
    g_lastError = message;
    if (!g_quiet) Logger().error("{}", message);
}
int ErrorCount() { return g_errors; }
void ResetErrorCount() {
    g_errors = 0;
    g_lastError.clear();
    g_warnings = 0;
    g_lastWarning.clear();
}
const std::string& LastError() { return g_lastError; }
int WarningCount() { return g_warnings; }
const std::string& LastWarning() { return g_lastWarning; }
void SetQuiet(bool quiet) { g_quiet = quiet; }
}  // namespace platform::Log
