/*
 * Builds the path of a stage's level file and writes the file there. The folder is one setting
 * shared by the whole program and read anew on each call, so SetSaveFolder affects the next path
 * or save; while it is empty, the map folder under the data root is used.
 */
#include "board/ResourceLoader.h"

#include <filesystem>

#include "board/StageManager.h"
#include "platform/storage/Resources.h"
#include "platform/storage/TextFile.h"

namespace {
// The local static is constructed on first use, so the folder can be set even during static
// initialisation elsewhere.
std::string& saveFolder() {
    static std::string folder;
    return folder;
}
}  // namespace

void ResourceLoaderBase::SetSaveFolder(const std::string& folder) { saveFolder() = folder; }

const std::string& ResourceLoaderBase::SaveFolder() { return saveFolder(); }

namespace {
std::filesystem::path EffectiveSaveFolder() {
    if (!saveFolder().empty()) return saveFolder();
    return std::filesystem::path(platform::Resources::DataRoot()) / kMapFolder;
}
}  // namespace

// Unlike SaveMapInfo, this does not check the stage number.
std::string ResourceLoaderBase::SavePath(int stageNum) {
    return (EffectiveSaveFolder() / StageFileName(stageNum)).string();
}

bool ResourceLoaderBase::SaveMapInfo(const std::string& contents, int stageNum, std::string* error) {
    // Returns false so that a failing branch is a single return; on success error is left
    // untouched.
    auto report = [&](const std::string& message) {
        platform::Log::Error(message);
        if (error) *error = message;
        return false;
    };
    // The game reads stages 1 to TotalStage only; any other number would make a file no stage
    // ever reads, or a name such as "-0001.json".
    if (stageNum < 1 || stageNum > StageManager::TotalStage)
        return report("Could not save the level: stage " + std::to_string(stageNum) + " is not a stage from 1 to " +
                      std::to_string(StageManager::TotalStage) + "; no file was written");
    const std::filesystem::path target = EffectiveSaveFolder() / StageFileName(stageNum);
    std::string why;
    if (platform::WriteFileAtomically(target, contents, &why)) return true;
    return report("Could not save level file " + target.string() + ": " + why +
                  "; the older file, if any, is unchanged");
}
