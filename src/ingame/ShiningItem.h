#pragma once
// A shine band swept over a sprite through two values of its material: "_Width" (the band's
// width, 0 hides it) and "_TimeController" (where the band is, 0 to 1).
#include "platform/animation/AnimatorController.h"
#include "platform/objects/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/routines/Routine.h"

class ShiningItem : public platform::Component {
public:
    float shiningTime = 1.f;
    float width = 0.2f;
    platform::Ref<platform::SpriteRenderer> sr;
    bool isShining = false;

    void Start() override;
    void OnDestroy() override;
    // A second call while a sweep runs starts a second sweep alongside it.
    void StartShine();

private:
    platform::Routine Shine();
    void SetValue(const char* name, float value);
};

// On an animator state: entering it starts the shine of the item on the animator's object, or
// else of the first one among its children.
class CallShining : public platform::StateMachineBehaviour {
public:
    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& state) override;
};
