#pragma once
// Small builders for UI object trees in templates: rect-transformed objects anchored to a point
// or stretched over their parent, with an image, a text or a button.
#include <string>

#include "platform/sdk/localization/Localization.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace templates::ui {

// An object anchored at a point of its parent (0..1 each way), centred there plus offset.
inline platform::GameObject* Rect(const std::string& name, platform::GameObject* parent, platform::Vector2 anchor,
                                  platform::Vector2 offset, platform::Vector2 size) {
    platform::GameObject* object = platform::GameObject::Create(name, parent);
    auto* rt = object->AddComponent<platform::RectTransform>();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->anchoredPosition = offset;
    rt->sizeDelta = size;
    return object;
}

// Lays an object over its whole parent.
inline platform::RectTransform* StretchOver(platform::GameObject& object) {
    auto* rt = object.AddComponent<platform::RectTransform>();
    rt->anchorMin = {0.f, 0.f};
    rt->anchorMax = {1.f, 1.f};
    rt->sizeDelta = {0.f, 0.f};
    return rt;
}

// An object covering its whole parent.
inline platform::GameObject* Stretch(const std::string& name, platform::GameObject* parent) {
    platform::GameObject* object = platform::GameObject::Create(name, parent);
    StretchOver(*object);
    return object;
}

inline platform::Image* AddImage(platform::GameObject& object, const std::string& sprite, bool raycastTarget = false) {
    auto* image = object.AddComponent<platform::Image>();
    image->sprite = platform::Sprite(sprite);
    image->raycastTarget = raycastTarget;
    return image;
}

inline platform::Text* AddText(platform::GameObject& object, const std::string& text, int fontSize) {
    auto* label = object.AddComponent<platform::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = platform::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return label;
}

// A text that shows a term of the localisation table in the current language.
inline platform::Text* AddTermText(platform::GameObject& object, const std::string& term, int fontSize) {
    platform::Text* text = AddText(object, term, fontSize);
    object.AddComponent<platform::sdk::LocalizedText>()->term = term;
    return text;
}

// A button whose own image catches the pointer.
inline platform::Button* AddButton(platform::GameObject& object, const std::string& sprite) {
    AddImage(object, sprite, true);
    return object.AddComponent<platform::Button>();
}

}  // namespace templates::ui
