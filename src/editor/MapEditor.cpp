/*
 * Keeps the level being edited as a grid of model cells plus separate lists for things that span
 * cells or lie on edges, and lets strokes change it through a view of one screen. PaintViewCell
 * edits the view's copy of a cell and writes it back to the model, while big objects, barricades,
 * tunnels and rails go to their lists in model coordinates. Changing the screen first applies the
 * edits to the record, then empties the view and fills it again. Init must run first, because
 * ModelTile gives null until the cells exist. Stage changes and quitting pass through Leave, which
 * holds them while edits are unsaved.
 */
#include "editor/MapEditor.h"

#include <algorithm>
#include <climits>

#include "board/DataContainer.h"
#include "board/StageManager.h"
#include "editor/EditorText.h"
#include "platform/device/Application.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"

namespace {

// 27 model cells over 9 cells a screen give 3, so the valid screens run from 0,0 to 2,2.
constexpr int kScreensPerSide = MapEditor::kModelCells / kScreenCells;

bool IsScreenOfModel(ScreenPos screen) {
    return screen.sx >= 0 && screen.sy >= 0 && screen.sx < kScreensPerSide && screen.sy < kScreensPerSide;
}

// The two edges a stage number may not step past.
int StepStage(int stage, int step) {
    // Stepping past either end of int would be signed overflow, which is undefined in C++, so the
    // number stays where it is.
    if (step > 0 && stage == INT_MAX) return stage;
    if (step < 0 && stage == INT_MIN) return stage;
    return stage + step;
}

}  // namespace

// ---------------------------------------------------------------- start

void MapEditor::Init() {
    stageInfo = std::make_shared<StageInfo>();
    // Test play reads the editor's record (stage -1) from now on.
    if (StageManager* stage = StageManager::GetInstance()) stage->isEditorMode = true;

    // Emptied first so that a second Init does not append another 729 cells. The y-outer, x-inner
    // order below is what ModelTile's index arithmetic relies on.
    tileDictionary.clear();
    tileDictionary.reserve(static_cast<std::size_t>(kModelCells * kModelCells));
    for (int y = 0; y < kModelCells; ++y)
        for (int x = 0; x < kModelCells; ++x) {
            EditTile& tile = tileDictionary.emplace_back();
            tile.Setting({x, y}, ETileKind::VOID, EDirection::DOWN);
        }
    // No view cell counts as shown until SetPreMap fills it, so strokes and lookups on the view
    // are refused up to then.
    viewTiles_.fill(EditTile{});
    viewShown_.fill(false);

    bigSizeDictionary = {
        {EID::BIG_SIDE, {2, 2}}, {EID::BIG_SIDE_COLOR, {2, 2}}, {EID::BIG_SIDE_DIRECTION, {2, 2}}, {EID::GEAR, {3, 3}}};
    // CheckBigAble looks here first for the layer a big object needs free, and falls back to
    // DepthOf for an id that is not listed.
    bigObjDepth = {{EID::BIG_SIDE, EDepth::NORMAL},
                   {EID::BIG_SIDE_COLOR, EDepth::NORMAL},
                   {EID::BIG_SIDE_DIRECTION, EDepth::NORMAL},
                   {EID::GEAR, EDepth::FLOOR},
                   {EID::TABLET, EDepth::TABLET}};
    specialBlocks = {EID::JAM,    EID::BIG_SIDE, EID::BIG_SIDE_COLOR, EID::GOLD,       EID::RELIC_IN_INVISIBLE_BOX,
                     EID::TABLET, EID::CLAM,     EID::GLASS_COLOR,    EID::ACTINIARIA, EID::TURN_BOX};

    // Comes last because reading a stage needs the built cells and the size tables above.
    MapSetting(false);
}

// The rail tool in preRailData is not reset here, nor are preColor and blockInfo. With preID at
// NONE, PaintObject refuses every cell until an object is chosen again.
void MapEditor::EditSetting() {
    isBigMode_ = false;
    isMouseDown_ = false;
    isTestStart = false;
    mode = EEditorMode::NONE;
    dropDirection = EDirection::DOWN;
    tileKind = ETileKind::NORMAL;
    preID = EID::NONE;
    hp = 1;
    etcValue = 0;
    depth = EDepth::NORMAL;
}

// ---------------------------------------------------------------- the palette's choice

