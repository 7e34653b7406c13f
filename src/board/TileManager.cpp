/*
 * Builds the board from a level record and answers lookups on it afterwards. SettingTile drives
 * the build in a fixed order: cells, neighbour links, placed objects with the filler around them,
 * drop chains, then the recolouring of starting matches and, if no move is found, a new deal of
 * plain blocks. Cells sit in tileDictionary in creation order; gridIndex maps row * columns +
 * column to a slot there, and chainOfCell maps the same number to a place in endToStartTiles. A
 * record entry that cannot be placed is logged and skipped, so the rest of the board still gets
 * built.
 */
#include "board/TileManager.h"

#include "board/BoardPresentation.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "board/BoardBigObject.h"
#include "board/BoardGear.h"
#include "board/BoardRules.h"
#include "board/DataContainer.h"
#include "board/DropChains.h"
#include "board/GameBlock.h"
#include "board/GameTile.h"
#include "board/StageManager.h"
#include "board/TabletContainer.h"
#include "common/DynamicObjectPool.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/render/Renderer.h"

using platform::GameObject;
using platform::Ref;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr const char* kCellTemplate = "GameTile";

void Error(const std::string& message) { platform::Log::Error("TileManager: " + message); }

// Built by appending: g++ 12 at -O3 warns falsely (-Wrestrict) on short literal + string chains.
std::string Field(const char* name, int index) {
    // Names one entry of a record array for a log line: "object_XY" and 3 give object_XY[3].
    std::string text(name);
    text.append("[").append(std::to_string(index)).append("]");
    return text;
}

// Column and row offset of one step. Rows grow downward, so UP is row - 1. A value outside the
// eight directions gives no step, which makes GetConnectedTileOrNull return the starting cell
// itself.
MapCell StepOf(EDirection d) {
    switch (d) {
        case EDirection::UP:
            return {0, -1};
        case EDirection::LEFT:
            return {-1, 0};
        case EDirection::RIGHT:
            return {1, 0};
        case EDirection::DOWN:
            return {0, 1};
        case EDirection::UP_LEFT:
            return {-1, -1};
        case EDirection::UP_RIGHT:
            return {1, -1};
        case EDirection::DOWN_LEFT:
            return {-1, 1};
        case EDirection::DOWN_RIGHT:
            return {1, 1};
        default:
            return {0, 0};
    }
}

// The kinds whose colour NONE in the level record means a random colour of the stage.
bool TakesStageColour(EID id) {
    // PlaceBlock uses this twice over: a listed kind with colour NONE gets a drawn colour, and one
    // with a set colour has its cell remembered as fixed. Other kinds keep the record's colour as
    // it is, NONE included.
    switch (id) {
        case EID::NORMAL:
        case EID::HORIZONTAL:
        case EID::VERTICAL:
        case EID::RHOMBUS:
        case EID::X:
        case EID::TIMEBOMB_ICE:
        case EID::TIMEBOMB_LAVA:
        case EID::GIFTBOX:
        case EID::CHAMELEON:
            return true;
        default:
            return false;
    }
}

// Where a marker goes relative to its cell, with its rotation about z in degrees.
struct Placement {
    Vector3 at;
    float rotation = 0.f;
};

// A relic-target arrow points the way its cell falls; downY is where a DOWN arrow sits.
Placement ArrowPlacement(EDirection gravity, float downY) {
    // Positions are in scene axes, where y grows upward, so UP is +0.4 here although it is row - 1
    // on the grid. Only DOWN uses downY: arrows from the level record pass -0.3, those added by
    // RelicException pass -0.4.
    switch (gravity) {
        case EDirection::UP:
            return {{0.f, 0.4f, 0.f}, 180.f};
        case EDirection::LEFT:
            return {{-0.4f, 0.f, 0.f}, 270.f};
        case EDirection::RIGHT:
            return {{0.4f, 0.f, 0.f}, 90.f};
        case EDirection::DOWN:
            return {{0.f, downY, 0.f}, 0.f};
        default:
            return {};
    }
}

// The entrance marker sits where blocks leave the cell, the exit marker where they come in.
Placement TunnelPlacement(EDirection gravity, bool entrance) {
    // The sign puts the two markers on opposite sides of the cell centre, while the rotation
    // depends on gravity alone. In a DOWN cell the entrance sits at y -0.18 and the exit at y
    // +0.18, both unrotated.
    const float s = entrance ? 1.f : -1.f;
    switch (gravity) {
        case EDirection::UP:
            return {{0.f, 0.18f * s, 0.f}, 180.f};
        case EDirection::LEFT:
            return {{-0.18f * s, 0.f, 0.f}, 270.f};
        case EDirection::RIGHT:
            return {{0.18f * s, 0.f, 0.f}, 90.f};
        case EDirection::DOWN:
            return {{0.f, -0.18f * s, 0.f}, 0.f};
        default:
            return {};
    }
}

std::optional<BlockProperty> PropertyOf(EID id) {
    // Empty both when there is no data container and when it has no entry for the kind; callers
    // hand the result to SetProperty unchecked.
    const DataContainer* data = DataContainer::GetInstance();
    return data ? data->GetObstacleDataOrNULL(id) : std::nullopt;
}

bool Contains(const std::vector<MapCell>& cells, MapCell cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

}  // namespace

// ---------------------------------------------------------------- building the board

void TileManager::GameStart() {
    // Resets state flags and the map number only; cells, chains and placed objects are not
    // touched.
    ShuffleOn = false;
    IsRailEnd = true;
    isMultiCameraWorkEnd = true;
    preMapNumber = 0;
}

