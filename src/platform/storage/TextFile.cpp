#include "platform/storage/TextFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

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

bool WriteFileAtomically(const std::filesystem::path& target, const std::string& contents, std::string* error) {
    std::filesystem::path temp = target;
    temp += ".tmp";
    auto fail = [&](const std::string& step, int err, bool removeTemp) {
        if (removeTemp) ::unlink(temp.c_str());
        if (error) *error = step + ": " + std::strerror(err);
        return false;
    };

    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot create " + temp.string(), errno, false);
    if (!WriteAll(fd, contents)) {
        int err = errno;
        ::close(fd);
        return fail("cannot write " + temp.string(), err, true);
    }
    // The data must be on disk before the rename makes it the file.
    if (::fsync(fd) != 0) {
        int err = errno;
        ::close(fd);
        return fail("cannot flush " + temp.string(), err, true);
    }
    if (::close(fd) != 0) return fail("cannot close " + temp.string(), errno, true);
    if (::rename(temp.c_str(), target.c_str()) != 0) return fail("cannot replace it", errno, true);

    // Best effort: makes the rename itself survive a power cut.
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

}  // namespace platform
