#pragma once
// Which UI element lies under a screen point. Screen-space canvases lie over world-space ones;
// among canvases the higher sorting order is on top, and within a canvas (and between canvases
// of equal order) what comes later in the hierarchy is on top: a later sibling covers an earlier
// one, a child covers its parent. So an open popup, the hub's last child, blocks what lies under
// it. Only enabled graphics with raycastTarget on active objects under enabled canvases count.
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class Graphic;
class Selectable;

namespace EventSystem {
// Top-most first.
std::vector<Graphic*> RaycastAll(Vector2 screenPoint);
// The top-most raycast target, or null.
Graphic* Raycast(Vector2 screenPoint);
bool IsPointOverUI(Vector2 screenPoint);
// Whether the pointer (Input::mousePosition) is over a UI element.
bool IsPointerOverUI();
// The control a press on this graphic reaches: the nearest enabled control at or above its
// object, or null.
Selectable* ControlOf(const Graphic& graphic);
}  // namespace EventSystem

}  // namespace platform
