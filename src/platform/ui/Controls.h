#pragma once
// The UI controls the pointer can use. A control sits on an object whose graphic catches the
// pointer (the graphic may also be on a child, such as a label). A press that goes down and up
// on the same control clicks it; a control that is not interactable takes the press and does
// nothing, and so does one that is disabled or on an inactive object, when clicked from code.
#include <string>
#include <vector>

#include "platform/objects/GameObject.h"
#include "platform/ui/UIEvent.h"

namespace platform {

class Graphic;
class Text;
class ToggleGroup;
enum class Key;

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
    // Shown while the toggle is on (a check mark); optional.
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    // Calls onValueChanged with the new value when it changes. In a group, switching on switches
    // the others off; switching off the group's last toggle on is refused unless the group
    // allows it.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    // Flips the toggle when interactable.
    void Click();
    void OnPointerClick() override { Click(); }

    ToggleGroup* group() const { return group_.Get(); }
    // Joins a group (null leaves it). A toggle that joins while on switches the others off.
    void SetGroup(ToggleGroup* group);

    void OnEnable() override { ShowState(); }
    void OnDestroy() override { SetGroup(nullptr); }

private:
    void ShowState();

    bool isOn_ = true;
    Ref<ToggleGroup> group_;
};

// At most one toggle of a group is on; with allowSwitchOff false, exactly one once any is.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    // The toggles on, in the order they joined.
    std::vector<Toggle*> ActiveToggles() const;
    const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }
    void SetAllTogglesOff();

private:
    friend class Toggle;
    void Register(Toggle* toggle);
    void Unregister(const Toggle* toggle);
    // Switches every other toggle off, telling their listeners.
    void NotifyToggleOn(const Toggle* toggle);

    std::vector<Ref<Toggle>> toggles_;
};

// A one-line text field. A click on it starts editing: typed text goes in at the caret, the
// editing keys move the caret and delete, Return (or a press elsewhere) ends the editing and
// calls onEndEdit; the back key cancels it and puts the text back as it was.
class InputField : public Selectable {
public:
    enum class ContentType { Standard, IntegerNumber };

    std::string text;
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // characters at most; 0 for no limit
    // The label that shows the text (with a caret while editing), and what shows while the text
    // is empty; both optional.
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    bool isFocused() const { return focused_; }
    // In characters from the start of the text.
    int caretPosition() const { return caret_; }

    // Starts editing with the caret at the end (a click does this).
    void ActivateInputField();
    // Ends editing and calls onEndEdit with the text; nothing when not editing.
    void DeactivateInputField();
    // Ends editing with the text as it was when the editing began; onEndEdit is not called.
    void CancelEdit();
    // Sets the text from code: onValueChanged, not onEndEdit, hears of it.
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);
    // The player finished typing (the window, or a test): the text is taken and onEndEdit
    // called with it. Ignored when the field is not interactable.
    void SubmitText(const std::string& typed);

    // What the input system hands to the field being edited.
    void Type(const std::string& utf8);
    void PressKey(Key key);

    void OnPointerClick() override { ActivateInputField(); }
    void OnEnable() override { ShowText(); }
    void OnDisable() override { DeactivateInputField(); }

private:
    void Edit(std::string value, int caret);
    // What the content type lets in at the caret.
    std::string Filter(const std::string& typed) const;
    void ShowText();

    bool focused_ = false;
    int caret_ = 0;
    std::string before_;  // the text when the editing began
};

}  // namespace platform
