#pragma once
// The gear's pictures: its ring, a toothed metal wheel across its 3x3 cells under the blocks, and
// its core, a hub with a curved arrow that shows the turning direction by its shape (clockwise
// and counter-clockwise are mirror images, and differ in colour too).
#include <optional>
#include <string_view>

#include "platform/render/SpriteArt.h"

namespace art {

inline constexpr const char* kGearRingSprite = "GEAR_RING";
inline constexpr const char* kGearClockwiseSprite = "GEAR_CORE_CLOCKWISE";
inline constexpr const char* kGearCounterClockwiseSprite = "GEAR_CORE_COUNTER_CLOCKWISE";

// The picture of one of the three gear sprites at the given size; nothing for any other name.
std::optional<platform::Picture> PaintGearSprite(std::string_view name, int widthPx, int heightPx);

}  // namespace art
