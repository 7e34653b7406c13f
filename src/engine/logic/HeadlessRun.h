#pragma once
// Headless play of the game scene on the simulated clock, with a watchdog: a stage that stops
// making progress is stopped with a report of its turn state and every busy counter, instead of
// hanging the run.
#include <functional>
#include <string>
#include <vector>

namespace platform {
class Runner;
}

// The turn and everything it may be waiting on, at one moment.
struct TurnSnapshot {
    std::string state = "(none)";
    float stateTime = 0.f;
    int animCount = 0;
    int rainbowCount = 0;
    int factionCount = 0;
    int collectAnimCount = 0;
    bool cameraMoving = false;
    int swapCount = 0;
    int fireworkCount = 0;
    int fallingBlocks = 0;
    int movingBlocks = 0;
    bool bombing = false;
    bool obstaclePhaseRunning = false;  // the registry's IsEndObstacleActive is false
    bool cameraTourRunning = false;     // the board's isMultiCameraWorkEnd is false

    // Reads the game scene's managers; what the scene lacks reads as at rest.
    static TurnSnapshot Take();
    // The counters and flags that are not at rest, each as "<name> <value>".
    std::vector<std::string> Held() const;
    // Several lines: the state, what is held, then every value.
    std::string Describe() const;
};

class HeadlessWatchdog {
public:
    struct Limits {
        // Simulated seconds with the same state and no block moving, outside the waiting state (and in
        // it while an automatic try has no result: nobody will play).
        double idleSeconds = 10.0;
        // Simulated seconds the turn may run without coming to rest in the waiting state.
        double turnSeconds = 120.0;
    };

    HeadlessWatchdog() : HeadlessWatchdog(Limits{}) {}
    explicit HeadlessWatchdog(Limits limits) : limits_(limits) {}

    // Looks at the turn after a frame; true once it has fired, and from then on.
    bool Check();
    bool Fired() const { return fired_; }
    // Why it fired and the snapshot taken then; empty before.
    const std::string& Report() const { return report_; }

private:
    void Fire(const std::string& why, double now, double stateSince);

    Limits limits_;
    bool started_ = false;
    bool fired_ = false;
    std::string lastState_;
    double stateSince_ = 0.0;
    double lastProgress_ = 0.0;
    double turnSince_ = 0.0;
    std::string report_;
};

struct HeadlessOutcome {
    int frames = 0;        // frames run
    bool settled = false;  // the turn ended resting in the waiting state
    bool stalled = false;  // the watchdog stopped the run
    std::string state;     // the turn's state at the end, "(none)" without one
    // The watchdog's report; for a run that had to settle and did not, the snapshot at the end.
    std::string report;
};

// Runs at most maxFrames frames; with untilSettled it stops after the first frame that leaves the
// turn in the waiting state. The watchdog stops it earlier when the stage stalls.
HeadlessOutcome RunHeadless(platform::Runner& runner, int maxFrames, bool untilSettled,
                            HeadlessWatchdog::Limits limits = {});

// How the stage of a headless run ended, for the line it prints last.
struct StageResult {
    enum class End { Playing, Cleared, Failed };
    End end = End::Playing;
    int score = 0;
    int stars = 0;
    int movesLeft = 0;

    // The game scene's stage progress as it stands; without one the stage is still being played.
    static StageResult Take();
};

// "result: cleared, score 24500, stars 3, moves left 2" ("failed" for a lost stage, "playing"
// when the run stopped before the stage ended).
std::string ResultLine(const StageResult& result);

struct AutomaticTryOutcome {
    int frames = 0;        // frames run
    bool ended = false;    // the try has a recorded result (a clear or a failure)
    bool stalled = false;  // the watchdog stopped the try
    std::string report;    // the watchdog's report; empty otherwise
};

// Plays an automatic try until automatic play records its result, at most maxFrames frames; the
// watchdog stops it earlier when it stalls. What follows the result (popups, the scene's next
// step) is not waited for. onFrame, when given, runs after every frame.
AutomaticTryOutcome RunAutomaticTry(platform::Runner& runner, int maxFrames, HeadlessWatchdog::Limits limits = {},
                                    const std::function<void()>& onFrame = {});
