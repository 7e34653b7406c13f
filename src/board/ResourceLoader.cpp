#include "board/ResourceLoader.h"

#include <filesystem>

#include "platform/storage/TextFile.h"

namespace {
std::string& saveFolder() {
    static std::string folder;
    return folder;
}
}  // namespace

void ResourceLoaderBase::SetSaveFolder(const std::string& folder) { saveFolder() = folder; }
const std::string& ResourceLoaderBase::SaveFolder() { return saveFolder(); }

bool ResourceLoaderBase::SaveMapInfo(const std::string& contents, int stageNum) {
    const std::filesystem::path folder = std::filesystem::path(saveFolder().empty() ? "." : saveFolder());
    const std::filesystem::path target = folder / StageFileName(stageNum);
    std::string error;
    if (platform::WriteFileAtomically(target, contents, &error)) return true;
    platform::Log::Error("Could not save level file " + target.string() + ": " + error +
                         "; the older file, if any, is unchanged");
    return false;
}
