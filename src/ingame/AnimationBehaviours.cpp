/*
 * Cleans up or signals when an animator state is left, when a random delay ends or when a clip
 * event fires, acting on the animator's object, its parent or a linked animator.
 */
#include "ingame/AnimationBehaviours.h"

#include "common/DynamicObjectPool.h"
#include "ingame/AnimationListener.h"
#include "platform/loop/Engine.h"
#include "platform/random/Random.h"
#include "platform/routines/Routine.h"

namespace {
constexpr int kRelicDropSound = 63;
}  // namespace

void SubPartActive::OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& /*state*/) {
    animator.gameObject().SetActive(false);
}

void EventAnim::OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& /*state*/) {
    platform::Destroy(&animator.gameObject());
}

void DailyBonusEvent::OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& /*state*/) {
    platform::GameObject& object = animator.gameObject();
    // The popup has to finish before Destroy, because it is a component of the object being
    // removed.
    if (ICoinPopupEnd* popup = object.GetComponent<ICoinPopupEnd>()) popup->End();
    platform::Destroy(&object);
}

void DestroyParent::OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& /*state*/) {
    // The animator's object goes with its parent; one without a parent stays.
    if (platform::GameObject* parent = animator.gameObject().parent()) platform::Destroy(parent);
}

void DropRelicSoundPlay::OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& /*state*/) {
    if (AnimationListener* listener = animator.GetComponent<AnimationListener>()) listener->Play(kRelicDropSound);
}

void SetActiveParent::OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& /*state*/) {
    if (platform::GameObject* parent = animator.gameObject().parent()) parent->SetActive(false);
}

void AutoDestroy::Start() {
    // Reversed limits skip the draw: 2 and 1 give 2. The draw uses the Presentation generator, not
    // the plain Random::Range behind the obstacle phase's choices.
    const float delay = minTime > maxTime ? minTime : platform::Random::Presentation().Range(minTime, maxTime);
    destroyTime = delay;
    Invoke([this] { DestroySelf(); }, delay);
}

void AutoDestroy::DestroySelf() {
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    // A true result means the pool has dealt with the object, so Destroy must not follow.
    if (pool && pool->PoolObject(&gameObject(), false)) return;
    platform::Destroy(&gameObject());
}

AddAnimation::AddAnimation() {
    RegisterAnimationEvent("SkyAnimationStart", [this] { SkyAnimationStart(); });
}

void AddAnimation::SkyAnimationStart() {
    if (platform::Animator* sky = SkyAnimator.Get()) sky->SetTrigger("ClearAnim");
}
