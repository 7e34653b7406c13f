#pragma once
// The input of one engine: a queue of pointer and back-key events that tests and the window fill
// alike, drained once per frame by the runner right after its input hooks (where the window
// pushes what it read). Events pushed while the queue is being delivered wait for the next frame.
// A pointer press goes to the UI first: when it goes down on a UI element it belongs to the UI,
// and its release over the same control clicks it. Otherwise it goes to the top-most 2D collider
// under it, through the main camera (the higher sorting layer and order of the collider's sprite
// wins, and the later collider when they tie), whose handlers hear down, drags and up.
// Typed text and editing keys go to the input field being edited (a press elsewhere ends its
// editing); while a field is edited the back key cancels the edit instead of going back.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {

class BoxCollider2D;
class Component;
class InputField;
class Selectable;

enum class InputEventType { PointerDown, PointerDrag, PointerUp, BackKeyDown, BackKeyUp, Wheel, Text, Key };

// The editing keys a text field understands.
enum class Key { Backspace, Delete, Left, Right, Home, End, Return };

struct InputEvent {
    InputEvent(InputEventType typeValue = InputEventType::PointerDown, Vector2 at = {}, float notches = 0.f,
               std::string typed = {}, Key keyValue = Key::Return)
        : type(typeValue), position(at), wheel(notches), text(std::move(typed)), key(keyValue) {}

    InputEventType type = InputEventType::PointerDown;
    Vector2 position;   // screen pixels from the bottom-left corner; unused by the back key
    float wheel = 0.f;  // notches of a wheel event, positive away from the player
    std::string text;   // typed text, UTF-8
    Key key = Key::Return;
};

class InputSystem {
public:
    void Push(InputEvent event);
    void PointerDown(Vector2 screen) { Push({InputEventType::PointerDown, screen}); }
    void PointerDrag(Vector2 screen) { Push({InputEventType::PointerDrag, screen}); }
    void PointerUp(Vector2 screen) { Push({InputEventType::PointerUp, screen}); }
    // The mouse wheel over a screen point; it goes to the UI under the point.
    void Wheel(Vector2 screen, float notches) { Push({InputEventType::Wheel, screen, notches}); }
    void BackKeyDown() { Push({InputEventType::BackKeyDown, {}}); }
    void BackKeyUp() { Push({InputEventType::BackKeyUp, {}}); }
    // Text the keyboard produced (UTF-8) and an editing key, for the field being edited.
    void TypeText(std::string utf8) { Push({InputEventType::Text, {}, 0.f, std::move(utf8)}); }
    void KeyDown(Key key) { Push({InputEventType::Key, {}, 0.f, {}, key}); }
    // A tap of the back key: down and up in one frame.
    void PressBackKey();
    std::size_t pendingCount() const { return queue_.size(); }

    // The runner's input step.
    void DispatchFrame();

    // The last pointer position delivered (z is 0).
    Vector3 mousePosition() const { return Vector3(mouse_.x, mouse_.y, 0.f); }
    bool pointerHeld() const { return pointerHeld_; }
    // True in the frame a back-key press arrived, and in every frame while it is held.
    bool backKey() const { return backArrived_ || backHeld_; }
    // True only in the frame a back-key press arrived.
    bool backKeyDown() const { return backArrived_; }

    // The field being edited, or null. Focusing a field ends the editing of the one before.
    InputField* focusedField() const;
    void Focus(InputField* field);
    // Ends the editing when the field is the one being edited.
    void Unfocus(const InputField* field);

    // A request to leave the app (the game's quit, the window's close button); the runner quits
    // at the end of the frame.
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    void Down(Vector2 screen);
    void Drag(Vector2 screen);
    void Up(Vector2 screen);
    void SendWheel(Vector2 screen, float notches);
    enum class Phase { Down, Drag, Up };
    void SendToCollider(Phase phase, Vector2 screen);

    std::vector<InputEvent> queue_;
    Vector2 mouse_;
    Vector3 lastWorld_;
    bool pointerHeld_ = false;
    bool pressOnUI_ = false;
    Ref<Selectable> pressedControl_;
    // The UI component that takes this press's drags, where it began, and whether it is dragging.
    Ref<Component> dragTarget_;
    Vector2 pressStart_;
    bool dragging_ = false;
    Ref<BoxCollider2D> pressedCollider_;
    Ref<InputField> focused_;
    bool backHeld_ = false;
    bool backArrived_ = false;
    bool quitRequested_ = false;
};

// The current engine's input, in the style the game is written in.
namespace Input {
Vector3 mousePosition();
bool GetBackKey();
bool GetBackKeyDown();
void PointerDown(Vector2 screen);
void PointerDrag(Vector2 screen);
void PointerUp(Vector2 screen);
void Wheel(Vector2 screen, float notches);
void BackKeyDown();
void BackKeyUp();
void PressBackKey();
void TypeText(std::string utf8);
void KeyDown(Key key);
}  // namespace Input

}  // namespace platform
