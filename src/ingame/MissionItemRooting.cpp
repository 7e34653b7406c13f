/*
 * Moves collected items to their target in two independent ways. MissionItemRooting lets its
 * animator start a curve-driven routine and later report the landing; _inFlight ties these steps
 * together, so that arrival and destruction cannot both credit the same flight.
 * MissionItemRootingScript steps along Bezier points or flies a scattered coin, and touches
 * neither the stage nor its flight counter.
 */
#include "ingame/MissionItemRooting.h"

#include <algorithm>

#include "board/StageManager.h"
#include "common/DynamicObjectPool.h"
#include "platform/loop/Clock.h"
#include "platform/random/Random.h"

using platform::AnimatorController;
using platform::Clip;
using platform::KeyColor;
using platform::Keyframe;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr int kFlightOrder = 900;      // above the board and its effects
constexpr float kMinNormalTime = 1.f;  // the normal flight never lasts less
constexpr float kLandingClip = 0.2f;

// Type clips only fire MovingStart: the path writes position and scale itself, and a keyed value
// would be written over it in every animation step.
platform::AnimationClip TypeClip(const char* name) { return Clip(name, 0.1f).Event(0.f, "MovingStart"); }

}  // namespace

// ---------------------------------------------------------------- MissionItemRooting

MissionItemRooting::MissionItemRooting() {
    // These names must match the events in the clips built by Controller; a clip event with
    // another name would not reach the flight.
    RegisterAnimationEvent("MovingStart", [this] { MovingStart(); });
    RegisterAnimationEvent("MovingEnd", [this] { MovingEnd(); });
}

std::shared_ptr<const AnimatorController> MissionItemRooting::Controller() {
    // Built on the first call and shared by all flights, so it must hold nothing that belongs to a
    // single flight.
    static const auto controller = [] {
        AnimatorController c;
        for (const char* trigger : {"Normal", "Oscillate", "Picture", "End"}) c.Trigger(trigger);
        c.State("Idle");
        c.State("Normal", TypeClip("ItemRooting_Normal"));
        c.State("Oscillate", TypeClip("ItemRooting_Oscillate"));
        c.State("Picture", TypeClip("ItemRooting_Picture"));
        // The picture fades out on the slot; the landing comes when it is gone.
        c.State("End", Clip("ItemRooting_End", kLandingClip)
                           .Key("Image", 0.f, KeyColor(1.f, 1.f, 1.f, 1.f))
                           .Key("Image", kLandingClip, KeyColor(1.f, 1.f, 1.f, 0.f))
                           .Event(kLandingClip, "MovingEnd"));
        // A type state is entered from Idle and left for End when the path sets that trigger. Its
        // clip lasts just 0.1 s, so the length of the flight comes from the routine and not from
        // the clip.
        for (const char* type : {"Normal", "Oscillate", "Picture"}) {
            c.Transition("Idle", type).If(type);
            c.Transition(type, "End").If("End");
        }
        return std::move(c).Build();
    }();
    return controller;
}

void MissionItemRooting::BuildTemplate(platform::GameObject& object) {
    platform::GameObject* image = platform::GameObject::Create("Image", &object);
    auto* renderer = image->AddComponent<platform::SpriteRenderer>();
    renderer->sortingOrder = kFlightOrder;
    auto* flight = object.AddComponent<MissionItemRooting>();
    flight->_mImage = renderer;
    flight->_listener = object.AddComponent<AnimationListener>();
    // A small swell on the way, settling to full size before the slot.
    flight->_ItemRootingScale =
        platform::AnimationCurve({Keyframe(0.f, 1.f), Keyframe(0.3f, 1.3f), Keyframe(0.8f, 1.f)});
    object.AddComponent<platform::Animator>()->SetController(Controller());
}