std::shared_ptr<const StageMapData> TileManager::CurrentRecord() const {
    // While SettingTile runs, buildRecord is set and every build step reads that one record.
    // Outside a build the record is looked up on each call: number -1 in editor mode, otherwise
    // the current stage number, which is also used when there is no stage manager.
    if (buildRecord) return buildRecord;
    const StageManager* stage = StageManager::GetInstance();
    const DataContainer* data = DataContainer::GetInstance();
    if (!data) return nullptr;
    return data->GetMapDataOrNULL(stage && stage->IsEditorMode() ? -1 : StageManager::StageNumber);
}

void TileManager::SettingTile() {
    // Scene position of cell (0, 0) before centring: with a camera x of 0 this is (-3.2, 1.84).
    // tileSize must be set before MakeCells, which multiplies it by column and row; a sprite size
    // of 80 gives cells of 0.8.
    tileStartPosition = Vector2{-3.2f, 1.7f} + Vector2{cameraPositionValue.x, 0.14f};
    cameraPositionValue.y = 0.14f;
    tileSize = tileSpriteSize * 0.01f;
    // These two flags limit the fallback errors to one each per build, so they are cleared at its
    // start.
    fillFallbackLogged = false;
    colourFallbackLogged = false;

    // The order of these steps matters. Links need all cells to exist, drop chains need the
    // tunnels that SettingBlock connects, and the match and move checks need a filled board.
    // Matches are removed before the move check, since recolouring can create or destroy moves.
    // Without a record no cells are made, yet the later steps still run.
    buildRecord = CurrentRecord();
    if (buildRecord) MakeCells(*buildRecord);
    ConnectTile();
    SettingBlock();
    ConnectEndToStartTile();
    RemoveStartingMatches();
    EnsurePossibleMove();

    // RemoveStartingMatches can stop at its pass limit with a match still marked, so the marks are
    // cleared once more here. The list of fixed-colour cells serves only the recolouring and is
    // dropped with it.
    if (IBoardRules* rules = IBoardRules::Current()) rules->ClearPopCondition();
    settingBlockList.clear();
    if (isAnotherDirection) ShowGravity();
    // Ends the pinning: from here on CurrentRecord looks the record up again.
    buildRecord.reset();
}

void TileManager::MakeCells(const StageMapData& record) {
    LinksChanged();
    multimapOrder = record.multimapOrder;
    // Only a board of a single screen is centred. The balance counts half cells: with two empty
    // columns at the left and none at the right, balance.x is -2 and the board starts one full
    // cell further left, which brings the used part to the middle.
    if (multimapOrder.size() == 1) {
        const MapCell balance = GetTileBalence(record);
        tileStartPosition.x += tileSize.x * 0.5f * static_cast<float>(balance.x);
        tileStartPosition.y += tileSize.y * 0.5f * static_cast<float>(balance.y);
    }

    int first = 0;
    if (multimapOrder.empty())
        Error("multimapOrder is empty; the board starts on screen (0, 0)");
    else
        first = multimapOrder.front();
    // The first entry holds the opening screen as two digits, tens for the screen column and ones
    // for the screen row. With screens of 9 cells, 12 means screen (1, 2), so the window's top
    // left cell is (9, 18).
    preViewMap_leftTopTile_matrix = {kScreenCells * (first / 10), kScreenCells * (first % 10)};

    const MapSize size = DecodeMapSize(record.mapSize);
    // Checked before columns, rows and gridIndex are set, so a size out of range never reaches the
    // allocation below.
    if (size.screensX < 1 || size.screensX > 3 || size.screensY < 1 || size.screensY > 3) {
        Error("mapSize " + std::to_string(record.mapSize) +
              " is no board of 1 to 3 screens each way; the board has no cells");
        return;
    }
    map99Matrix = {size.screensX, size.screensY};
    columns = size.Columns();
    rows = size.Rows();
    // -1 marks a position without a cell. All positions get it before the first cell is made, so
    // if the loop below returns early, GetTileOrNull gives null for the cells that were not
    // reached.
    gridIndex.assign(static_cast<std::size_t>(columns * rows), -1);
    // A wrong count is reported but does not stop the build. Missing entries turn into VOID cells,
    // and entries past the end of the grid are not read.
    if (static_cast<int>(record.tiles.size()) != size.CellCount())
        Error("tiles has " + std::to_string(record.tiles.size()) + " entries where mapSize " +
              std::to_string(record.mapSize) + " needs " + std::to_string(size.CellCount()) +
              "; cells without an entry are VOID");

    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    if (!pool) {
        Error("the scene has no pooled object store, so no cell can be made");
        return;
    }
    tileDictionary.reserve(static_cast<std::size_t>(columns * rows));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            GameObject* object = pool->GetObjectForType(kCellTemplate, true);
            GameTile* cell = object ? object->GetComponent<GameTile>() : nullptr;
            if (!cell) {
                Error(std::string("the pooled store gives no \"") + kCellTemplate +
                      "\" cell; the board stays incomplete");
                return;
            }
            // Row 0 is at the top, so y falls as the row rises. With cells of 0.8, cell (2, 1)
            // lies 1.6 to the right of the start position and 0.8 below it.
            object->transform().localPosition = Vector3{tileStartPosition.x + tileSize.x * static_cast<float>(c),
                                                        tileStartPosition.y - tileSize.y * static_cast<float>(r), 0.f};
            const std::size_t index = static_cast<std::size_t>(r * columns + c);
            const TileCode code = index < record.tiles.size() ? DecodeTile(record.tiles[index])
                                                              : TileCode{EDirection::DOWN, ETileKind::VOID};
            cell->Setting({c, r}, code.tileKind, code.dropDirection);
            // Taken before the cell is appended, when the size of tileDictionary equals the slot
            // the cell is about to get. Swapping these two lines would make each lookup point one
            // cell too far.
            gridIndex[index] = static_cast<int>(tileDictionary.size());
            tileDictionary.emplace_back(cell);
            // Every cell counts, VOID cells included.
            if (code.dropDirection != EDirection::DOWN) isAnotherDirection = true;
            if (code.tileKind == ETileKind::END) endTiles.emplace_back(cell);
            if (code.tileKind == ETileKind::START) startTiles.emplace_back(cell);
        }
    }
}

