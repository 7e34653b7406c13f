/*
 * Keeps a time bomb's count in Turn and, when there is a text mesh, on the label, and lifts the
 * label and its outline together for the tutorial.
 */
#include "engine/obstacles/BombTimer.h"

#include <string>

namespace {
ITextOutline* OutlineOf(platform::GameObject& object) { return object.GetComponent<ITextOutline>(); }
}  // namespace

void BombTimer::SetTurn(int turns) {
    Turn = turns;
    if (platform::TextMesh* text = TurnText.Get()) text->text = std::to_string(turns);
}

void BombTimer::SetHighlight(bool on) {
    // Lifted above the tutorial overlay it shows unmasked, as its block does.
    if (platform::MeshRenderer* r = meshRenderer.Get()) {
        r->sortingOrder = on ? kLiftedOrder : kBoardOrder;
        r->maskInteraction =
            on ? platform::SpriteMaskInteraction::None : platform::SpriteMaskInteraction::VisibleInsideMask;
    }
    // The outline moves by the same distance as the mesh: 1402 - 402 = 1000, and back to 0.
    if (ITextOutline* outline = OutlineOf(gameObject())) outline->SetCorrectionValue(on ? 1000 : 0);
}

void BombTimer::Clear() {
    if (ITextOutline* outline = OutlineOf(gameObject())) outline->Dead();
}

void BombTimer::Init(platform::GameObject& block) {
    BombObj = &block;
    gameObject().SetParent(&block);
}
