#pragma once
// The rails' pictures: a track of two steel rails on wooden sleepers that runs from the side its
// blocks come in by to the side they leave by (straight across, or a quarter turn for a corner),
// with an arrow on the way out, so the player sees where the blocks will go. One picture per rail
// kind; the track meets the cell's edges, so neighbouring rails join into one line.
#include <optional>
#include <string_view>

#include "platform/render/SpriteArt.h"

namespace art {

// The picture of a rail of the kind (1 to 12) for the sprite kind "RAIL"; nothing for other kinds
// and for a kind outside 1 to 12.
std::optional<platform::Picture> PaintRailSprite(std::string_view kind, int railKind, int widthPx, int heightPx);

}  // namespace art