MapCell TileManager::GetTileBalence() const {
    const std::shared_ptr<const StageMapData> record = CurrentRecord();
    return record ? GetTileBalence(*record) : MapCell{0, 0};
}

// Returns by how many half cells the board has to move to look centred, x to the right and y
// upward. One empty row at the top and three at the bottom give y = 1 - 3 = -2, one cell down. A
// screen that is empty throughout counts 4 on each side, so the result is (0, 0) and nothing
// moves.
MapCell TileManager::GetTileBalence(const StageMapData& record) {
    // The first 81 entries read as one 9x9 screen; an entry the record lacks counts as VOID.
    auto isVoid = [&record](int row, int column) {
        const std::size_t index = static_cast<std::size_t>(row * kScreenCells + column);
        return index >= record.tiles.size() || DecodeTile(record.tiles[index]).tileKind == ETileKind::VOID;
    };
    auto rowVoid = [&](int row) {
        for (int c = 0; c < kScreenCells; ++c)
            if (!isVoid(row, c)) return false;
        return true;
    };
    auto columnVoid = [&](int column) {
        for (int r = 0; r < kScreenCells; ++r)
            if (!isVoid(r, column)) return false;
        return true;
    };
    // At most four lines from each edge count, and only while every line before them counted.
    auto count = [](auto&& lineVoid, int from, int step) {
        int n = 0;
        while (n < 4 && lineVoid(from + n * step)) ++n;
        return n;
    };
    const int top = count(rowVoid, 0, 1);
    const int bottom = count(rowVoid, kScreenCells - 1, -1);
    const int left = count(columnVoid, 0, 1);
    const int right = count(columnVoid, kScreenCells - 1, -1);
    return {right - left, top - bottom};
}

// Links each cell to its neighbours in all eight directions. The loop runs over the enum's
// numbers, so UP to DOWN_RIGHT must stay consecutive and include every direction. At the board's
// edge the lookup gives null and no link is set.
void TileManager::ConnectTile() {
    LinksChanged();
    for (const CellRef& ref : tileDictionary) {
        GameTile* cell = ref.Get();
        if (!cell) continue;
        for (int d = static_cast<int>(EDirection::UP); d <= static_cast<int>(EDirection::DOWN_RIGHT); ++d)
            if (GameTile* neighbour = GetConnectedTileOrNull(cell->Matrix(), static_cast<EDirection>(d)))
                cell->ConnectTile(neighbour, static_cast<EDirection>(d));
    }
    // A second pass on purpose: LineSetting runs on a cell only when all cells have their
    // neighbour links, not just those earlier in the list.
    const bool editor = IsLevelEditorPresent();
    for (const CellRef& ref : tileDictionary)
        if (GameTile* cell = ref.Get()) cell->LineSetting(editor);
}

// ---------------------------------------------------------------- placing blocks and objects

void TileManager::SettingBlock() {
    // Objects go first because Fill skips cells that already hold a normal block and cells the
    // objects put on noFiller. The counters are summed when all blocks stand, and the unions come
    // last, when every rail and rope piece of the record is in its list.
    const std::shared_ptr<const StageMapData> record = CurrentRecord();
    std::vector<MapCell> noFiller;
    if (record)
        for (const PlacedObject& object : ReadPlacedObjects(*record)) PlaceObject(object, noFiller);
    Fill(noFiller);
    SeedObstacleCounters();
    SetRailUnion();
    SetConnectionUnions();
}

