/*
 * Draws the part of the level in view and turns pointer input into painting. BuildCells makes one
 * EditImageTile per view cell; their pointer events reach Press, Drag and Release, which pass the
 * cell on to the MapEditor and redraw what changed. The MapEditor holds the level, and the markers
 * here are pictures of it: block markers are kept while their block stays, linked and big markers
 * are destroyed and made anew. BuildCells has to run before a cell can be drawn; Start then ties
 * RedrawAll to the editor's onScreenShown.
 */
#include "editor/EditorGrid.h"

#include <algorithm>
#include <cmath>

#include "board/RailTrack.h"
#include "editor/EditorUI.h"
#include "editor/TabletUI.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/TextMesh.h"

using platform::Color;
using platform::GameObject;
using platform::Sprite;
using platform::SpriteRenderer;
using platform::Vector3;

namespace {

// Markers sit over the cell picture (0); a layer's number is its order. The arrow draws over
// them while directions are painted and just over the picture otherwise.
constexpr int kArrowOrder = 1000;
constexpr int kArrowUnderOrder = 1;
constexpr int kBigMarkerOffset = 50;  // a big object draws over the single blocks of its layer
// Turns editor units into world units: a barricade 40 units from a cell's centre lands half a
// pitch away, on its edge.
constexpr float kUnit = EditorGrid::kPitch / 80.f;  // a cell is 80 editor units wide

// A rail marker's tint by its track; white for a track without a colour of its own.
Color RailTint(int order) {
    switch (order) {
        case 2:
            return {1.f, 235.f / 255.f, 4.f / 255.f, 1.f};
        case 3:
            return {0.f, 1.f, 0.f, 1.f};
        case 4:
            return {0.f, 0.f, 1.f, 1.f};
        case 5:
            return {0.f, 1.f, 1.f, 1.f};
        case 6:
            return {1.f, 0.f, 0.f, 1.f};
        case 7:
            return {0.5f, 0.5f, 0.5f, 1.f};
        case 8:
            return {0.f, 0.f, 0.f, 1.f};
        default:
            return Color::White();
    }
}

// The middle of a side of the cell, in cell pitches from its centre.
platform::Vector2 SideMiddle(EDirection side) {
    // Y grows upward, so UP is positive. Values not named here share the lower side with DOWN, so
    // callers sort out NONE beforehand.
    switch (side) {
        case EDirection::UP:
            return {0.f, 0.5f};
        case EDirection::LEFT:
            return {-0.5f, 0.f};
        case EDirection::RIGHT:
            return {0.5f, 0.f};
        default:
            return {0.f, -0.5f};
    }
}

// Degrees and tint of the arrow of a drop direction; none for the diagonals.
std::optional<std::pair<float, Color>> ArrowOf(EDirection direction) {
    const std::optional<float> turn = DirectionTurn(direction);
    if (!turn) return std::nullopt;
    switch (direction) {
        case EDirection::UP:
            return std::pair{*turn, Color{1.f, 235.f / 255.f, 4.f / 255.f, 1.f}};
        case EDirection::LEFT:
            return std::pair{*turn, Color{1.f, 0.f, 0.f, 1.f}};
        case EDirection::RIGHT:
            return std::pair{*turn, Color{0.f, 1.f, 0.f, 1.f}};
        default:
            return std::pair{*turn, Color::White()};
    }
}

// The picture key and height (in cell pitches) of a cell kind; START and END stand taller.
std::optional<std::pair<EEditImage, float>> PictureOf(ETileKind kind) {
    switch (kind) {
        case ETileKind::NORMAL:
            return std::pair{EEditImage::TILE_NORMAL, 1.f};
        case ETileKind::VOID:
            return std::pair{EEditImage::TILE_EMPTY, 1.f};
        case ETileKind::START:
            return std::pair{EEditImage::TILE_START, 1.25f};
        case ETileKind::END:
            return std::pair{EEditImage::TILE_END, 1.25f};
        case ETileKind::LADDER:
            return std::pair{EEditImage::TILE_LADDER, 1.f};
    }
    // A value outside the five kinds has no picture, and ApplyImage then leaves the cell's image
    // as it was.
    return std::nullopt;
}

Color TintOf(EColor color) {
    switch (color) {
        case EColor::RED:
            return {1.f, 0.f, 0.f, 1.f};
        case EColor::YELLOW:
            return {1.f, 0.92f, 0.016f, 1.f};
        case EColor::GREEN:
            return {0.f, 1.f, 0.f, 1.f};
        case EColor::BLUE:
            return {0.f, 0.f, 1.f, 1.f};
        case EColor::PURPLE:
            return {223.f / 255.f, 0.f, 1.f, 1.f};
        default:
            return Color::White();
    }
}

}  // namespace

