#pragma once
// A portrait phone screen (1080 x 1920, the canvas's reference size, so canvas units are pixels)
// and builders for canvases, panels and buttons laid out by centre and size.
#include <string>

#include "platform/EngineFixture.h"
#include "platform/device/Screen.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform::testing {

class UiTest : public EngineTest {
protected:
    UiTest() { Screen::SetSize(1080, 1920); }
    ~UiTest() override { Screen::SetSize(1080, 1920); }

    static GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        GameObject* o = GameObject::Create(name);
        o->AddComponent<Canvas>()->sortingOrder = sortingOrder;
        return o;
    }

    // A raycast-target image centred on a canvas point.
    static GameObject* MakePanel(const std::string& name, GameObject* parent, Vector2 center, Vector2 size) {
        GameObject* o = GameObject::Create(name, parent);
        auto* rt = o->AddComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = {0.f, 0.f};
        rt->anchoredPosition = center;
        rt->sizeDelta = size;
        o->AddComponent<Image>();
        return o;
    }

    // A full-screen, see-through backdrop, as a popup puts behind itself.
    static GameObject* MakeBackdrop(const std::string& name, GameObject* parent) {
        GameObject* o = GameObject::Create(name, parent);
        auto* rt = o->AddComponent<RectTransform>();
        rt->anchorMin = {0.f, 0.f};
        rt->anchorMax = {1.f, 1.f};
        rt->sizeDelta = {0.f, 0.f};
        o->AddComponent<Image>()->color = Color::Clear();
        return o;
    }

    Button* MakeButton(const std::string& name, GameObject* parent, Vector2 center, Vector2 size = {200.f, 100.f}) {
        auto* button = MakePanel(name, parent, center, size)->AddComponent<Button>();
        button->onClick.AddListener([this, name] { journal.push_back(name + ".click"); });
        return button;
    }

    void Tap(Vector2 at) { Press(at, at); }
    void Press(Vector2 down, Vector2 up) {
        Input::PointerDown(down);
        Input::PointerUp(up);
        runner.RunFrame();
    }
};

}  // namespace platform::testing
