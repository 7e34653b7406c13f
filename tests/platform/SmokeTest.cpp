/*
 * Runs a fresh engine for three frames and expects its clock to count three.
 */
#include <gtest/gtest.h>
#include "platform/loop/Runner.h"
TEST(Smoke, Runs) { platform::Engine e; platform::Runner r(e); r.RunFrames(3); EXPECT_EQ(e.clock().frameCount(), 3); }