// Sends one record entry to the code for its kind. Cell flags, markers, tunnels and rails are
// handled here; ropes, big objects and ordinary blocks go to their own methods. noFiller collects
// the cells that Fill must leave without a plain block. The cell check at the top lets those
// methods rely on the entry's own cell being on the board.
void TileManager::PlaceObject(const PlacedObject& object, std::vector<MapCell>& noFiller) {
    GameTile* cell = GetTileOrNull(object.cell);
    if (!cell) {
        Error(Field("object_XY", object.index) + ": cell " + CellText(object.cell) +
              " is off the board; entry skipped");
        return;
    }
    IBoardRules* rules = IBoardRules::Current();
    const EDirection gravity = cell->DropDirection();

    switch (object.id) {
        case EID::BLANK:
            noFiller.push_back(object.cell);
            return;

        case EID::SPECIAL_TILE: {
            // The flags are set before the marker is fetched, so a missing template costs only the
            // picture and the cell still acts as special.
            cell->IsSpecialTile = true;
            cell->SpecialTileValue = object.ETC;
            DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
            GameObject* marker = pool ? pool->GetObjectForType("SpecialTile", false) : nullptr;
            if (!marker) {
                Error("the pooled store has no \"SpecialTile\" template; the special START cell shows no marker");
                return;
            }
            if (auto* r = marker->GetComponent<platform::SpriteRenderer>())
                r->sprite =
                    rules ? rules->GetBlockSprite(EID::SPECIAL_TILE, EColor::NONE, object.HP) : platform::Sprite{};
            // One cell upstream of the cell, 0.1 back toward it, at a scene position.
            Vector3 at = cell->transform().position();
            // The marker gets no parent here, so scene coordinates are used, unlike the markers of
            // PlaceMarker. With cells of 0.8, a DOWN cell has it 0.7 above its own position: one
            // cell up, less 0.1.
            float rotation = 0.f;
            switch (gravity) {
                case EDirection::UP:
                    at.y += -tileSize.y + 0.1f;
                    rotation = 180.f;
                    break;
                case EDirection::LEFT:
                    at.x += tileSize.x - 0.1f;
                    rotation = 270.f;
                    break;
                case EDirection::RIGHT:
                    at.x += -tileSize.x + 0.1f;
                    rotation = 90.f;
                    break;
                case EDirection::DOWN:
                    at.y += tileSize.y - 0.1f;
                    break;
                default:
                    break;
            }
            marker->transform().SetPosition(at);
            marker->transform().SetRotationZ(rotation);
            etcObjects.emplace_back(marker);
            return;
        }

        case EID::TARGET_RELIC: {
            // RelicException looks at this flag: one END cell marked by the record is enough to
            // keep it from marking the others.
            cell->IsRelicTarget = true;
            const Placement p = ArrowPlacement(gravity, -0.3f);
            PlaceMarker("Arrow", *cell, p.at, p.rotation);
            return;
        }

        case EID::BARRICADE: {
            // A vertical barricade stands on the left edge of its cell and a horizontal one on the
            // top edge. CheckBarricade relies on this when it reads the two maps, so the key and
            // the offset have to agree. A barricade without a marker is not entered in its map and
            // therefore does not block.
            const bool vertical = IsVerticalBarricade(object);
            GameObject* marker = vertical ? PlaceMarker("BarricadeObj", *cell, {-0.4f, 0.f, 0.f}, 0.f)
                                          : PlaceMarker("BarricadeObj", *cell, {0.f, 0.4f, 0.f}, 90.f);
            if (!marker) return;
            (vertical ? barricadesVerticalObjs : barricadesHorizontalObjs)[object.cell] = marker;
            return;
        }

        case EID::TUNNEL_ENTRANCE:
        case EID::TUNNEL_EXIT: {
            // Each end of a tunnel is an entry of its own and sets one direction of the link: the
            // entrance learns its exit, the exit its entrance. ConnectEndToStartTile later reads
            // both. The link is made before the marker, so a tunnel without a picture still
            // connects.
            const MapCell partnerCell = TunnelPartner(object);
            GameTile* partner = GetTileOrNull(partnerCell);
            if (!partner) {
                Error(Field("object_EtcID", object.index) + ": tunnel partner " + CellText(partnerCell) +
                      " is off the board; entry skipped");
                return;
            }
            const bool entrance = object.id == EID::TUNNEL_ENTRANCE;
            LinksChanged();
            if (entrance)
                cell->SetExitTunnel(partner);
            else
                cell->SetEntranceTunnel(partner);
            const Placement p = TunnelPlacement(gravity, entrance);
            if (GameObject* marker = PlaceMarker(entrance ? "TunnelEntrance" : "TunnelExit", *cell, p.at, p.rotation))
                tunnels.emplace_back(marker);
            return;
        }

        case EID::RAIL: {
            GameObject* marker = PlaceMarker("Rail", *cell, Vector3::Zero(), 0.f);
            if (!marker) return;
            Rail* rail = marker->GetComponent<Rail>();
            if (!rail) {
                Error(Field("object_EtcID", object.index) + ": the \"Rail\" template has no rail; entry skipped");
                // The fetched object is of no use without a rail on it, so it is destroyed instead
                // of staying on the cell.
                platform::Destroy(marker);
                return;
            }
            rail->Setting(cell, RailOnMatrix{object.cell, DecodeRail(object)});
            rails.emplace_back(rail);
            return;
        }

        case EID::CONNECTION:
            PlaceConnection(object);
            return;

        default:
            break;
    }

    // TABLET is tested on its own because its size comes from the tablet table, not from the
    // rules' size for the kind.
    if (object.id == EID::TABLET || (rules && rules->IsBigBlock(object.id)))
        PlaceBigObject(object);
    else
        PlaceBlock(object, noFiller);
}

