#pragma once
// Small components of the rainbow (colour-bomb) effects: the board shake of a rainbow clip, the
// two halves of a double rainbow meeting in the middle, and the UI rainbow that sends trail heads.
#include "board/GameTile.h"
#include "board/StageMapData.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Math.h"
#include "platform/routines/Routine.h"
#include "platform/ui/RectTransform.h"

// Entering the state that carries it shakes the board (0.5 s at 0.05) through the object's
// animation-event listener.
class NormalRainbowControll : public platform::StateMachineBehaviour {
public:
    static constexpr float kShakeTime = 0.5f;
    static constexpr float kShakeStrength = 0.05f;
    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& state) override;
};

// Brings the two halves of a double rainbow together at their midpoint, easing out of their
// starts and into the middle, then starts its own clip with "Start".
class DoubleRainbowControll : public platform::Component {
public:
    platform::Ref<platform::GameObject> rainbowPart_0;
    platform::Ref<platform::GameObject> rainbowPart_1;
    float moveTime = 0.15f;
    platform::Vector2 midPosition;

    void StartAnimation(platform::Transform& first, platform::Transform& second, float time);

private:
    platform::Routine Approach();
};

// A rainbow on the UI that sends trail heads ("RainbowLine") from itself to points and ends with
// its "End" trigger.
class Rainbow : public platform::Component {
public:
    static constexpr const char* kLineTemplate = "RainbowLine";

    platform::Ref<platform::Animator> _animator;
    platform::Ref<platform::RectTransform> _rectTransform;
    MapCell _matrix;

    void Setting(MapCell matrix);
    // A trail head from this rainbow to the point; nothing without a "RainbowLine" template.
    void ActiveLightning(platform::Vector2 endPosition, GameTile* tile);
    void EndRainbow();
};