void MapEditor::SetObjectMode(EID id, EColor color, int hpValue, int etc) {
    // PaintObject tests the rail tool before the chosen object, so a leftover one would turn each
    // object stroke into a rail. For the same reason a rail is chosen by calling SetObjectMode
    // first and SetRailProperty after it; the other order would drop the rail.
    preRailData.reset();
    ClearGreenRedTile();
    mode = EEditorMode::OBJECT;
    preID = id;
    preColor = color;
    hp = hpValue;
    etcValue = etc;
    blockInfo = BlockInfo(id, color, hpValue, etc);
    // TABLET is tested by name because its size depends on the tablet kind and so has no entry in
    // bigSizeDictionary.
    isBigMode_ = id == EID::TABLET || bigSizeDictionary.count(id) != 0;
    depth = DepthOf(id);
}

void MapEditor::SetGravityMode(EDirection direction) {
    isBigMode_ = false;
    mode = EEditorMode::GRAVITY;
    dropDirection = direction;
}

void MapEditor::ChangeTileKind(ETileKind kind) {
    isBigMode_ = false;
    mode = EEditorMode::TILE;
    tileKind = kind;
}

// Sets the tool alone and leaves the mode as it is; a stroke lays rails just while the mode is
// OBJECT and preID is not NONE.
void MapEditor::SetRailProperty(RailProperty property) {
    preRailData = property;
    platform::Log::Info("Order: " + std::to_string(property.order));
}

void MapEditor::GravityRenderSetting(bool onTop) {
    if (gravityOnTop_ == onTop) return;
    gravityOnTop_ = onTop;
    onScreenShown.Invoke();  // the arrows are drawn again
}

bool MapEditor::IsSpecialBlock(EID id) const {
    return std::find(specialBlocks.begin(), specialBlocks.end(), id) != specialBlocks.end();
}

EDepth MapEditor::DepthOf(EID id) {
    const DataContainer* data = DataContainer::GetInstance();
    // Both a missing DataContainer and an id without a row end up as NORMAL.
    const std::optional<BlockProperty> row = data ? data->GetObstacleDataOrNULL(id) : std::nullopt;
    return row ? row->depth : EDepth::NORMAL;
}

// ---------------------------------------------------------------- stage navigation

void MapEditor::LoadEditorScene() { platform::SceneManager::LoadScene(kSceneName); }

void MapEditor::NextStage() {
    // The stage number changes inside the held action, not before it, so a cancelled leave keeps
    // StageNumber on the stage still being edited.
    Leave([] {
        StageManager::StageNumber = StepStage(StageManager::StageNumber, 1);
        LoadEditorScene();
    });
}

void MapEditor::PreStage() {
    Leave([] {
        StageManager::StageNumber = StepStage(StageManager::StageNumber, -1);
        LoadEditorScene();
    });
}

void MapEditor::ReturnStage() { Leave(&MapEditor::LoadEditorScene); }

void MapEditor::MoveStage(int stage) {
    // The number is captured by value because the action may run long after this call has
    // returned, once the question is answered.
    Leave([stage] {
        StageManager::StageNumber = stage;
        LoadEditorScene();
    });
}

void MapEditor::GoMapSelectStage() {
    Leave([] { platform::SceneManager::LoadScene(kStageSelectScene); });
}

void MapEditor::QuitEditor() { Leave(&platform::Application::Quit); }

void MapEditor::Leave(std::function<void()> go) {
    if (!go) return;
    if (!edited_) {
        go();
        return;
    }
    // One action is held at a time: a second request while the question is open replaces the
    // first. The old error is wiped so that the new question does not open with the reason of an
    // earlier failed save.
    pendingLeave_ = std::move(go);
    leaveError_.clear();
    onLeaveAsked.Invoke();
}

