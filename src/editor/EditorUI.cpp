#include "editor/EditorUI.h"

#include "board/StageManager.h"

std::string EditorUI::StageLabel(int stage, bool multiScreen, ScreenPos screen) {
    std::string label = "STAGE " + std::to_string(stage);
    if (multiScreen) label += "   SCREEN " + std::to_string(screen.sx) + "," + std::to_string(screen.sy);
    return label;
}

void EditorUI::SetGravityRotation(EDirection direction) {
    platform::Image* image = gravityImage.Get();
    if (!image) return;
    switch (direction) {
        case EDirection::UP:
            image->transform().localRotationZ = 180.f;
            break;
        case EDirection::LEFT:
            image->transform().localRotationZ = 270.f;
            break;
        case EDirection::RIGHT:
            image->transform().localRotationZ = 90.f;
            break;
        case EDirection::DOWN:
            image->transform().localRotationZ = 0.f;
            break;
        default:
            break;
    }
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
    if (e->DropDirection() != shownDirection_) {
        shownDirection_ = e->DropDirection();
        SetGravityRotation(shownDirection_);
    }
}
