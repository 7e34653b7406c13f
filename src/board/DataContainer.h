#pragma once
// The game's static data for the whole process: every stage's level record, the base and editor
// records, the block behaviour table, the tutorial tables and each stage's first mission for the
// world map. Filled once at start-up (and again when the editor opens); its object is kept across
// scene loads, so the game scene finds the filled tables through GetInstance.
//
// Records are shared, never copied: stages without a file of their own all hold the one base
// record object, and readers get const access only.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/StageMapData.h"
#include "common/Records.h"
#include "common/Singleton.h"

class DataContainer : public Singleton<DataContainer> {
public:
    using MapRecord = std::shared_ptr<const StageMapData>;

    DataContainer();

    // Entry stage-1 is the EID of the stage's first mission, or -1 when it has none; the entry
    // after the last stage stays 0.
    std::vector<int> missionID;

    // The base record, the block table, the current stage, the tutorial tables and then every
    // stage from 1 to TotalStage. False, with an error logged for each cause, when the base
    // record, the block table or the tutorial table is missing or broken: the game must not start
    // on such data. A broken level file only costs its stage (it plays the base record).
    [[nodiscard]] bool InitData();

    // Loads the base record twice: the base itself and the editor's own copy of it. False (and
    // no records) when it is missing or broken.
    bool LoadBaseMapData();
    // The block table; the first row of an id wins; a row with an unknown id or depth name is
    // logged and skipped. False when the table is missing or unreadable.
    bool LoadObstacleData();
    // Files the record of the stage unless it is filed already; a missing or broken file files the
    // base record in its place.
    void LoadMapData(int stageNumber);
    // The stage-to-tutorial table (first row of a stage wins) and each listed tutorial's chapters.
    // False when the table is missing or broken; a missing chapter script only costs its tutorial.
    bool LoadTutoData();
    // Files every stage and notes its first mission.
    void SaveMissionID();

    // The filed record; for a stage not filed, the editor's record for -1 and the base record for
    // any other number. Null only when that record is missing too.
    MapRecord GetMapDataOrNULL(int stageNum) const;
    std::optional<BlockProperty> GetObstacleDataOrNULL(EID id) const;
    int GetTutorialNumber(int stageNum) const;  // -1 when the stage has no tutorial
    // Null when the stage has no tutorial or its chapters were not loaded.
    std::shared_ptr<const PracticeTutorialDataList> GetTutorialDataListOrNull(int stageNum) const;

    // Keeps a copy of the record as first loaded in the editor, filed under the current stage.
    void SetFirstMapData(const StageMapData& data);
    // The editor's apply step: the record that stage -1 reads from now on.
    void LoadTestMapData(MapRecord editData);
    // Writes the record as compact JSON to "<stageNum in four digits>.json" (see
    // ResourceLoaderBase::SaveMapInfo) and files it as that stage's record, so that the stage
    // plays and opens in the editor as saved. False, with the reason in error when given, when
    // the file could not be written; the tables then keep the older record.
    [[nodiscard]] bool SaveMapData(const StageMapData& mapData, std::string* error = nullptr);

    MapRecord GetFirstMapData() const { return _firstMapdata; }
    MapRecord GetBaseData() const { return _baseMapdata; }
    const std::vector<int>& GetMissionID() const { return missionID; }

    // A table of the same shape as the block table, kept by id (first row wins); InitData does not
    // load it. False when it is missing or broken.
    bool LoadObjectData();
    std::optional<ObjectData> GetObjectDataOrNULL(int id) const;

    // Empties the stage, object, block and tutorial-row tables; the chapters, the three records
    // and missionID stay.
    void Clear();

private:
    std::map<int, MapRecord> _mapData;
    std::map<int, ObjectData> _objectData;
    std::map<EID, BlockProperty> _obstacleData;
    std::map<int, TutoData> _tutoData;
    std::map<int, std::shared_ptr<const PracticeTutorialDataList>> _pracTutoData;
    MapRecord _editMapdata;
    MapRecord _baseMapdata;
    MapRecord _firstMapdata;
};