// Places an object that covers several cells: one picture parented to the top left cell, plus one
// block for each covered cell, so that every one of these cells is occupied. All checks on kind
// and footprint come before anything is fetched, so a rejected entry leaves nothing behind.
void TileManager::PlaceBigObject(const PlacedObject& object) {
    IBoardRules* rules = IBoardRules::Current();
    if (!rules) return;

    CellSize size;
    std::optional<TabletCode> tablet;
    const TabletContainer* shapes = tabletContainer.Get();
    if (object.id == EID::TABLET) {
        tablet = DecodeTablet(object);
        std::optional<CellSize> footprint = shapes ? TabletFootprint(object, shapes->size) : std::nullopt;
        // With no table the footprint is empty and the test stops before shapes is used. HasKind
        // also covers the sprite table, so the GetSprite call further down cannot go out of range.
        if (!footprint || !shapes->HasKind(tablet->shape)) {
            Error(Field("object_ColorHp", object.index) + ": tablet kind " + std::to_string(tablet->shape) +
                  " is not in the tablet table; entry skipped");
            return;
        }
        size = *footprint;
    } else {
        size = rules->GetBigObjSize(object.id);
    }
    // The whole footprint has to be on the board. A 2x2 object at column 8 of a board with 9
    // columns fails at column 9.
    for (int i = 0; i < size.width; ++i)
        for (int j = 0; j < size.height; ++j)
            if (!GetTileOrNull({object.cell.x + i, object.cell.y + j})) {
                Error(Field("object_XY", object.index) + ": the " + std::to_string(size.width) + "x" +
                      std::to_string(size.height) + " object at " + CellText(object.cell) +
                      " reaches off the board; entry skipped");
                return;
            }

    GameTile* topLeft = GetTileOrNull(object.cell);
    GameObject* big = rules->GetBigObject(object.id);
    if (!big) {
        Error(Field("object_EtcID", object.index) + ": no template for board object kind " +
              std::to_string(static_cast<int>(object.id)) + "; entry skipped");
        return;
    }
    big->SetParent(&topLeft->gameObject(), false);
    // With cells of 0.8 this is the centre of a 2x2 object measured from its top left cell.
    // Tablets and gears replace it below with their own centre.
    big->transform().localPosition = Vector3{0.4f, -0.4f, 0.f};
    if (IBoardBigObject* setUp = big->GetComponent<IBoardBigObject>()) setUp->Setting(object.color, object.cell, size);

    std::vector<Ref<GameBlock>> parts;
    const std::optional<BlockProperty> property = PropertyOf(object.id);
    for (int i = 0; i < size.width; ++i) {
        for (int j = 0; j < size.height; ++j) {
            GameBlock* part = rules->GetGameBlockOrNull(object.id);
            if (!part) continue;
            part->Init();
            part->Setting(object.color, object.id, object.HP, object.ETC);
            // The property goes in before SetTile, because the cell files a block by its kind's
            // depth.
            part->SetProperty(property);
            part->ApplySprite();
            part->SetTile(GetTileOrNull({object.cell.x + i, object.cell.y + j}));
            part->SetPosition();
            parts.emplace_back(part);
        }
    }
    // The parts are listed column by column, top to bottom: a 2x2 object gives offsets (0, 0), (0,
    // 1), (1, 0), (1, 1), less any block that could not be fetched.
    bigObjectDictionary.emplace_back(big, std::move(parts));

    if (tablet) {
        if (auto* r = big->GetComponent<platform::SpriteRenderer>()) r->sprite = shapes->GetSprite(tablet->shape);
        if (tablet->rotationDegrees) big->transform().localRotationZ = static_cast<float>(*tablet->rotationDegrees);
        // Centre of the footprint for cells of 0.8, measured from the top left cell. A 1x1 tablet
        // stays at (0, 0), and one of 3 columns and 2 rows moves to (0.8, -0.4).
        big->transform().localPosition =
            Vector3{-0.4f + 0.4f * static_cast<float>(size.width), 0.4f - 0.4f * static_cast<float>(size.height), 0.f};
        tablets.emplace_back(big);
    }

    if (object.id == EID::GEAR) {
        const int x = object.cell.x, y = object.cell.y;
        big->transform().localPosition = Vector3{0.8f, -0.8f, 0.f};
        IBoardGear* gear = big->GetComponent<IBoardGear>();
        if (!gear) {
            Error(Field("object_EtcID", object.index) + ": the \"Gear\" template carries no gear; it does not turn");
            return;
        }
        // The ring cells are passed in the order of kGearRing, offset from the gear's top left
        // cell. The core then goes one cell right and one down, which is also where the picture is
        // centred.
        std::vector<GameTile*> ring;
        for (const MapCell offset : kGearRing) ring.push_back(GetTileOrNull({x + offset.x, y + offset.y}));
        gear->AddTiles(ring);
        GameBlock* core = rules->GetGameBlockOrNull(EID::GEAR_CORE);
        if (!core) return;  // a gear without its core does not turn
        core->Init();
        core->Setting(EColor::NONE, EID::GEAR_CORE, 1, 0);
        core->SetProperty(PropertyOf(EID::GEAR_CORE));
        core->ApplySprite();
        core->SetTile(GetTileOrNull({x + 1, y + 1}));
        core->SetPosition();
        gear->Setting(core, IsGearClockwise(object));
        // Entered only when both the gear and its core exist. The core is not among the parts
        // stored in bigObjectDictionary, so this entry is what ties it to its gear.
        gears.push_back(PlacedGear{big, core});
    }
}

void TileManager::PlaceConnection(const PlacedObject& object) {
    GameTile* cell = GetTileOrNull(object.cell);
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    GameObject* rope = pool ? pool->GetObjectForType("ObConnection", false) : nullptr;
    if (!rope) {
        Error(Field("object_EtcID", object.index) +
              ": the pooled store has no \"ObConnection\" template; entry skipped");
        return;
    }
    GameBlock* block = rope->GetComponent<GameBlock>();
    IConnectionLink* link = ConnectionOf(block);
    if (!link) {
        Error(Field("object_EtcID", object.index) +
              ": the \"ObConnection\" template carries no rope link; entry skipped");
        // A rope object without a link goes back to the pool, and is destroyed if the pool does
        // not take it.
        if (!pool->PoolObject(rope, false)) platform::Destroy(rope);
        return;
    }
    // The block comes straight from the pool and not through the rules' GetGameBlockOrNull, so it
    // has to be handed to the rules here.
    if (IBoardRules* rules = IBoardRules::Current()) rules->AddBlock(block);
    const std::optional<BlockProperty> property = PropertyOf(EID::CONNECTION);
    block->Init();
    block->SetProperty(property);  // so that the cell files it in its kind's layer
    block->SetTile(cell);
    block->Setting(object.color, EID::CONNECTION, object.HP, object.ETC);
    block->SetProperty(property);
    block->ApplySprite();
    block->SetPosition();
    link->SettingConnection(cell, ConnectionOnMatrix{object.cell, DecodeConnection(object)});
    connections.emplace_back(block);
}

