#pragma once
// The level editor's save and test-play controls above the grid, the line under it that tells how
// the last save went, and the victory and fail panels of a test play over the grid.
#include "editor/EditorTestPlay.h"
#include "platform/objects/GameObject.h"

class MapEditor;

namespace templates {

// Builds them under canvasRoot (laid out for the editor's 1920 x 1080 canvas) and hands them to
// the editor.
EditorTestPanels* BuildEditorTestPanels(platform::GameObject* canvasRoot, MapEditor& editor);

}  // namespace templates
