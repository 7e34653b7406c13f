// Flights of collected mission items to their HUD slot, on the simulated clock.
#include <algorithm>
#include <cmath>
#include <limits>

#include "CaseNames.h"
#include "board/StageFixture.h"
#include "ingame/MissionItemRooting.h"
#include "platform/animation/AnimationCheck.h"
#include "platform/random/Random.h"

namespace stagetest {
namespace {

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

// Sends collected mission items on their flights and checks when and where they land. In the stage
// tests CollectMission lowers the mission and raises CollectAnimCount at once, while
// uiMissionCounts and the counter's release wait for the flight to end. The duration and path
// tests need no stage: they build one flight with NewFlight and start it with StartAnim. The
// Bezier and coin tests drive MissionItemRootingScript instead. CollectAnimCount is static, so a
// stage test relies on it being 0 when it begins to collect.
constexpr int kFramesPerSecond = 60;

class MissionItemRootingTest : public StageTest {
protected:
    // A stage with the real flight template, a four-slot HUD and mission pictures.
    void StartFlyingStage(const StageMapData& record) {
        // Registered before MakePool, which refers to the template by name.
        engine.RegisterTemplate(StageManager::kMissionItemTemplate, MissionItemRooting::BuildTemplate);
        MakePool({StageManager::kMissionItemTemplate});
        MakeMissionSprites();
        MakeHud();
        StartStage(record);
        block = GameObject::Create("Block");
        // Flights leave from here. The first test expects its item at (1, 5), so an item that
        // never left the block cannot pass the position check.
        block->transform().SetPosition({3.f, -2.f, 0.f});
    }

    // Runs BuildTemplate on a new object by hand, because the tests that use this never call
    // StartFlyingStage, where the template is registered. The flight stays idle until the caller
    // starts it with StartAnim.
    MissionItemRooting* NewFlight() {
        GameObject* object = GameObject::Create(StageManager::kMissionItemTemplate);
        MissionItemRooting::BuildTemplate(*object);
        return object->GetComponent<MissionItemRooting>();
    }

    // maxFrames bounds the wait, so a flight that never lands fails the surrounding ASSERT_TRUE
    // instead of running on.
    bool RunUntil(const std::function<bool()>& pred, int maxFrames) { return runner.RunUntil(pred, maxFrames); }

    // Null until StartFlyingStage has run; tests that only use NewFlight must not touch it.
    GameObject* block = nullptr;
};

TEST_F(MissionItemRootingTest, FlightLandsAfterItsDurationAndLowersTheCounterExactlyOnce) {
    // Two missions, with the collected one second, show that the landing finds the right slot:
    // index 1 goes from 3 to 2 while index 0 stays at 1.
    StartFlyingStage(Record(20, {Mission(EID::ICE, EColor::NONE, 1), Mission(EID::NORMAL, EColor::RED, 3)}));
    stage->CollectMission(EID::NORMAL, EColor::RED, &block->transform(), 0);
    ASSERT_EQ(StageManager::CollectAnimCount, 1);
    ASSERT_EQ(platform::FindObjectsOfType<MissionItemRooting>().size(), 1u);
    MissionItemRooting* flight = platform::FindObjectsOfType<MissionItemRooting>().front();
    EXPECT_EQ(flight->_mImage->sprite.name, "NORMAL/0");

    // The normal flight takes 1.3 s; nothing lands before then.
    runner.RunFrames(static_cast<int>(1.3f * kFramesPerSecond) - 2);
    // 1.3 s is 78 frames at 60 a second, and the run above stops about two short of that. The
    // flight must still hold the counter, and the HUD must still show 3 although the mission is
    // already down to 2.
    EXPECT_EQ(StageManager::CollectAnimCount, 1);
    EXPECT_EQ(stage->uiMissionCounts[1], 3);
    EXPECT_EQ(MissionCount(1), 2) << "the mission itself counted at once";

    // The Ref tests false once the object is gone, so the lambda below can keep polling where the
    // raw pointer would dangle.
    const platform::Ref<MissionItemRooting> alive(flight);  // a landed flight is destroyed
    Vector3 last;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Sampled before the counter is checked, so that last holds the final position seen
            // while the flight still existed, even if the landing removes it.
            if (alive) last = alive->transform().position();
            return StageManager::CollectAnimCount == 0;
        },
        kFramesPerSecond));
    EXPECT_EQ(last, Vector3(1.f, 5.f, 0.f)) << "on its slot";
    EXPECT_EQ(stage->uiMissionCounts, (std::vector<int>{1, 2}));
    EXPECT_EQ(hud->counts[1], 2) << "the landing refreshed the HUD";

    // Two more seconds leave room for a second release. Because the counter is not allowed below
    // zero, a repeated landing would show in uiMissionCounts, where 2 would drop to 1.
    runner.RunFrames(2 * kFramesPerSecond);
    EXPECT_EQ(StageManager::CollectAnimCount, 0);
    EXPECT_EQ(stage->uiMissionCounts, (std::vector<int>{1, 2}));
    EXPECT_TRUE(platform::FindObjectsOfType<MissionItemRooting>().empty()) << "a landed flight is not kept";
}