// ---------------------------------------------------------------- pictures and markers

Sprite EditSpriteContainer::GetSpriteOrNull(EEditImage key) const {
    // The first row with the key wins; a key without a row gives an empty sprite.
    for (const EditSprites& row : list)
        if (row.editImage == key) return row.sprite;
    return {};
}

void EditFieldObject::Setting(GameObject& cell, EDepth layer) {
    gameObject().SetParent(&cell);
    // Measured from the cell, so zero is the cell's centre. ApplyImage shifts a relic after this
    // call.
    transform().localPosition = Vector3::Zero();
    // objectRender has to be set before this runs, or the marker does not get its layer's order.
    if (SpriteRenderer* renderer = objectRender.Get()) renderer->sortingOrder = static_cast<int>(layer);
}

// Brings the picture, the arrow and the block markers in line with the tile. Without pictures the
// cell's image stays as it is; without sprites the markers are still made, but with no picture
// set. Calling it again with the same blocks keeps the markers that still exist.
void EditImageTile::ApplyImage(const EditTile& tile, const EditSpriteContainer* pictures,
                               const SpriteContainer* sprites) {
    if (SpriteRenderer* image = tileImage.Get(); image && pictures)
        if (const auto picture = PictureOf(tile.TileKind())) {
            image->sprite = pictures->GetSpriteOrNull(picture->first);
            // Set after the sprite, because assigning the sprite replaces the size too. START and
            // END come out 1 wide and 1.25 tall.
            image->sprite.size = {1.f, picture->second};
        }
    // Asked again at each redraw, so a change of IsGravityOnTop shows once the cells are redrawn.
    if (SpriteRenderer* arrow = gravityRenderer.Get(); arrow && grid && grid->editor)
        arrow->sortingOrder = grid->editor->IsGravityOnTop() ? kArrowOrder : kArrowUnderOrder;
    if (SpriteRenderer* arrow = gravityRenderer.Get())
        if (const auto look = ArrowOf(tile.DropDirection())) {
            arrow->transform().localRotationZ = look->first;
            arrow->color = look->second;
        }

    // The markers follow the copy's blocks: gone ones are destroyed, new ones made.
    const EditTile::Blocks& blocks = tile.GetObjectDictionary();
    // Runs before the loop that adds markers, so a replaced block loses its marker before the new
    // one gets its own. Entries whose marker is already gone are dropped too, and the loop below
    // can then make them again.
    std::erase_if(objects, [&](const auto& entry) {
        const bool held = std::any_of(blocks.begin(), blocks.end(),
                                      [&](const auto& b) { return b.second == entry.first; });
        if (!held && entry.second) platform::Destroy(&entry.second->gameObject());
        return !held || !entry.second;
    });
    for (const auto& [layer, block] : blocks) {
        const auto& held = block;  // a lambda may not capture a structured binding on every compiler
        // A block counts as drawn by its identity, not its values. The sprite is chosen once, from
        // ID, colour and HP at the time the marker is made.
        if (!held || std::any_of(objects.begin(), objects.end(), [&held](const auto& e) { return e.first == held; }))
            continue;
        GameObject* object = GameObject::Create("EditFieldObject");
        auto* marker = object->AddComponent<EditFieldObject>();
        auto* renderer = object->AddComponent<SpriteRenderer>();
        marker->objectRender = renderer;
        if (sprites) renderer->sprite = sprites->GetSpriteOrNull(block->ID, block->color, block->HP);
        renderer->color = block->ID == EID::INVISIBLE_BOX ? Color{1.f, 0.92f, 0.016f, 1.f} : Color::White();
        marker->Setting(gameObject(), layer);
        if (block->ID == EID::TARGET_RELIC) {
            // A relic is 50 by 44 editor units and sits 30 units below the centre. Setting has
            // just zeroed the position, so the shift has to come after it.
            renderer->sprite.size = {50.f / 80.f, 44.f / 80.f};
            marker->transform().localPosition = {0.f, -30.f / 80.f * EditorGrid::kPitch, 0.f};
        }
        objects.emplace_back(block, marker);
    }
}

