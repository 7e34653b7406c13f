/*
 * Delivers one frame's queued input to the UI, to 2D colliders and to the text field being edited.
 * Down decides who owns a press and stores that choice; Drag and Up then follow it instead of
 * choosing a new owner. Once a UI drag passes the threshold, the press gives up its click. Targets
 * are held as Ref and looked up again at each event, because a handler may destroy or disable them
 * between a press and its release.
 */
#include "platform/input/InputSystem.h"

#include <utility>

#include "platform/device/Screen.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/Pointer.h"
#include "platform/loop/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortingLayers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {

namespace {
struct SortKey {
    int layer = 0;
    int order = 0;
    // The layer decides first and the order only within one layer: {2, 0} beats {1, 50}. Equal
    // keys compare true as well, which lets a later collider replace an earlier one in
    // TopColliderAt.
    bool operator>=(const SortKey& o) const { return layer != o.layer ? layer > o.layer : order >= o.order; }
};

SortKey SortKeyOf(const BoxCollider2D& collider) {
    const Renderer* r = collider.GetComponent<Renderer>();
    // The object's own renderer has priority; one found through its children only stands in when
    // it has none.
    if (!r) r = collider.gameObject().GetComponentInChildren<Renderer>(true);
    if (r) return {r->sortingLayerValue(), r->sortingOrder};
    const int layer = SortingLayers::IndexOf(SortingLayers::kDefault);
    // A negative index means the default layer was not found; layer 0 is used then.
    return {layer < 0 ? 0 : layer, 0};
}

// Where a screen point lies in the world, through the main camera; false without one.
bool ScreenToWorld(Vector2 screen, Vector3& out) {
    // On failure out is left untouched, and SendToCollider relies on that to keep its last world
    // point.
    const Camera* camera = Camera::main();
    if (!camera) return false;
    out = camera->ScreenToWorldPoint(Vector3(screen.x, screen.y, 0.f), Screen::Size());
    return true;
}

BoxCollider2D* TopColliderAt(Vector3 world) {
    BoxCollider2D* best = nullptr;
    SortKey bestKey;
    for (BoxCollider2D* c : Engine::Current().FindObjectsOfType<BoxCollider2D>()) {
        if (!c->OverlapPoint(world)) continue;
        const SortKey key = SortKeyOf(*c);
        if (!best || key >= bestKey) {
            best = c;
            bestKey = key;
        }
    }
    return best;
}

// The nearest enabled component at or above the graphic's object that takes events of kind T.
template <class T>
Component* HandlerAbove(const Graphic& graphic) {
    // Walks from the graphic's object up to the root and takes the first match. The result is the
    // Component rather than the T, so callers can hold it in a Ref and test its state later.
    for (GameObject* object = &graphic.gameObject(); object; object = object->parent())
        for (const auto& c : object->components())
            if (dynamic_cast<T*>(c.get()) && !c->IsMarkedForDestroy() && c->isActiveAndEnabled()) return c.get();
    return nullptr;
}
}  // namespace

void InputSystem::Push(InputEvent event) { queue_.push_back(event); }

void InputSystem::PressBackKey() {
    BackKeyDown();
    BackKeyUp();
}

void InputSystem::DispatchFrame() {
    // Cleared once per frame, before delivery. A tap that arrives whole in one frame leaves
    // backArrived_ true and backHeld_ false, so backKey() still reports it for that frame.
    backArrived_ = false;
    // Taking the queue out first lets a handler push events without disturbing this loop; they
    // land in the emptied queue.
    std::vector<InputEvent> events = std::exchange(queue_, {});
    for (const InputEvent& e : events) {
        switch (e.type) {
            case InputEventType::PointerDown:
                Down(e.position);
                break;
            case InputEventType::PointerDrag:
                Drag(e.position);
                break;
            case InputEventType::PointerUp:
                Up(e.position);
                break;
            case InputEventType::BackKeyDown:
                if (InputField* field = focusedField()) {
                    // Neither back flag is set on this path, so game code polling the back key
                    // does not see the press that cancelled an edit.
                    field->CancelEdit();
                    break;
                }
                backArrived_ = true;
                backHeld_ = true;
                break;
            case InputEventType::BackKeyUp:
                backHeld_ = false;
                break;
            case InputEventType::Wheel:
                SendWheel(e.position, e.wheel);
                break;
            case InputEventType::Text:
                if (InputField* field = focusedField()) field->Type(e.text);
                break;
            case InputEventType::Key:
                if (InputField* field = focusedField()) field->PressKey(e.key);
                break;
        }
    }
}