TEST_F(MissionItemRootingTest, TwoItemsFlyAtOnceAndEachLandingLowersTheHudCountByOne) {
    StartFlyingStage(Record(20, {Mission(EID::NORMAL, EColor::RED, 3)}));
    stage->CollectMission(EID::NORMAL, EColor::RED, &block->transform(), 0);
    // The gap of 20 frames makes the two flights land on different frames. Landing together, they
    // could take the counter from 2 to 0 and the wait for exactly 1 would never succeed.
    runner.RunFrames(20);
    stage->CollectMission(EID::NORMAL, EColor::RED, &block->transform(), 0);
    EXPECT_EQ(StageManager::CollectAnimCount, 2);
    EXPECT_EQ(MissionCount(0), 1);

    ASSERT_TRUE(RunUntil([] { return StageManager::CollectAnimCount == 1; }, 3 * kFramesPerSecond));
    EXPECT_EQ(stage->uiMissionCounts[0], 2);
    // The second flight is only 20 frames behind the first, so one second is enough here.
    ASSERT_TRUE(RunUntil([] { return StageManager::CollectAnimCount == 0; }, kFramesPerSecond));
    EXPECT_EQ(stage->uiMissionCounts[0], 1);
}

// The editor stops a test game while an item is in the air: the counter is back at 0 and the late
// landing must not take it below.
TEST_F(MissionItemRootingTest, LateLandingNeverTakesTheCounterBelowZero) {
    StartFlyingStage(Record(20, {Mission(EID::GOLD, EColor::NONE, 2)}));
    stage->CollectMission(EID::GOLD, EColor::NONE, &block->transform(), 0);
    runner.RunFrames(10);
    // Zeroed by hand while the item is ten frames into its flight. The flight itself is left
    // running, and the next three seconds let it go on against a counter that is already 0.
    StageManager::CollectAnimCount = 0;
    runner.RunFrames(3 * kFramesPerSecond);
    EXPECT_EQ(StageManager::CollectAnimCount, 0);
}

TEST_F(MissionItemRootingTest, FlightTakenDownInTheAirStillReleasesTheCounter) {
    StartFlyingStage(Record(20, {Mission(EID::GOLD, EColor::NONE, 2)}));
    stage->CollectMission(EID::GOLD, EColor::NONE, &block->transform(), 0);
    runner.RunFrames(10);
    platform::Destroy(&platform::FindObjectsOfType<MissionItemRooting>().front()->gameObject());
    // The destruction needs a frame to take effect. After it the flight must have given up its
    // hold on the counter and also passed on its item, so the HUD count goes from 2 to 1 although
    // nothing reached the slot.
    runner.RunFrame();
    EXPECT_EQ(StageManager::CollectAnimCount, 0);
    EXPECT_EQ(stage->uiMissionCounts[0], 1);
}

// asked goes into StartAnim and flies is the _moveTime expected back. They differ only when a
// kNormal flight asks for less than a second: 0.8 becomes 1, while 1.3 stays 1.3 and a kOscillate
// flight keeps its 0.8.
struct DurationCase {
    int type;
    float asked;
    float flies;
};

class FlightDurationTest : public MissionItemRootingTest, public ::testing::WithParamInterface<DurationCase> {};

TEST_P(FlightDurationTest, NormalFlightLastsAtLeastOneSecondAndTheOthersKeepTheirTime) {
    MissionItemRooting* flight = NewFlight();
    flight->StartAnim(platform::Sprite("Item"), {0.f, 0.f}, {1.f, 4.f}, 0, GetParam().type, false, GetParam().asked);
    EXPECT_FLOAT_EQ(flight->_moveTime, GetParam().flies);
    const int started = static_cast<int>(platform::Time::frameCount());
    const platform::Ref<MissionItemRooting> alive(flight);  // a landed flight is destroyed
    // The flight is over when it is either destroyed or no longer in flight. The null test has to
    // come first, since IsInFlight may not be called on a destroyed object.
    ASSERT_TRUE(RunUntil([&] { return !alive || !alive->IsInFlight(); }, 3 * kFramesPerSecond));
    const float seconds = static_cast<float>(platform::Time::frameCount() - started) / kFramesPerSecond;
    // The slack of 0.05 s is three frames, so a 0.8 s flight may end after about 45 of its 48
    // frames. Only the lower bound is checked here; the frame limit of the wait above is the upper
    // one.
    EXPECT_GE(seconds, GetParam().flies - 0.05f);
}

