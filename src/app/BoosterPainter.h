#pragma once
// The four booster animations on the board: the hammer swinging onto the tapped block, the cross
// of light along its row and column, the bomb's swelling ring and the spinning colour ball. Each
// has its own shape as well as its colours, so they read the same to colour-blind players.
#include <optional>
#include <string_view>

#include "platform/render/SpriteArt.h"

namespace art {

// The picture of "Effect_Item_Hammer", "Effect_Item_Cross", "Effect_Item_Circle" or
// "Effect_Item_Rainbow" at the given size; nothing for any other name.
std::optional<platform::Picture> PaintBoosterSprite(std::string_view name, int widthPx, int heightPx);

}  // namespace art