void TileManager::PlaceBlock(const PlacedObject& object, std::vector<MapCell>& noFiller) {
    IBoardRules* rules = IBoardRules::Current();
    GameBlock* block = rules ? rules->GetGameBlockOrNull(object.id) : nullptr;
    if (!block) return;
    GameTile* cell = GetTileOrNull(object.cell);
    const std::optional<BlockProperty> property = PropertyOf(object.id);

    block->Init();
    // The kind's depth must be known before the cell files the block: a fresh block would
    // otherwise take the NORMAL layer and push out a plain block placed there earlier.
    block->SetProperty(property);
    block->SetTile(cell);
    EColor colour = object.color;
    // A block with a set colour is put on settingBlockList, which RemoveStartingMatches passes on
    // as the cells to leave alone. A NORMAL block recorded as RED stays RED, while one recorded as
    // NONE gets a drawn colour now and may be recoloured later.
    if (TakesStageColour(object.id)) {
        if (colour == EColor::NONE)
            colour = RandomStageColour();
        else
            settingBlockList.push_back(object.cell);
    }
    // Keeps Fill from adding a plain block to the cell that holds this relic.
    if (object.id == EID::RELIC_IN_INVISIBLE_BOX) noFiller.push_back(object.cell);
    block->Setting(colour, object.id, object.HP, object.ETC);
    block->SetProperty(property);
    block->ApplySprite();
    block->SetPosition();
    block->AttachBombDummy();
}

EColor TileManager::RandomStageColour() {
    const StageManager* stage = StageManager::GetInstance();
    const StageInfo* info = stage ? stage->stageInfo.get() : nullptr;
    // One of the stage's own colours, also when they do not start at RED.
    const EColor colour = info ? info->GetRandomColor() : EColor::NONE;
    // Covers a missing stage or stage info as well as a spawn table without a plain colour. The
    // flag keeps a board with many such blocks from logging the same error for each one.
    if (colour == EColor::NONE) {
        if (!colourFallbackLogged) {
            colourFallbackLogged = true;
            Error("the stage's spawn table has no NORMAL colour to draw from; blocks of random colour become RED");
        }
        return EColor::RED;
    }
    return colour;
}

void TileManager::Fill(const std::vector<MapCell>& noFiller) {
    IBoardRules* rules = IBoardRules::Current();
    if (!rules) return;
    const StageManager* stage = StageManager::GetInstance();
    const StageInfo* info = stage ? stage->stageInfo.get() : nullptr;
    const std::optional<BlockProperty> property = PropertyOf(EID::NORMAL);

    for (const CellRef& ref : tileDictionary) {
        GameTile* cell = ref.Get();
        // Leaves out cells that already have a normal block and cells the objects reserved. LADDER
        // and VOID cells get no filler either, whatever the record placed there.
        if (!cell || cell->NormalBlock() || Contains(noFiller, cell->Matrix())) continue;
        if (cell->TileKind() == ETileKind::LADDER || cell->TileKind() == ETileKind::VOID) continue;

        // Draw until the table gives a plain block. A table that gives none in kFillDraws draws
        // (a broken record: valid ones hold a NORMAL entry of positive weight) is given up on for
        // the rest of the build, and the filler takes plain blocks of random stage colours.
        std::optional<EColor> colour;
        if (!fillFallbackLogged) {
            // Draws of other kinds are thrown away, so the filler consists of plain blocks only.
            // If the table gives nothing at all, the loop ends at once instead of using up its
            // draws. Once a cell has failed, later cells skip the drawing and go straight to
            // RandomStageColour.
            for (int draw = 0; draw < kFillDraws && !colour; ++draw) {
                const std::optional<BlockInfo> drawn = info ? info->GetRandomBlock() : std::nullopt;
                if (!drawn) break;
                if (drawn->ID == EID::NORMAL) colour = drawn->color;
            }
            if (!colour) {
                fillFallbackLogged = true;
                colourFallbackLogged = true;  // this one error says it all
                Error("basicBlocks: the stage's spawn table gives no NORMAL block (" + std::to_string(kFillDraws) +
                      " draws); empty cells get plain blocks of random stage colours");
            }
        }
        if (!colour) colour = RandomStageColour();

        GameBlock* block = rules->GetGameBlockOrNull(EID::NORMAL);
        if (!block) continue;
        block->Setting(*colour, EID::NORMAL, 1, 0);
        block->SetProperty(property);
        block->ApplySprite();
        block->SetTile(cell);
        block->SetPosition();
    }
}

// Both counters hold the sum of HP, not the number of blocks: two lava blocks with 1 and 3 HP make
// LavaCount 4. They restart from zero, so a repeated call does not add up.
void TileManager::SeedObstacleCounters() {
    LavaCount = 0;
    BandageCount = 0;
    const IBoardRules* rules = IBoardRules::Current();
    if (!rules) return;
    for (const GameBlock* b : rules->GetBlocksToUseID(EID::LAVA)) LavaCount += b->HP();
    for (const GameBlock* b : rules->GetBlocksToUseID(EID::BANDAGE)) BandageCount += b->HP();
}

void TileManager::RelicException() {
    const StageManager* stage = StageManager::GetInstance();
    if (!stage) return;
    // For stages with a relic mission whose record marks no END cell as a target: every END cell
    // then becomes one. A target on a cell of another kind does not count, as only endTiles is
    // searched. Once the cells are marked, a further call returns early and adds no second set of
    // arrows.
    if (!stage->IsMissionBeing(EID::DROP_RELIC1) && !stage->IsMissionBeing(EID::DROP_RELIC2) &&
        !stage->IsMissionBeing(EID::DROP_RELIC3))
        return;
    for (const CellRef& ref : endTiles)
        if (const GameTile* end = ref.Get())
            if (end->IsRelicTarget) return;
    for (const CellRef& ref : endTiles) {
        GameTile* end = ref.Get();
        if (!end) continue;
        end->IsRelicTarget = true;
        const Placement p = ArrowPlacement(end->DropDirection(), -0.4f);
        PlaceMarker("Arrow", *end, p.at, p.rotation);
    }
}

