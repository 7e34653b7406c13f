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
    if (platform::MeshRenderer* r = meshRenderer.Get()) r->sortingOrder = on ? kLiftedOrder : kBoardOrder;
    if (ITextOutline* outline = OutlineOf(gameObject())) outline->SetCorrectionValue(on ? 1000 : 0);
}

void BombTimer::Clear() {
    if (ITextOutline* outline = OutlineOf(gameObject())) outline->Dead();
}

void BombTimer::Init(platform::GameObject& block) {
    BombObj = &block;
    gameObject().SetParent(&block);
}
