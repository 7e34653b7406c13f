#pragma once
// The rope's pictures: each link is a knot with its hit points as pips, rope pieces run from the
// knot to the cell's edges and meet the neighbouring links' pieces, so a rope reads as one line
// from link to link; frayed wear pieces spread over the knot as it loses hit points.
#include <optional>
#include <string>

#include "platform/render/SpriteArt.h"

namespace art {

// One rope piece, from the middle of a cell to its edge (drawn lying along x).
inline constexpr const char* kRopePieceSprite = "CONNECTION_ROPE";
// One frayed piece of a worn link.
inline constexpr const char* kRopeWearSprite = "CONNECTION_WEAR";

// The picture of a rope sprite (a knot "CONNECTION_<colour>_<hit points>", a rope piece or a wear
// piece); nothing for other names.
std::optional<platform::Picture> PaintRopeSprite(const std::string& name, int widthPx, int heightPx);

}  // namespace art