// GoogleTest finds this overload through the parameter's type when it prints a case. Nothing here
// calls it by name, hence the attribute against an unused-function warning.
[[maybe_unused]] void PrintTo(const DurationCase& c, std::ostream* os) {
    *os << "type " << c.type << " asked " << c.asked << " s";
}
INSTANTIATE_TEST_SUITE_P(Types, FlightDurationTest,
                         ::testing::Values(DurationCase{MissionItemRooting::kNormal, 0.8f, 1.f},
                                           DurationCase{MissionItemRooting::kNormal, 1.3f, 1.3f},
                                           DurationCase{MissionItemRooting::kOscillate, 0.8f, 0.8f},
                                           DurationCase{MissionItemRooting::kPicture, 0.5f, 0.5f}),
                         casenames::ByPrint{});

struct PathCase {
    const char* name;
    Vector2 end;
};

class FlightPathTest : public MissionItemRootingTest, public ::testing::WithParamInterface<PathCase> {};

// The item heads for the slot's side at slope 6, swings past the slot and comes back to it; for a
// slot above the cell it first dips.
TEST_P(FlightPathTest, ItemSwingsPastTheSlotsSideAndDipsBeforeRising) {
    const Vector2 start{0.f, 0.f};
    const Vector2 end = GetParam().end;
    // Chooses the sign for the x checks below, so that both cases share one body as mirror images:
    // a slot at x = -2 expects tangents -6 and 2, one at x = 2 expects 6 and -2.
    const bool slotToTheLeft = end.x < start.x;
    MissionItemRooting* flight = NewFlight();
    flight->StartAnim(platform::Sprite("Item"), start, end, 0, MissionItemRooting::kOscillate, false, 0.8f);

    const platform::Ref<MissionItemRooting> alive(flight);  // a landed flight is destroyed
    float farthestPast = 0.f;                               // beyond the slot, away from the cell
    float lowest = std::numeric_limits<float>::max();
    float firstX = start.x;
    bool sawFirst = false;
    Vector3 last;
    std::vector<platform::Keyframe> xKeys;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (!alive) return true;
            const Vector3 p = alive->transform().position();
            last = p;
            // Copied on each frame because the curve belongs to the component and is gone once the
            // flight has been destroyed.
            xKeys = alive->_ItemRootingPosition_X.keys();
            // Frames before the path starts leave the item at start.x. Only the first x that
            // differs is kept, as it tells which way the item set off.
            if (!sawFirst && p.x != start.x) {
                firstX = p.x;
                sawFirst = true;
            }
            // Positive only beyond the slot. With the slot at -2 and the item at -2.3 this gives
            // 0.3, and so does 2.3 against a slot at 2; on the near side the value is negative and
            // the maximum stays at 0.
            farthestPast = std::max(farthestPast, slotToTheLeft ? end.x - p.x : p.x - end.x);
            lowest = std::min(lowest, p.y);
            return !alive->IsInFlight();
        },
        2 * kFramesPerSecond));

    // Fatal on a mismatch, because the next two checks index both keys.
    ASSERT_EQ(xKeys.size(), 2u);
    EXPECT_EQ(xKeys[0].outTangent, slotToTheLeft ? -6.f : 6.f);
    // The slope at arrival is opposite to the one at departure: the item comes back to the slot
    // from beyond it.
    EXPECT_EQ(xKeys[1].inTangent, slotToTheLeft ? 2.f : -2.f);
    EXPECT_EQ(slotToTheLeft, firstX < start.x) << "the first step heads for the slot's side";
    EXPECT_GT(farthestPast, 0.01f) << "overshoots the slot's x";
    EXPECT_LT(lowest, start.y - 0.1f) << "dips before rising";
    EXPECT_EQ(last, Vector3(end.x, end.y, 0.f));
}

