/*
 * Checks that an error written through DebugX raises the engine's error count and becomes its last
 * error, while a plain line leaves the count alone.
 */
#include <gtest/gtest.h>

#include "platform/EngineFixture.h"
#include "services/DebugX.h"

namespace {

using DebugXTest = platform::testing::EngineTest;

TEST_F(DebugXTest, DebugLogErrorsCountAsEngineErrorsAndPlainLinesDoNot) {
    ExpectErrors();
    DebugX::Log("a plain line");
    EXPECT_EQ(platform::Log::ErrorCount(), 0);
    DebugX::LogError("a failure");
    EXPECT_EQ(platform::Log::ErrorCount(), 1);
    EXPECT_EQ(platform::Log::LastError(), "a failure");
}

}  // namespace
