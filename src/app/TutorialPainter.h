#pragma once
// The guided tutorial's pictures: the dark layer, the spotlight on a lifted cell, the pointing
// hand, the text box with its guide character, and the mark of the book's chosen topic.
#include <string>

#include "platform/render/SpriteArt.h"

namespace art {

// Paints the "Tuto_" sprites into image (already sized); false for any other name.
bool PaintTutorialSprite(const std::string& name, platform::Picture& image);

}  // namespace art
