#pragma once
// The block templates of the pooled object store: one builder per template name, each making a
// block object with its sprite renderer, touch area, animator and block component.
#include <string>
#include <vector>

#include "platform/loop/Engine.h"

namespace templates {

// The template names, plain and special blocks first, then every obstacle kind's.
const std::vector<std::string>& BlockTemplateNames();
// The tag a gift box wears until it joins a special block's creation.
inline constexpr const char* kGiftTagSprite = "GIFTBOX_TAG_NONE_1";
// The cell template "GameTile".
inline constexpr const char* kGameTileTemplate = "GameTile";

void RegisterBlockTemplates(platform::Engine& engine);

}  // namespace templates
