/*
 * Runs automatic tries in separate processes, so a try that crashes costs only its own result.
 * RunAutoTest checks the options, lists the tries, keeps up to the allowed number of workers
 * running and polls their pipes. A worker enters at RunAutoTestWorker, plays through
 * PlayAutomaticTry and prints one encoded line. The end of its pipe makes the parent reap it,
 * decode that line and store the result at the try's index. A stage is booked once its tries and
 * those of the stages before it are in.
 */
#include "app/AutoTestRun.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <unordered_set>
#include <vector>

#include "app/HeadlessGame.h"
#include "board/StageManager.h"
#include "board/StageMapData.h"
#include "editor/EditorAutoModeControll.h"
#include "engine/logic/AutoPlay.h"
#include "platform/log/Log.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Resources.h"

extern char** environ;

namespace app {

namespace {

// A worker's command line is this flag and then the encoded order, so the program's argument
// handling must pass that text to RunAutoTestWorker.
constexpr const char* kWorkerFlag = "--autotest-worker";

std::string OneLine(std::string text) {
    while (!text.empty() && text.back() == '\n') text.pop_back();
    // The result has to fit on one line, as FinishWorker reads no further than the first newline.
    // "a\nb\n" becomes "a; b".
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at)) text.replace(at, 1, "; ");
    return text;
}

// A try that went wrong before it could be played, or whose worker did not hand a result back.
AutoTryResult BrokenTry(const AutoTryOrder& order, const std::string& why) {
    AutoTryResult r;
    r.stage = order.stage;
    r.seed = order.seed;
    r.failure = why;
    return r;
}

// One worker process playing one try; its standard output comes through the pipe.
struct Worker {
    std::size_t index = 0;  // the try's place in the batch
    pid_t pid = -1;
    int fd = -1;
    // Collected over as many reads as it takes, and decoded only after the pipe has ended.
    std::string output;
};

// On success the worker holds the process id and the read end, and FinishWorker must release both.
// On failure nothing stays open and error says why.
bool StartWorker(const std::string& program, const AutoTryOrder& order, Worker& worker, std::string* error) {
    int fds[2];
    // Close-on-exec keeps the pipe ends of one worker from leaking into the others. The copy made
    // by dup2 below does not inherit the flag, so standard output stays open in the worker.
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        *error = std::string("cannot make a pipe: ") + std::strerror(errno);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    const std::string orderText = order.Encode();
    std::vector<char*> argv = {const_cast<char*>(program.c_str()), const_cast<char*>(kWorkerFlag),
                               const_cast<char*>(orderText.c_str()), nullptr};
    pid_t pid = -1;
    // posix_spawn returns the error number instead of setting errno, and it does not search PATH
    // for the program.
    const int failed = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    // The parent's write end is closed next, whether or not the start worked. While it stayed
    // open, the read end would never report end of file, which is how RunAutoTest learns that a
    // worker is done.
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (failed != 0) {
        ::close(fds[0]);
        *error = "cannot start " + program + ": " + std::strerror(failed);
        return false;
    }
    worker.pid = pid;
    worker.fd = fds[0];
    worker.output.clear();
    return true;
}

// Waits for the worker and reads its result; anything but one good line is a failed try.
AutoTryResult FinishWorker(Worker& worker, const AutoTryOrder& order) {
    ::close(worker.fd);
    worker.fd = -1;
    int status = 0;
    // A signal may interrupt the wait, so it is repeated. It also reaps the child, which would
    // otherwise stay behind as a zombie.
    while (::waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status))
        return BrokenTry(order, "the try's process ended with signal " + std::to_string(WTERMSIG(status)) + " (" +
                                   strsignal(WTERMSIG(status)) + ")");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return BrokenTry(order, "the try's process ended with exit code " + std::to_string(WEXITSTATUS(status)));
    const std::string line = worker.output.substr(0, worker.output.find('\n'));
    std::optional<AutoTryResult> result = AutoTryResult::Decode(line);
    // The result must name the stage and seed that were ordered, or it would be booked under the
    // wrong try.
    if (!result || result->stage != order.stage || result->seed != order.seed)
        return BrokenTry(order, "the try's process handed back no result it could read: '" + line + "'");
    return *result;
}

// The terminal shows one progress line rewritten in place; a log file gets a line per stage.
class Progress {
public:
    Progress(std::ostream& log, std::size_t total) : log_(log), total_(total), inPlace_(::isatty(STDERR_FILENO)) {}

    void TryDone(std::size_t done, const AutoTryResult& r) {
        if (r.stalled) ++stalls_;
        if (!inPlace_) return;
        // The trailing blanks wipe what a slightly longer line left behind, as when stage 9
        // follows stage 10.
        log_ << "\rautotest: " << done << "/" << total_ << " tries, stage " << r.stage << ", " << stalls_
             << " stalled   " << std::flush;
    }
    void StageDone(std::size_t done, const AutoStageSummary& s) {
        if (inPlace_) return;
        log_ << "autotest: stage " << s.stage << ": " << s.clears << " of " << s.tries << " cleared, " << s.stalls
             << " stalled (" << done << "/" << total_ << " tries)\n";
    }
    void Note(const std::string& text) { log_ << (inPlace_ ? "\r" : "") << text << "\n"; }
    void End() {
        if (inPlace_) log_ << "\n";
    }

private:
    std::ostream& log_;
    std::size_t total_;
    bool inPlace_;
    int stalls_ = 0;
};

