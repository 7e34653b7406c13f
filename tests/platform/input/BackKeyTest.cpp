// The back key as the frame sees it.
#include <gtest/gtest.h>

#include "platform/EngineFixture.h"
#include "platform/input/InputSystem.h"

namespace platform::testing {
namespace {

// Notes, every Update, whether the back key reads as pressed ("B"), just pressed ("D") or not.
class BackKeyWatch : public Component {
public:
    explicit BackKeyWatch(std::string& seen) : seen_(seen) {}
    void Update() override { seen_ += Input::GetBackKeyDown() ? "D" : (Input::GetBackKey() ? "B" : "."); }

private:
    std::string& seen_;
};

class BackKey : public EngineTest {
protected:
    BackKey() {
        GameObject::Create("Watch")->AddComponent<BackKeyWatch>(seen);
        runner.RunFrame();
        seen.clear();
    }
    std::string seen;
};

TEST_F(BackKey, ATapIsSeenInExactlyTheFrameItArrived) {
    runner.RunFrame();
    Input::PressBackKey();
    runner.RunFrames(3);
    EXPECT_EQ(seen, ".D..");
}

TEST_F(BackKey, AHeldKeyReadsAsPressedUntilItIsReleased) {
    Input::BackKeyDown();
    runner.RunFrames(3);
    Input::BackKeyUp();
    runner.RunFrames(2);
    EXPECT_EQ(seen, "DBB..");
}

TEST_F(BackKey, TwoTapsBeforeOneFrameAreOneFrameOfBackKey) {
    Input::PressBackKey();
    Input::PressBackKey();
    runner.RunFrames(2);
    EXPECT_EQ(seen, "D.");
}

}  // namespace
}  // namespace platform::testing
