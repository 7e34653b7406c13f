#include "platform/ui/Controls.h"

namespace platform {

void Button::Click() {
    if (IsInteractable()) onClick.Invoke();
}

void Toggle::SetIsOn(bool value) {
    if (isOn_ == value) return;
    isOn_ = value;
    onValueChanged.Invoke(value);
}

void Toggle::Click() {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void InputField::SubmitText(const std::string& typed) {
    if (!IsInteractable()) return;
    text = typed;
    // A copy: a listener may change the field's text.
    const std::string submitted = text;
    onEndEdit.Invoke(submitted);
}

}  // namespace platform