// Blocks come in the order their markers were made. An entry whose marker was destroyed elsewhere
// still counts until the next ApplyImage.
std::vector<EditTile::Block> EditImageTile::MarkedBlocks() const {
    std::vector<EditTile::Block> blocks;
    for (const auto& [block, marker] : objects) blocks.push_back(block);
    return blocks;
}

void EditImageTile::OnPointerDown(const platform::PointerEventData&) {
    if (EditorGrid* g = grid.Get()) g->Press(index);
}

void EditImageTile::OnPointerDrag(const platform::PointerEventData& event) {
    // Goes by the pointer's world position, not by this cell's index, so a drag can cross the grid
    // whichever cell receives the event.
    if (EditorGrid* g = grid.Get()) g->Drag(event.worldPosition);
}

void EditImageTile::OnPointerUp(const platform::PointerEventData&) {
    if (EditorGrid* g = grid.Get()) g->Release();
}

// ---------------------------------------------------------------- the grid

void EditorGrid::BuildCells() {
    for (int k = 0; k < MapEditor::kViewCells; ++k) {
        GameObject* object = GameObject::Create("EditImageTile" + std::to_string(k), &gameObject());
        // Cells run row by row from the top left: k = 0 sits at (-4, 4) pitches, and k =
        // kScreenCells opens the second row at (-4, 3). CellAt undoes this layout, so the two must
        // change together.
        object->transform().localPosition = {(static_cast<float>(k % kScreenCells) - 4.f) * kPitch,
                                             (4.f - static_cast<float>(k / kScreenCells)) * kPitch, 0.f};
        auto* cell = object->AddComponent<EditImageTile>();
        cell->index = k;
        cell->grid = this;
        auto* image = object->AddComponent<SpriteRenderer>();
        cell->tileImage = image;
        // As wide and tall as the pitch, so neighbouring cells leave no gap for the pointer.
        object->AddComponent<platform::BoxCollider2D>()->size = {kPitch, kPitch};
        auto* arrow = GameObject::Create("Gravity", object)->AddComponent<SpriteRenderer>();
        arrow->sortingOrder = kArrowOrder;
        // A small arrow in the middle, so the blocks on the cell stay readable.
        if (pictures) arrow->sprite = pictures->GetSpriteOrNull(EEditImage::DIRECTION);
        arrow->sprite.size = {0.5f, 0.5f};
        cell->gravityRenderer = arrow;
        cells_[static_cast<std::size_t>(k)] = cell;
    }
}

// Null for an index outside the view, -1 included, and for a cell not built yet. Callers rely on
// this and pass on the result of ViewIndexOf or CellAt unchecked.
EditImageTile* EditorGrid::Cell(int k) const {
    return k < 0 || k >= MapEditor::kViewCells ? nullptr : cells_[static_cast<std::size_t>(k)].Get();
}

Vector3 EditorGrid::CellCentre(int k) const {
    const EditImageTile* cell = Cell(k);
    return cell ? cell->transform().position() : Vector3::Zero();
}

// Finds the cell under a world point, or -1 off the grid. The extra half pitch puts the borders
// between the centres: a local x of 0.6 pitches gives 5.1, so column 5, whose centre is at 1
// pitch. Y is subtracted because rows count downward.
int EditorGrid::CellAt(Vector3 world) const {
    const Vector3 local = world - transform().position();
    // The floor matters left of the grid: -0.3 cast directly would become column 0, while floor
    // makes it -1, which is turned away below.
    const int column = static_cast<int>(std::floor(local.x / kPitch + 4.5f));
    const int row = static_cast<int>(std::floor(4.5f - local.y / kPitch));
    if (column < 0 || row < 0 || column >= kScreenCells || row >= kScreenCells) return -1;
    return row * kScreenCells + column;
}

