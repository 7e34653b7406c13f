#pragma once
// The templates of the big objects that cover several cells with one picture: the three 2x2 side
// objects with their side pieces and the tablet. Each is a body over its whole area with its
// parts as children; the parts' damage animations end with the part hidden.
#include <string>
#include <vector>

#include "platform/loop/Engine.h"
#include "platform/render/Sprite.h"

namespace templates {

// The template names, for the pooled object store.
const std::vector<std::string>& BigObjectTemplateNames();
void RegisterBigObjectTemplates(platform::Engine& engine);

// A side piece of the colour object in a colour (the block registry's part sprites, by colour).
std::vector<platform::Sprite> BigSideColorPartSprites();
// The picture of a tablet kind of the given unrotated size in cells.
platform::Sprite TabletSprite(int kind, int columns, int rows);

}  // namespace templates
