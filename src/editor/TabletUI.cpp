/*
 * Keeps the picked tablet kind and turn and passes them to the editor as its object mode; picking
 * either one stores it and resends both, so the other stays as last stored.
 */
#include "editor/TabletUI.h"

#include "editor/EditorToggleManager.h"

std::optional<float> TabletUI::TurnOf(int value) {
    switch (value) {
        case 0:
            return 180.f;
        case 1:
            return 90.f;
        case 2:
            return 270.f;
        case 3:
            return 0.f;
        default:
            return std::nullopt;
    }
}

void TabletUI::ActiveUI() {
    gameObject().SetActive(true);
    if (MapEditor* e = Editor()) e->SetObjectMode(EID::TABLET, EColor::NONE, 0, direction);
}

void TabletUI::SelectObj(int chosenKind) {
    kind = chosenKind;
    if (MapEditor* e = Editor()) e->SetObjectMode(EID::TABLET, EColor::NONE, kind, direction);
}

void TabletUI::RotateObj(int chosenDirection) {
    // Every preview turns, not just the chosen kind's: direction 1 sets each non-empty slot to 90
    // degrees.
    if (const std::optional<float> turn = TurnOf(chosenDirection))
        for (const auto& image : tabletTransforms)
            if (image) image->transform().localRotationZ = *turn;
    direction = chosenDirection;
    if (MapEditor* e = Editor()) e->SetObjectMode(EID::TABLET, EColor::NONE, kind, direction);
}

// The direction field outlives closing, so ActiveUI sends the same turn next time.
void TabletUI::CloseUI() {
    gameObject().SetActive(false);
    if (_toggleMaster) _toggleMaster->SelectIDClear();
}
