#pragma once
// The big objects' pictures: the body of each 2x2 side object across its cells and its side
// pieces (plates, coloured gems, edge bars), and the tablets' carved stones. Pictures fill 80% of
// their sprite in each direction, as a cell's picture does, so a body of 2x2 sprite units covers
// exactly its 2x2 cells.
#include <optional>
#include <string_view>

#include "platform/render/SpriteArt.h"

namespace art {

// The picture of a big-object sprite ("BIG_SIDE_NONE_1", "BIG_SIDE_PART", "TABLET_3", ...);
// nothing for other names.
std::optional<platform::Picture> PaintBigObjectSprite(std::string_view name, int widthPx, int heightPx);

}  // namespace art
