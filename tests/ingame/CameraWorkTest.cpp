// The board camera's moves and sizing, and the board shake.
#include "CaseNames.h"
#include "engine/logic/LogicManager.h"
#include "ingame/CameraShake.h"
#include "ingame/IngameFixture.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"

namespace ingame_testing {
namespace {

using platform::GameObject;
using platform::Vector3;

class CameraWorkTest : public IngameTest {
protected:
    // The screen size is global to the process, so the sizes set by the size tests must be put
    // back, or later tests would run on the last one.
    ~CameraWorkTest() override { platform::Screen::SetSize(1080, 1920); }

    // Tags the object as the main camera, keeps the Camera in the fixture and returns the
    // CameraWork beside it. Sizing happens on the first frame after this, not in here.
    CameraWork* MakeCamera() {
        GameObject* object = GameObject::Create("Main Camera");
        object->tag = "MainCamera";
        camera = object->AddComponent<platform::Camera>();
        return object->AddComponent<CameraWork>();
    }

    // Null until MakeCamera has run.
    platform::Camera* camera = nullptr;
};

struct ScreenCase {
    int width, height;
    float size;
};

class CameraSizeTest : public CameraWorkTest, public ::testing::WithParamInterface<ScreenCase> {};

// The screen size must be set before the first frame, because the camera reads it when it starts.
// Taking the size as half the visible height, 8.125 * 1080 / 2340 gives a half width of 3.75. On
// 1536x2048 that width would need just 5, yet the expected size stays at 6.67.
TEST_P(CameraSizeTest, StartSizesTheMainCameraSoTheBoardWidthFits) {
    platform::Screen::SetSize(GetParam().width, GetParam().height);
    MakeCamera();
    runner.RunFrame();
    EXPECT_NEAR(camera->orthographicSize, GetParam().size, 0.001f);
}

[[maybe_unused]] void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }
INSTANTIATE_TEST_SUITE_P(Screens, CameraSizeTest,
                         ::testing::Values(ScreenCase{1080, 1920, 6.67f},   // 0.5625: the reference width
                                           ScreenCase{1080, 2340, 8.125f},  // taller: shows more above and below
                                           ScreenCase{1536, 2048, 6.67f}),  // wider: never smaller
                         casenames::ByPrint{});

// The logic manager has no state before the move and must still have none while it runs; POP
// appears on arrival. One second is about 60 frames, so the limit of 120 leaves room.
TEST_F(CameraWorkTest, MoveHoldsTheTurnUntilItArrivesThenHandsItToThePopState) {
    CameraWork* work = MakeCamera();
    LogicManager* logic = GameObject::Create("LogicManager")->AddComponent<LogicManager>();
    work->Move(9.f, -4.f, 1.f);
    EXPECT_TRUE(CameraWork::IsMoving);
    EXPECT_TRUE(work->IsCameraMoving());
    EXPECT_FALSE(logic->GetStateName().has_value());

    ASSERT_TRUE(RunUntil([] { return !CameraWork::IsMoving; }, 120));
    // A move leaves the camera at z = -10, whereas SetPosition below gives z = 0.
    EXPECT_EQ(work->transform().position(), Vector3(9.f, -4.f, -10.f));
    EXPECT_EQ(logic->GetStateName(), std::optional<std::string>("POP"));
}

// With no LogicManager to hand the turn to, the move must still clear IsMoving and log no error.
// IsMoving is static, so a flag left set would reach beyond this camera.
TEST_F(CameraWorkTest, MoveWithoutATurnLoopStillEnds) {
    CameraWork* work = MakeCamera();
    work->Move(1.f, 1.f, 0.5f);
    EXPECT_TRUE(RunUntil([] { return !CameraWork::IsMoving; }, 60));
    EXPECT_EQ(platform::Log::ErrorCount(), 0);
}

TEST_F(CameraWorkTest, SetPositionPlacesTheCameraAtOnceWithoutHoldingTheTurn) {
    CameraWork* work = MakeCamera();
    work->SetPosition(4.5f, 2.f);
    EXPECT_EQ(work->transform().position(), Vector3(4.5f, 2.f, 0.f));
    EXPECT_FALSE(CameraWork::IsMoving);
}

// The first frame has to pass before the size is changed, or the start of the board camera would
// overwrite the 8 set here. The second frame lets the interface camera copy both values.
TEST_F(CameraWorkTest, InterfaceCameraFollowsTheMainCamerasPositionAndSize) {
    MakeCamera();
    GameObject* ui = GameObject::Create("UICamera");
    ui->AddComponent<platform::Camera>();
    ui->AddComponent<UI_CameraMovning>()->_MainCamera_Transform = &camera->gameObject();
    runner.RunFrame();  // the board camera sizes itself when it starts
    camera->transform().SetPosition({3.f, 1.f, -10.f});
    camera->orthographicSize = 8.f;
    runner.RunFrame();
    EXPECT_EQ(ui->transform().position(), Vector3(3.f, 1.f, -10.f));
    EXPECT_FLOAT_EQ(ui->GetComponent<platform::Camera>()->orthographicSize, 8.f);
}

class CameraShakeTest : public IngameTest {
protected:
    CameraShakeTest() {
        board = GameObject::Create("Board");
        // Must come before SetObject, which records the current position as the one to return to.
        board->transform().SetPosition(rest);
        shake = GameObject::Create("CameraShake")->AddComponent<CameraShake>();
        shake->SetObject(board);
    }

