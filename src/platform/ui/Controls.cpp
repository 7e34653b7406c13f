/*
 * Carries out what clicks, keys and typed text do to buttons, toggles and text fields. A toggle
 * changes through SetIsOn, which obeys its group and has it switch the others off. In a text
 * field, Type and PressKey work out a new text and caret and hand both to Edit, which stores them,
 * redraws the label and raises onValueChanged. State is changed before a control's own listeners
 * run, because they may call back in.
 */
#include "platform/ui/Controls.h"

#include <algorithm>

#include "platform/input/InputSystem.h"
#include "platform/loop/Engine.h"
#include "platform/ui/Graphic.h"

namespace platform {

void Button::Click() {
    if (IsInteractable()) onClick.Invoke();
}

// ---- toggles ----

void Toggle::SetIsOn(bool value) {
    if (isOn_ == value) return;
    ToggleGroup* g = group_.Get();
    // The refusal does not look at the other toggles, so the group has to lift allowSwitchOff for
    // a moment when it switches toggles off itself.
    if (!value && g && !g->allowSwitchOff) return;
    isOn_ = value;
    ShowState();
    // isOn_ is already set, so this toggle counts as on while the others go off and tell their
    // listeners; its own listeners hear last.
    if (value && g) g->NotifyToggleOn(this);
    onValueChanged.Invoke(value);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn_ = value;
    ShowState();
}

void Toggle::Click() {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get(); old && old != group) old->Unregister(this);
    group_ = group;
    if (!group) return;
    group->Register(this);
    if (isOn_) group->NotifyToggleOn(this);
}

void Toggle::ShowState() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& t : toggles_)
        if (t && t->isOn()) on.push_back(t.Get());
    return on;
}

void ToggleGroup::SetAllTogglesOff() {
    // SetIsOn would refuse the switch-offs while allowSwitchOff is false, so it is raised for the
    // loop and put back after.
    const bool allowed = allowSwitchOff;
    allowSwitchOff = true;
    for (Toggle* t : ActiveToggles()) t->SetIsOn(false);
    allowSwitchOff = allowed;
}

