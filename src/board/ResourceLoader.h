#pragma once
// Reads text resources as JSON records and writes level files for the editor.
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "board/StageMapData.h"
#include "board/TutorialChapter.h"
#include "platform/log/Log.h"
#include "platform/storage/Resources.h"

// What came of reading one resource: a record, or why there is none.
template <class T>
struct LoadResult {
    std::shared_ptr<T> record;  // null when the resource is missing or broken
    bool missing = false;       // no such resource
    std::string error;          // the resource exists but is unusable; names the resource and the key

    bool broken() const { return !error.empty(); }
};

class ResourceLoaderBase {
public:
    // Writes contents to "<stageNum in four digits>.json" in the save folder, replacing an older
    // file only once the new one is complete (temp file in the same folder, flushed to disk, then
    // renamed over it). A stage number outside 1 to StageManager::TotalStage is refused before
    // anything is written. On failure the older file stays as it was, the reason (naming the
    // file) is logged as an error and put into error when given, and the result is false.
    [[nodiscard]] static bool SaveMapInfo(const std::string& contents, int stageNum, std::string* error = nullptr);

    // Where SaveMapInfo writes: the level folder of the data folder ("<data root>/MapData"), where
    // the game and the editor read the levels, while it is empty (tests point it elsewhere).
    static void SetSaveFolder(const std::string& folder);
    static const std::string& SaveFolder();
    // The file SaveMapInfo writes for the stage.
    static std::string SavePath(int stageNum);
};

template <class T>
class ResourceLoader : public ResourceLoaderBase {
public:
    // Reads and parses without logging, so that the caller can say what a missing or broken
    // resource means for the game. A level record is also checked (ValidateStageMapData), and so is
    // a tutorial script (ValidateTutorialScript).
    static LoadResult<T> Load(const std::string& filename) {
        LoadResult<T> result;
        std::optional<std::string> text = platform::Resources::LoadText(filename);
        if (!text) {
            result.missing = true;
            return result;
        }
        try {
            auto record = std::make_shared<T>([&] {
                if constexpr (std::is_same_v<T, StageMapData>) return ParseStageMapData(*text, filename);
                else return platform::ParseJsonRecord<T>(*text, filename);
            }());
            std::vector<std::string> problems;
            if constexpr (std::is_same_v<T, StageMapData>) problems = ValidateStageMapData(*record, filename);
            if constexpr (std::is_same_v<T, PracticeTutorialDataList>)
                problems = ValidateTutorialScript(*record, filename);
            if (!problems.empty()) {
                result.error = problems.front();
                if (problems.size() > 1)
                    result.error += " (and " + std::to_string(problems.size() - 1) + " more problems)";
                return result;
            }
            result.record = std::move(record);
        } catch (const platform::JsonError& ex) {
            result.error = ex.what();
        }
        return result;
    }

    // The record of the resource, or null when there is none; a broken resource is logged once
    // and also gives null.
    static std::shared_ptr<T> LoadResource(const std::string& filename) {
        LoadResult<T> result = Load(filename);
        if (result.broken()) platform::Log::Error(result.error);
        return result.record;
    }
};
