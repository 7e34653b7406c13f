/*
 * Drives the engine one frame at a time and calls the registered hooks between its passes. The two
 * loops repeat that frame and differ in when they stop: a quit ends a counted run, while a
 * predicate run goes by its predicate and frame limit.
 */
#include "platform/loop/Runner.h"

#include "platform/animation/AnimationSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/routines/Routine.h"
#include "platform/tweens/Tween.h"

namespace platform {

void Runner::AddHook(FramePhase phase, std::function<void()> fn) { hooks_[static_cast<int>(phase)].push_back(std::move(fn)); }

void Runner::RunFrame() {
    Clock& clock = engine_.clock();
    clock.BeginFrame();
    for (auto& h : hooks_[static_cast<int>(FramePhase::Input)]) h();
    engine_.input().DispatchFrame();
    engine_.RunStarts();
    engine_.RunFixedUpdates();
    engine_.RunUpdates();
    engine_.routines().Tick();
    engine_.tweens().Tick(clock.deltaTime());
    engine_.animation().Tick(clock.deltaTime());
    for (auto& h : hooks_[static_cast<int>(FramePhase::Animation)]) h();
    engine_.RunLateUpdates();
    engine_.routines().TickEndOfFrame();
    engine_.ApplySceneChange();
    engine_.FlushDestroyQueue();
    for (auto& h : hooks_[static_cast<int>(FramePhase::Draw)]) h();
    // Checked last, so the frame in which the quit was asked for still draws.
    if (engine_.input().quitRequested()) Quit();
}

void Runner::RunFrames(int count) {
    for (int i = 0; i < count && !quit_; ++i) RunFrame();
}

bool Runner::RunUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        RunFrame();
    }
    // Tests once more, so a condition met during the last permitted frame still counts.
    return pred();
}

void Runner::Pause(bool paused) { engine_.BroadcastApplicationPause(paused); }

void Runner::Quit() {
    // Once quit_ is set, further calls do not repeat the broadcast.
    if (quit_) return;
    engine_.BroadcastApplicationQuit();
    quit_ = true;
}

}  // namespace platform
