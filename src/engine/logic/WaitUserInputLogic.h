#pragma once
// The settled board: clear test, next screen, warnings, hints, shuffle, fail and the player's
// swap. In automatic play it also makes the hinted move itself.
#include <optional>
#include <vector>

#include "board/BoardRules.h"
#include "engine/logic/LogicState.h"

namespace platform {
class GameObject;
}

namespace LogicStates {

class WaitUserInputLogic : public FreshLogicState<WaitUserInputLogic> {
public:
    // Idle time before the hint shows, and between its later showings.
    static constexpr float kHintInterval = 3.0f;
    // Idle time between showings of the gravity arrows.
    static constexpr float kGravityInterval = 7.0f;

    void Enter() override;
    void Update() override;
    void Exit() override;

    bool isShuffle = true;
    bool isVictoryWait = false;
    bool isFailWait = false;
    bool isContinueWait = false;  // the continue offer is open: a continue gives moves again
    bool isCameraWait = false;  // entered while the camera moved: back to the pop state once it rests
    bool isHintShow = false;
    std::optional<HintInfo> hintInfo;
    float gravityTime = 0.f;

    const std::vector<platform::Ref<platform::GameObject>>& HintParticles() const { return _hintParticles; }

private:
    // The board has no possible move: starts the shuffle, or ends the stage when none can run.
    void NoPossibleMove();
    // Resolves the end of the player's swap into a spent move (true: the state changed) or a
    // swap back.
    bool ResolveSwap();
    void ShowHint();
    // In automatic play, swaps the hint's move block the way a drag would.
    void PlayHintedMove();

    std::vector<platform::Ref<platform::GameObject>> _hintParticles;  // kept across frames: handles
};

}  // namespace LogicStates
