#pragma once
// The game's pictures, painted from sprite names (no image files exist). Every block colour has
// its own shape as well as its own colour, so colour-blind players can tell them apart; specials
// carry their mark (stripes, an X, a rhombus, a many-coloured ball), obstacles show their hit
// points as pips.
#include <string>

#include "common/Enums.h"
#include "platform/render/SpriteArt.h"

namespace art {

enum class Shape { Circle, Triangle, Square, Diamond, Hexagon, Star };

// A plain block's fill colour and shape; NONE answers grey and a circle.
platform::Color BlockColor(EColor color);
Shape BlockShape(EColor color);

// Paints a sprite of the game by name ("NORMAL_RED_1", "TILE_NONE_1", "Hud_Pause", ...). Names it
// does not know get a soft panel tinted by the name, so nothing is ever invisible.
platform::Picture PaintGameSprite(const platform::Sprite& sprite, int widthPx, int heightPx);

// Registers PaintGameSprite with the engine layer.
void InstallSpritePainter();

}  // namespace art
