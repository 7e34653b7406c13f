#pragma once
// Debug log (spdlog). Game code logs through these so that tests can count errors.
#include <string>

namespace platform::Log {
void Info(const std::string& message);
void Warning(const std::string& message);
void Error(const std::string& message);
// Number of errors logged since start (or the last reset); tests use it to pin "one clear error".
int ErrorCount();
// Also resets the warning count.
void ResetErrorCount();
const std::string& LastError();
int WarningCount();
const std::string& LastWarning();
// Quiet mode keeps the console clean in tests and benchmarks; errors are still counted.
void SetQuiet(bool quiet);
}  // namespace platform::Log