void MissionItemRooting::StartAnim(const platform::Sprite& sprite, Vector2 start, Vector2 end, int index, int Type,
                                   bool Sound, float MoveTime) {
    if (platform::SpriteRenderer* image = _mImage.Get()) image->sprite = sprite;
    // The whole flight is stored before the animator is triggered, because the routine reads these
    // fields when the clip event starts it, not when StartAnim is called.
    _StartPosition = start;
    _EndPosition = end;
    _moveTime = MoveTime;
    _playSound = Sound;
    transform().SetPosition(Vector3(start.x, start.y, 0.f));
    _index = index;
    // Must be set before the trigger or the direct MovingStart call below, since MovingStart
    // ignores a flight that is not marked.
    _inFlight = true;

    platform::Animator* animator = GetComponent<platform::Animator>();
    if (Type == kNormal) {
        // A requested 0.8 s becomes 1 s here, while 1.5 s stays. The other types keep the
        // requested time as it is.
        _moveTime = std::max(_moveTime, kMinNormalTime);
        if (animator) animator->SetTrigger("Normal");
    } else if (Type == kPicture) {
        if (animator) animator->SetTrigger("Picture");
    } else {
        // Any type number other than kNormal and kPicture ends up here.
        if (animator) animator->SetTrigger("Oscillate");
    }
    // Without clips nothing would start the path, and the turn engine would wait for ever.
    if (!animator) MovingStart();
}

void MissionItemRooting::MovingStart() {
    // A repeated clip event must not start a second path, as two routines would then write the
    // same position and both trigger the end.
    if (!_inFlight || _path.IsRunning()) return;
    _path = StartRoutine(ItemRooting());
}

platform::Routine MissionItemRooting::ItemRooting() {
    platform::SpriteRenderer* image = _mImage.Get();
    const Vector3 from = image ? image->transform().position() : transform().position();
    // The height difference ys - ye sets the Y key at a quarter of the time: from 0 up to 4 it
    // lies 0.6 below the start, and for a slot 4 below the cell it lies 0.6 above.
    const float xs = _StartPosition.x, ys = _StartPosition.y;
    const float xe = _EndPosition.x, ye = _EndPosition.y;
    const float T = _moveTime;
    // The item first heads toward the slot's side and swings past it before settling.
    const bool slotToTheLeft = xs > xe;
    // The last two numbers of a key are its incoming and outgoing slopes. With the slot to the
    // left, x leaves at -6 and arrives at +2, so it has gone beyond the slot and is coming back.
    // Equal x values count as a slot to the right.
    _ItemRootingPosition_X.SetKeys(
        {Keyframe(0.f, from.x, 0.f, slotToTheLeft ? -6.f : 6.f), Keyframe(T, xe, slotToTheLeft ? 2.f : -2.f, 0.f)});
    // For a slot above the cell the item first dips by 15 % of the height difference.
    _ItemRootingPosition_Y.SetKeys(
        {Keyframe(0.f, from.y), Keyframe(T / 4.f, from.y + 0.15f * (ys - ye)), Keyframe(T, ye)});

    float t = 0.f;
    // With a time of zero or less the loop is skipped and the item goes straight to the slot.
    while (t < T) {
        t += platform::Time::deltaTime();
        transform().SetPosition(Vector3(_ItemRootingPosition_X.Evaluate(t), _ItemRootingPosition_Y.Evaluate(t), 0.f));
        // The scale curve is read in seconds, not as a share of T: the template's curve peaks at
        // 0.3 s and is back to full size at 0.8 s, however long the flight takes.
        const float s = _ItemRootingScale.Evaluate(t);
        transform().localScale = Vector3(s, s, 1.f);
        // In the template the picture is a child of the flight, so the two scales multiply: at s =
        // 1.3 it shows at 1.69 times its size. The reference is read again in each pass because
        // the picture may go away between frames.
        if (platform::SpriteRenderer* picture = _mImage.Get()) picture->transform().localScale = Vector3(s, s, 1.f);
        co_await platform::WaitForEndOfFrame{};
    }
    // The last step usually overshoots T, so the exact slot position is written once more.
    transform().SetPosition(Vector3(xe, ye, 0.f));
    if (platform::Animator* animator = GetComponent<platform::Animator>()) animator->SetTrigger("End");
    if (_playSound)
        if (AnimationListener* listener = _listener.Get()) listener->Play(kLandingSound);
    // Without an animator no End clip can report the landing, so the routine does it itself.
    if (!GetComponent<platform::Animator>()) MovingEnd();
}

