/*
 * Fills the process-wide tables of level records, block behaviour and tutorials, and answers
 * lookups from them. InitData runs the loaders with the base record first, because stages without
 * a usable file are filed with a pointer to that same object. The loaders keep entries that are
 * already there, so a reload takes effect only after Clear; SaveMapData is the one path that
 * replaces a filed stage. Lookups change nothing and fall back to a shared record, an empty
 * optional, -1 or null.
 */
#include "board/DataContainer.h"

#include <string_view>
#include <vector>

#include "board/ResourceLoader.h"
#include "board/StageManager.h"
#include "platform/log/Log.h"

namespace {
using platform::Log::Error;

constexpr const char* kBlockTable = "BlockData";
constexpr const char* kTutorialTable = "PracticeTutorialData";
constexpr const char* kObjectTable = "ObjectData";

std::string TutorialScriptPath(int id) { return "PTutoData/TUTO" + FormatStageNumber(id); }

// The depth comes in already parsed, so a row with an unknown depth name is turned away before
// this and the copy itself has no failure case.
BlockProperty PropertyOfRow(EDepth depth, const ObstacleData& row) {
    BlockProperty p;
    p.depth = depth;
    p.moveProperty.Swap = row.swap;
    p.moveProperty.Drop = row.drop;
    p.moveProperty.AnotherDrop = row.AnotherDrop;
    p.moveProperty.AnotherSwap = row.AnotherSwap;
    p.popProperty.ColorPop = row.colorPop;
    p.popProperty.BombPop = row.bombPop;
    p.popProperty.SidePop = row.sidePop;
    p.popProperty.SideColorPop = row.sideColorPop;
    p.popProperty.SideBombPop = row.sideBombPop;
    p.popProperty.Break = row.isBreak;
    p.popProperty.AntiBomb = row.AntiBomb;
    p.popProperty.AnotherPop = row.AnotherPop;
    return p;
}
}  // namespace

// Empty records stand in until loading, so the record getters return an object rather than null
// before InitData.
DataContainer::DataContainer()
    : _editMapdata(std::make_shared<StageMapData>()),
      _baseMapdata(std::make_shared<StageMapData>()),
      _firstMapdata(std::make_shared<StageMapData>()) {}

bool DataContainer::InitData() {
    bool ok = LoadBaseMapData();
    // The loader stands left of && so that it runs even after an earlier failure; the other way
    // round, the first error would hide the later ones.
    ok = LoadObstacleData() && ok;
    // No result is taken here: a bad level file is replaced by the base record and does not stop
    // the start.
    LoadMapData(StageManager::StageNumber);
    ok = LoadTutoData() && ok;
    // Runs even when the base record failed to load; stages without a file are then filed with
    // null and get mission -1.
    SaveMissionID();
    return ok;
}

bool DataContainer::LoadBaseMapData() {
    const std::string path(kBaseMapResource);
    LoadResult<StageMapData> base = ResourceLoader<StageMapData>::Load(path);
    if (!base.record) {
        // Without it a stage with no file of its own would start with no cells and no missions.
        Error(base.missing ? "Base level record " + path + " is missing; stages without a level file have no board"
                           : base.error + "; the base level record is unusable");
        // Dropping the constructor's empty records makes later lookups return null instead of a
        // board with no cells.
        _baseMapdata.reset();
        _editMapdata.reset();
        return false;
    }
    // Two objects, so that the editor's changes never reach the base record.
    _baseMapdata = base.record;
    _editMapdata = std::make_shared<StageMapData>(*base.record);
    return true;
}

bool DataContainer::LoadObstacleData() {
    std::optional<std::string> text = platform::Resources::LoadText(kBlockTable);
    if (!text) {
        Error(std::string("Block table ") + kBlockTable + " is missing; every block would act as a plain block");
        return false;
    }
    platform::Json table;
    try {
        table = platform::Json::parse(*text);
    } catch (const nlohmann::json::exception& ex) {
        Error(std::string(kBlockTable) + ": not valid JSON: " + ex.what());
        return false;
    }
    // The conditions below are ordered: rows is dereferenced only once the table is known to be an
    // object that has the key. An empty array passes and leaves the table empty.
    auto rows = table.is_object() ? table.find("obstacleDatas") : table.end();
    if (!table.is_object() || rows == table.end() || !rows->is_array()) {
        Error(std::string(kBlockTable) + ": key 'obstacleDatas': expected an array of rows");
        return false;
    }

    // Rows are read one by one so that one bad row costs only itself.
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const std::string at = std::string(kBlockTable) + ": row " + std::to_string(i);
        // Declared inside the loop so that no value of the previous row carries over into this
        // one.
        ObstacleData row;
        try {
            from_json(rows->at(i), row);
        } catch (const platform::JsonError& ex) {
            Error(at + ": " + ex.what() + "; row skipped");
            continue;
        }
        std::optional<EID> id = ParseEID(row.id);
        std::optional<EDepth> depth = ParseEDepth(row.depth);
        if (!id || !depth) {
            // The message quotes both names but gives one reason; when both are unknown, the id is
            // the one reported.
            Error(at + " (id \"" + row.id + "\", depth \"" + row.depth + "\"): " +
                  (!id ? "id \"" + row.id + "\" is no EID name" : "depth \"" + row.depth + "\" is no EDepth name") +
                  "; row skipped");
            continue;
        }
        _obstacleData.try_emplace(*id, PropertyOfRow(*depth, row));
    }
    // Skipped rows do not count as failure: the result is true even when every row was bad.
    return true;
}