void InputSystem::Down(Vector2 screen) {
    // A press whose release was lost ends first, so no block stays held.
    if (pointerHeld_ && pressedCollider_) SendToCollider(Phase::Up, screen);
    mouse_ = screen;
    pointerHeld_ = true;
    pressOnUI_ = false;
    pressedControl_.Reset();
    pressedCollider_.Reset();
    dragTarget_.Reset();
    dragging_ = false;
    pressStart_ = screen;
    Graphic* hit = EventSystem::Raycast(screen);
    // A press anywhere but on the field being edited finishes its editing.
    if (InputField* field = focusedField(); field && (!hit || EventSystem::ControlOf(*hit) != field))
        field->DeactivateInputField();
    if (hit) {
        // Set before a control or handler is looked for, so a plain graphic with neither still
        // keeps the press from the colliders behind it.
        pressOnUI_ = true;
        pressedControl_ = EventSystem::ControlOf(*hit);
        dragTarget_ = HandlerAbove<IUIDragHandler>(*hit);
        // The handler is called last, when the state of the press is complete.
        if (Component* down = HandlerAbove<IUIPointerDownHandler>(*hit))
            dynamic_cast<IUIPointerDownHandler*>(down)->OnUIPointerDown({screen, {}, 0.f});
        return;
    }
    Vector3 world;
    if (!ScreenToWorld(screen, world)) return;
    if (BoxCollider2D* collider = TopColliderAt(world)) {
        // Stored before sending, because SendToCollider takes its target from here.
        pressedCollider_ = collider;
        SendToCollider(Phase::Down, screen);
    }
}

void InputSystem::Drag(Vector2 screen) {
    // Saved before mouse_ is overwritten; the ordinary drag delta below is measured from it.
    const Vector2 last = mouse_;
    mouse_ = screen;
    // Movement without a press only updates the pointer position.
    if (!pointerHeld_) return;
    if (!pressOnUI_) {
        SendToCollider(Phase::Drag, screen);
        return;
    }
    Component* target = dragTarget_.Get();
    auto* handler = target && target->isActiveAndEnabled() ? dynamic_cast<IUIDragHandler*>(target) : nullptr;
    if (!handler) return;
    if (!dragging_) {
        // The distance is measured from where the press began, not from the last event, so slow
        // movement adds up to a drag too.
        if ((screen - pressStart_).Magnitude() < DragThreshold) return;
        // From here on the press scrolls: it no longer clicks the control it began on.
        dragging_ = true;
        pressedControl_.Reset();
        handler->OnBeginDrag({pressStart_, {}, 0.f});
        // The first delta covers the whole way from the press, so the travel below the threshold
        // is not lost. With a press at x = 100 and the threshold passed at x = 130, the handler
        // gets 30; a next event at x = 134 gives 4.
        handler->OnDrag({screen, screen - pressStart_, 0.f});
        return;
    }
    handler->OnDrag({screen, screen - last, 0.f});
}

void InputSystem::Up(Vector2 screen) {
    mouse_ = screen;
    if (!pointerHeld_) return;
    // Released before any handler runs, so a handler that asks pointerHeld() already gets false.
    pointerHeld_ = false;
    if (dragging_) {
        Component* target = dragTarget_.Get();
        if (auto* handler = target && target->isActiveAndEnabled() ? dynamic_cast<IUIDragHandler*>(target) : nullptr)
            handler->OnEndDrag({screen, {}, 0.f});
    } else if (pressOnUI_) {
        Selectable* pressed = pressedControl_.Get();
        // A click needs the release to hit the same control the press began on, and the control
        // must be interactable at this moment, not just when it was pressed.
        const Graphic* hit = pressed ? EventSystem::Raycast(screen) : nullptr;
        if (hit && EventSystem::ControlOf(*hit) == pressed && pressed->IsInteractable()) pressed->OnPointerClick();
    } else {
        SendToCollider(Phase::Up, screen);
    }
    // The press state is cleared only after the callbacks, since SendToCollider still needs
    // pressedCollider_ for the release.
    pressOnUI_ = false;
    dragging_ = false;
    pressedControl_.Reset();
    pressedCollider_.Reset();
    dragTarget_.Reset();
}