void MissionItemRooting::Land() {
    // Cleared first, so that a later MovingEnd or OnDestroy finds nothing left to land.
    _inFlight = false;
    // The counter is static and shared by all flights; the floor at zero keeps a landing after a
    // reset from making it negative.
    StageManager::CollectAnimCount = std::max(0, StageManager::CollectAnimCount - 1);
    if (StageManager* stage = StageManager::GetInstance()) stage->CollectMovingMissionItem(_index);
}

void MissionItemRooting::MovingEnd() {
    if (!_inFlight) return;
    Land();
    // Kept out of Land, so a flight that is being destroyed releases the counter without
    // refreshing the HUD.
    if (StageManager* stage = StageManager::GetInstance()) stage->SetUI();
    // The stage progress takes a new copy for every flight, so a landed one is not kept.
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    // When there is no pool or it refuses the object, Destroy leads to OnDestroy, which does
    // nothing because Land has already cleared _inFlight.
    if (!pool || !pool->PoolObject(&gameObject(), false)) platform::Destroy(&gameObject());
}

// A flight taken down before it landed (its scene ending, say) still releases the counter, or the
// turn engine would wait for it for ever.
void MissionItemRooting::OnDestroy() {
    if (_inFlight) Land();
}

// ---------------------------------------------------------------- MissionItemRootingScript

MissionItemRootingScript::MissionItemRootingScript() {
    // The clip events start these routines; StartNormalDroping and OscillateItemDroping merely set
    // the trigger, so Setting should have supplied MoveTime before the event fires.
    RegisterAnimationEvent("NormalItemDropingBezier", [this] { StartRoutine(NormalItemDropingBezier()); });
    RegisterAnimationEvent("OscillateItemDropingBezier", [this] { StartRoutine(OscillateItemDropingBezier()); });
    RegisterAnimationEvent("MovingEnd", [this] { MovingEnd(); });
}

void MissionItemRootingScript::Setting(float x, float y, float moveTime) {
    if (platform::RectTransform* rect = _rectTransform.Get()) rect->anchoredPosition = Vector2(x, y);
    MoveTime = moveTime;
}

void MissionItemRootingScript::StartNormalDroping() {
    if (platform::Animator* animator = _animator.Get()) animator->SetTrigger("Normal");
}

void MissionItemRootingScript::OscillateItemDroping() {
    if (platform::Animator* animator = _animator.Get()) animator->SetTrigger("Oscillate");
}

std::vector<Vector2> MissionItemRootingScript::CurvePoints(Vector2 start, Vector2 end) {
    // Fixed world positions, mirrored so the curve bends away from the slot first.
    const Vector2 first = start.x < end.x ? Vector2(-1.f, -3.f) : Vector2(1.f, -3.f);
    const Vector2 second = start.x < end.x ? Vector2(1.f, -3.f) : Vector2(-1.f, -3.f);
    std::vector<Vector2> points;
    // The last value is about 0.992, as one more step would pass 1. The curve therefore stops just
    // short of end, and Follow makes the final placement.
    for (float a = 0.f; a <= 1.f; a += kStep) {
        // Repeated interpolation gives the cubic curve: four points become three, then two, then
        // one. From (0, 0) to (4, 0) the middle, a = 0.5, lies at (0.5, -2.25).
        const Vector2 p01 = Lerp(start, first, a), p12 = Lerp(first, second, a), p23 = Lerp(second, end, a);
        const Vector2 p012 = Lerp(p01, p12, a), p123 = Lerp(p12, p23, a);
        points.push_back(Lerp(p012, p123, a));
    }
    return points;
}

platform::Routine MissionItemRootingScript::NormalItemDropingBezier() { return Follow(MoveTime * kStep, false); }