void MapEditor::AnswerLeave(LeaveAnswer answer) {
    // An answer with no question open is ignored, so a repeated answer cannot run the action
    // twice.
    if (!pendingLeave_) return;
    std::function<void()> go;
    switch (answer) {
        case LeaveAnswer::SAVE: {
            std::string error;
            if (!SaveStage(&error)) {
                // Nothing is lost: the question stays open with the reason.
                leaveError_ = error.empty() ? std::string("The stage could not be saved.") : error;
                platform::Log::Error("Saving the stage failed: " + leaveError_);
                onLeaveAsked.Invoke();
                return;
            }
            edited_ = false;
            go = std::move(pendingLeave_);
            break;
        }
        case LeaveAnswer::DISCARD:
            go = std::move(pendingLeave_);
            break;
        case LeaveAnswer::CANCEL:
            break;
    }
    // A moved-from std::function has an unspecified state, so it is emptied explicitly;
    // IsLeaveAsked and the painting guards test it. This also drops the held action on CANCEL,
    // where nothing was moved out.
    pendingLeave_ = nullptr;
    leaveError_.clear();
    onLeaveAsked.Invoke();
    // Runs after the listeners have heard that the question is closed, and from a local copy, so
    // the action may itself call Leave without its request being wiped here.
    if (go) go();
}

void MapEditor::LoadBaseMap() {
    if (IEditorPanels* panels = Panels())
        for (const MissionInfo& row : panels->GetMissions()) panels->SetMission(row.eID, row.eColor, 0);
    MapSetting(true);
    edited_ = true;  // the stage now holds the base record, not what its file says
}

// ---------------------------------------------------------------- screens

void MapEditor::ChangePreMap(int screen) {
    // The order matters: the record takes the edits first, then the screen changes, then the view
    // is emptied and filled. SetPreMap appends barricade marks without removing old ones, so
    // skipping Clear would leave the last screen's marks in place.
    ApplyData();
    preMap = DecodeScreen(screen);
    Clear();
    SetPreMap();
}

void MapEditor::ChangePreX(const std::string& text) {
    // The text is parsed before anything else happens, so a half-typed field neither applies the
    // data nor empties the view. The number itself is not limited: 3 is accepted and gives a
    // screen without cells.
    const std::optional<int> value = ReadInteger(text);
    if (!value) return;
    ApplyData();
    preMap.sx = *value;
    Clear();
    SetPreMap();
}

void MapEditor::ChangePreY(const std::string& text) {
    const std::optional<int> value = ReadInteger(text);
    if (!value) return;
    ApplyData();
    preMap.sy = *value;
    Clear();
    SetPreMap();
}

void MapEditor::SetMapSize(const std::vector<int>& screens) {
    preMapdata.multimapOrder = screens;
    int lastX = 0, lastY = 0;
    for (int s : screens) {
        const ScreenPos p = DecodeScreen(s);
        lastX = std::max(lastX, p.sx);
        lastY = std::max(lastY, p.sy);
    }
    // The size is stored as two decimal digits, columns of screens then rows, each one more than
    // the highest index; the 11 adds that one to both digits. Screens 0, 10 and 12 give lastX 1
    // and lastY 2, so 10 + 2 + 11 = 23, a layout 2 wide and 3 high. A lone screen 0, or an empty
    // list, gives 11, which is why 11 means a single screen.
    preMapdata.mapSize = lastX * 10 + lastY + 11;
    mapSize = {lastX + 1, lastY + 1};
    isMultiMap = preMapdata.mapSize != 11;
    edited_ = true;
}

void MapEditor::ClearMultiMap(int screen) {
    // Works on the model alone. A view cell holds its own copy, so a screen on view shows the
    // change once Clear and SetPreMap have run.
    const ScreenPos p = DecodeScreen(screen);
    if (!IsScreenOfModel(p)) return;
    const MapCell first = p.TopLeft();
    edited_ = true;
    for (int y = first.y; y < first.y + kScreenCells; ++y)
        for (int x = first.x; x < first.x + kScreenCells; ++x) {
            EditTile* tile = ModelTile({x, y});
            if (!tile) return;  // the model is not built yet
            tile->Clear();
            tile->Setting({x, y}, ETileKind::VOID, EDirection::DOWN);
        }
}

// ---------------------------------------------------------------- the model and the view

EditTile* MapEditor::ModelTile(MapCell cell) {
    // Shares the bounds check of the const overload. Casting const away is allowed here because
    // this object is not const in the first place.
    return const_cast<EditTile*>(static_cast<const MapEditor*>(this)->ModelTile(cell));
}

const EditTile* MapEditor::ModelTile(MapCell cell) const {
    if (cell.x < 0 || cell.y < 0 || cell.x >= kModelCells || cell.y >= kModelCells || tileDictionary.empty())
        return nullptr;
    // Row by row: cell 4,2 is at 2 * 27 + 4 = 58.
    return &tileDictionary[static_cast<std::size_t>(cell.y * kModelCells + cell.x)];
}

