// Particle systems as timed objects: when they stop being alive, and what their stop action does.
#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/loop/Runner.h"
#include "platform/particles/ParticleSystem.h"

namespace platform {
namespace {

// Gives every test its own engine and a runner to advance it by frames of 1/60 s. The checks are
// made one frame before and one frame after the moment a state should change, so an error of a
// single frame is noticed.
class ParticleTest : public ::testing::Test {
protected:
    // A system that waits 0.25 s, emits once over 0.5 s, and whose particles live 1 s: it plays
    // until 0.75 s (frame 45) and is alive until 1.25 s (frame 75).
    ParticleSystem* MakeBurst(ParticleSystemStopAction action) {
        GameObject* o = GameObject::Create("Particle_Jewel0");
        auto* ps = o->AddComponent<ParticleSystem>();
        ps->startDelay = 0.25f;
        ps->duration = 0.5f;
        ps->startLifetime = 1.f;
        ps->emissionCount = 12;
        ps->stopAction = action;
        // Called last, so that this play runs from its start with the values set above and not
        // with the defaults.
        ps->Play();
        return ps;
    }

    // Has to be declared before the runner, which is constructed from it. Members are destroyed in
    // reverse order, so the engine also outlives the runner.
    Engine engine;
    Runner runner{engine};
};

TEST_F(ParticleTest, ASystemPlaysThroughItsDelayAndDurationAndLivesOutItsParticles) {
    ParticleSystem* ps = MakeBurst(ParticleSystemStopAction::None);
    // 14 frames are 0.233 s, just short of the 0.25 s delay. A system counts as playing during its
    // delay, although it emits nothing yet.
    runner.RunFrames(14);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_EQ(ps->particleCount(), 0);
    // Frame 15 reaches 0.25 s, and all 12 particles appear in that one frame.
    runner.RunFrame();
    EXPECT_TRUE(ps->isEmitting());
    EXPECT_EQ(ps->particleCount(), 12);
    // Brings the total to 44 frames (0.733 s); the single frame after it reaches 0.75 s and ends
    // the playing. The particles emitted at 0.25 s keep the system alive for another 30 frames.
    runner.RunFrames(29);
    EXPECT_TRUE(ps->isPlaying());
    runner.RunFrame();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->IsAlive());
    runner.RunFrames(29);
    EXPECT_TRUE(ps->IsAlive());
    runner.RunFrame();
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_TRUE(ps->isStopped());
    // With the action None the system stops, but its object stays active.
    EXPECT_TRUE(ps->gameObject().activeSelf());
}

TEST_F(ParticleTest, TheStopActionRunsOnceWhenTheSystemDies) {
    for (auto action :
         {ParticleSystemStopAction::Disable, ParticleSystemStopAction::Destroy, ParticleSystemStopAction::Callback}) {
        ParticleSystem* ps = MakeBurst(action);
        int calls = 0;
        ps->onStopped = [&] { ++calls; };
        // The reference tells whether the object still exists: it tests false after destruction.
        // The Destroy case therefore has to ask it and must not go through ps.
        Ref<GameObject> object(&ps->gameObject());
        // One frame before the end at frame 75, when no action may have run yet.
        runner.RunFrames(74);
        ASSERT_TRUE(object);
        EXPECT_TRUE(object->activeSelf());
        runner.RunFrame();
        // A further second in which the finished system must not run its action again; a repeated
        // callback would push calls above 1.
        runner.RunFrames(60);
        switch (action) {
            case ParticleSystemStopAction::Disable:
                EXPECT_FALSE(object->activeSelf());
                break;
            case ParticleSystemStopAction::Destroy:
                EXPECT_FALSE(object);
                break;
            default:
                EXPECT_EQ(calls, 1);
                break;
        }
        // Removes the object in the cases where the action left it, so that it does not linger
        // into the next round.
        if (object) Destroy(object.Get());
    }
}

// The callback is kept for the next play, unless it set another one while it ran.
TEST_F(ParticleTest, AStopCallbackStaysForTheNextPlayUnlessItReplacedItself) {
    for (bool replace : {false, true}) {
        ParticleSystem* ps = MakeBurst(ParticleSystemStopAction::Callback);
        int first = 0, second = 0;
        // The callback assigns to the member through which it is being called. The new one must
        // not be overwritten by the old one when the call returns.
        ps->onStopped = [&, ps, replace] {
            ++first;
            if (replace) ps->onStopped = [&] { ++second; };
        };
        runner.RunFrames(80);
        ps->Play();
        runner.RunFrames(80);
        // Each 80-frame run is long enough for one full play of 75 frames. Without replacement the
        // first callback runs after both plays; with it, each callback runs once.
        EXPECT_EQ(first, replace ? 1 : 2);
        EXPECT_EQ(second, replace ? 1 : 0);
        Destroy(&ps->gameObject());
    }
}

TEST_F(ParticleTest, ALoopingSystemPlaysUntilStoppedThenItsParticlesLiveOut) {
    auto* ps = GameObject::Create("Fx")->AddComponent<ParticleSystem>();  // plays when enabled
    ps->loop = true;
    ps->duration = 0.2f;
    ps->startLifetime = 0.5f;
    ps->emissionCount = 4;
    ps->stopAction = ParticleSystemStopAction::Callback;
    int calls = 0;
    ps->onStopped = [&] { ++calls; };
    ps->Play();
    // 590 frames are 9.83 s. Bursts come every 0.2 s and live for 0.5 s, so those from 9.4, 9.6
    // and 9.8 s are left: 3 * 4 = 12 particles. The time lies between two bursts, so the count
    // does not hang on rounding.
    runner.RunFrames(590);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 12);  // the bursts of the last 0.5 s: three of them
    ps->Stop();
    EXPECT_TRUE(ps->IsAlive());
    // Stop() ends the emission but leaves the existing particles. The youngest are from 9.8 s and
    // die at 10.3 s, within these 30 frames, and only then does the callback run.
    runner.RunFrames(30);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_EQ(calls, 1);
}

TEST_F(ParticleTest, StopAndClearEndsTheSystemOnTheNextFrame) {
    ParticleSystem* ps = MakeBurst(ParticleSystemStopAction::Disable);
    // 20 frames are 0.33 s, after the burst at 0.25 s, so there are particles for Stop(true) to
    // clear. The system is dead at once, while its action is checked after the following frame.
    runner.RunFrames(20);
    ps->Stop(true);
    EXPECT_FALSE(ps->IsAlive());
    runner.RunFrame();
    EXPECT_FALSE(ps->gameObject().activeSelf());
}

TEST_F(ParticleTest, DeactivatingClearsWithoutTheStopActionAndActivatingReplays) {
    ParticleSystem* ps = MakeBurst(ParticleSystemStopAction::Destroy);
    Ref<GameObject> object(&ps->gameObject());
    runner.RunFrames(20);
    object->SetActive(false);
    EXPECT_FALSE(ps->IsAlive());
    // Longer than the whole play would have taken. The object must survive it, because being
    // switched off is not the same as ending and does not trigger the Destroy action.
    runner.RunFrames(100);
    ASSERT_TRUE(object);
    object->SetActive(true);  // playOnAwake: plays again from its start delay
    EXPECT_TRUE(ps->isPlaying());
    // The count starts again at the activation: still alive after 74 frames, ended on the 75th.
    // The extra frame after that gives the destruction time to take effect.
    runner.RunFrames(74);
    EXPECT_TRUE(object);
    runner.RunFrame();
    runner.RunFrame();
    EXPECT_FALSE(object);
}

}  // namespace
}  // namespace platform
