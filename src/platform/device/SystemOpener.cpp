#include "platform/device/SystemOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/device/Url.h"
#include "platform/log/Log.h"

extern char** environ;

namespace platform::SystemOpener {

bool Open(const std::string& url, const std::string& program) {
    const std::string link = Url::EscapeLink(url);
    if (!Url::HasScheme(link)) {
        Log::Error("SystemOpener: refused a link without a scheme: " + link);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The opener must not write into the game's results on standard output, nor read its input.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    std::string programArg = program;
    std::string linkArg = link;
    char* argv[] = {programArg.data(), linkArg.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        Log::Error("SystemOpener: could not start '" + program + "' (" + std::strerror(error) +
                   "); install xdg-utils to open links");
        return false;
    }
    // The opener may stay until the browser closes; a waiting thread reaps it whenever it ends.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace platform::SystemOpener