// The failures that are not a plain loss: stalls, a shuffle that gave up, broken workers.
bool IsUnusualFailure(const AutoTryResult& r) { return !r.cleared && r.failure != "no moves left"; }

}  // namespace

int LastStageWithLevelFile() {
    const std::optional<std::vector<std::string>> listed = platform::Resources::ListFiles(kMapFolder);
    if (!listed) return 0;
    const std::unordered_set<std::string> files(listed->begin(), listed->end());
    int last = 0;
    // Stops at the first gap: with files for stages 1, 2 and 4 the answer is 2.
    for (int stage = 1; stage <= StageManager::TotalStage; ++stage) {
        const std::string name = FormatStageNumber(stage);
        if (!files.contains(name + ".json") && !files.contains(name + ".txt") && !files.contains(name)) break;
        last = stage;
    }
    return last;
}

AutoTryResult PlayAutomaticTry(const AutoTryOrder& order) {
    EditorAutoModeControll::_isAutoMode = true;
    EditorAutoModeControll::_isAutoFull = true;
    EditorAutoModeControll::_isChallengeInfo.clear();
    AutoTryResult r;
    r.stage = order.stage;
    r.seed = order.seed;
    {
        // The game lives only inside this block. Score, moves and failure reason are read before
        // it is torn down, and the automatic mode is switched off after that.
        HeadlessGame game(order.stage, order.seed);
        if (!game.loaded) return BrokenTry(order, "the game scene could not be loaded");
        const AutomaticTryOutcome outcome = RunAutomaticTry(game.runner, order.maxFrames, order.limits);
        r.frames = outcome.frames;
        r.stalled = outcome.stalled;
        if (const StageManager* stage = StageManager::GetInstance()) {
            r.score = stage->PreScore;
            r.movesLeft = stage->PreMoveCount;
        }
        const std::vector<StageChallengeInfo>& book = EditorAutoModeControll::_isChallengeInfo;
        // Reaching an end is not enough: the book must also hold a clear. Otherwise the first
        // matching reason below is kept, with a stall ahead of the frame limit. IsUnusualFailure
        // compares with the exact text "no moves left", so a change to it must be made in both
        // places.
        r.cleared = outcome.ended && !book.empty() && book.front()._isClearCount > 0;
        if (r.cleared)
            r.movesLeft = book.front().RemainMoveCount.front();
        else if (outcome.stalled)
            r.failure = "stalled: " + OneLine(outcome.report);
        else if (!outcome.ended)
            r.failure = "no result within " + std::to_string(order.maxFrames) + " frames";
        else if (const char* why = AutoPlay::TryFailureReason())
            r.failure = why;
        else if (r.movesLeft <= 0)
            r.failure = "no moves left";
        else
            r.failure = "automatic play could not make the hinted move";
    }
    EditorAutoModeControll::_isAutoMode = false;
    EditorAutoModeControll::_isAutoFull = false;
    EditorAutoModeControll::_isChallengeInfo.clear();
    return r;
}

int RunAutoTestWorker(const std::string& orderText, std::ostream& out, std::ostream& log) {
    const std::optional<AutoTryOrder> order = AutoTryOrder::Decode(orderText);
    if (!order) {
        log << "fizzlebramble: " << kWorkerFlag << " cannot read the try '" << orderText << "'\n";
        return 2;
    }
    // A try keeps nothing: no player record, purchases or analytics of its own outlive it, so no
    // try sees what an earlier one left.
    platform::PreferencePath::Set(":memory:");
    platform::Log::SetQuiet(true);
    // A lost or stalled try still exits with 0, because the failure travels inside the result. A
    // nonzero code makes FinishWorker discard the output.
    out << PlayAutomaticTry(*order).Encode() << "\n" << std::flush;
    return 0;
}