int MapEditor::ViewIndexOf(MapCell cell) const {
    if (!IsScreenOfModel(preMap)) return -1;
    const MapCell first = preMap.TopLeft();
    // With screen 1,0 on view its first cell is 9,0, so model cell 11,3 has dx 2 and dy 3 and is
    // view cell 3 * 9 + 2 = 29. A cell left of or above the screen gives a negative difference and
    // is turned away by the next check.
    const int dx = cell.x - first.x, dy = cell.y - first.y;
    if (dx < 0 || dy < 0 || dx >= kScreenCells || dy >= kScreenCells) return -1;
    const int k = dy * kScreenCells + dx;
    return viewShown_[static_cast<std::size_t>(k)] ? k : -1;
}

void MapEditor::SetTileInfo(MapCell cell, const EditTile& copy) {
    if (EditTile* tile = ModelTile(cell)) tile->Clone(copy);
}

void MapEditor::Clear() {
    for (std::size_t k = 0; k < viewTiles_.size(); ++k) {
        if (viewShown_[k]) viewTiles_[k].Clear();
        // From here ViewIndexOf gives -1 for the cell and PaintViewCell refuses it, until
        // SetPreMap shows it again.
        viewShown_[k] = false;
    }
    barricadeMarks_.clear();
    onScreenShown.Invoke();
}

void MapEditor::HardClear() {
    Clear();
    for (EditTile& tile : tileDictionary) tile.Clear();
    bigObjMatrixDictionary.clear();
    barricadesHorizontal.clear();
    barricadesVertical.clear();
    tunnelEntrances.clear();
    tunnelExits.clear();
    railOnMatrices.clear();
}

void MapEditor::SetPreMap() {
    // A screen typed outside the model shows no cells.
    if (IsScreenOfModel(preMap) && !tileDictionary.empty()) {
        const MapCell first = preMap.TopLeft();
        for (int y = first.y; y < first.y + kScreenCells; ++y)
            for (int x = first.x; x < first.x + kScreenCells; ++x) {
                const EditTile& model = *ModelTile({x, y});
                const std::size_t k = static_cast<std::size_t>((y - first.y) * kScreenCells + (x - first.x));
                EditTile& view = viewTiles_[k];
                view.Clear();
                view.Setting(model.Matrix(), model.TileKind(), model.DropDirection());
                viewShown_[k] = true;
                // A block hidden by a rail or a big object is left out of the view copy. Since a
                // stroke ends by copying the view cell over the model cell, the next stroke there
                // drops the hidden block from the model too.
                for (const auto& [layer, block] : model.GetObjectDictionary())
                    if (!IsBlockedByLinkedThing({x, y}, layer)) view.InputBlock(layer, block);
                // An edge on the screen's right or bottom border is keyed to the next screen's
                // cell and shows there.
                const int viewCell = static_cast<int>(k);
                if (!CheckBarricadeAble({x, y}, false)) AddBarricadeMark({x, y}, false, viewCell, 0, 45);
                if (!CheckBarricadeAble({x, y}, true)) AddBarricadeMark({x, y}, true, viewCell, -40, 0);
            }
    }
    onScreenShown.Invoke();
}

bool MapEditor::IsBlockedByLinkedThing(MapCell cell, EDepth layer) const {
    // The FLOOR layer is decided by rails alone, of any track; big objects are looked at just for
    // the other layers.
    if (layer == EDepth::FLOOR) return CheckRailExist(cell, -1);
    return IsBigObject(cell.x, cell.y, layer);
}

// ---------------------------------------------------------------- multi-cell things

void MapEditor::CreateBigObjInData(MapCell cell, Block block) {
    // One per top-left cell and layer: a gear and a 2x2 object may start on the same cell.
    const EDepth layer = block ? DepthOf(block->ID) : EDepth::NORMAL;
    // A replaced entry keeps its place in the list, and so its turn in the placing order that
    // TileMouseDown searches from the back. An entry holding no block gives way to whatever is
    // placed on its cell.
    for (auto& [at, held] : bigObjMatrixDictionary)
        if (at == cell && (!held || DepthOf(held->ID) == layer)) {
            held = std::move(block);
            return;
        }
    bigObjMatrixDictionary.emplace_back(cell, std::move(block));
}

