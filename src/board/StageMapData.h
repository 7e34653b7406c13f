#pragma once
// The level record of one stage and the decoding of its packed fields. Level files are JSON
// objects whose keys are the field names below, written in this order. Every composite value is a
// packed decimal integer, decoded with division that truncates toward zero.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/Enums.h"
#include "platform/storage/Resources.h"

struct StageMapData {
    int stageNum = 0;  // the editor names the written file after it; the game files records by path
    int moveCount = 0;
    int mapSize = 0;                  // screens across * 10 + screens down
    std::vector<int> basicBlocks;     // weight * 10000 + EID * 10 + colour
    std::vector<int> multimapOrder;   // screens in playing order, sx * 10 + sy
    std::vector<int> tiles;           // per cell, row by row: dropDirection * 10 + tileKind
    std::vector<int> missions;        // count * 10000 + EID * 10 + colour
    std::vector<int> object_XY;       // x * 100 + y
    std::vector<int> object_EtcID;    // ETC * 1000 + EID
    std::vector<int> object_ColorHp;  // colour * 100 + HP

    bool operator==(const StageMapData&) const = default;
};
FB_JSON_RECORD(StageMapData, stageNum, moveCount, mapSize, basicBlocks, multimapOrder, tiles, missions, object_XY,
               object_EtcID, object_ColorHp)

// Reads a level file straight into the record, without building a JSON tree first: start-up reads
// every stage. Same rules as the other records (missing keys keep their defaults, unknown keys are
// ignored), except that a number that is not a whole int is refused too. Throws platform::JsonError
// naming the source and the key.
StageMapData ParseStageMapData(std::string_view text, const std::string& source);

inline constexpr int kScreenCells = 9;  // a screen is 9x9 cells
// The most moves a level may give; the score bands (800 points a move) stay well inside an int.
inline constexpr int kMaxMoveCount = 9999;

// A cell of the board: column x, row y, rows growing downward.
struct MapCell {
    int x = 0;
    int y = 0;
    bool operator==(const MapCell&) const = default;
};
// "(x, y)", as messages name a cell.
std::string CellText(MapCell cell);

// Width and height in cells.
struct CellSize {
    int width = 1;
    int height = 1;
    bool operator==(const CellSize&) const = default;
};

struct MapSize {
    int screensX = 0;
    int screensY = 0;

    int Columns() const { return kScreenCells * screensX; }
    int Rows() const { return kScreenCells * screensY; }
    int CellCount() const { return Columns() * Rows(); }
    bool Contains(MapCell cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < Columns() && cell.y < Rows(); }
    // Index of a cell in StageMapData::tiles.
    int TileIndex(MapCell cell) const { return cell.y * Columns() + cell.x; }
    bool operator==(const MapSize&) const = default;
};
MapSize DecodeMapSize(int mapSize);

// One entry of multimapOrder.
struct ScreenPos {
    int sx = 0;
    int sy = 0;
    MapCell TopLeft() const { return {kScreenCells * sx, kScreenCells * sy}; }
    bool operator==(const ScreenPos&) const = default;
};
ScreenPos DecodeScreen(int entry);

struct TileCode {
    EDirection dropDirection = EDirection::UP;
    ETileKind tileKind = ETileKind::NORMAL;
    bool operator==(const TileCode&) const = default;
};
// An entry below 10 falls UP.
TileCode DecodeTile(int entry);

struct SpawnEntry {
    int weight = 0;
    EID id = EID::NORMAL;
    EColor color = EColor::NONE;
    bool operator==(const SpawnEntry&) const = default;
};
SpawnEntry DecodeBasicBlock(int entry);

struct MissionEntry {
    int count = 0;
    EID id = EID::NORMAL;
    EColor color = EColor::NONE;
    bool operator==(const MissionEntry&) const = default;
};
MissionEntry DecodeMission(int entry);
// The EID of the stage's first mission as the world map shows it, or -1 when the stage has none
// (no entry, or a first entry of -1).
int FirstMissionID(const StageMapData& record);