int RunAutoTest(const AutoTestOptions& options, std::ostream& out, std::ostream& log) {
    const int lastInData = LastStageWithLevelFile();
    if (options.lastStage > lastInData || options.firstStage < 1 || options.firstStage > options.lastStage) {
        log << "fizzlebramble: --stages " << options.firstStage << "-" << options.lastStage << " goes beyond the data: "
            << platform::Resources::DataRoot() << "/" << kMapFolder << " holds level files for "
            << (lastInData ? "stages 1 to " + std::to_string(lastInData) : std::string("no stage")) << "\n";
        return 2;
    }
    std::error_code ignored;
    if (!std::filesystem::is_directory(options.outFolder, ignored)) {
        log << "fizzlebramble: --out " << options.outFolder << " is no folder\n";
        return 2;
    }
    std::string program = options.program;
    if (program.empty()) program = std::filesystem::read_symlink("/proc/self/exe", ignored).string();
    if (program.empty()) {
        log << "fizzlebramble: the program's own file cannot be found to start the tries\n";
        return 2;
    }

    // Every try of the batch in order: stage by stage, seed by seed.
    std::vector<AutoTryOrder> orders;
    // The batch is one flat list with the tries of a stage side by side. For stages 3 to 4 with 9
    // tries each, indexes 0 to 8 are stage 3 and 9 to 17 are stage 4.
    for (int stage = options.firstStage; stage <= options.lastStage; ++stage)
        for (int k = 0; k < options.tries; ++k) {
            AutoTryOrder order;
            order.stage = stage;
            order.seed = options.seed + static_cast<std::uint32_t>(k);  // wraps past 4294967295
            order.maxFrames = options.maxFrames;
            order.limits = options.limits;
            orders.push_back(order);
        }
    std::vector<std::optional<AutoTryResult>> results(orders.size());
    std::vector<AutoStageSummary> summaries;
    Progress progress(log, orders.size());
    int exitCode = 0;

    std::size_t nextToStart = 0, done = 0;
    std::size_t nextStageStart = 0;  // the first try of the first stage not yet booked
    // Books stages strictly in order and stops at the first one with an empty slot. If stage 2
    // completes before stage 1, it waits, and the last try of stage 1 then books both in one call.
    // A report that fails sets the exit code but does not hold up later stages.
    auto bookFinishedStages = [&] {
        const std::size_t perStage = static_cast<std::size_t>(options.tries);
        while (nextStageStart < orders.size()) {
            std::vector<AutoTryResult> tries;
            for (std::size_t i = nextStageStart; i < nextStageStart + perStage && results[i]; ++i)
                tries.push_back(*results[i]);
            if (tries.size() < perStage) return;
            const int stage = orders[nextStageStart].stage;
            summaries.push_back(AutoStageSummary::Of(stage, tries));
            progress.StageDone(done, summaries.back());
            std::string error;
            if (!BookAndReportStage(tries, options.outFolder, &error)) {
                progress.Note("fizzlebramble: " + error + "; its results go into the next report");
                exitCode = 1;
            }
            nextStageStart += perStage;
        }
    };
    // The note is written before the result is moved away, and the slot is filled before booking,
    // which looks at the slots.
    auto finish = [&](std::size_t index, AutoTryResult result) {
        if (result.stalled || IsUnusualFailure(result))
            progress.Note("autotest: stage " + std::to_string(result.stage) + ", seed " + std::to_string(result.seed) +
                          ": " + result.failure);
        results[index] = std::move(result);
        ++done;
        progress.TryDone(done, *results[index]);
        bookFinishedStages();
    };

    std::vector<Worker> running;
    std::vector<pollfd> polls;
    // With no job allowed, no worker would start and the loop below would spin forever.
    const std::size_t jobs = static_cast<std::size_t>(std::max(1, options.jobs));
    while (done < orders.size()) {
        while (running.size() < jobs && nextToStart < orders.size()) {
            Worker worker;
            worker.index = nextToStart++;
            std::string error;
            if (StartWorker(program, orders[worker.index], worker, &error))
                running.push_back(std::move(worker));
            else
                finish(worker.index, BrokenTry(orders[worker.index], error));
        }
        // Reached when the remaining tries all failed to start. They are already finished, so the
        // loop condition ends the loop.
        if (running.empty()) continue;
        polls.clear();
        for (const Worker& w : running) polls.push_back({w.fd, POLLIN, 0});
        if (::poll(polls.data(), polls.size(), -1) < 0) {
            if (errno == EINTR) continue;
            log << "fizzlebramble: waiting for the tries failed: " << std::strerror(errno) << "\n";
            return 1;
        }
        // polls[i] belongs to running[i]. Going backwards keeps that true after an erase, since
        // only entries already handled move down.
        for (std::size_t i = running.size(); i-- > 0;) {
            // A closed pipe shows up here as POLLHUP, which poll reports without being asked, so
            // the read below gets to see the end of file.
            if (polls[i].revents == 0) continue;
            char buffer[4096];
            const ssize_t got = ::read(running[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                running[i].output.append(buffer, static_cast<std::size_t>(got));
                continue;
            }
            if (got < 0 && errno == EINTR) continue;
            Worker worker = std::move(running[i]);
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
            finish(worker.index, FinishWorker(worker, orders[worker.index]));
        }
    }
    progress.End();

    out << AutoSummaryTable(summaries);
    bool headed = false;
    for (const std::optional<AutoTryResult>& r : results) {
        // Each slot is filled by now, because the loop ran until every try was done. The list
        // follows try order, not the order of finishing.
        if (!IsUnusualFailure(*r)) continue;
        if (!headed) out << "\ntries that ended other than by winning or running out of moves:\n";
        headed = true;
        out << "  stage " << r->stage << ", seed " << r->seed << ": " << r->failure << "\n";
    }
    // Lost, stalled or broken tries leave the exit code at 0.
    return exitCode;
}

}  // namespace app