void EditorGrid::Start() {
    // A negative listening_ means not subscribed yet, so running Start again does not add a second
    // listener.
    if (MapEditor* e = editor.Get(); e && listening_ < 0)
        listening_ = e->onScreenShown.AddListener(this, [this] { RedrawAll(); });
    // The editor may have shown its screen before this listener was added, so the first picture is
    // drawn here.
    RedrawAll();
}

// Begins a stroke. The editor must know that the button is down before Enter runs, because Over
// does nothing while IsMouseDown is false.
void EditorGrid::Press(int k) {
    MapEditor* e = editor.Get();
    if (!e) return;
    e->SetIsMouseDown(true);
    e->TileMouseDown(k);
    hover_ = -1;
    Enter(k);
    // Over reaches its own redraw just when PaintViewCell succeeds; this one brings the big
    // objects up to date after TileMouseDown as well.
    RedrawBigObjects();
}

void EditorGrid::Drag(Vector3 world) {
    // From cell 3 to cell 4, cell 3's flag is cleared and 4 is entered. Off the grid k is -1, so
    // the old cell is left and none is entered.
    const int k = CellAt(world);
    if (k != hover_) {
        // Leaving a cell lets the stroke paint it again when the pointer comes back.
        if (EditImageTile* left = Cell(hover_)) left->isMouseActive = false;
        hover_ = -1;
        if (k >= 0) Enter(k);
    } else if (k >= 0) {
        // Still on the same cell: Over returns early if it is painted, and tries again if the last
        // paint was refused.
        Over(k);
    }
}

void EditorGrid::Release() {
    if (MapEditor* e = editor.Get()) e->SetIsMouseDown(false);
    // The next press paints again wherever it goes down, the cell the stroke ended on too.
    for (const auto& cell : cells_)
        if (cell) cell->isMouseActive = false;
    hover_ = -1;
}

void EditorGrid::Enter(int k) {
    hover_ = k;
    MapEditor* e = editor.Get();
    // In big mode the editor hears of the new cell first, before Over paints and before
    // RedrawPreview reads PreviewCells.
    if (e && e->IsBigMode()) e->TileMouseEnter(k);
    Over(k);
    RedrawPreview();
}

// Paints a cell at most once per visit. isMouseActive is set after a paint that succeeded, and
// cleared when Drag leaves the cell or Release ends the stroke.
void EditorGrid::Over(int k) {
    MapEditor* e = editor.Get();
    EditImageTile* cell = Cell(k);
    if (!e || !cell || !e->IsMouseDown() || cell->isMouseActive) return;
    if (!e->PaintViewCell(k)) return;
    cell->isMouseActive = true;
    // One cell is redrawn from its tile. Big objects, linked markers and the preview can concern
    // other cells too, so they are redrawn for the whole view.
    cell->ApplyImage(e->ViewTile(k), pictures.Get(), sprites.Get());
    RedrawBigObjects();
    RedrawLinked();
    RedrawPreview();
}

void EditorGrid::RedrawAll() {
    MapEditor* e = editor.Get();
    if (!e) return;
    // The cell objects stay in place and take on whatever tile ViewTile now gives for their index.
    for (int k = 0; k < MapEditor::kViewCells; ++k)
        if (EditImageTile* cell = Cell(k)) cell->ApplyImage(e->ViewTile(k), pictures.Get(), sprites.Get());
    RedrawBigObjects();
    RedrawLinked();
    RedrawPreview();
}

// Hangs a marker on cell k and books it in linkedMarkers_, which the next RedrawLinked destroys,
// so do not keep the returned pointer beyond that. Null when k is outside the view, as for a rail
// or tunnel end that is scrolled away.
SpriteRenderer* EditorGrid::AddLinkedMarker(int k, const Sprite& sprite, Vector3 at, float turn, int order) {
    EditImageTile* cell = Cell(k);
    if (!cell) return nullptr;
    GameObject* object = GameObject::Create("EditLinkedObject", &cell->gameObject());
    object->transform().localPosition = at;
    object->transform().localRotationZ = turn;
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingOrder = order;
    linkedMarkers_.emplace_back(renderer);
    return renderer;
}

