#include <gtest/gtest.h>

#include <string>

#include "platform/log/Log.h"

namespace platform {
namespace {

// A run's results are read from standard output, so no log line, errors included, may land there.
TEST(Log, EveryLevelWritesToStandardErrorAndNothingToStandardOutput) {
    Log::SetQuiet(false);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Log::Info("info line for the log test");
    Log::Warning("warning line for the log test");
    Log::Error("error line for the log test");
    const std::string err = testing::internal::GetCapturedStderr();
    const std::string out = testing::internal::GetCapturedStdout();
    Log::ResetErrorCount();

    EXPECT_EQ(out, "");
    for (const char* line : {"info line", "warning line", "error line"})
        EXPECT_NE(err.find(line), std::string::npos) << line << " missing from: " << err;
}

}  // namespace
}  // namespace platform
