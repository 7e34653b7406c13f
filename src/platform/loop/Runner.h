#pragma once
// The frame. Its order is fixed and results depend on it:
//   1. clock: a new frame (simulated: exactly 1/60 s)
//   2. input hooks (the window pushes its pointer and key events), then the input queue is
//      delivered: UI controls first, else 2D colliders
//   3. Start of components that have not started
//   4. fixed steps (0.02 s each) for the time that passed: FixedUpdate
//   5. Update
//   6. routines
//   7. tweens
//   8. animators and particle systems, then the animation hooks
//   9. LateUpdate
//  10. routines waiting for the end of the frame
//  11. the scene change, if one was asked for, then the destroy queue
//  12. draw hooks
//  13. a quit the game or the window asked for during the frame
#include <functional>
#include <vector>

#include "platform/loop/Engine.h"

namespace platform {

enum class FramePhase { Input, Animation, Draw, Count };

class Runner {
public:
    explicit Runner(Engine& engine) : engine_(engine) {}

    void RunFrame();
    void RunFrames(int count);
    // Runs frames until pred() holds or maxFrames ran; true when pred held.
    bool RunUntil(const std::function<bool()>& pred, int maxFrames);

    // Back ends and subsystems plug in here; hooks of one phase run in the order added.
    void AddHook(FramePhase phase, std::function<void()> fn);

    void Pause(bool paused);
    void Quit();
    bool quitRequested() const { return quit_; }

private:
    Engine& engine_;
    std::vector<std::function<void()>> hooks_[static_cast<int>(FramePhase::Count)];
    bool quit_ = false;
};

}  // namespace platform