// Fetches a marker and makes it a child of the cell, so position and rotation are relative to that
// cell. A missing template is logged here and gives null, so callers need no message of their own.
GameObject* TileManager::PlaceMarker(const char* templateName, GameTile& cell, Vector3 local, float rotation) {
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    GameObject* marker = pool ? pool->GetObjectForType(templateName, false) : nullptr;
    if (!marker) {
        Error(std::string("the pooled store has no \"") + templateName + "\" template; the marker on " +
              CellText(cell.Matrix()) + " is left out");
        return nullptr;
    }
    marker->SetParent(&cell.gameObject(), false);
    marker->transform().localPosition = local;
    marker->transform().localRotationZ = rotation;
    return marker;
}

// ---------------------------------------------------------------- drop chains

void TileManager::ConnectEndToStartTile() {
    // Rebuilds all chains from the cells as they stand now, so it has to run after the tunnels are
    // connected. The old chains and the position table are cleared together, since the table's
    // numbers point into the chain list.
    endToStartTiles.clear();
    chainOfCell.assign(static_cast<std::size_t>(columns * rows), ChainPos{});
    LinksChanged();

    // The chains come from the cells' kinds, gravities and tunnels, worked out as the level check
    // works them out.
    DropGrid grid(columns, rows);
    // Copies the cells into a plain grid for BuildDropChains, using the same row by row numbering
    // as GridIndex. Tunnel partners are stored as grid numbers too. A position without a cell
    // keeps the grid's default values.
    for (int index = 0; index < columns * rows; ++index) {
        const int slot = gridIndex[static_cast<std::size_t>(index)];
        const GameTile* cell = slot >= 0 ? tileDictionary[static_cast<std::size_t>(slot)].Get() : nullptr;
        if (!cell) continue;
        grid.cells[static_cast<std::size_t>(index)] = TileCode{cell->DropDirection(), cell->TileKind()};
        if (const GameTile* exit = cell->ExitTile())
            grid.tunnelExit[static_cast<std::size_t>(index)] = GridIndex(exit->Matrix());
        if (const GameTile* entrance = cell->EntranceTile())
            grid.tunnelEntrance[static_cast<std::size_t>(index)] = GridIndex(entrance->Matrix());
    }
    const DropChains built = BuildDropChains(grid);
    // Problems are only reported; the chains that could be built are still used.
    for (const std::string& problem : built.problems) Error(problem);
    for (const std::vector<int>& cells : built.chains) {
        Chain chain;
        chain.reserve(cells.size());
        for (int index : cells) chain.emplace_back(GetTileOrNull(grid.CellAt(index)));
        AppendChain(std::move(chain));
    }
}

// Adds a chain and records where each of its cells stands. The first entry wins: a cell at index 2
// of chain 0 that turns up again in chain 3 stays recorded as (0, 2). An empty reference gets no
// record but still takes up an index, so the recorded numbers match the stored chain.
void TileManager::AppendChain(Chain chain) {
    LinksChanged();
    const int chainIndex = static_cast<int>(endToStartTiles.size());
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const GameTile* cell = chain[i].Get();
        const int grid = cell ? GridIndex(cell->Matrix()) : -1;
        if (grid >= 0 && chainOfCell[static_cast<std::size_t>(grid)].chain < 0)
            chainOfCell[static_cast<std::size_t>(grid)] = ChainPos{chainIndex, static_cast<int>(i)};
    }
    endToStartTiles.push_back(std::move(chain));
}

// ---------------------------------------------------------------- starting matches and moves

void TileManager::RemoveStartingMatches() {
    IBoardRules* rules = IBoardRules::Current();
    if (!rules) return;
    // Fixed-colour cells are never recoloured, so a match among them stays for the first pop.
    for (int passes = 0; rules->PopCheck(true) && passes < kStartMatchPasses; ++passes) {
        rules->ChangeColorToMapSetting(settingBlockList);
        rules->ClearPopCondition();
    }
}

void TileManager::EnsurePossibleMove() {
    IBoardRules* rules = IBoardRules::Current();
    // A board that already offers a move is left as it was built.
    if (!rules || rules->HintCheck()) return;

    // The last deal stays, whether it passed or not.
    Deal deal;
    for (int deals = 0; deals < kDeals; ++deals)
        if (DealPlainBlocks(*rules, deal)) break;
    // The pairs of the last deal are applied here, after the loop has ended. A pair whose block or
    // cell no longer exists is skipped.
    for (const auto& [blockRef, cellRef] : deal) {
        GameBlock* block = blockRef.Get();
        GameTile* cell = cellRef.Get();
        if (!block || !cell) continue;
        block->SetTile(cell);
        block->SetPosition(cell);
    }
}

// ---------------------------------------------------------------- queries

bool TileManager::OnBoard(MapCell cell) const {
    // Before any board is built with columns and rows at 0, every position is off the board.
    return cell.x >= 0 && cell.y >= 0 && cell.x < columns && cell.y < rows;
}

// On a board with 9 columns, cell (3, 2) is 2 * 9 + 3 = 21. The bounds test has to come first: (9,
// 0) would otherwise give 9, which belongs to cell (0, 1).
int TileManager::GridIndex(MapCell cell) const { return OnBoard(cell) ? cell.y * columns + cell.x : -1; }

// Null for a position off the board, for one whose cell was never made, and for a reference that
// no longer leads to a cell. Callers can therefore pass any position without a check of their own.
GameTile* TileManager::GetTileOrNull(MapCell position) const {
    const int grid = GridIndex(position);
    if (grid < 0 || static_cast<std::size_t>(grid) >= gridIndex.size()) return nullptr;
    const int index = gridIndex[static_cast<std::size_t>(grid)];
    return index < 0 ? nullptr : tileDictionary[static_cast<std::size_t>(index)].Get();
}

