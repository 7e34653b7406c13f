#pragma once
// The editor's small display over the grid: the stage being edited with the screen on view, and
// the arrow of the drop direction the gravity tool paints. It follows the editor each frame.
#include <optional>
#include <string>

#include "board/StageMapData.h"
#include "common/Enums.h"
#include "editor/MapEditor.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/Graphic.h"

// The turn (counter-clockwise degrees) of the editor's arrows for a straight direction, DOWN
// being upright; none for the diagonals and NONE.
std::optional<float> DirectionTurn(EDirection direction);

class EditorUI : public platform::Component {
public:
    platform::Ref<MapEditor> editor;
    platform::Ref<platform::Image> gravityImage;
    platform::Ref<platform::Text> stageText;

    // The label's text: "STAGE n", with the screen on view for a level of several screens.
    static std::string StageLabel(int stage, bool multiScreen, ScreenPos screen);
    // The arrow's turn for a straight direction (counter-clockwise degrees, DOWN 0); the
    // diagonals and NONE leave it as it was.
    void SetGravityRotation(EDirection direction);

    void Update() override;

private:
    int shownStage_ = 0;
    bool shownMulti_ = false;
    ScreenPos shownScreen_{-1, -1};
    EDirection shownDirection_ = EDirection::NONE;
};