// Rebuilds barricades, tunnel ends and rails from the editor's lists. Tunnel labels and rail
// arrows hang from their marker and are not booked separately.
void EditorGrid::RedrawLinked() {
    for (auto& renderer : linkedMarkers_)
        if (renderer) platform::Destroy(&renderer->gameObject());
    linkedMarkers_.clear();
    const MapEditor* e = editor.Get();
    if (!e) return;
    // Drawn with the board's own pictures and in its layers.
    // A barricade is drawn half a cell wide astride its edge, so the blocks on both sides stay
    // readable.
    for (const MapEditor::BarricadeMark& m : e->BarricadeMarks())
        AddLinkedMarker(m.viewCell, Sprite("BARRICADE_NONE_1", {0.5f * kPitch, 0.5f * kPitch}),
                        {static_cast<float>(m.x) * kUnit, static_cast<float>(m.y) * kUnit, 0.f},
                        m.vertical ? 0.f : 90.f, static_cast<int>(EDepth::BARRICADE));

    // Each tunnel end carries its place in its list, which pairs an entrance with its exit.
    for (const bool entrance : {true, false}) {
        const auto& ends = entrance ? e->TunnelEntrances() : e->TunnelExits();
        for (std::size_t i = 0; i < ends.size(); ++i) {
            // An entrance sits 15 units below the centre and an exit 15 above, so two ends in one
            // cell stay apart.
            SpriteRenderer* marker =
                AddLinkedMarker(e->ViewIndexOf(ends[i]->Matrix()),
                                Sprite(entrance ? "TUNNEL_ENTRANCE_NONE_1" : "TUNNEL_EXIT_NONE_1", {0.7f, 0.7f}),
                                {0.f, (entrance ? -15.f : 15.f) * kUnit, 0.f}, 0.f, static_cast<int>(EDepth::SPECIAL));
            // An end outside the view still uses up its number: with entrance 0 out of view,
            // entrance 1 keeps the label 1.
            if (!marker) continue;
            GameObject* label = GameObject::Create("EditorTunnelCount", &marker->gameObject());
            auto* text = label->AddComponent<platform::TextMesh>();
            text->text = std::to_string(i);
            text->anchor = platform::TextAnchor::MiddleCenter;
            text->alignment = platform::TextAlignment::Center;
            text->fontSize = 26;
            text->characterSize = 0.012f;
            text->fontStyle = platform::FontStyle::Bold;
            text->color = entrance ? Color{0.55f, 1.f, 0.55f, 1.f} : Color{1.f, 0.6f, 0.6f, 1.f};
            // One above the drop arrows' top order, so the number is not covered while directions
            // are painted.
            label->AddComponent<platform::MeshRenderer>()->sortingOrder = kArrowOrder + 1;
        }
    }

    // A rail in its track's tint, bright while its track is the one chosen, with arrows where
    // blocks come in and go out.
    const std::optional<int> chosen = e->HighlightedRailOrder();
    for (const RailOnMatrix& rail : e->Rails()) {
        const int kind = rail.property.railKind;
        Color tint = RailTint(rail.property.order);
        // With no track chosen, the rails are drawn at half strength too.
        tint.a = chosen && *chosen == rail.property.order ? 1.f : 0.5f;
        SpriteRenderer* marker = AddLinkedMarker(e->ViewIndexOf(rail.matrix), Sprite("RAIL_NONE_" + std::to_string(kind)),
                                                 Vector3::Zero(), 0.f, static_cast<int>(EDepth::OVER_RAIL));
        if (!marker) continue;
        marker->color = {tint.r, tint.g, tint.b, tint.a};
        const RailSides sides = RailSidesOf(kind);
        // A kind without sides keeps its picture and gets no arrows.
        if (sides.pre == EDirection::NONE) continue;
        for (const auto& [side, out] : {std::pair{sides.next, true}, std::pair{sides.pre, false}}) {
            const float angle = DirectionTurn(side).value_or(0.f);
            // The side's middle is 0.5 pitches out; times 0.75, the arrow sits 0.375 pitches from
            // the centre.
            const platform::Vector2 edge = SideMiddle(side);
            GameObject* arrow = GameObject::Create(out ? "NextDirection" : "PreDirection", &marker->gameObject());
            // An arrow just inside the edge: pointing out where blocks leave, in where they come.
            arrow->transform().localPosition = {edge.x * 0.75f * kPitch, edge.y * 0.75f * kPitch, 0.f};
            // The angle points out through the side, so the half turn makes the entry arrow point
            // inward: blocks coming in from the LEFT get an arrow to the right.
            arrow->transform().localRotationZ = out ? angle : angle + 180.f;
            auto* look = arrow->AddComponent<SpriteRenderer>();
            if (pictures) look->sprite = pictures->GetSpriteOrNull(EEditImage::DIRECTION);
            look->sprite.size = {0.3f, 0.3f};
            look->color = out ? Color{0.55f, 1.f, 0.55f, tint.a} : Color{1.f, 0.6f, 0.6f, tint.a};
            look->sortingOrder = static_cast<int>(EDepth::OVER_RAIL) + 1;
        }
    }
}

