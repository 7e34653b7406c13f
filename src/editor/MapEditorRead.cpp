// Reading a stored level record into the editor: the stage panels, the model cells, the big
// objects, barricades, tunnels and rails, then the first screen in play order.
#include <algorithm>
#include <map>
#include <set>

#include "board/DataContainer.h"
#include "board/StageManager.h"
#include "editor/MapEditor.h"

namespace {
// The 3 x 3 screens of the model.
constexpr MapSize kModelScreens{MapEditor::kModelCells / kScreenCells, MapEditor::kModelCells / kScreenCells};
}  // namespace

void MapEditor::MapSetting(bool isBaseData) {
    HardClear();
    readSpawnRows_.reset();
    readMissionRows_.reset();
    readBasicBlocks_.clear();
    readMissions_.clear();
    // The base map is read over the panels' rows; only panels that held nothing show the record.
    IEditorPanels* const before = Panels();
    const bool spawnWasEmpty = before && before->GetStageBlock_Debug().empty();
    const bool missionsWereEmpty = before && before->GetMissions().empty();
    DataContainer* data = DataContainer::GetInstance();
    const DataContainer::MapRecord record =
        data ? data->GetMapDataOrNULL(isBaseData ? kBaseRecordStage : StageManager::StageNumber) : nullptr;
    if (!record) return;
    data->SetFirstMapData(*record);
    // A copy: applying edits must never change the tables' own record, which stages without a
    // level file of their own share.
    preMapdata = *record;
    readBasicBlocks_ = record->basicBlocks;
    readMissions_ = record->missions;
    IEditorPanels* panels = Panels();

    stageInfo->moveCount = record->moveCount;
    if (panels) panels->SetMoveCount(record->moveCount);

    std::set<EColor> colours;
    for (int v : record->basicBlocks) {
        const SpawnEntry e = DecodeBasicBlock(v);
        stageInfo->AddBasicBlock(std::make_shared<const BlockInfo>(e.id, e.color, 1, 0), static_cast<float>(e.weight));
        if (panels) panels->SetStageBlock(e.id, e.color, 1, e.weight, 0);
        if (e.id == EID::NORMAL) colours.insert(e.color);
    }
    if (panels) panels->SetBlockCount(static_cast<int>(colours.size()));

    for (int v : record->missions) {
        if (v == -1) continue;
        const MissionEntry e = DecodeMission(v);
        stageInfo->AddMissions(std::make_shared<MissionKind>(e.id, e.color, e.count));
        if (panels) panels->SetMission(e.id, e.color, e.count);
    }

    // The multi-screen panel switches each screen on with its play order and hands the layout
    // back; without the panel the editor takes the same layout itself.
    const std::vector<int> order = record->multimapOrder;
    if (panels) {
        for (std::size_t i = 0; i < order.size(); ++i) panels->SetMultiMapSetting(order[i], static_cast<int>(i) + 1);
    } else {
        // As the panel does: a screen named twice keeps its later place.
        std::map<int, int> placeOf;
        for (std::size_t i = 0; i < order.size(); ++i)
            if (order[i] >= 0 && order[i] <= 99 && kModelScreens.Contains(DecodeScreen(order[i]).TopLeft()))
                placeOf[order[i]] = static_cast<int>(i);
        std::vector<int> screens;
        for (const auto& [screen, place] : placeOf) screens.push_back(screen);
        std::sort(screens.begin(), screens.end(), [&](int a, int b) { return placeOf[a] < placeOf[b]; });
        SetMapSize(screens);
    }

    // The tile area of the record as it was stored, not as the layout was rewritten.
    const MapSize area = DecodeMapSize(record->mapSize);
    for (int r = 0; r < area.Rows(); ++r)
        for (int c = 0; c < area.Columns(); ++c) {
            const std::size_t index =
                static_cast<std::size_t>(r) * static_cast<std::size_t>(area.Columns()) + static_cast<std::size_t>(c);
            EditTile* tile = ModelTile({c, r});
            if (!tile || index >= record->tiles.size()) continue;
            const TileCode code = DecodeTile(record->tiles[index]);
            tile->SetTileKind(code.tileKind);
            tile->SetDropDirection(code.dropDirection);
        }

    preMap = preMapdata.multimapOrder.empty() ? ScreenPos{0, 0} : DecodeScreen(preMapdata.multimapOrder.front());

    std::vector<MapCell> entrances, exits;
    for (const PlacedObject& o : ReadPlacedObjects(*record)) {
        switch (o.id) {
            case EID::BARRICADE:
                AddBarricadeData(o.cell, o.ETC != 0);
                break;
            case EID::TUNNEL_ENTRANCE:
                // A colour-HP outside -99 to 99 marks an exit written as an entrance.
                (static_cast<int>(o.color) == 0 ? entrances : exits).push_back(o.cell);
                break;
            case EID::TUNNEL_EXIT:
                exits.push_back(o.cell);
                break;
            case EID::RAIL: {
                AddRailInfo({o.cell, DecodeRail(o)});
                break;
            }
            default: {
                EditTile* tile = ModelTile(o.cell);
                if (!tile) break;
                auto block = std::make_shared<BlockInfo>(o.id, o.color, o.HP, o.ETC);
                if (o.id == EID::TABLET || bigSizeDictionary.count(o.id) != 0)
                    CreateBigObjInData(o.cell, std::move(block));
                else
                    tile->InputBlock(DepthOf(o.id), std::move(block));
                break;
            }
        }
    }
    // Pairs come from the order alone: the partner cells written with them are not read.
    for (MapCell cell : entrances) AddTunnelInfo(cell, true);
    for (MapCell cell : exits) AddTunnelInfo(cell, false);

    if (panels && spawnWasEmpty) readSpawnRows_ = panels->GetStageBlock_Debug();
    if (panels && missionsWereEmpty) readMissionRows_ = panels->GetMissions();
    SetPreMap();
    edited_ = false;  // as the stage's file has it
}
