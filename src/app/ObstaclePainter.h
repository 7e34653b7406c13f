#pragma once
// The obstacles' pictures: each kind in its own material and outline, so a player tells a box
// from ice, a jail from glass, a cloud from a clam at a glance. The hit points left show as pips
// in the top-right corner and as the wear of the material; covers that stand over a block (ice,
// jail, glass, cloud) are drawn see-through, so the block they hold shows under them.
#include <optional>
#include <string_view>

#include "common/Enums.h"
#include "platform/render/SpriteArt.h"

namespace art {

// The picture of an obstacle kind (its enumeration name, "GIFTBOX_TAG" for a gift box's tag) in
// a colour with hit points, at the given size; nothing for kinds drawn elsewhere.
std::optional<platform::Picture> PaintObstacleSprite(std::string_view kind, EColor color, int hp, int widthPx,
                                                     int heightPx);

}  // namespace art
