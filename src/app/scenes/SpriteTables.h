#pragma once
// The game scene's sprite tables: one row per block kind, colour and hit points, named the way the
// desktop back end draws them ("ICE_NONE_2").
#include "board/SpriteContainer.h"

namespace scenes {

// "<EID name>_<colour name>_<hit points>"
std::string BlockSpriteName(EID id, EColor color, int hp);
// Fills the container's block rows, exception rows and mission icons.
void FillSpriteContainer(SpriteContainer& container);

}  // namespace scenes
