#pragma once
// World-space text (drawn by the MeshRenderer on the same object, which holds its sorting).
#include <string>

#include "platform/core/Math.h"
#include "platform/objects/GameObject.h"
#include "platform/render/TextAnchor.h"

namespace platform {

enum class TextAlignment { Left, Center, Right };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class TextMesh : public Component {
public:
    std::string text;
    Color color = Color::White();
    std::string font;  // a font name; empty for the back end's default font
    int fontSize = 0;  // 0: the font's own size
    FontStyle fontStyle = FontStyle::Normal;
    float characterSize = 1.f;
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    bool richText = true;
    int tabSize = 4;
    float lineSpacing = 1.f;
    float offsetZ = 0.f;
};

}  // namespace platform
