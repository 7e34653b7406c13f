#include "editor/MapEditor.h"

// Writing the level file comes with the record writer; until then saving says so and the edits
// stay in the editor.
bool MapEditor::SaveStage(std::string* error) {
    if (error) *error = "Saving is not available in this build: the level file was not written.";
    return false;
}