CellSize MapEditor::BigObjectSize(const BlockInfo& block) const {
    if (block.ID == EID::TABLET) {
        const TabletContainer* tablets = tabletContainer.Get();
        // Without the container, or for a kind it does not know, the tablet counts as a single
        // cell. Below, a tablet 2 wide and 3 high becomes 3 wide and 2 high when ETC is 1 or 2.
        if (!tablets || !tablets->HasKind(block.HP)) return {1, 1};
        const CellSize size = tablets->GetSize(block.HP);
        // A quarter turn lays the tablet on its side.
        return block.ETC == 1 || block.ETC == 2 ? CellSize{size.height, size.width} : size;
    }
    const auto it = bigSizeDictionary.find(block.ID);
    return it == bigSizeDictionary.end() ? CellSize{1, 1} : it->second;
}

bool MapEditor::IsBigObject(int x, int y, EDepth layer) const {
    for (const auto& [at, block] : bigObjMatrixDictionary) {
        if (!block || DepthOf(block->ID) != layer) continue;
        const CellSize size = BigObjectSize(*block);
        // The far edges are exclusive: a 2x2 object at 4,4 covers x and y 4 and 5, not 6.
        if (x >= at.x && y >= at.y && x < at.x + size.width && y < at.y + size.height) return true;
    }
    return false;
}

void MapEditor::AddBarricadeData(MapCell cell, bool vertical) {
    std::vector<MapCell>& edges = vertical ? barricadesVertical : barricadesHorizontal;
    if (std::find(edges.begin(), edges.end(), cell) == edges.end()) edges.push_back(cell);
}

bool MapEditor::AddTunnelInfo(MapCell cell, bool isEntrance) {
    if (isEntrance) {
        tunnelEntrances.push_back(std::make_shared<Tunnel>(cell));
        return true;
    }
    // As many exits as entrances means that no entrance is waiting. An exit pairs with the first
    // waiting entrance and pairs are removed together, so through these methods both ends of a
    // pair have the same index, and their markers the same number.
    if (tunnelExits.size() >= tunnelEntrances.size()) return false;
    const auto waiting = std::find_if(tunnelEntrances.begin(), tunnelEntrances.end(),
                                      [](const std::shared_ptr<Tunnel>& t) { return !t->OppenentTunnel(); });
    if (waiting == tunnelEntrances.end()) return false;
    auto exit = std::make_shared<Tunnel>(cell);
    exit->SetOppenentTunnel(*waiting);
    (*waiting)->SetOppenentTunnel(exit);
    tunnelExits.push_back(std::move(exit));
    return true;
}

void MapEditor::AddRailInfo(const RailOnMatrix& rail) {
    if (std::find(railOnMatrices.begin(), railOnMatrices.end(), rail) == railOnMatrices.end())
        railOnMatrices.push_back(rail);
}

void MapEditor::AddBarricadeMark(MapCell edge, bool vertical, int viewCell, int x, int y) {
    barricadeMarks_.push_back({edge, vertical, viewCell, x, y});
}

// True means the edge is free, so SetPreMap draws a mark where this is false.
bool MapEditor::CheckBarricadeAble(MapCell edge, bool vertical) const {
    const std::vector<MapCell>& edges = vertical ? barricadesVertical : barricadesHorizontal;
    return std::find(edges.begin(), edges.end(), edge) == edges.end();
}

void MapEditor::BarricadeActiveImage(MapCell cell, int side) {
    // The edge a side names, and where its marker hangs from the cell's centre.
    struct Side {
        int dx, dy;
        bool vertical;
        int x, y;
    };
    // Right and down are stored as the next cell's left and top edge, so an edge has one entry
    // whichever side it is painted from. Side 2 of cell 3,4 is the vertical edge of 4,4, the same
    // one that side 1 of cell 4,4 names.
    static constexpr Side kSides[] = {
        {0, 0, false, 0, 40}, {0, 0, true, -40, 0}, {1, 0, true, 40, 0}, {0, 1, false, 0, -40}};
    if (side < 0 || side > 3) return;
    const Side& s = kSides[side];
    const MapCell edge{cell.x + s.dx, cell.y + s.dy};
    // The outer right and bottom edges of the model have no cell to key them to.
    if (!ModelTile(edge)) return;
    std::vector<MapCell>& edges = s.vertical ? barricadesVertical : barricadesHorizontal;
    if (CheckBarricadeAble(edge, s.vertical)) {
        edges.push_back(edge);
        AddBarricadeMark(edge, s.vertical, ViewIndexOf(cell), s.x, s.y);
        return;
    }
    std::erase(edges, edge);
    // Matched by edge and not by view cell, so a barricade drawn from one cell loses its mark when
    // it is taken away from the neighbour.
    std::erase_if(barricadeMarks_,
                  [&](const BarricadeMark& m) { return m.edge == edge && m.vertical == s.vertical; });
}