platform::Routine MissionItemRootingScript::OscillateItemDropingBezier() {
    // A third of the normal wait: with MoveTime 1 the 63 waits add up to about 0.34 s instead of
    // 1.01 s, before rounding to frames.
    return Follow(MoveTime * kStep / 3.f, true);
}

platform::Routine MissionItemRootingScript::Follow(float wait, bool endBeforeLastFrame) {
    const Vector3 here = transform().position();
    Point_Start = Vector2(here.x, here.y);
    const platform::GameObject* target = EndPosition.Get();
    // Without a target the curve ends where it began, so the object swings out and returns.
    const Vector3 there = target ? target->transform().position() : here;
    Point_End = Vector2(there.x, there.y);
    // The same choice as in CurvePoints, which works out its own control points; changing these
    // fields alone does not bend the path.
    Point_First = Point_Start.x < Point_End.x ? Vector2(-1.f, -3.f) : Vector2(1.f, -3.f);
    Point_Second = Point_Start.x < Point_End.x ? Vector2(1.f, -3.f) : Vector2(-1.f, -3.f);

    for (const Vector2& p : CurvePoints(Point_Start, Point_End)) {
        transform().SetPosition(Vector3(p.x, p.y, here.z));
        co_await platform::WaitForSeconds(wait);
    }
    // The target may have moved meanwhile.
    if (const platform::GameObject* end = EndPosition.Get()) transform().SetPosition(end->transform().position());
    platform::Animator* animator = _animator.Get();
    // The oscillating drop triggers End in the frame of the final placement, the normal one a
    // frame later.
    if (endBeforeLastFrame) {
        if (animator) animator->SetTrigger("End");
        co_await platform::WaitForEndOfFrame{};
    } else {
        co_await platform::WaitForEndOfFrame{};
        // Read again because the animator may have gone during the wait.
        if ((animator = _animator.Get())) animator->SetTrigger("End");
    }
}

void MissionItemRootingScript::GoldRooting(Vector2 start, Vector2 target) {
    // Ends an earlier path on this object, which would otherwise keep writing the position against
    // the new one.
    StopAllRoutines();
    StartRoutine(GoldPath(start, target));
}

platform::Routine MissionItemRootingScript::GoldPath(Vector2 start, Vector2 target) {
    constexpr float kScatterTime = 0.25f;
    constexpr float kFlightTime = 0.6f;
    const float z = transform().position().z;
    // Where a coin scatters to is looks only: the presentation's stream.
    platform::Random::Stream& random = platform::Random::Presentation();
    const Vector2 scattered = start + Vector2(random.Range(-1.f, 1.f), random.Range(-1.f, 1.f));
    Point_Start = scattered;
    // Continues the scatter by one and a half times its length: from (0, 0) to (1, 0.5) the
    // control point is (2.5, 1.25).
    Point_End = target;
    // The curve bows out to the side the coin scattered to.
    Point_First = scattered + (scattered - start) * 1.5f;
    for (float t = 0.f; t < kScatterTime; t += platform::Time::deltaTime()) {
        const Vector2 p = Lerp(start, scattered, t / kScatterTime);
        transform().SetPosition(Vector3(p.x, p.y, z));
        co_await platform::NextFrame{};
    }
    // Starting again at zero puts the coin exactly on the scattered point, which the first loop
    // stops short of.
    for (float t = 0.f; t < kFlightTime; t += platform::Time::deltaTime()) {
        const float u = t / kFlightTime;
        // Two levels of interpolation make a quadratic curve: it starts at the scattered point and
        // is pulled toward Point_First without passing through it.
        const Vector2 p = Lerp(Lerp(scattered, Point_First, u), Lerp(Point_First, target, u), u);
        transform().SetPosition(Vector3(p.x, p.y, z));
        co_await platform::NextFrame{};
    }
    // The loop ends before u reaches 1, so the target position is set here.
    transform().SetPosition(Vector3(target.x, target.y, z));
    if (platform::Animator* animator = _animator.Get()) animator->SetTrigger("End");
}
