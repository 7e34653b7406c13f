// Writing the edited level into its record (the edit record that test play reads as stage -1)
// and saving it as the stage's level file.
#include <algorithm>
#include <climits>

#include "board/DataContainer.h"
#include "board/ResourceLoader.h"
#include "board/StageManager.h"
#include "editor/EditorTestPlay.h"
#include "editor/MapEditor.h"
#include "platform/log/Log.h"

namespace {

// Every packed field is a sum of decimal places; a number typed into a panel may not fit an int
// once packed, and is then held at the edge, where the level check refuses it by name.
int Pack(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

int PackCell(MapCell cell) { return Pack(100LL * cell.x + cell.y); }

int PackEntry(long long amount, EID id, EColor color) {
    return Pack(amount * 10000 + static_cast<long long>(id) * 10 + static_cast<long long>(color));
}

int PackTile(const EditTile& tile) {
    return static_cast<int>(tile.TileKind()) + 10 * static_cast<int>(tile.DropDirection());
}

struct ObjectArrays {
    std::vector<int>& xy;
    std::vector<int>& etcId;
    std::vector<int>& colorHp;

    void Add(MapCell cell, long long etcIdValue, long long colorHpValue) {
        xy.push_back(PackCell(cell));
        etcId.push_back(Pack(etcIdValue));
        colorHp.push_back(Pack(colorHpValue));
    }
    void Add(MapCell cell, const BlockInfo& block) {
        Add(cell, 1000LL * block.ETC + static_cast<long long>(block.ID),
            100LL * static_cast<long long>(block.color) + block.HP);
    }
};

bool SameRow(const StageBlockInfo& a, const StageBlockInfo& b) {
    return a._isPersent == b._isPersent && a.blockInfo.ID == b.blockInfo.ID && a.blockInfo.color == b.blockInfo.color &&
           a.blockInfo.HP == b.blockInfo.HP && a.blockInfo.ETC == b.blockInfo.ETC;
}
bool SameRow(const MissionInfo& a, const MissionInfo& b) {
    return a.eID == b.eID && a.eColor == b.eColor && a.MissionCount == b.MissionCount;
}
template <class Row>
bool SameRows(const std::vector<Row>& a, const std::vector<Row>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Row& x, const Row& y) { return SameRow(x, y); });
}

// The colour-HP of linked things whose colour and hit points the game ignores: colour NONE, HP 1.
constexpr int kLinkedColorHp = 601;

}  // namespace

void MapEditor::ApplyBasicBlock() {
    IEditorPanels* panels = Panels();
    const std::vector<StageBlockInfo> rows = panels ? panels->GetStageBlock_Debug() : std::vector<StageBlockInfo>{};
    if (!panels || (readSpawnRows_ && SameRows(rows, *readSpawnRows_))) {
        preMapdata.basicBlocks = readBasicBlocks_;
        return;
    }
    stageInfo->ClearBasicBlock();
    for (const StageBlockInfo& row : rows)
        stageInfo->AddBasicBlock(std::make_shared<const BlockInfo>(row.blockInfo), static_cast<float>(row._isPersent));
    preMapdata.basicBlocks.clear();
    for (const auto& [block, weight] : stageInfo->GetBlocks())
        preMapdata.basicBlocks.push_back(PackEntry(static_cast<long long>(weight), block->ID, block->color));
}

void MapEditor::ApplyMission() {
    IEditorPanels* panels = Panels();
    const std::vector<MissionInfo> rows = panels ? panels->GetMissions() : std::vector<MissionInfo>{};
    if (!panels || (readMissionRows_ && SameRows(rows, *readMissionRows_))) {
        preMapdata.missions = readMissions_;
        return;
    }
    stageInfo->ClearMissions();
    for (const MissionInfo& row : rows)
        stageInfo->AddMissions(std::make_shared<MissionKind>(row.eID, row.eColor, row.MissionCount));
    preMapdata.missions.clear();
    for (const auto& mission : stageInfo->GetMissions())
        preMapdata.missions.push_back(PackEntry(mission->count, mission->ID, mission->color));
}