void DataContainer::LoadMapData(int stageNumber) {
    // The editor's own record (-1) is kept apart; a table entry would hide what it stores there.
    if (stageNumber == -1 || _mapData.contains(stageNumber)) return;
    // A stage gets this far once; its entry then stays until Clear or SaveMapData, even if its
    // file changes.
    const std::string path = StageResourcePath(stageNumber);
    LoadResult<StageMapData> loaded = ResourceLoader<StageMapData>::Load(path);
    if (loaded.record) {
        _mapData.emplace(stageNumber, std::move(loaded.record));
        return;
    }
    // A file that is merely missing is normal and stays silent; only one that exists but cannot be
    // used is logged.
    if (loaded.broken())
        Error(loaded.error + "; stage " + std::to_string(stageNumber) + " plays the base level record instead");
    _mapData.emplace(stageNumber, _baseMapdata);
}

bool DataContainer::LoadTutoData() {
    LoadResult<TutoDataList> table = ResourceLoader<TutoDataList>::Load(kTutorialTable);
    if (!table.record) {
        Error(table.missing ? std::string("Tutorial table ") + kTutorialTable + " is missing; no stage has a tutorial"
                            : table.error + "; no stage has a tutorial");
        return false;
    }
    for (const TutoData& row : table.record->tutoDatas) _tutoData.try_emplace(row.stage, row);

    // Walks the kept rows, not the table as read, so a row that lost to an earlier one of its
    // stage does not get its script loaded. Scripts outlive Clear and are not read again.
    for (const auto& [stage, row] : _tutoData) {
        if (_pracTutoData.contains(row.id)) continue;  // several stages may share one script
        LoadResult<PracticeTutorialDataList> script =
            ResourceLoader<PracticeTutorialDataList>::Load(TutorialScriptPath(row.id));
        if (script.record)
            _pracTutoData.emplace(row.id, std::move(script.record));
        else if (script.broken())
            Error(script.error + "; tutorial " + std::to_string(row.id) + " has no chapters");
    }
    return true;
}

namespace {

// The stage a level file name stands for: its stem (the name without ".json" or ".txt", or the
// whole name) written the way FormatStageNumber writes the stage; 0 for any other name.
int StageOfFileName(std::string_view name) {
    auto stageOfStem = [](std::string_view stem) {
        // Nine digits reach at most 999999999, which fits a 32-bit int; a tenth could overflow the
        // sum below.
        if (stem.empty() || stem.size() > 9) return 0;
        int number = 0;
        for (char c : stem) {
            if (c < '0' || c > '9') return 0;
            number = number * 10 + (c - '0');
        }
        // Writing the number back rejects other paddings: 7, 007 and 0007 all read as 7, but at
        // most one of them equals FormatStageNumber(7), and the rest give 0.
        return FormatStageNumber(number) == stem ? number : 0;
    };
    for (std::string_view extension : {std::string_view(".json"), std::string_view(".txt")})
        if (name.ends_with(extension))
            if (int stage = stageOfStem(name.substr(0, name.size() - extension.size())); stage != 0) return stage;
    // Serves names listed without an extension; a name still carrying one fails here on its dot
    // and gives 0.
    return stageOfStem(name);
}

}  // namespace

