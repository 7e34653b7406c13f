/*
 * Supplies the shared steps from which popups are put together: a frame that holds the shade, the
 * clips and the panel, and then the buttons and toggles hung on that panel. The clips address the
 * panel by its object name and report their end through an event, which the relay beside the
 * animator on the root takes up.
 */
#include "app/templates/PopupParts.h"

#include "ingame/popup/PopupClipRelay.h"

using platform::Clip;
using platform::GameObject;
using platform::KeyScale;

namespace templates::parts {

std::shared_ptr<const platform::AnimatorController> OpenCloseController() {
    // Built once and shared by every popup with a frame, so a change to these clips shows in all
    // of them.
    static const auto controller = [] {
        platform::AnimatorController c;
        c.Trigger("Off");
        c.State("On", Clip("Popup_On", 0.2f).Key("Panel", 0.f, KeyScale(0.85f)).Key("Panel", 0.2f, KeyScale(1.f)));
        // The event sits on the last key, at 0.15, so the popup is destroyed only after the panel
        // has finished shrinking.
        c.State("Off", Clip("Popup_Off", 0.15f)
                           .Key("Panel", 0.f, KeyScale(1.f))
                           .Key("Panel", 0.15f, KeyScale(0.85f))
                           .Event(0.15f, "DestroyPopup"));
        c.Transition("On", "Off").If("Off");
        return std::move(c).Build();
    }();
    return controller;
}

platform::Image* Backdrop(GameObject& root) {
    ui::StretchOver(root);
    auto* shade = root.AddComponent<platform::Image>();
    shade->color = {0.f, 0.f, 0.f, 0.55f};
    return shade;
}

GameObject* PopupFrame(GameObject& root, platform::Vector2 panelSize, const std::string& title,
                       const std::string& panelSprite) {
    Backdrop(root);
    root.AddComponent<PopupClipRelay>();
    root.AddComponent<platform::Animator>()->SetController(OpenCloseController());
    // The name must stay "Panel", because the keys of both clips find their target by it.
    GameObject* panel = ui::Rect("Panel", &root, {0.5f, 0.5f}, {0.f, 0.f}, panelSize);
    ui::AddImage(*panel, panelSprite);
    // An empty title makes no title object at all. Otherwise the text is 220 narrower than the
    // panel: 680 on a panel of 900.
    if (!title.empty())
        ui::AddTermText(*ui::Rect("Title", panel, {0.5f, 1.f}, {0.f, -75.f}, {panelSize.x - 220.f, 100.f}), title, 56);
    return panel;
}

platform::Button* LabelButton(GameObject* parent, const std::string& name, platform::Vector2 anchor,
                              platform::Vector2 offset, platform::Vector2 size, const std::string& term,
                              PopupSetting* popup, std::function<void()> action, int fontSize,
                              const std::string& sprite) {
    GameObject* object = ui::Rect(name, parent, anchor, offset, size);
    platform::Button* button = ui::AddButton(*object, sprite);
    if (!term.empty()) ui::AddTermText(*ui::Stretch("Text", object), term, fontSize);
    // A null popup gives an empty handle and thus no sound. If the popup is gone by the time of
    // the click, the action still runs, silently.
    const platform::Ref<PopupSetting> sound(popup);
    button->onClick.AddListener(object, [sound, action = std::move(action)] {
        if (PopupSetting* p = sound.Get()) p->OnButtonClick();
        if (action) action();
    });
    return button;
}

void CloseButton(GameObject* panel, PopupSetting* popup) {
    // Both arguments are null because OnClick below binds sound and closing together.
    platform::Button* close =
        LabelButton(panel, "Close", {1.f, 1.f}, {-75.f, -75.f}, {100.f, 100.f}, "", nullptr, nullptr);
    ui::AddText(*ui::Stretch("X", &close->gameObject()), "X", 56);
    OnClick(close, popup, &PopupSetting::OffPopupSetting, popup);
}

platform::Toggle* SpriteToggle(GameObject* parent, const std::string& name, platform::Vector2 anchor,
                               platform::Vector2 offset, platform::Vector2 size, const std::string& onSprite,
                               const std::string& offSprite) {
    GameObject* object = ui::Rect(name, parent, anchor, offset, size);
    platform::Image* image = ui::AddImage(*object, onSprite, true);
    auto* toggle = object->AddComponent<platform::Toggle>();
    // ToggleSprites compares the state on every update, so a change made with SetIsOnWithoutNotify
    // reaches the picture too; a value listener would miss it.
    auto* look = object->AddComponent<ToggleSprites>();
    look->toggle = toggle;
    look->image = image;
    look->on = platform::Sprite(onSprite);
    look->off = platform::Sprite(offSprite);
    return toggle;
}

}  // namespace templates::parts
