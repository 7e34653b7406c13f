#pragma once
// The visible UI elements. Headless they are data only; the desktop back end draws them. A
// graphic with raycastTarget catches the pointer, visible or not (a popup's clear backdrop
// blocks what lies under it); a disabled one or one on an inactive object does not.
#include <string>

#include "platform/core/Math.h"
#include "platform/objects/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextAnchor.h"

namespace platform {

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
};

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
public:
    Sprite sprite;
    ImageType type = ImageType::Simple;
    // Used by a filled image: how much of it shows, and from which side (0 = left, bottom or the
    // first corner, counting round as the method goes).
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;

    float fillAmount() const { return fillAmount_; }
    // Kept within 0..1; a value that is not a number shows nothing.
    void SetFillAmount(float value);

private:
    float fillAmount_ = 1.f;
};

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
};

}  // namespace platform