InputField* InputSystem::focusedField() const {
    InputField* field = focused_.Get();
    // A disabled or inactive field reads as null, but the reference stays, so it counts as focused
    // again once enabled, unless focus was moved or ended meanwhile.
    return field && field->isActiveAndEnabled() ? field : nullptr;
}

void InputSystem::Focus(InputField* field) {
    InputField* before = focused_.Get();
    if (before == field) return;
    // The new field is stored before the old one is deactivated. If the old one answers with
    // Unfocus on itself, it no longer matches and the new focus survives.
    focused_ = field;
    if (before) before->DeactivateInputField();
}

void InputSystem::Unfocus(const InputField* field) {
    // A field that is not the focused one changes nothing here.
    if (focused_.Get() == field) focused_.Reset();
}

void InputSystem::SendWheel(Vector2 screen, float notches) {
    mouse_ = screen;
    // The wheel needs no press: it goes to whatever UI lies under the point now, and is dropped
    // when there is none.
    Graphic* hit = EventSystem::Raycast(screen);
    if (Component* target = hit ? HandlerAbove<IUIScrollHandler>(*hit) : nullptr)
        dynamic_cast<IUIScrollHandler*>(target)->OnScroll({screen, {}, notches});
}

void InputSystem::SendToCollider(Phase phase, Vector2 screen) {
    // Empty when the press hit no collider or the collider has gone since; drags and the release
    // then end here.
    BoxCollider2D* collider = pressedCollider_.Get();
    if (!collider) return;
    // Without a camera (it went away during the press) the last world point stands.
    ScreenToWorld(screen, lastWorld_);
    // The camera supplies x and y only; z comes from the collider's own object.
    const PointerEventData data{screen, Vector3(lastWorld_.x, lastWorld_.y, collider->transform().position().z)};
    // Noted first: a handler may add components to the object.
    std::vector<std::pair<Component*, IPointerHandler*>> handlers;
    // The Component is kept beside its handler interface, since IPointerHandler has no state to
    // ask for.
    for (const auto& c : collider->gameObject().components())
        if (auto* h = dynamic_cast<IPointerHandler*>(c.get())) handlers.emplace_back(c.get(), h);
    for (auto& [component, handler] : handlers) {
        // Tested before each call, because an earlier handler in this list may have disabled or
        // destroyed this component.
        if (component->IsMarkedForDestroy() || !component->isActiveAndEnabled()) continue;
        switch (phase) {
            case Phase::Down:
                handler->OnPointerDown(data);
                break;
            case Phase::Drag:
                handler->OnPointerDrag(data);
                break;
            case Phase::Up:
                handler->OnPointerUp(data);
                break;
        }
    }
}

namespace Input {
// These look up the current engine on each call, so they follow a nested engine while it is
// current. Without an engine, Engine::Current() aborts. The event functions only queue; delivery
// waits for DispatchFrame.
Vector3 mousePosition() { return Engine::Current().input().mousePosition(); }
bool GetBackKey() { return Engine::Current().input().backKey(); }
bool GetBackKeyDown() { return Engine::Current().input().backKeyDown(); }
void PointerDown(Vector2 screen) { Engine::Current().input().PointerDown(screen); }
void PointerDrag(Vector2 screen) { Engine::Current().input().PointerDrag(screen); }
void PointerUp(Vector2 screen) { Engine::Current().input().PointerUp(screen); }
void Wheel(Vector2 screen, float notches) { Engine::Current().input().Wheel(screen, notches); }
void BackKeyDown() { Engine::Current().input().BackKeyDown(); }
void BackKeyUp() { Engine::Current().input().BackKeyUp(); }
void PressBackKey() { Engine::Current().input().PressBackKey(); }
void TypeText(std::string utf8) { Engine::Current().input().TypeText(std::move(utf8)); }
void KeyDown(Key key) { Engine::Current().input().KeyDown(key); }
}  // namespace Input

}  // namespace platform
