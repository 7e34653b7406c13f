/*
 * Scrolls by shifting the content's anchoredPosition under a viewport. Each operation measures
 * both rects afresh in canvas space, works out a distance there and divides it by the parent's
 * scale before storing it. Drags, the wheel and the per-frame glide end in MoveBy, while
 * SetNormalizedPosition applies its own shift; both report a change through onValueChanged.
 * Between events the class keeps the drag's starting point and a velocity, which LateUpdate
 * measures while dragging and spends after release.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/device/Screen.h"
#include "platform/loop/Clock.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {
struct Frames {
    Rect content, view;
    Vector2 parentScale;  // canvas units per unit of the content's anchoredPosition
};

Frames Measure(const ScrollRect& scroll, const RectTransform& content) {
    const Vector2 canvasSize = CanvasSizeOf(content.gameObject());
    const RectTransform* view = scroll.viewport.Get();
    const GameObject* parent = content.gameObject().parent();
    // The scale comes from the content's parent, not the content itself, because layout multiplies
    // anchoredPosition by the parent's scale only.
    return {content.GetCanvasRect(canvasSize),
            view ? view->GetCanvasRect(canvasSize) : PlaceInCanvas(scroll.gameObject(), canvasSize).rect,
            parent ? PlaceInCanvas(*parent, canvasSize).scale : Vector2{1.f, 1.f}};
}

// Room is how far the content can travel. Content from -300 with size 1000 in a view from 0 with
// size 400 has room 600 and stands at 300 / 600 = 0.5. Without room the division is skipped and
// the axis reads 0.
float AxisPosition(float contentMin, float contentSize, float viewMin, float viewSize) {
    const float room = contentSize - viewSize;
    return room > 0.f ? (viewMin - contentMin) / room : 0.f;
}
}  // namespace

Vector2 ScrollRect::normalizedPosition() const {
    const RectTransform* rt = content.Get();
    if (!rt) return {};
    const Frames f = Measure(*this, *rt);
    return {AxisPosition(f.content.x, f.content.width, f.view.x, f.view.width),
            AxisPosition(f.content.y, f.content.height, f.view.y, f.view.height)};
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    RectTransform* rt = content.Get();
    if (!rt) return;
    const Frames f = Measure(*this, *rt);
    // NaN must not reach anchoredPosition: added once, it would stay there through every later
    // shift.
    const Vector2 wanted{std::isnan(value.x) ? 0.f : Mathf::Clamp01(value.x),
                         std::isnan(value.y) ? 0.f : Mathf::Clamp01(value.y)};
    // The content's lower edge for a position n: the view's lower edge minus n times the room.
    auto shift = [](bool scrolls, float scale, float contentMin, float contentSize, float viewMin, float viewSize,
                    float n) {
        const float room = contentSize - viewSize;
        if (!scrolls || room <= 0.f || scale == 0.f) return 0.f;
        // This inverts AxisPosition. With room 600, both lower edges at 0 and n = 0.5 the content
        // must move by -300 canvas units, which is -150 in anchoredPosition under a parent scale
        // of 2.
        return (viewMin - n * room - contentMin) / scale;
    };
    const Vector2 delta{
        shift(horizontal, f.parentScale.x, f.content.x, f.content.width, f.view.x, f.view.width, wanted.x),
        shift(vertical, f.parentScale.y, f.content.y, f.content.height, f.view.y, f.view.height, wanted.y)};
    // Setting the position it already has raises no event, so a listener that writes the same
    // value back does not loop.
    if (delta.x == 0.f && delta.y == 0.f) return;
    rt->anchoredPosition = rt->anchoredPosition + delta;
    onValueChanged.Invoke(normalizedPosition());
}

// The other axis is passed its current reading, so it stays where it is; where its content fits
// the view it reads 0, and a shift without room is 0 as well.
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedPosition({normalizedPosition().x, value}); }

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedPosition({value, normalizedPosition().y});
}

}  // namespace platform

// ---------------------------------------------------------------------------------------------
// Dragging, the wheel, the glide and the spring

namespace platform {

namespace {
// Past an end a drag moves the content less and less, as a rubber band would.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.f) return 0.f;
    // The result keeps the sign of the input and approaches viewSize without reaching it. In a
    // view of 400, an overshoot of 100 shows as about 48 and one of 400 as about 142.
    return (1.f - 1.f / (std::fabs(overStretching) * 0.55f / viewSize + 1.f)) * viewSize *
           (overStretching < 0.f ? -1.f : 1.f);
}

// A critically damped spring toward target (the usual game-engine smoothing).
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // The floor keeps omega finite when the smoothing time is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // A step that reaches or passes the target lands exactly on it and loses its speed, so the
    // spring does not swing to the other side.
    if ((target - current > 0.f) == (out > target)) {
        out = target;
        speed = dt > 0.f ? (out - target) / dt : 0.f;
    }
    return out;
}

// Content smaller than the viewport rests at its pivot's side: a list pinned at its top keeps
// its first rows at the top of the view.
float AxisOffset(float contentMin, float contentSize, float viewMin, float viewSize, float pivot) {
    // A list 200 high with pivot 1 in a view of 500 gets its lower edge at 300, which puts its top
    // at the view's top.
    if (contentSize <= viewSize) return viewMin + (viewSize - contentSize) * pivot - contentMin;
    // From here on the content is larger than the view, so at most one end can leave a gap. A gap
    // at the lower end gives a negative offset, one at the upper end a positive offset.
    if (contentMin > viewMin) return viewMin - contentMin;
    const float gap = (viewMin + viewSize) - (contentMin + contentSize);
    return gap > 0.f ? gap : 0.f;
}
}  // namespace

float ScrollRect::ScreenToCanvas() const {
    const Canvas* canvas = Canvas::Of(gameObject());
    const float scale = canvas ? canvas->rootCanvas()->ScaleFactor(Screen::Size()) : 1.f;
    // Pointer positions arrive in pixels: at a scale factor of 2, a move of 30 pixels is 15 canvas
    // units.
    return scale > 0.f ? 1.f / scale : 1.f;
}

Vector2 ScrollRect::BoundsOffset() const {
    const RectTransform* rt = content.Get();
    if (!rt) return {};
    const Frames f = Measure(*this, *rt);
    return {horizontal ? AxisOffset(f.content.x, f.content.width, f.view.x, f.view.width, rt->pivot.x) : 0.f,
            vertical ? AxisOffset(f.content.y, f.content.height, f.view.y, f.view.height, rt->pivot.y) : 0.f};
}

void ScrollRect::MoveBy(Vector2 canvasDelta) {
    RectTransform* rt = content.Get();
    if (!rt) return;
    const Frames f = Measure(*this, *rt);
    // A parent scaled to zero on an axis offers no way to express the distance in anchored units,
    // so that axis stays put instead of dividing by zero.
    const Vector2 delta{horizontal && f.parentScale.x != 0.f ? canvasDelta.x / f.parentScale.x : 0.f,
                        vertical && f.parentScale.y != 0.f ? canvasDelta.y / f.parentScale.y : 0.f};
    if (delta.x == 0.f && delta.y == 0.f) return;
    rt->anchoredPosition = rt->anchoredPosition + delta;
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnBeginDrag(const UIPointerEvent& event) {
    const RectTransform* rt = content.Get();
    if (!rt) return;
    dragging_ = true;
    // Taking hold of gliding content stops it, and LateUpdate then builds the speed up from the
    // drag alone.
    velocity_ = {};
    dragStartPosition_ = rt->anchoredPosition;
    // Starting from the present position keeps the first speed sample free of movement made before
    // the drag.
    prevPosition_ = rt->anchoredPosition;
    dragPointerStart_ = event.position;
}

void ScrollRect::OnDrag(const UIPointerEvent& event) {
    RectTransform* rt = content.Get();
    if (!dragging_ || !rt) return;
    const Frames f = Measure(*this, *rt);
    const float k = ScreenToCanvas();
    // Total travel since the press is used instead of event.delta, so the rubber band's resistance
    // is worked out once from the whole pull and does not compound from event to event.
    const Vector2 pointer = (event.position - dragPointerStart_) * k;
    // Where the content would stand, in canvas units relative to where it stands now.
    Vector2 wanted{horizontal ? (dragStartPosition_.x - rt->anchoredPosition.x) * f.parentScale.x + pointer.x : 0.f,
                   vertical ? (dragStartPosition_.y - rt->anchoredPosition.y) * f.parentScale.y + pointer.y : 0.f};
    if (movementType != MovementType::Unrestricted) {
        Rect moved = f.content;
        moved.x += wanted.x;
        moved.y += wanted.y;
        const Vector2 offset{horizontal ? AxisOffset(moved.x, moved.width, f.view.x, f.view.width, rt->pivot.x) : 0.f,
                             vertical ? AxisOffset(moved.y, moved.height, f.view.y, f.view.height, rt->pivot.y) : 0.f};
        if (movementType == MovementType::Clamped) {
            wanted = wanted + offset;
        } else {
            // The offset brings the content back to its end, then the damped part is given back.
            // Pulled 100 past its lower end in a view of 400, the offset is -100 and the damped
            // part about -48, which leaves it about 48 past the end.
            if (offset.x != 0.f) wanted.x = wanted.x + offset.x - RubberDelta(offset.x, f.view.width);
            if (offset.y != 0.f) wanted.y = wanted.y + offset.y - RubberDelta(offset.y, f.view.height);
        }
    }
    MoveBy(wanted);
}

void ScrollRect::OnEndDrag(const UIPointerEvent& /*event*/) { dragging_ = false; }

