#pragma once
// The board's marker and board-object templates of the pooled object store: special START cell,
// relic arrow, barricade, tunnel ends, rail, the two bomb pictures and the big objects. The cell
// template "GameTile" and the rope piece "ObConnection" are block templates (BlockTemplates.h).
#include <string>
#include <vector>

#include "platform/loop/Engine.h"

namespace templates {

const std::vector<std::string>& BoardTemplateNames();

void RegisterBoardTemplates(platform::Engine& engine);

}  // namespace templates