    // Compares exactly, so a shake has to put the recorded position back and may not merely end
    // close to it.
    bool AtRest() const { return board->transform().position() == rest; }

    // Away from the origin, so a shake that reset the object to zero would be noticed.
    const Vector3 rest{0.5f, -1.5f, 0.f};
    GameObject* board = nullptr;
    CameraShake* shake = nullptr;
};

// The first frame uses the full strength of 0.1, and the second has already lowered it to 0.09. A
// shake of 0.2 s takes about 12 frames, well inside the limit of 30.
TEST_F(CameraShakeTest, AShakeMovesTheObjectWithFadingStrengthAndEndsAtRest) {
    shake->Shaking(0.2f, 0.1f);
    runner.RunFrame();
    const Vector3 offset = board->transform().position() - rest;
    EXPECT_FALSE(AtRest());
    EXPECT_LE(std::fabs(offset.x), 0.1f);
    EXPECT_LE(std::fabs(offset.y), 0.1f);
    runner.RunFrame();
    EXPECT_FLOAT_EQ(shake->_strong, 0.09f);

    EXPECT_TRUE(RunUntil([&] { return AtRest(); }, 30));
    runner.RunFrames(5);
    EXPECT_TRUE(AtRest());
}

TEST_F(CameraShakeTest, ANewShakeReplacesARunningOneAndTheObjectStillEndsAtRest) {
    shake->Shaking(5.f, 0.3f);
    runner.RunFrames(3);
    // The long shake would run for 5 s; the new one takes over with its own time and strength.
    shake->Shaking(0.1f, 0.05f);
    runner.RunFrame();
    EXPECT_FLOAT_EQ(shake->_strong, 0.05f);
    EXPECT_LE(std::fabs((board->transform().position() - rest).x), 0.05f);
    // The new shake lasts about 6 frames. The old one would need 300, so reaching rest within 12
    // shows that it was dropped, and the 30 frames after that show it does not come back.
    EXPECT_TRUE(RunUntil([&] { return AtRest(); }, 12));
    runner.RunFrames(30);
    EXPECT_TRUE(AtRest());
}

// The first shake has not had a frame yet when the second starts. If both ran, the first would
// keep the object moving for about 60 frames, far past the limit of 6.
TEST_F(CameraShakeTest, TwoShakesStartedInOneFrameRunOnlyTheSecond) {
    shake->Shaking(1.f, 0.4f);
    shake->Shaking(0.05f, 0.02f);
    runner.RunFrame();
    EXPECT_FLOAT_EQ(shake->_strong, 0.02f);
    EXPECT_TRUE(RunUntil([&] { return AtRest(); }, 6));
}

TEST_F(CameraShakeTest, AShakeOfTimeZeroLeavesTheObjectAtRestAfterOneFrame) {
    // The shake must return to the recorded (0.5, -1.5), not to wherever the object stood when the
    // shake began.
    board->transform().SetPosition({9.f, 9.f, 0.f});  // moved since SetObject took the rest position
    shake->Shaking(0.f, 1.f);
    runner.RunFrame();
    EXPECT_TRUE(AtRest());
}

TEST_F(CameraShakeTest, AShakeWithoutAnObjectMovesNothing) {
    shake->ShakingObj = nullptr;
    shake->Shaking(0.3f, 0.2f);
    runner.RunFrames(30);
    EXPECT_TRUE(AtRest());
}

// A lower value is ignored, so a weak request cannot cut short or soften a stronger one: 0.4 then
// 0.2 stays 0.4.
TEST_F(CameraShakeTest, SettersOnlyRaiseTheirValues) {
    shake->SetTime(0.4f);
    shake->SetTime(0.2f);
    shake->SetStrong(0.3f);
    shake->SetStrong(0.1f);
    EXPECT_FLOAT_EQ(shake->_time, 0.4f);
    EXPECT_FLOAT_EQ(shake->_strong, 0.3f);
}

}  // namespace
}  // namespace ingame_testing