bool MapEditor::CheckTunnelExist(MapCell cell, bool isEntrance) const {
    return TunnelNumber(cell, isEntrance) >= 0;
}

int MapEditor::TunnelNumber(MapCell cell, bool isEntrance) const {
    const auto& ends = isEntrance ? tunnelEntrances : tunnelExits;
    for (std::size_t i = 0; i < ends.size(); ++i)
        if (ends[i]->Matrix() == cell) return static_cast<int>(i);
    return -1;
}

void MapEditor::TouchTunnel(MapCell cell, bool isEntrance) {
    if (CheckTunnelExist(cell, isEntrance))
        RemoveTunnelInfo(cell, isEntrance);
    else
        AddTunnelInfo(cell, isEntrance);
}

void MapEditor::RemoveTunnelInfo(MapCell cell, bool isEntrance) {
    auto& ends = isEntrance ? tunnelEntrances : tunnelExits;
    auto& others = isEntrance ? tunnelExits : tunnelEntrances;
    const int at = TunnelNumber(cell, isEntrance);
    if (at < 0) return;
    // The partner is fetched before the erase, because afterwards the index points at the next end
    // or past the list. An entrance still waiting has no partner and goes alone.
    const std::shared_ptr<Tunnel> partner = ends[static_cast<std::size_t>(at)]->OppenentTunnel();
    ends.erase(ends.begin() + at);
    // A pair lives and goes together.
    if (partner) std::erase(others, partner);
}

void MapEditor::TouchRail(MapCell cell) {
    // Order -1 switches the tool off altogether, the eraser included.
    if (!preRailData || preRailData->order == -1) return;
    const RailProperty tool = *preRailData;
    if (tool.railKind == 0) {
        std::erase_if(railOnMatrices, [&](const RailOnMatrix& r) { return r.matrix == cell; });
        return;
    }
    const EditTile* tile = ModelTile(cell);
    if (!tile || tile->IsExistBlock(EDepth::FLOOR)) return;
    // Just the track's order is compared, not the rail kind: painting another kind of the same
    // track lifts the rail that is there, and a further stroke lays the new one. Rails of
    // different tracks may share a cell.
    const auto same = std::find_if(railOnMatrices.begin(), railOnMatrices.end(), [&](const RailOnMatrix& r) {
        return r.matrix == cell && r.property.order == tool.order;
    });
    if (same != railOnMatrices.end())
        railOnMatrices.erase(same);
    else
        AddRailInfo({cell, tool});
}

void MapEditor::ChangeRailOrder(int order) {
    highlightedRailOrder_ = order;
    onScreenShown.Invoke();  // the rail markers are drawn again
}

bool MapEditor::CheckRailExist(MapCell cell, int order) const {
    return std::any_of(railOnMatrices.begin(), railOnMatrices.end(), [&](const RailOnMatrix& r) {
        return r.matrix == cell && (order == -1 || r.property.order == order);
    });
}

// ---------------------------------------------------------------- painting

bool MapEditor::PaintViewCell(int k) {
    // No painting while the designer is asked whether to keep the edits.
    if (k < 0 || k >= kViewCells || !viewShown_[static_cast<std::size_t>(k)] || pendingLeave_) return false;
    EditTile& cell = viewTiles_[static_cast<std::size_t>(k)];
    switch (mode) {
        case EEditorMode::GRAVITY:
            cell.SetDropDirection(dropDirection);
            break;
        case EEditorMode::TILE:
            cell.SetTileKind(tileKind);
            // An emptied cell loses what stands on it; big objects and barricades over it stay.
            if (tileKind == ETileKind::VOID) {
                // The view copy is emptied here and reaches the model through SetTileInfo below.
                // Tunnel ends and rails are not part of the copy, so RemoveAtMatrix takes them out
                // of their lists.
                cell.Clear();
                RemoveAtMatrix(cell.Matrix());
            }
            break;
        case EEditorMode::OBJECT:
            if (!PaintObject(cell)) return false;
            break;
        case EEditorMode::NONE:
            break;
    }
    SetTileInfo(cell.Matrix(), cell);
    // A big object's stroke only moves its preview; the press places it.
    if (mode != EEditorMode::OBJECT || !isBigMode_ || preRailData) edited_ = true;
    ModifySpecialMission();
    return true;
}

