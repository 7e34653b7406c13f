/*
 * Raises board pictures for a highlight and lowers them again by rewriting sorting order and mask
 * use together. Highlight needs Init before SetHighlight, because its orders are computed from the
 * ones Init recorded; DummyObject switches one renderer between two fixed orders.
 */
#include "ingame/Highlight.h"

using platform::SpriteMaskInteraction;

namespace {
constexpr int kLift = 1000;
}  // namespace

void Highlight::Init() {
    // A second call after a lift would record the lifted orders as the renderers' own.
    if (!correctList.empty()) return;
    for (const auto& target : targetRenderers) {
        // A renderer already gone keeps its slot, so the later ones keep their own orders.
        const platform::SpriteRenderer* renderer = target.Get();
        correctList.push_back(renderer ? renderer->sortingOrder : 0);
    }
}

void Highlight::SetHighlight(bool on) {
    for (std::size_t i = 0; i < targetRenderers.size() && i < correctList.size(); ++i) {
        platform::SpriteRenderer* renderer = targetRenderers[i].Get();
        if (!renderer) continue;
        // Starting from the recorded order keeps repeated calls from adding up: with depth 100,
        // recorded orders 2 and 5 become 1102 and 1105 when on, 102 and 105 when off.
        const int base = static_cast<int>(depth) + correctList[i];
        renderer->sortingOrder = on ? base + kLift : base;
        renderer->gameObject().layer = on ? kLiftedLayer : kBoardLayer;
        renderer->maskInteraction = on ? SpriteMaskInteraction::None : SpriteMaskInteraction::VisibleInsideMask;
    }
}

void DummyObject::Start() { transform().localScale = platform::Vector3::One(); }

void DummyObject::SetHighlight(bool on) {
    platform::SpriteRenderer* renderer = dummyRenderer.Get();
    if (!renderer) return;
    renderer->sortingOrder = on ? kLiftedOrder : kBoardOrder;
    renderer->maskInteraction = on ? SpriteMaskInteraction::None : SpriteMaskInteraction::VisibleInsideMask;
}

void DummyObject::Clear() { platform::Destroy(&gameObject()); }