void ToggleGroup::Register(Toggle* toggle) {
    if (std::none_of(toggles_.begin(), toggles_.end(), [toggle](const Ref<Toggle>& t) { return t.Get() == toggle; }))
        toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(const Toggle* toggle) {
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

// Only switching on calls the group, so the SetIsOn(false) calls do not themselves lead back here.
void ToggleGroup::NotifyToggleOn(const Toggle* toggle) {
    const bool allowed = allowSwitchOff;
    allowSwitchOff = true;
    // A copy: a listener may change the group.
    for (Toggle* t : ActiveToggles())
        if (t != toggle) t->SetIsOn(false);
    allowSwitchOff = allowed;
}

// ---- input fields ----

namespace {
// Text is kept as UTF-8; the caret counts characters, so it never splits one.
std::size_t ByteOf(const std::string& s, int character) {
    // Each step takes one lead byte and its continuation bytes (10xxxxxx). In "éa", three bytes
    // long, character 1 starts at byte 2; a count past the end gives s.size().
    std::size_t i = 0;
    for (int n = 0; i < s.size() && n < character; ++n) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

int CharacterCount(const std::string& s) {
    return static_cast<int>(
        std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

InputSystem* CurrentInput() { return Engine::HasCurrent() ? &Engine::Current().input() : nullptr; }
}  // namespace

void InputField::ActivateInputField() {
    if (!IsInteractable() || focused_) return;
    focused_ = true;
    before_ = text;
    caret_ = CharacterCount(text);
    if (InputSystem* input = CurrentInput()) input->Focus(this);
    ShowText();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the listeners run: one that disables the field comes back here through
    // OnDisable, and the guard above then keeps onEndEdit from being called twice.
    focused_ = false;
    if (InputSystem* input = CurrentInput()) input->Unfocus(this);
    ShowText();
    const std::string submitted = text;
    onEndEdit.Invoke(submitted);
}

void InputField::CancelEdit() {
    if (!focused_) return;
    focused_ = false;
    if (InputSystem* input = CurrentInput()) input->Unfocus(this);
    // Goes through SetText, so when the edit had changed the text, onValueChanged hears of the old
    // one coming back.
    SetText(before_);
}

void InputField::SetText(const std::string& value) {
    if (value == text) return;
    SetTextWithoutNotify(value);
    const std::string changed = text;
    onValueChanged.Invoke(changed);
}

void InputField::SetTextWithoutNotify(const std::string& value) {
    text = value;
    caret_ = std::min(caret_, CharacterCount(text));
    ShowText();
}

void InputField::SubmitText(const std::string& typed) {
    if (!IsInteractable()) return;
    text = typed;
    caret_ = CharacterCount(text);
    focused_ = false;
    if (InputSystem* input = CurrentInput()) input->Unfocus(this);
    ShowText();
    // A copy: a listener may change the field's text.
    const std::string submitted = text;
    onEndEdit.Invoke(submitted);
}

std::string InputField::Filter(const std::string& typed) const {
    std::string allowed;
    // With a limit of 5 and 3 characters in the text, room is 2; -1 marks no limit. Refused
    // characters do not use it up.
    const int room = characterLimit > 0 ? characterLimit - CharacterCount(text) : -1;
    int taken = 0;
    for (std::size_t i = 0; i < typed.size() && (room < 0 || taken < room);) {
        std::size_t end = i + 1;
        while (end < typed.size() && (static_cast<unsigned char>(typed[end]) & 0xC0) == 0x80) ++end;
        const std::string ch = typed.substr(i, end - i);
        i = end;
        if (ch == "\n" || ch == "\r" || ch == "\t") continue;
        // caret_ + taken is where this character would land. "4-2" typed into an empty field comes
        // out as "42", since the minus would land at 1.
        if (contentType == ContentType::IntegerNumber) {
            const bool digit = ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9';
            // A minus sign only at the very start, and only once.
            const bool sign = ch == "-" && caret_ + taken == 0 && text.find('-') == std::string::npos &&
                              allowed.find('-') == std::string::npos;
            if (!digit && !sign) continue;
            // A digit typed in front of an existing minus would turn "-3" into "5-3".
            if (digit && caret_ + taken == 0 && !text.empty() && text[0] == '-') continue;
        }
        allowed += ch;
        ++taken;
    }
    return allowed;
}

// Takes the text by value, so PressKey can pass the member itself for a pure caret move; that
// redraws the label without raising onValueChanged.
void InputField::Edit(std::string value, int caret) {
    caret_ = caret;
    if (value == text) {
        ShowText();
        return;
    }
    text = std::move(value);
    ShowText();
    const std::string changed = text;
    onValueChanged.Invoke(changed);
}

void InputField::Type(const std::string& utf8) {
    if (!focused_ || !IsInteractable()) return;
    const std::string allowed = Filter(utf8);
    if (allowed.empty()) return;
    std::string value = text;
    // Both positions use the old caret, which Edit then replaces: "é" typed into "ab" at caret 1
    // gives "aéb" and caret 2.
    value.insert(ByteOf(value, caret_), allowed);
    Edit(std::move(value), caret_ + CharacterCount(allowed));
}

void InputField::PressKey(Key key) {
    if (!focused_ || !IsInteractable()) return;
    const int count = CharacterCount(text);
    switch (key) {
        case Key::Backspace:
            if (caret_ > 0) {
                std::string value = text;
                const std::size_t from = ByteOf(value, caret_ - 1);
                // Erases a whole character: in "aé" with the caret at 2, the range runs from byte
                // 1 up to byte 3, so both bytes of "é" go.
                value.erase(from, ByteOf(value, caret_) - from);
                Edit(std::move(value), caret_ - 1);
            }
            break;
        case Key::Delete:
            if (caret_ < count) {
                std::string value = text;
                const std::size_t from = ByteOf(value, caret_);
                value.erase(from, ByteOf(value, caret_ + 1) - from);
                Edit(std::move(value), caret_);
            }
            break;
        case Key::Left:
            Edit(text, std::max(0, caret_ - 1));
            break;
        case Key::Right:
            Edit(text, std::min(count, caret_ + 1));
            break;
        case Key::Home:
            Edit(text, 0);
            break;
        case Key::End:
            Edit(text, count);
            break;
        case Key::Return:
            DeactivateInputField();
            break;
    }
}

void InputField::ShowText() {
    if (Text* label = textComponent.Get()) {
        label->text = text;
        // The bar goes into the label's copy only; the field's own text stays free of it, so
        // listeners and character counts do not see it.
        if (focused_) label->text.insert(ByteOf(text, caret_), "|");
    }
    if (Graphic* hint = placeholder.Get()) hint->SetEnabled(text.empty() && !focused_);
}

}  // namespace platform
