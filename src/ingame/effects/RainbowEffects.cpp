/*
 * Holds three independent pieces of the rainbow effects. One asks for a board shake when an
 * animator state is entered, one moves two halves along eased curves to their midpoint and then
 * fires an animator trigger, and one takes pooled trail heads and sends them to points. They share
 * no state with one another.
 */
#include "ingame/effects/RainbowEffects.h"

#include "common/DynamicObjectPool.h"
#include "ingame/AnimEventListener.h"
#include "ingame/effects/LightningAnimScript.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/loop/Clock.h"

using platform::AnimationCurve;
using platform::Vector2;
using platform::Vector3;

void NormalRainbowControll::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& /*state*/) {
    // The listener on the animator's object is only a condition here; the shake itself is
    // requested through the class, not through that instance.
    if (animator.GetComponent<AnimEventListener>()) AnimEventListener::BoardShaking(kShakeTime, kShakeStrength);
}

void DoubleRainbowControll::StartAnimation(platform::Transform& first, platform::Transform& second, float time) {
    platform::GameObject* part0 = rainbowPart_0.Get();
    platform::GameObject* part1 = rainbowPart_1.Get();
    if (part0) part0->SetActive(true);
    if (part1) part1->SetActive(false);
    const Vector2 a = first.position().XY();
    const Vector2 b = second.position().XY();
    // Half the difference taken off the first point gives the midpoint: for (2, 0) and (6, 4) the
    // difference is (-4, -4), so the result is (4, 2).
    midPosition = a - (a - b) * 0.5f;
    // Both parts must be placed before Approach starts, because it reads their positions as the
    // starting points of its curves.
    if (part0) part0->transform().SetPosition(first.position());
    if (part1) part1->transform().SetPosition(second.position());
    moveTime = time;
    StartRoutine(Approach());
}

platform::Routine DoubleRainbowControll::Approach() {
    struct Half {
        platform::Ref<platform::GameObject> part;
        AnimationCurve x, y;
    };
    Half halves[2];
    const platform::Ref<platform::GameObject> parts[2] = {rainbowPart_0, rainbowPart_1};
    for (int i = 0; i < 2; ++i) {
        halves[i].part = parts[i];
        // A missing half gets the midpoint as its start, which gives valid curves that the
        // movement loop then skips.
        const Vector3 from = parts[i] ? parts[i]->transform().position() : Vector3{midPosition};
        halves[i].x = AnimationCurve::EaseInOut(0.f, from.x, moveTime, midPosition.x);
        halves[i].y = AnimationCurve::EaseInOut(0.f, from.y, moveTime, midPosition.y);
    }
    float elapsed = 0.f;
    while (elapsed < moveTime) {
        elapsed += platform::Time::deltaTime();
        // Each half is looked up again every frame, so one that disappears on the way is left out
        // while the other goes on.
        for (const Half& half : halves)
            if (platform::GameObject* part = half.part.Get())
                part->transform().SetPosition(Vector3{half.x.Evaluate(elapsed), half.y.Evaluate(elapsed), 0.f});
        co_await platform::WaitForEndOfFrame();
    }
    if (auto* animator = GetComponent<platform::Animator>())
        if (animator->controller()) animator->SetTrigger("Start");
}

void Rainbow::Setting(MapCell matrix) { _matrix = matrix; }

void Rainbow::ActiveLightning(Vector2 endPosition, GameTile* tile) {
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    platform::GameObject* line = pool ? pool->GetObjectForType(kLineTemplate, true) : nullptr;
    if (!line) return;
    auto* head = line->GetComponent<LightningAnimScript>();
    if (!head) return;
    const platform::RectTransform* rect = _rectTransform.Get();
    // The start has to be placed before SetEndPosition, which starts the run. Without a rect
    // transform the head starts at (0, 0).
    head->SetStartPosition(rect ? rect->anchoredPosition : Vector2{});
    head->SetEndPosition(endPosition);
    head->Setting(tile);
}

void Rainbow::EndRainbow() {
    if (platform::Animator* animator = _animator.Get())
        if (animator->controller()) animator->SetTrigger("End");
}
