#pragma once
// The pictures of the start-up, intro and world-map screens ("Map_", "Load_", "Intro_" and
// "Loading_" sprites), painted from their names.
#include <string>

#include "platform/render/SpriteArt.h"

namespace art {

// False for a name these screens do not use.
bool PaintMapSprite(const std::string& name, platform::Picture& image);

}  // namespace art