GameTile* TileManager::GetConnectedTileOrNull(MapCell position, EDirection direction) const {
    // The start has to be a cell as well: a step from outside the board onto it gives null.
    if (!GetTileOrNull(position)) return nullptr;
    const MapCell step = StepOf(direction);
    return GetTileOrNull({position.x + step.x, position.y + step.y});
}

bool TileManager::IsExistEndToStartTile(const GameTile* cell) const {
    if (!cell) return false;
    const int grid = GridIndex(cell->Matrix());
    if (grid < 0 || static_cast<std::size_t>(grid) >= chainOfCell.size()) return false;
    const ChainPos pos = chainOfCell[static_cast<std::size_t>(grid)];
    if (pos.chain < 0) return false;
    const CellRef& entry = endToStartTiles[static_cast<std::size_t>(pos.chain)][static_cast<std::size_t>(pos.index)];
    // The table is keyed by position, so the entry is compared with the cell itself. Another tile
    // object with the same grid position does not pass as part of the chain.
    return entry.Get() == cell;
}

GameTile* TileManager::GetNextTileOrNull(const GameTile& cell) const {
    // The first chain entry at the cell's grid position decides (chains in list order, END end
    // first); at a chain's END end there is no next cell.
    const int grid = GridIndex(cell.Matrix());
    if (grid < 0 || static_cast<std::size_t>(grid) >= chainOfCell.size()) return nullptr;
    const ChainPos pos = chainOfCell[static_cast<std::size_t>(grid)];
    if (pos.chain < 0 || pos.index == 0) return nullptr;
    // Chains run from END to START, so blocks move toward index 0. For a cell at index 3 the next
    // cell is at index 2, and GetPreviousTileOrNull gives the one at index 4.
    return endToStartTiles[static_cast<std::size_t>(pos.chain)][static_cast<std::size_t>(pos.index - 1)].Get();
}

GameTile* TileManager::GetPreviousTileOrNull(const GameTile& cell) const {
    // Stricter than GetNextTileOrNull: the chain entry must be this very cell, not merely one at
    // its position. The check also ensures a valid chain number for the lookups below. At the
    // START end there is no previous cell.
    if (!IsExistEndToStartTile(&cell)) return nullptr;
    const ChainPos pos = chainOfCell[static_cast<std::size_t>(GridIndex(cell.Matrix()))];
    const Chain& chain = endToStartTiles[static_cast<std::size_t>(pos.chain)];
    const std::size_t next = static_cast<std::size_t>(pos.index) + 1;
    return next < chain.size() ? chain[next].Get() : nullptr;
}

bool TileManager::IsPreViewTile(const GameTile& cell) const {
    const MapCell m = cell.Matrix();
    const int dx = m.x - preViewMap_leftTopTile_matrix.x;
    const int dy = m.y - preViewMap_leftTopTile_matrix.y;
    // The window is one screen in size. With its top left at (9, 0) and screens of 9 cells, it
    // covers columns 9 to 17 and rows 0 to 8.
    return dx >= 0 && dx < kScreenCells && dy >= 0 && dy < kScreenCells;
}

// An edge between two cells is stored with only one of them: horizontal barricades with the cell
// below the edge, vertical ones with the cell to its right. DOWN from (4, 3) therefore asks for
// (4, 4), and UP from (4, 4) finds the same entry. LEFT and any direction not listed fall to the
// default and test the cell's own left edge.
bool TileManager::CheckBarricade(MapCell p, EDirection direction) const {
    // Most boards have no barricade at all: no hashing then.
    switch (direction) {
        case EDirection::UP:
            return !barricadesHorizontalObjs.empty() && barricadesHorizontalObjs.contains(p);
        case EDirection::DOWN:
            return !barricadesHorizontalObjs.empty() && barricadesHorizontalObjs.contains({p.x, p.y + 1});
        case EDirection::RIGHT:
            return !barricadesVerticalObjs.empty() && barricadesVerticalObjs.contains({p.x + 1, p.y});
        default:
            return !barricadesVerticalObjs.empty() && barricadesVerticalObjs.contains(p);
    }
}

platform::Sprite TileManager::GetTileSpriteOrNull(ETileKind kind) const {
    return GetTileSpriteOrNull(static_cast<int>(kind));
}

platform::Sprite TileManager::GetTileSpriteOrNull(int kind) const {
    // A kind outside the table gives an empty sprite, so callers may pass any number.
    if (kind < 0 || static_cast<std::size_t>(kind) >= tileSprites.size()) return {};
    return tileSprites[static_cast<std::size_t>(kind)];
}

// ---------------------------------------------------------------- seams

void TileManager::SetConnectionUnions() {
    // Groups the rope pieces by their order number, in the sequence in which the numbers first
    // appear. Pieces with orders 2, 1, 2 give the list 2, 1: the first rope takes the first and
    // third piece, the second rope the other one. Within a rope the pieces are added as they were
    // placed.
    std::vector<int> orders;
    for (const Ref<GameBlock>& ref : connections)
        if (IConnectionLink* link = ConnectionOf(ref.Get())) {
            const int order = link->ConnectionProperty().property.order;
            if (std::find(orders.begin(), orders.end(), order) == orders.end()) orders.push_back(order);
        }
    for (int order : orders) {
        ObConnectionUnion rope(order);
        for (const Ref<GameBlock>& ref : connections)
            if (IConnectionLink* link = ConnectionOf(ref.Get());
                link && link->ConnectionProperty().property.order == order)
                rope.AddConnection(ref.Get());
        rope.ConnectConnections();
        connectionUnions.push_back(std::move(rope));
    }
    // Runs after the loop over the orders, so each piece is wrapped up only when all ropes are
    // connected.
    for (const Ref<GameBlock>& ref : connections)
        if (IConnectionLink* link = ConnectionOf(ref.Get())) link->WrapUpConnection();
}
