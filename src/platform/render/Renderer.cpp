/*
 * Ranks renderers by layer and then by order, looking the layer name up again at each comparison.
 */
#include "platform/render/Renderer.h"

#include "platform/render/SortingLayers.h"

namespace platform {

int Renderer::sortingLayerValue() const {
    int index = SortingLayers::IndexOf(sortingLayerName);
    if (index >= 0) return index;
    index = SortingLayers::IndexOf(SortingLayers::kDefault);
    // With no default layer in the table either, unknown names share position 0.
    return index >= 0 ? index : 0;
}

bool Renderer::DrawsBefore(const Renderer& a, const Renderer& b) {
    const int la = a.sortingLayerValue(), lb = b.sortingLayerValue();
    if (la != lb) return la < lb;
    return a.sortingOrder < b.sortingOrder;
}

}  // namespace platform