void MapEditor::ApplyObjects() {
    preMapdata.object_XY.clear();
    preMapdata.object_EtcID.clear();
    preMapdata.object_ColorHp.clear();
    ObjectArrays out{preMapdata.object_XY, preMapdata.object_EtcID, preMapdata.object_ColorHp};

    for (const EditTile& tile : tileDictionary)
        for (const auto& [layer, block] : tile.GetObjectDictionary())
            if (block) out.Add(tile.Matrix(), *block);
    for (const auto& [cell, block] : bigObjMatrixDictionary)
        if (block) out.Add(cell, *block);
    for (MapCell cell : barricadesHorizontal) out.Add(cell, static_cast<int>(EID::BARRICADE), kLinkedColorHp);
    for (MapCell cell : barricadesVertical) out.Add(cell, 1000 + static_cast<int>(EID::BARRICADE), kLinkedColorHp);
    // Each exit names its entrance's cell and the entrance its exit's; the reader pairs them by
    // this order alone. An entrance still waiting for its exit is not written.
    for (const std::shared_ptr<Tunnel>& exit : tunnelExits) {
        const std::shared_ptr<Tunnel> entrance = exit ? exit->OppenentTunnel() : nullptr;
        if (!entrance) continue;
        out.Add(exit->Matrix(), 1000LL * PackCell(entrance->Matrix()) + static_cast<int>(EID::TUNNEL_EXIT),
                kLinkedColorHp);
        out.Add(entrance->Matrix(), 1000LL * PackCell(exit->Matrix()) + static_cast<int>(EID::TUNNEL_ENTRANCE), 1);
    }
    for (const RailOnMatrix& rail : railOnMatrices) {
        const RailProperty& p = rail.property;
        out.Add(rail.matrix, 10000LL * p.order + (p.isRemove ? 1000 : 0) + static_cast<int>(EID::RAIL),
                100LL * p.power + p.railKind);
    }
}

void MapEditor::ApplyData() {
    IEditorPanels* panels = Panels();
    if (panels) stageInfo->moveCount = panels->GetMoveCount();
    ApplyBasicBlock();
    ApplyMission();
    preMapdata.stageNum = StageManager::StageNumber;
    preMapdata.moveCount = stageInfo->moveCount;

    // The tiles come from the model, which every stroke updates: for a one-screen level that is
    // the screen (0, 0) whichever screen is on view.
    if (!isMultiMap) {
        if (preMapdata.multimapOrder.empty())
            preMapdata.multimapOrder.push_back(0);
        else
            preMapdata.multimapOrder.front() = 0;
    }
    const MapSize area = DecodeMapSize(preMapdata.mapSize);
    preMapdata.tiles.clear();
    for (int r = 0; r < area.Rows(); ++r)
        for (int c = 0; c < area.Columns(); ++c) {
            const EditTile* tile = ModelTile({c, r});
            preMapdata.tiles.push_back(tile ? PackTile(*tile) : 31);  // outside the model: VOID, DOWN
        }

    ApplyObjects();
    if (DataContainer* data = DataContainer::GetInstance())
        data->LoadTestMapData(std::make_shared<const StageMapData>(preMapdata));
}

bool MapEditor::SaveStage(std::string* error) {
    ApplyData();
    if (stageInfo->GetMissions().empty()) platform::Log::Error("Mission Count Zero");

    std::string why;
    const int stage = preMapdata.stageNum;
    DataContainer* data = DataContainer::GetInstance();
    if (!data) {
        why = "Could not save the level: the editor has no level tables";
    } else {
        // A file the game refuses would play the base record in its place and open so in the
        // editor: the designer's work would seem lost.
        const std::vector<std::string> problems = ValidateStageMapData(preMapdata, ResourceLoaderBase::SavePath(stage));
        if (!problems.empty()) {
            why = "Could not save the level: " + problems.front();
            if (problems.size() > 1) why += " (and " + std::to_string(problems.size() - 1) + " more problems)";
            why += "; no file was written";
            platform::Log::Error(why);
        } else if (data->SaveMapData(preMapdata, &why)) {
            const std::string done =
                "Saved stage " + std::to_string(stage) + " to " + ResourceLoaderBase::SavePath(stage);
            platform::Log::Info(done);
            if (EditorTestPanels* ui = testPanels.Get()) ui->ShowMessage(done, false);
            return true;
        }
    }
    if (EditorTestPanels* ui = testPanels.Get()) ui->ShowMessage(why, true);
    if (error) *error = why;
    return false;
}