bool MapEditor::PaintObject(EditTile& cell) {
    if (cell.TileKind() == ETileKind::VOID || cell.TileKind() == ETileKind::LADDER) return false;
    if (preID == EID::NONE || hp == -1) return false;
    // Rails, barricades and tunnel ends live in the editor's own lists, edited by their tools.
    if (preRailData) {
        TouchRail(cell.Matrix());
        return true;
    }
    // Big objects are placed by the button-down; a stroke over cells only moves the preview.
    if (isBigMode_) {
        // The cell is turned back into its view index because the preview works on view indexes.
        if (const int k = ViewIndexOf(cell.Matrix()); k >= 0) TileMouseEnter(k);
        return true;
    }
    switch (preID) {
        case EID::BARRICADE:
            // For barricades the palette's colour value carries the side, 0 to 3;
            // BarricadeActiveImage ignores other values.
            BarricadeActiveImage(cell.Matrix(), static_cast<int>(preColor));
            break;
        case EID::TUNNEL_ENTRANCE:
            // The entrance entry lays entrances in its first colour, or with no colour (the
            // palette offers none for it); any other colour lays exits.
            TouchTunnel(cell.Matrix(), preColor == EColor::RED || preColor == EColor::NONE);
            break;
        case EID::TUNNEL_EXIT:
            TouchTunnel(cell.Matrix(), false);
            break;
        default:
            // A new BlockInfo for each stroke keeps painted cells from sharing one object, which a
            // change to one of them would alter in all.
            InputObject(cell, depth, std::make_shared<BlockInfo>(blockInfo));
            break;
    }
    return true;
}

void MapEditor::InputObject(EditTile& cell, EDepth layer, Block block) {
    if (IsBlockedByLinkedThing(cell.Matrix(), layer)) return;
    if (const Block held = cell.GetObjectOrNull(layer)) {
        // The old block is taken out in both cases. The same ID and HP end the stroke there, so it
        // works as an eraser; anything else falls through and is replaced.
        cell.PopBlockOrNull(layer);
        // The colour is not compared: painting an object over itself takes it away.
        if (held->ID == block->ID && held->HP == block->HP) return;
    }
    cell.InputBlock(layer, std::move(block));
}

std::vector<MapCell> MapEditor::Footprint(MapCell cell, const BlockInfo& block) const {
    const CellSize size = BigObjectSize(block);
    std::vector<MapCell> cells;
    for (int y = cell.y; y < cell.y + size.height; ++y)
        for (int x = cell.x; x < cell.x + size.width; ++x) cells.push_back({x, y});
    return cells;
}

bool MapEditor::CheckBigAble(MapCell cell, const BlockInfo& block) const {
    const auto it = bigObjDepth.find(block.ID);
    const EDepth layer = it == bigObjDepth.end() ? DepthOf(block.ID) : it->second;
    for (MapCell at : Footprint(cell, block)) {
        const EditTile* tile = ModelTile(at);
        // One bad cell refuses the whole object. A footprint reaching over the screen's border
        // fails on ViewIndexOf even where the neighbouring screen has room: a 2x2 object does not
        // fit with its top-left in the last column.
        if (!tile || ViewIndexOf(at) < 0 || tile->IsExistBlock(layer) || IsBigObject(at.x, at.y, layer)) return false;
    }
    return true;
}

void MapEditor::TileMouseEnter(int k) {
    if (!isBigMode_ || k < 0 || k >= kViewCells) return;
    const BlockInfo chosen = ChosenBlock();
    const MapCell topLeft = viewTiles_[static_cast<std::size_t>(k)].Matrix();
    // Collected in a local list first, so that leaving early does not leave a half-built preview
    // behind.
    std::vector<int> cells;
    for (MapCell at : Footprint(topLeft, chosen)) {
        const int index = ViewIndexOf(at);
        if (index < 0) return;  // part of it off view: the last preview stays
        cells.push_back(index);
    }
    previewCells_ = std::move(cells);
    previewFits_ = CheckBigAble(topLeft, chosen);
}