// Read from the editor's data and not from bigMarkers_, so an object in view is listed even when
// RedrawBigObjects finds no picture for it.
std::vector<std::pair<int, EID>> EditorGrid::BigMarkers() const {
    std::vector<std::pair<int, EID>> out;
    const MapEditor* e = editor.Get();
    if (!e) return out;
    for (const auto& [at, block] : e->BigObjects())
        if (block && e->ViewIndexOf(at) >= 0) out.emplace_back(e->ViewIndexOf(at), block->ID);
    return out;
}

void EditorGrid::RedrawBigObjects() {
    for (auto& [k, renderer] : bigMarkers_)
        if (renderer) platform::Destroy(&renderer->gameObject());
    bigMarkers_.clear();
    MapEditor* e = editor.Get();
    if (!e) return;
    for (const auto& [at, block] : e->BigObjects()) {
        // A null block is given index -1, so the single test below passes over empty entries as
        // well as objects whose top-left cell is out of view.
        EditImageTile* cell = Cell(block ? e->ViewIndexOf(at) : -1);
        if (!cell) continue;
        Sprite sprite;
        float turn = 0.f;
        if (block->ID == EID::TABLET) {
            const TabletContainer* tablets = e->tabletContainer.Get();
            // A tablet's HP is its index into the sprites, so HasKind has to agree before the
            // lookup.
            if (!tablets || !tablets->HasKind(block->HP)) continue;
            sprite = tablets->sprites[static_cast<std::size_t>(block->HP)];
            turn = TabletUI::TurnOf(block->ETC).value_or(0.f);
        } else if (const auto it = bigSprites.find(block->ID); it != bigSprites.end()) {
            sprite = it->second;
        } else {
            // Without a picture there is no marker, but the object stays in the editor's data.
            continue;
        }
        // Centred on its footprint, which hangs right and down from the top-left cell.
        const CellSize size = e->BigObjectSize(*block);
        GameObject* object = GameObject::Create("EditBigObject", &cell->gameObject());
        // A 2 by 3 object moves 0.5 pitches right and 1 pitch down; a 1 by 1 object stays on its
        // cell's centre.
        object->transform().localPosition = {static_cast<float>(size.width - 1) * 0.5f * kPitch,
                                             -static_cast<float>(size.height - 1) * 0.5f * kPitch, 0.f};
        object->transform().localRotationZ = turn;
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->sprite = sprite;
        renderer->sortingOrder = static_cast<int>(MapEditor::DepthOf(block->ID)) + kBigMarkerOffset;
        // bigSprites is keyed by ID alone, so the block's colour has to come from the tint.
        if (block->ID == EID::BIG_SIDE_COLOR) renderer->color = TintOf(block->color);
        bigMarkers_.emplace_back(cell->index, renderer);
    }
}

// Tints the cells' own pictures and makes no markers. Cells outside the preview are set back to
// white, which also wipes the preview drawn before; green means that it fits, red that it does
// not.
void EditorGrid::RedrawPreview() {
    const MapEditor* e = editor.Get();
    if (!e) return;
    const std::vector<int>& preview = e->PreviewCells();
    const Color shown = e->PreviewFits() ? Color{0.55f, 1.f, 0.55f, 1.f} : Color{1.f, 0.45f, 0.45f, 1.f};
    for (int k = 0; k < MapEditor::kViewCells; ++k)
        if (EditImageTile* cell = Cell(k); cell && cell->tileImage)
            cell->tileImage->color =
                std::find(preview.begin(), preview.end(), k) != preview.end() ? shown : Color::White();
}