void DataContainer::SaveMissionID() {
    // With TotalStage 3 this makes four entries: 0 to 2 for stages 1 to 3, and entry 3, which the
    // loop below leaves at 0.
    missionID.assign(StageManager::TotalStage + 1, 0);
    // One listing of the level folder: a stage with no file of its own plays the base record,
    // without a probe of its file names. The listed names are turned into stages once, rather
    // than every stage's names into text.
    const std::optional<std::vector<std::string>> listed = platform::Resources::ListFiles(kMapFolder);
    // When the folder cannot be listed, every stage counts as having a file, so LoadMapData tries
    // each one. Entry 0 is unused, as stages count from 1.
    std::vector<bool> hasFile(static_cast<std::size_t>(StageManager::TotalStage) + 1, !listed);
    if (listed)
        for (const std::string& name : *listed)
            if (int stage = StageOfFileName(name); stage >= 1 && stage <= StageManager::TotalStage)
                hasFile[static_cast<std::size_t>(stage)] = true;
    // Stages come in rising order, so each new entry goes in at the end of the map.
    for (int stage = 1; stage <= StageManager::TotalStage; ++stage) {
        if (hasFile[static_cast<std::size_t>(stage)]) LoadMapData(stage);
        // For a stage with a file, LoadMapData has already filed an entry and try_emplace just
        // finds it. For the others it files the base record, unless the stage was filed before, in
        // which case that record stays.
        const auto entry = hasFile[static_cast<std::size_t>(stage)] ? _mapData.try_emplace(_mapData.end(), stage)
                                                                    : _mapData.try_emplace(_mapData.end(), stage, _baseMapdata);
        const MapRecord& record = entry->second;
        missionID[stage - 1] = record ? FirstMissionID(*record) : -1;
    }
}

DataContainer::MapRecord DataContainer::GetMapDataOrNULL(int stageNum) const {
    auto it = _mapData.find(stageNum);
    // An entry filed while the base record was missing holds null and is returned as such, without
    // falling through to the line below.
    if (it != _mapData.end()) return it->second;
    return stageNum == -1 ? _editMapdata : _baseMapdata;
}

std::optional<BlockProperty> DataContainer::GetObstacleDataOrNULL(EID id) const {
    auto it = _obstacleData.find(id);
    if (it == _obstacleData.end()) return std::nullopt;
    return it->second;
}

int DataContainer::GetTutorialNumber(int stageNum) const {
    auto it = _tutoData.find(stageNum);
    return it == _tutoData.end() ? -1 : it->second.id;
}

std::shared_ptr<const PracticeTutorialDataList> DataContainer::GetTutorialDataListOrNull(int stageNum) const {
    auto row = _tutoData.find(stageNum);
    if (row == _tutoData.end()) return nullptr;
    // The lookup takes two steps, stage to tutorial id to script: stages 5 and 9 with rows of id 2
    // both get script 2.
    auto script = _pracTutoData.find(row->second.id);
    return script == _pracTutoData.end() ? nullptr : script->second;
}

void DataContainer::SetFirstMapData(const StageMapData& data) {
    auto first = std::make_shared<StageMapData>(data);
    // The stage number is set while the copy is still writable; the member holds it as const.
    first->stageNum = StageManager::StageNumber;
    _firstMapdata = std::move(first);
}

// The record is shared with the caller, not copied, and null is accepted: unless a record is filed
// under -1, lookups of -1 then return null.
void DataContainer::LoadTestMapData(MapRecord editData) { _editMapdata = std::move(editData); }

bool DataContainer::SaveMapData(const StageMapData& mapData, std::string* error) {
    if (!ResourceLoaderBase::SaveMapInfo(platform::WriteJsonRecord(mapData), mapData.stageNum, error)) return false;
    // Assignment replaces the filed record, where the loaders would keep it. Readers still holding
    // the old pointer go on with the old record.
    _mapData[mapData.stageNum] = std::make_shared<const StageMapData>(mapData);
    // The size test also covers a save made while missionID is still empty; the mission is then
    // not noted here.
    if (mapData.stageNum >= 1 && static_cast<std::size_t>(mapData.stageNum) <= missionID.size())
        missionID[static_cast<std::size_t>(mapData.stageNum) - 1] = FirstMissionID(mapData);
    return true;
}

bool DataContainer::LoadObjectData() {
    LoadResult<ObjectDataList> table = ResourceLoader<ObjectDataList>::Load(kObjectTable);
    if (!table.record) {
        // A missing table gives false without a log entry; only a broken one is logged.
        if (table.broken()) Error(table.error + "; the object table stays empty");
        return false;
    }
    for (const ObjectData& row : table.record->objectDatas) _objectData.try_emplace(row.id, row);
    return true;
}

std::optional<ObjectData> DataContainer::GetObjectDataOrNULL(int id) const {
    auto it = _objectData.find(id);
    if (it == _objectData.end()) return std::nullopt;
    return it->second;
}

void DataContainer::Clear() {
    // Until they are filed again, stages other than -1 read as the base record.
    _mapData.clear();
    _objectData.clear();
    _obstacleData.clear();
    _tutoData.clear();
}
