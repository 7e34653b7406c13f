#pragma once
// The level editor's palette (left edge) and stage panels (right edge) on the editor's canvas;
// the grid of the screen on view stays free between them. Built for a landscape desktop window.
#include "editor/EditorToggleManager.h"
#include "platform/objects/GameObject.h"

class MapEditor;

namespace templates {

// Builds the palette hub with its pickers and every stage panel under canvasRoot. The block
// pictures come from the scene's sprite table, made here when the scene has none.
EditorToggleManager* BuildEditorPanels(platform::GameObject* canvasRoot, MapEditor& editor);

}  // namespace templates