void ScrollRect::OnScroll(const UIPointerEvent& event) {
    // Turning the wheel away shows what lies above (or to the right): the content moves down.
    const float step = -event.wheel * scrollSensitivity;
    // Ends a running glide so that it does not add to the wheel's step.
    velocity_ = {};
    // One wheel serves one axis: vertical wins when both scroll, and horizontal gets the step only
    // when vertical is off.
    Vector2 delta{vertical ? 0.f : (horizontal ? step : 0.f), vertical ? step : 0.f};
    const RectTransform* rt = content.Get();
    if (!rt) return;
    if (movementType != MovementType::Unrestricted) {
        Frames f = Measure(*this, *rt);
        // The shift is tried on the measured copy first, so the step can be cut short at an end,
        // for elastic content too. Content already stretched past an end is brought back in full
        // by the same sum.
        f.content.x += delta.x;
        f.content.y += delta.y;
        delta.x += horizontal ? AxisOffset(f.content.x, f.content.width, f.view.x, f.view.width, rt->pivot.x) : 0.f;
        delta.y += vertical ? AxisOffset(f.content.y, f.content.height, f.view.y, f.view.height, rt->pivot.y) : 0.f;
    }
    MoveBy(delta);
}

void ScrollRect::LateUpdate() {
    RectTransform* rt = content.Get();
    if (!rt) return;
    // Rows added this frame first give the content its size, so the ends are measured right.
    if (auto* rows = rt->GetComponent<VerticalLayoutGroup>(); rows && rows->enabled()) rows->Rebuild();
    const float dt = Time::deltaTime();
    // The speed below divides by dt. The rows are rebuilt before this test, so their layout stays
    // current even in a frame where no time passes.
    if (dt <= 0.f) return;
    const Frames f = Measure(*this, *rt);
    const Vector2 position = rt->anchoredPosition;
    if (dragging_) {
        // The speed the content had under the finger, smoothed over a few frames.
        const Vector2 now{(position.x - prevPosition_.x) * f.parentScale.x / dt,
                          (position.y - prevPosition_.y) * f.parentScale.y / dt};
        // At dt 0.02 each frame takes a fifth of the new sample; from 0.1 upward it replaces the
        // old speed entirely. A finger held still feeds in zeros, so the glide fades before
        // release.
        velocity_ = velocity_ + (now - velocity_) * std::min(1.f, dt * 10.f);
        prevPosition_ = position;
        return;
    }
    const Vector2 offset = movementType == MovementType::Unrestricted ? Vector2{} : BoundsOffset();
    if (velocity_.x == 0.f && velocity_.y == 0.f && offset.x == 0.f && offset.y == 0.f) return;
    Vector2 delta;
    float* speeds[] = {&velocity_.x, &velocity_.y};
    const float offsets[] = {offset.x, offset.y};
    float* deltas[] = {&delta.x, &delta.y};
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = *speeds[axis];
        if (movementType == MovementType::Elastic && offsets[axis] != 0.f) {
            // The spring runs relative to where the content stands, from 0 toward the offset, so
            // its result is this frame's distance. The next frame measures what remains, and speed
            // carries over between them.
            const float target = SmoothDamp(0.f, offsets[axis], speed, elasticity, dt);
            *deltas[axis] = target;
            // Within half a canvas unit the spring finishes outright instead of creeping toward
            // the end.
            if (std::fabs(offsets[axis] - target) < 0.5f) {
                *deltas[axis] = offsets[axis];
                speed = 0.f;
            }
        } else if (movementType == MovementType::Clamped && offsets[axis] != 0.f) {
            *deltas[axis] = offsets[axis];
            speed = 0.f;
        } else if (inertia) {
            // Raising the rate to dt makes the slowdown independent of frame rate: at a rate of
            // 0.135, a speed of 1000 is 135 after one second, however many frames that took.
            speed *= std::pow(decelerationRate, dt);
            // The decay alone only approaches zero, so this cutoff is what lets the content come
            // to rest and the change events stop.
            if (std::fabs(speed) < 1.f) speed = 0.f;
            *deltas[axis] = speed * dt;
        } else {
            speed = 0.f;
        }
    }
    if (!horizontal) delta.x = velocity_.x = 0.f;
    if (!vertical) delta.y = velocity_.y = 0.f;
    MoveBy(delta);
    prevPosition_ = rt->anchoredPosition;
}

}  // namespace platform