// One placed object: entry `index` of the three parallel object arrays.
struct PlacedObject {
    int index = 0;
    MapCell cell;
    EID id = EID::NONE;
    int ETC = 0;
    EColor color = EColor::NONE;
    int HP = 0;
    bool operator==(const PlacedObject&) const = default;
};
PlacedObject DecodePlacedObject(int xy, int etcId, int colorHp, int index = 0);
// The entries in the order they are applied: k runs while it is below the length of object_XY; a
// k beyond the end of object_EtcID or object_ColorHp is skipped; the first k where any of the three
// holds -1 ends the reading.
std::vector<PlacedObject> ReadPlacedObjects(const StageMapData& record);

// Cell numbers packed as x * 100 + y (tunnel partners, tutorial cells).
MapCell DecodePackedCell(int value);

// BARRICADE: ETC 0 sits on the cell's top edge, anything else on its left edge.
bool IsVerticalBarricade(const PlacedObject& object);
// TUNNEL_ENTRANCE: its exit cell; TUNNEL_EXIT: its entrance cell.
MapCell TunnelPartner(const PlacedObject& object);

// A rail (RAIL): its colour field is the power, its hit points the kind, ETC = order * 10 + remove.
struct RailProperty {
    int power = 0;          // steps per move of its track (its track takes the first rail's)
    bool isRemove = false;  // the level editor's mark; no rule of play reads it
    int order = 0;          // the track the rail belongs to
    int railKind = 0;       // 1 to 12, numbered like EOneWay
    bool operator==(const RailProperty&) const = default;
};
RailProperty DecodeRail(const PlacedObject& object);
inline constexpr int kMaxRailPower = 9;  // the level check's bound on a rail's steps per move

// A rope link (CONNECTION): its hit points, its rope group (the order value) and its orientation.
struct ConnectionProperty {
    int hp = 0;
    int order = 0;
    EOneWay direction = EOneWay::NONE;
    bool operator==(const ConnectionProperty&) const = default;
};
// A rope link's cell with its record values.
struct ConnectionOnMatrix {
    MapCell matrix;
    ConnectionProperty property;
    bool operator==(const ConnectionOnMatrix&) const = default;
};
ConnectionProperty DecodeConnection(const PlacedObject& object);

struct TabletCode {
    int shape = 0;                       // index into the tablet table (size and picture)
    std::optional<int> rotationDegrees;  // none: the template's own rotation
    bool sizeSwapped = false;            // a quarter turn swaps the shape's width and height
    bool operator==(const TabletCode&) const = default;
};
TabletCode DecodeTablet(const PlacedObject& object);

// The game's one tablet table: the unrotated size (columns, rows) of each tablet kind, 0 to 4 =
// 1x1, 1x2, 2x2, 2x3, 3x3. The game scene's tablet container and the level check both read it.
std::span<const CellSize> TabletShapes();
// The cells a tablet entry covers (its kind's size, swapped by a quarter turn); none when the kind
// is not in the table.
std::optional<CellSize> TabletFootprint(const PlacedObject& object, std::span<const CellSize> shapes);

// GEAR: ETC 1 turns counter-clockwise, anything else clockwise.
bool IsGearClockwise(const PlacedObject& object);

// The cells a multi-cell kind covers from its top-left cell: 2x2 side objects, the 3x3 gear; one
// cell for every other kind (tablets take their size from the tablet table).
CellSize PlacedObjectFootprint(EID id);

// Stage numbers in file and resource names: at least four digits, zero-padded ("0007", "2900",
// "-0001").
std::string FormatStageNumber(int number);
// The folder of the level files under the data folder.
inline constexpr const char* kMapFolder = "MapData";
inline constexpr std::string_view kBaseMapResource = "MapData/Base_Mapdata";
// "MapData/0007"
std::string StageResourcePath(int stage);
// "0012.json"
std::string StageFileName(int stageNum);

// Everything in the record that would make the board read out of range, never finish filling or
// never be playable: move count, board size, tile count and codes, play order (no screen of only
// VOID cells), spawn table (at least two plain colours), missions and placed objects with the
// cells they reach (a tablet's with the game's tablet table). Each problem reads
// "<source>: <field>[index]: <what is wrong>"; empty when the record is sound.
std::vector<std::string> ValidateStageMapData(const StageMapData& record, const std::string& source);
