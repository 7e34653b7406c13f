#pragma once
// The pictures of the world map's bonuses ("Bonus_" sprites): the bar's buttons, the weekly
// bonus's day covers and the roulette's wheel, painted from their names.
#include <string>

#include "platform/render/SpriteArt.h"

namespace art {

// False for a name the bonuses do not use.
bool PaintBonusSprite(const std::string& name, platform::Picture& image);

}  // namespace art
