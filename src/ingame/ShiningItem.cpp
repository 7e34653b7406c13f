#include "ingame/ShiningItem.h"

#include "platform/animation/Animator.h"
#include "platform/loop/Clock.h"

void ShiningItem::Start() { sr = GetComponent<platform::SpriteRenderer>(); }

void ShiningItem::OnDestroy() {
    // The material may be shared with other sprites: leave it as it was before any sweep.
    SetValue("_Width", 0.2f);
    SetValue("_TimeController", 0.f);
}

void ShiningItem::StartShine() { StartRoutine(Shine()); }

void ShiningItem::SetValue(const char* name, float value) {
    platform::SpriteRenderer* renderer = sr.Get();
    if (renderer && renderer->material) renderer->material->SetFloat(name, value);
}

platform::Routine ShiningItem::Shine() {
    SetValue("_Width", width);
    float t = 0.f;
    while (t <= shiningTime) {
        t += platform::Time::deltaTime();
        // The sweep's speed is 1 / shiningTime; a time of 0 sweeps at once.
        SetValue("_TimeController", shiningTime > 0.f ? platform::Mathf::Clamp01(t / shiningTime) : 1.f);
        co_await platform::NextFrame{};
    }
    co_await platform::WaitForSeconds(1.f);
    SetValue("_Width", 0.f);
    isShining = false;
}

void CallShining::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& /*state*/) {
    platform::GameObject& object = animator.gameObject();
    ShiningItem* item = object.GetComponent<ShiningItem>();
    if (!item) item = object.GetComponentInChildren<ShiningItem>();
    if (item) item->StartShine();
}
