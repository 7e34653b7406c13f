#include "board/ResourceLoader.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "board/StageManager.h"
#include "platform/storage/Resources.h"

namespace {
std::string& saveFolder() {
    static std::string folder;
    return folder;
}

std::string Reason(int err) { return std::strerror(err); }

// write() may take less than asked for; a signal may interrupt it.
bool WriteAll(int fd, const std::string& contents) {
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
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

std::string ResourceLoaderBase::SavePath(int stageNum) {
    return (EffectiveSaveFolder() / StageFileName(stageNum)).string();
}

bool ResourceLoaderBase::SaveMapInfo(const std::string& contents, int stageNum, std::string* error) {
    namespace fs = std::filesystem;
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

    const fs::path folder = EffectiveSaveFolder();
    const std::string name = StageFileName(stageNum);
    const fs::path target = folder / name;
    const fs::path temp = folder / (name + ".tmp");

    auto fail = [&](const std::string& step, int err, bool removeTemp) {
        if (removeTemp) ::unlink(temp.c_str());
        return report("Could not save level file " + target.string() + ": " + step + ": " + Reason(err) +
                      "; the older file, if any, is unchanged");
    };

    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot create " + temp.string(), errno, false);
    if (!WriteAll(fd, contents)) {
        int err = errno;
        ::close(fd);
        return fail("cannot write " + temp.string(), err, true);
    }
    // The data must be on disk before the rename makes it the level file.
    if (::fsync(fd) != 0) {
        int err = errno;
        ::close(fd);
        return fail("cannot flush " + temp.string(), err, true);
    }
    if (::close(fd) != 0) return fail("cannot close " + temp.string(), errno, true);
    if (::rename(temp.c_str(), target.c_str()) != 0) return fail("cannot replace it", errno, true);

    // Best effort: makes the rename itself survive a power cut.
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}
