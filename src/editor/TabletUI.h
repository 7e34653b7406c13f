#pragma once
// The tablet picker: opened by the palette when the tablet is chosen, it offers the tablet kinds
// (their shapes from the tablet table) and the four turns, and hands each choice to the editor
// with the kind as hit points and the turn as the extra value.
#include <optional>
#include <vector>

#include "editor/MapEditor.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/Graphic.h"

class EditorToggleManager;

class TabletUI : public platform::Component {
public:
    // The preview of each tablet kind, turned with the chosen turn.
    std::vector<platform::Ref<platform::Image>> tabletTransforms;
    platform::Ref<EditorToggleManager> _toggleMaster;
    platform::Ref<MapEditor> editor;  // without it, the one running
    int kind = 0;
    int direction = 3;  // no turn

    // The turn of a direction value: 0 -> 180, 1 -> 90, 2 -> 270, 3 -> 0 degrees; none for others.
    static std::optional<float> TurnOf(int direction);

    // Shows the picker; the choice starts again at kind 0 with the last turn.
    void ActiveUI();
    void SelectObj(int chosenKind);
    void RotateObj(int chosenDirection);
    // Hides the picker; nothing is chosen any more.
    void CloseUI();
    bool IsOpen() const { return gameObject().activeSelf(); }

private:
    MapEditor* Editor() const { return editor ? editor.Get() : MapEditor::GetInstance(); }
};
