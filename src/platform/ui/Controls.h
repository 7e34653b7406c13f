#pragma once
// The UI controls the pointer can use. A control sits on an object whose graphic catches the
// pointer (the graphic may also be on a child, such as a label). A press that goes down and up
// on the same control clicks it; a control that is not interactable takes the press and does
// nothing, and so does one that is disabled or on an inactive object, when clicked from code.
#include <string>

#include "platform/objects/GameObject.h"
#include "platform/ui/UIEvent.h"

namespace platform {

class Selectable : public Component {
public:
    bool interactable = true;
    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
    // A completed press of the pointer on this control (it is interactable).
    virtual void OnPointerClick() {}
};

class Button : public Selectable {
public:
    UIEvent<> onClick;
    // What a click does, from code or from the pointer: calls onClick when interactable.
    void Click();
    void OnPointerClick() override { Click(); }
};

class Toggle : public Selectable {
public:
    UIEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Calls onValueChanged with the new value when it changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value) { isOn_ = value; }
    // Flips the toggle when interactable.
    void Click();
    void OnPointerClick() override { Click(); }

private:
    bool isOn_ = true;
};

class InputField : public Selectable {
public:
    std::string text;
    UIEvent<const std::string&> onEndEdit;

    // The player finished typing (the window, or a test): the text is taken and onEndEdit
    // called with it. Ignored when the field is not interactable.
    void SubmitText(const std::string& typed);
};

}  // namespace platform
