/*
 * Finds the graphics under a screen point and the control a press on one reaches. RaycastAll has
 * Collect walk the loaded scenes depth first, turning the screen point into the root canvas's own
 * space and testing it against the graphic's rect, then sorts the hits. Raycast and the pointer
 * checks take the front of that list; ControlOf climbs from a graphic to its control. Nothing is
 * kept between calls.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/device/Screen.h"
#include "platform/input/InputSystem.h"
#include "platform/loop/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

namespace platform::EventSystem {

namespace {
struct Hit {
    Graphic* graphic;
    bool screenSpace;
    int sortingOrder;
    std::size_t order;  // place in the hierarchy walk
};

// Looks at canvases all the way up, as a disabled outer canvas also rules out an enabled one
// inside it.
bool CanvasChainEnabled(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (const Canvas* c = o->GetComponent<Canvas>(); c && !c->enabled()) return false;
    return true;
}

// The screen point in a root canvas's own space; false when the canvas cannot be hit there.
bool PointInCanvas(const Canvas& root, Vector2 screenPoint, Vector2 screen, Vector2& out) {
    if (root.renderMode == RenderMode::ScreenSpace) {
        // With a scale of 2, screen point (400, 600) becomes (200, 300) in canvas units.
        out = screenPoint * (1.f / root.ScaleFactor(screen));
        return true;
    }
    const Camera* camera = Camera::main();
    const Vector3 scale = root.transform().lossyScale();
    // A canvas flattened to zero width or height has no inverse transform to map the point
    // through.
    if (!camera || scale.x == 0.f || scale.y == 0.f) return false;
    const Vector3 world = camera->ScreenToWorldPoint(Vector3(screenPoint.x, screenPoint.y, 0.f), screen);
    out = root.transform().InverseTransformPoint(Vector3(world.x, world.y, root.transform().position().z)).XY();
    return true;
}

void Collect(GameObject& object, Vector2 screenPoint, Vector2 screen, std::size_t& order, std::vector<Hit>& hits) {
    if (!object.activeSelf() || object.IsMarkedForDestroy()) return;
    for (const auto& component : object.components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic || graphic->IsMarkedForDestroy() || !graphic->enabled() || !graphic->raycastTarget) continue;
        const Canvas* canvas = Canvas::Of(object);
        if (!canvas || !CanvasChainEnabled(object)) continue;
        const Canvas* root = canvas->rootCanvas();
        Vector2 point;
        if (!PointInCanvas(*root, screenPoint, screen, point)) continue;
        if (!PlaceInCanvas(object, root->SizeFor(screen)).rect.Contains(point)) continue;
        // Mode and scale come from the root but the rank from sortingCanvas, so a nested canvas
        // with overrideSorting is ranked by its own number. order counts up over the hits, parents
        // before children.
        hits.push_back(
            {graphic, root->renderMode == RenderMode::ScreenSpace, canvas->sortingCanvas().sortingOrder, order++});
    }
    // A mask's children catch the pointer only inside its rect.
    if (const RectMask2D* mask = object.GetComponent<RectMask2D>(); mask && mask->enabled()) {
        // The object's own graphics were tested above, so returning here leaves out only what lies
        // below it.
        const Canvas* canvas = Canvas::Of(object);
        Vector2 point;
        if (!canvas || !PointInCanvas(*canvas->rootCanvas(), screenPoint, screen, point)) return;
        if (!PlaceInCanvas(object, canvas->rootCanvas()->SizeFor(screen)).rect.Contains(point)) return;
    }
    // Children are walked by index: nothing here changes the hierarchy, but the loop stays safe.
    for (std::size_t i = 0; i < object.childCount(); ++i)
        Collect(*object.GetChild(i), screenPoint, screen, order, hits);
}
}  // namespace

std::vector<Graphic*> RaycastAll(Vector2 screenPoint) {
    std::vector<Hit> hits;
    if (!Engine::HasCurrent()) return {};
    const Vector2 screen = Screen::Size();
    // One counter runs through all scenes, so at equal sorting order a hit from a later scene lies
    // on top.
    std::size_t order = 0;
    for (Scene* scene : Engine::Current().loadedScenes())
        for (std::size_t i = 0; i < scene->roots().size(); ++i)
            Collect(*scene->roots()[i], screenPoint, screen, order, hits);
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.screenSpace != b.screenSpace) return a.screenSpace;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        // order differs for each hit, so the ranking has no ties: between equal canvases, order 7
        // comes before order 3.
        return a.order > b.order;
    });
    std::vector<Graphic*> out;
    out.reserve(hits.size());
    for (const Hit& h : hits) out.push_back(h.graphic);
    return out;
}

Graphic* Raycast(Vector2 screenPoint) {
    std::vector<Graphic*> all = RaycastAll(screenPoint);
    return all.empty() ? nullptr : all.front();
}

bool IsPointOverUI(Vector2 screenPoint) { return Raycast(screenPoint) != nullptr; }

bool IsPointerOverUI() { return IsPointOverUI(Input::mousePosition().XY()); }

Selectable* ControlOf(const Graphic& graphic) {
    // interactable is not tested: a control switched off that way still takes the press, while one
    // that is not enabled is passed over and the search goes on upwards.
    for (const GameObject* o = &graphic.gameObject(); o; o = o->parent())
        for (const auto& component : o->components())
            if (auto* control = dynamic_cast<Selectable*>(component.get());
                control && !control->IsMarkedForDestroy() && control->enabled())
                return control;
    return nullptr;
}

}  // namespace platform::EventSystem
