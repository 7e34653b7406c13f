#pragma once
// Which font draws a text: the one font of the game (DejaVu) covers Latin, Cyrillic and Turkish;
// Korean, Japanese and Chinese texts take Noto Sans CJK, Thai texts Noto Sans Thai and Arabic
// texts Noto Sans Arabic, shaped right to left. The first letter of such a script in the text
// decides. The Noto fonts are Debian packages (fonts-noto-cjk, fonts-noto-core).
#include <string>

namespace platform::sdl {

struct ScriptFont {
    std::string path;
    int faceIndex = 0;            // in a font collection (.ttc)
    const char* script = nullptr;  // ISO 15924 code for the shaper ("Arab"), or null
    bool rightToLeft = false;
};

ScriptFont FontForText(const std::string& utf8, const std::string& defaultFont);

}  // namespace platform::sdl