FB_PRINT_CASES_BY(PathCase, name)
INSTANTIATE_TEST_SUITE_P(Slots, FlightPathTest,
                         ::testing::Values(PathCase{"SlotUpLeft", {-2.f, 5.f}}, PathCase{"SlotUpRight", {2.f, 5.f}}),
                         [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

// Every flight must land: the type clips start the path and the "End" clip lands it.
TEST_F(MissionItemRootingTest, TemplateClipsStartThePathAndLandTheFlight) {
    GameObject* object = GameObject::Create("Flight");
    MissionItemRooting::BuildTemplate(*object);
    // ADD_FAILURE does not stop the test, so one run reports all handlers that the clips name but
    // the object lacks.
    for (const auto& missing : platform::FindMissingAnimationHandlers(*object)) ADD_FAILURE() << missing.Describe();

    const auto controller = MissionItemRooting::Controller();
    auto fires = [&](const char* state, const char* handler) {
        const int index = controller->FindState(state);
        // An unknown state gives a negative index. It must be caught before the cast to size_t
        // below, which would turn it into a huge one.
        if (index < 0) return false;
        const auto& clip = controller->states()[static_cast<std::size_t>(index)].clip;
        return clip && std::any_of(clip->events().begin(), clip->events().end(),
                                   [&](const platform::AnimationEvent& e) { return e.functionName == handler; });
    };
    for (const char* type : {"Normal", "Oscillate", "Picture"}) EXPECT_TRUE(fires(type, "MovingStart")) << type;
    EXPECT_TRUE(fires("End", "MovingEnd"));
}

// ---- the Bezier flight ----

TEST_F(MissionItemRootingTest, BezierCurveHas63PointsFromTheStartTowardTheEnd) {
    const Vector2 start{2.f, 0.f}, end{-1.f, 4.f};
    const std::vector<Vector2> points = MissionItemRootingScript::CurvePoints(start, end);
    ASSERT_EQ(points.size(), 63u);
    EXPECT_EQ(points.front(), start);
    const Vector2 last = points.back();
    // The list leaves out the end point itself, yet the flight test below expects the object
    // exactly on its target, so landing takes more than walking these points.
    EXPECT_LT((last - end).Magnitude(), 0.25f) << "one step short of the end";
    // Starting right of the slot, the curve first bends toward (1, -3), away from the slot.
    EXPECT_GT(points[10].x, end.x);
    EXPECT_LT(points[10].y, start.y);
}

TEST_F(MissionItemRootingTest, BezierFlightEndsOnItsTargetAndAsksForTheEndClip) {
    GameObject* target = GameObject::Create("Slot");
    target->transform().SetPosition({1.f, 4.f, 0.f});
    GameObject* object = GameObject::Create("ScriptFlight");
    auto* flight = object->AddComponent<MissionItemRootingScript>();
    // Two states are enough to make the request visible: once the flight sets the End trigger, the
    // animator leaves Idle for End, which the wait below polls.
    platform::AnimatorController c;
    c.Trigger("End");
    c.State("Idle");
    c.State("End");
    c.Transition("Idle", "End").If("End");
    flight->_animator = object->AddComponent<platform::Animator>();
    flight->_animator->SetController(std::move(c));
    // Target and time are set before the event is invoked, because the event starts the path.
    flight->SetEndPosition(&target->transform());
    flight->SetMoveTime(0.5f);

    platform::AnimationEvent start;
    // The handler is looked up by this text, so the spelling must match the registered name letter
    // for letter; otherwise the ASSERT_TRUE on the invocation fails.
    start.functionName = "NormalItemDropingBezier";
    ASSERT_TRUE(flight->InvokeAnimationEvent(start));
    ASSERT_TRUE(RunUntil([&] { return flight->_animator->IsInState("End"); }, 4 * kFramesPerSecond));
    EXPECT_EQ(object->transform().position(), Vector3(1.f, 4.f, 0.f));
    // The flight starts at the origin with its slot to the right, so the first control point lies
    // to the left and the second to the right, both 3 below. A start to the right of the slot
    // mirrors this, as in the curve test above.
    EXPECT_EQ(flight->Point_First, Vector2(-1.f, -3.f));
    EXPECT_EQ(flight->Point_Second, Vector2(1.f, -3.f));
}

// A coin scatters within a unit of its start, lands on its target, and draws nothing from the
// rules' stream.
TEST_F(MissionItemRootingTest, CoinFlightScattersNearItsStartAndLandsOnItsTarget) {
    GameObject* object = GameObject::Create("Coin");
    auto* coin = object->AddComponent<MissionItemRootingScript>();
    // Taken before GoldRooting, so that a draw from the shared generator at any point in the
    // flight would show in the comparison of all four state words at the end.
    const platform::Random::State rules = platform::Random::GetState();
    coin->GoldRooting({0.f, 0.f}, {3.f, 5.f});
    runner.RunFrames(5);
    const Vector3 early = object->transform().position();
    // Five frames in, the coin must still be scattering. The target at (3, 5) lies well outside
    // this range, so a coin that had already flown there would fail.
    EXPECT_LE(std::abs(early.x), 1.f);
    EXPECT_LE(std::abs(early.y), 1.f);
    runner.RunFrames(2 * kFramesPerSecond);
    EXPECT_EQ(object->transform().position(), Vector3(3.f, 5.f, 0.f));
    const platform::Random::State after = platform::Random::GetState();
    EXPECT_TRUE(after.x == rules.x && after.y == rules.y && after.z == rules.z && after.w == rules.w);
}

}  // namespace
}  // namespace stagetest
