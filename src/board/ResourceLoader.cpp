#include "board/ResourceLoader.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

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

bool ResourceLoaderBase::SaveMapInfo(const std::string& contents, int stageNum) {
    namespace fs = std::filesystem;
    const fs::path folder = saveFolder().empty() ? fs::path(".") : fs::path(saveFolder());
    const std::string name = StageFileName(stageNum);
    const fs::path target = folder / name;
    const fs::path temp = folder / (name + ".tmp");

    auto fail = [&](const std::string& step, int err, bool removeTemp) {
        if (removeTemp) ::unlink(temp.c_str());
        platform::Log::Error("Could not save level file " + target.string() + ": " + step + ": " + Reason(err) +
                             "; the older file, if any, is unchanged");
        return false;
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