void MapEditor::TileMouseDown(int k) {
    if (!isBigMode_ || mode != EEditorMode::OBJECT || k < 0 || k >= kViewCells ||
        !viewShown_[static_cast<std::size_t>(k)] || pendingLeave_)
        return;
    const BlockInfo chosen = ChosenBlock();
    const MapCell topLeft = viewTiles_[static_cast<std::size_t>(k)].Matrix();
    if (CheckBigAble(topLeft, chosen)) {
        CreateBigObjInData(topLeft, std::make_shared<BlockInfo>(chosen));
        edited_ = true;
        return;
    }
    ClearGreenRedTile();
    // A press where it does not fit takes away the last placed big object it overlaps.
    const std::vector<MapCell> mine = Footprint(topLeft, chosen);
    // Layers are not compared, so any big object sharing a cell with the chosen one's footprint
    // counts, whatever its kind.
    auto overlaps = [&](const std::pair<MapCell, Block>& placed) {
        if (!placed.second) return false;
        for (MapCell at : Footprint(placed.first, *placed.second))
            if (std::find(mine.begin(), mine.end(), at) != mine.end()) return true;
        return false;
    };
    // Searching from the back finds the latest placed one. If an ordinary block was what stood in
    // the way, nothing is found and the level stays as it is.
    const auto last = std::find_if(bigObjMatrixDictionary.rbegin(), bigObjMatrixDictionary.rend(), overlaps);
    if (last == bigObjMatrixDictionary.rend()) return;
    // The base of a reverse iterator points one element further on, so it is advanced once before
    // converting to hit the found entry itself.
    bigObjMatrixDictionary.erase(std::next(last).base());
    edited_ = true;
}

int MapEditor::GetCountMissionObj(EID id) const {
    int count = 0;
    for (const EditTile& tile : tileDictionary)
        for (const auto& [layer, block] : tile.GetObjectDictionary())
            if (block && block->ID == id) ++count;
    // Big objects are kept outside the cells, so each adds one here however many cells it covers.
    for (const auto& [at, block] : bigObjMatrixDictionary)
        if (block && block->ID == id) ++count;
    return count;
}

int MapEditor::GetTileKindCount() const {
    int count = 0;
    // The limit keeps the loops inside the model, where ModelTile is not null once Init has built
    // the cells; the result is used without a check.
    const int columns = std::min(kModelCells, mapSize.Columns());
    const int rows = std::min(kModelCells, mapSize.Rows());
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) {
            const ETileKind kind = ModelTile({x, y})->TileKind();
            if (kind == ETileKind::NORMAL || kind == ETileKind::START || kind == ETileKind::END) ++count;
        }
    return count;
}

void MapEditor::ModifySpecialMission() {
    IEditorPanels* panels = Panels();
    if (!panels) return;
    for (EID id : specialBlocks) {
        const int number = GetCountMissionObj(id);
        // JAM asks for the tiles not yet covered: 81 counted tiles with 6 jams give 75, and no jam
        // gives 0. Two BIG_SIDE_COLOR objects give 10. ACTINIARIA is written just when none is
        // left, which resets its row to 0.
        int count = number;
        if (id == EID::JAM)
            count = number > 0 ? GetTileKindCount() - number : 0;
        else if (id == EID::BIG_SIDE_COLOR)
            count = 5 * number;
        else if (id == EID::ACTINIARIA && number > 0)
            continue;  // the count set by hand stays
        panels->SetMission(id, EColor::NONE, count);
    }
}

// The loops are needed because AddTunnelInfo does not refuse a cell that already has an end of
// that kind, and RemoveTunnelInfo takes one at a time.
void MapEditor::RemoveAtMatrix(MapCell cell) {
    // Each end goes with its partner, so no exit is left paired with a removed entrance.
    while (CheckTunnelExist(cell, true)) RemoveTunnelInfo(cell, true);
    while (CheckTunnelExist(cell, false)) RemoveTunnelInfo(cell, false);
    std::erase_if(railOnMatrices, [&](const RailOnMatrix& r) { return r.matrix == cell; });
}
