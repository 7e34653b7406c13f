#include "ingame/Moving.h"

#include "board/StageManager.h"
#include "platform/loop/Clock.h"
#include "services/SoundManager.h"

using platform::Keyframe;
using platform::Vector3;

namespace {
// The skip flag belongs to the stage progress; until the clear ceremony gives it that flag,
// no ceremony can have been skipped.
template <class Stage>
bool CeremonySkipped(const Stage* stage) {
    if constexpr (requires { stage->IsSkipOn; })
        return stage && stage->IsSkipOn;
    else
        return false;
}
}  // namespace

void Moving::StartAnim(platform::Transform& start, platform::Transform& end, std::function<void()> action,
                       float moveTime) {
    if (!CeremonySkipped(StageManager::GetInstance()))
        if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->RemainMoveFireworkShoot);
    _StartTransform = &start.gameObject();
    _EndTransform = &end.gameObject();
    MoveTime = moveTime;
    endAction = std::move(action);
    StartRoutine(Fly());
}

platform::Routine Moving::Fly() {
    platform::GameObject* startObject = _StartTransform.Get();
    platform::GameObject* endObject = _EndTransform.Get();
    const Vector3 from = startObject ? startObject->transform().position() : transform().position();
    Vector3 to = endObject ? endObject->transform().position() : from;
    // Flat slopes at both keys: the missile eases out of the counter and into the block.
    _MoveningPosition_X.SetKeys({Keyframe(0.f, from.x), Keyframe(MoveTime, to.x)});
    _MoveningPosition_Y.SetKeys({Keyframe(0.f, from.y), Keyframe(MoveTime, to.y)});
    float t = 0.f;
    while (t < MoveTime) {
        t += platform::Time::deltaTime();
        transform().SetPosition(Vector3(_MoveningPosition_X.Evaluate(t), _MoveningPosition_Y.Evaluate(t), 0.f));
        co_await platform::WaitForEndOfFrame{};
    }
    // The block may have moved during the flight; a target gone meanwhile keeps the planned end,
    // and the end action still runs so that the bonus is not left waiting for this missile.
    if (platform::GameObject* target = _EndTransform.Get()) to = target->transform().position();
    transform().SetPosition(Vector3(to.x, to.y, 0.f));
    co_await platform::WaitForEndOfFrame{};
    if (endAction) {
        auto action = endAction;  // the action may start the next flight on this object
        action();
    }
}
