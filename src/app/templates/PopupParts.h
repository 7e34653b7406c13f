#pragma once
// Pieces the popup templates share: the dimmed full-screen root, a panel with its title, buttons
// that play the popup's button sound before they act, and the opening and closing clips.
#include <functional>
#include <memory>
#include <string>

#include "app/templates/UiBuilders.h"
#include "ingame/popup/PopupSetting.h"
#include "platform/animation/Animator.h"

namespace templates::parts {

// Shows one sprite while its toggle is on and another while it is off, whoever switches it.
class ToggleSprites : public platform::Component {
public:
    platform::Ref<platform::Toggle> toggle;
    platform::Ref<platform::Image> image;
    platform::Sprite on, off;
    void Update() override {
        platform::Toggle* t = toggle.Get();
        platform::Image* i = image.Get();
        if (!t || !i || (shown_ != -1 && (shown_ == 1) == t->isOn())) return;
        shown_ = t->isOn() ? 1 : 0;
        i->sprite = t->isOn() ? on : off;
    }

private:
    int shown_ = -1;  // the state the picture shows; -1 before the first frame
};

// A toggle with its own picture and a label beside or over it; the pictures follow its state.
platform::Toggle* SpriteToggle(platform::GameObject* parent, const std::string& name, platform::Vector2 anchor,
                               platform::Vector2 offset, platform::Vector2 size, const std::string& onSprite,
                               const std::string& offSprite);

// Opening ("On": the panel grows in) and closing ("Off": it shrinks, then "DestroyPopup").
std::shared_ptr<const platform::AnimatorController> OpenCloseController();

// Stretches the root over the screen with the shade that dims what lies behind the popup and
// keeps the pointer off it.
platform::Image* Backdrop(platform::GameObject& root);

// The backdrop, the clips (with the relay that ends the popup) and the panel, which it returns.
platform::GameObject* PopupFrame(platform::GameObject& root, platform::Vector2 panelSize, const std::string& title,
                                 const std::string& panelSprite = "Popup_Panel");

// A button with a term as its label; a click plays the popup's button sound (when given), then acts.
platform::Button* LabelButton(platform::GameObject* parent, const std::string& name, platform::Vector2 anchor,
                              platform::Vector2 offset, platform::Vector2 size, const std::string& term,
                              PopupSetting* popup, std::function<void()> action, int fontSize = 46,
                              const std::string& sprite = "Popup_Button");

// The "X" in the panel's top right corner: the popup's button sound, then its closing.
void CloseButton(platform::GameObject* panel, PopupSetting* popup);

// Binds a click to an operation of a component, through a handle, so a click after the
// component is gone does nothing.
template <class T>
void OnClick(platform::Button* button, T* target, void (T::*operation)(), PopupSetting* popup = nullptr) {
    const platform::Ref<T> ref(target);
    const platform::Ref<PopupSetting> sound(popup);
    button->onClick.AddListener(target, [ref, sound, operation] {
        if (PopupSetting* p = sound.Get()) p->OnButtonClick();
        if (T* live = ref.Get()) (live->*operation)();
    });
}

}  // namespace templates::parts
