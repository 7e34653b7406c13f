// The tutorial's spotlight on the board's objects: what it lifts above its dark layer, and puts
// back under the board's mask.
#include "board/BoardBigObject.h"
#include "board/BoardGear.h"
#include "board/BoardPresentation.h"
#include "board/GameTile.h"
#include "board/TileManager.h"

namespace {

// A marker remembers its renderers' own orders on first use, then is lifted or put back.
void SetMarkerHighlight(platform::GameObject* marker, bool value) {
    IHighlight* highlight = marker ? marker->GetComponent<IHighlight>() : nullptr;
    if (!highlight) return;
    highlight->Init();
    highlight->SetHighlight(value);
}

}  // namespace

void TileManager::SetSpecialHighlight(bool value, MapCell p) {
    for (const auto& [cell, barricade] : barricadesVerticalObjs) SetMarkerHighlight(barricade.Get(), value);
    for (const auto& [cell, barricade] : barricadesHorizontalObjs) SetMarkerHighlight(barricade.Get(), value);
    for (const ObjectRef& tunnel : tunnels) SetMarkerHighlight(tunnel.Get(), value);
    for (const platform::Ref<Rail>& ref : rails) {
        Rail* rail = ref.Get();
        const GameTile* cell = rail ? rail->Tile() : nullptr;
        if (cell && cell->Matrix() == p) rail->SetHighlight(value);
    }
    for (const auto& [object, parts] : bigObjectDictionary) {
        platform::GameObject* placed = object.Get();
        IBoardBigObject* big = placed ? placed->GetComponent<IBoardBigObject>() : nullptr;
        if (big && big->LeftTop() == p) big->SetHighlight(value);
    }
    for (const PlacedGear& gear : gears)
        if (IBoardGear* placed = gear.Gear()) placed->SetHighlight(p, value);
}
