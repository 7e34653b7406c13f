/*
 * Keeps a stage label and a direction arrow in step with the MapEditor. Update runs each frame,
 * compares the current values with the copies last shown and touches the text or the image just
 * when they differ. Without an editor it does nothing.
 */
#include "editor/EditorUI.h"

#include "board/StageManager.h"

std::optional<float> DirectionTurn(EDirection direction) {
    switch (direction) {
        case EDirection::UP:
            return 180.f;
        case EDirection::LEFT:
            return 270.f;
        case EDirection::RIGHT:
            return 90.f;
        case EDirection::DOWN:
            return 0.f;
        default:
            return std::nullopt;
    }
}

std::string EditorUI::StageLabel(int stage, bool multiScreen, ScreenPos screen) {
    std::string label = "STAGE " + std::to_string(stage);
    if (multiScreen) label += "   SCREEN " + std::to_string(screen.sx) + "," + std::to_string(screen.sy);
    return label;
}

void EditorUI::SetGravityRotation(EDirection direction) {
    if (platform::Image* image = gravityImage.Get())
        if (const std::optional<float> turn = DirectionTurn(direction)) image->transform().localRotationZ = *turn;
}

void EditorUI::Update() {
    const MapEditor* e = editor.Get();
    if (!e) return;
    const int stage = StageManager::StageNumber;
    // Rebuilt only when something it shows changed.
    if (stageText && (stage != shownStage_ || e->IsMultiMap() != shownMulti_ || e->PreMap() != shownScreen_ ||
                      stageText->text.empty())) {
        shownStage_ = stage;
        shownMulti_ = e->IsMultiMap();
        shownScreen_ = e->PreMap();
        stageText->text = StageLabel(stage, shownMulti_, shownScreen_);
    }
    // The new direction is remembered even when DirectionTurn gives no angle or the image is
    // missing, so a diagonal is not tried again each frame. From LEFT to a diagonal, the arrow
    // stays at 270.
    if (e->DropDirection() != shownDirection_) {
        shownDirection_ = e->DropDirection();
        SetGravityRotation(shownDirection_);
    }
}
