/*
 * Runs the game scene frame by frame and reports how the turn or the try ended. Both run loops
 * advance the runner one frame, then ask a watchdog, which reads the simulated clock, the turn
 * state's name and the blocks' motion; once it fires, the loop stops and the outcome carries its
 * report. That report embeds a snapshot of the managers' counters at that moment. StageResult
 * reads the stage's progress separately and relies on the result AutoPlay recorded to tell a lost
 * stage from one still in play.
 */
#include "engine/logic/HeadlessRun.h"

#include <cstdio>

#include "board/BoardPresentation.h"
#include "board/StageManager.h"
#include "board/TileManager.h"
#include "common/AnimationManager.h"
#include "engine/BlockManager.h"
#include "engine/logic/AutoPlay.h"
#include "engine/logic/LogicManager.h"
#include "platform/loop/Clock.h"
#include "platform/loop/Runner.h"

namespace {

constexpr const char* kWaitingState = "WAITUSERINPUT";

// A missing manager and a machine without a state both read as "(none)", which differs from the
// waiting state, so such a run is not settled and falls under the idle limit.
std::string CurrentStateName() {
    const LogicManager* logic = LogicManager::GetInstance();
    std::optional<std::string> name = logic ? logic->GetStateName() : std::nullopt;
    return name.value_or("(none)");
}

bool AnyBlockInMotion() {
    const BlockManager* blocks = BlockManager::GetInstance();
    if (!blocks) return false;
    for (const GameBlock* block : blocks->Blocks())
        if (block->IsDropMoving() || block->IsMoving()) return true;
    return false;
}

std::string Seconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", value);
    return text;
}

const char* YesNo(bool value) { return value ? "true" : "false"; }

}  // namespace

TurnSnapshot TurnSnapshot::Take() {
    TurnSnapshot s;
    if (const LogicManager* logic = LogicManager::GetInstance()) {
        s.state = logic->GetStateName().value_or("(none)");
        if (const LogicState* current = logic->GetStateMachine().GetCurrentState()) s.stateTime = current->StateTime;
    }
    s.animCount = AnimationManager::AnimCount;
    s.rainbowCount = AnimationManager::RainbowCount;
    s.factionCount = AnimationManager::FactionCount;
    s.collectAnimCount = StageManager::CollectAnimCount;
    if (const IBoardCamera* camera = platform::FindObjectOfType<IBoardCamera>())
        s.cameraMoving = camera->IsCameraMoving();
    s.fireworkCount = BlockManager::FireworkCount;
    if (const BlockManager* blocks = BlockManager::GetInstance()) {
        s.swapCount = blocks->SwapCount();
        s.obstaclePhaseRunning = !blocks->IsEndObstacleActive();
        // A block that reports both falling and moving adds to both totals, so their sum can
        // exceed the number of blocks in motion.
        for (const GameBlock* block : blocks->Blocks()) {
            if (block->IsDropMoving()) ++s.fallingBlocks;
            if (block->IsMoving()) ++s.movingBlocks;
        }
    }
    if (const TileManager* tiles = TileManager::GetInstance()) {
        s.bombing = tiles->IsBombing();
        s.cameraTourRunning = !tiles->isMultiCameraWorkEnd;
    }
    return s;
}

std::vector<std::string> TurnSnapshot::Held() const {
    std::vector<std::string> held;
    // Zero is the only resting value, so a counter that has dropped below zero is listed too, as
    // in "AnimCount -1".
    auto count = [&](const char* name, int value) {
        if (value != 0) held.push_back(std::string(name) + " " + std::to_string(value));
    };
    count("AnimCount", animCount);
    count("RainbowCount", rainbowCount);
    count("FactionCount", factionCount);
    count("CollectAnimCount", collectAnimCount);
    if (cameraMoving) held.emplace_back("CameraWork.IsMoving true");
    count("swapCount", swapCount);
    count("FireworkCount", fireworkCount);
    count("falling blocks", fallingBlocks);
    count("moving blocks", movingBlocks);
    if (bombing) held.emplace_back("IsBombing true");
    if (obstaclePhaseRunning) held.emplace_back("IsEndObstacleActive false");
    if (cameraTourRunning) held.emplace_back("isMultiCameraWorkEnd false");
    return held;
}

std::string TurnSnapshot::Describe() const {
    std::string text = "  state: " + state + ", StateTime " + Seconds(stateTime) + "\n  held: ";
    const std::vector<std::string> held = Held();
    if (held.empty()) text += "nothing";
    for (std::size_t i = 0; i < held.size(); ++i) text += (i ? ", " : "") + held[i];
    text += "\n  AnimCount " + std::to_string(animCount) + ", RainbowCount " + std::to_string(rainbowCount) +
            ", FactionCount " + std::to_string(factionCount) + ", CollectAnimCount " +
            std::to_string(collectAnimCount) + ", CameraWork.IsMoving " + YesNo(cameraMoving) + "\n  swapCount " +
            std::to_string(swapCount) + ", FireworkCount " + std::to_string(fireworkCount) + ", falling blocks " +
            std::to_string(fallingBlocks) + ", moving blocks " + std::to_string(movingBlocks) + ", IsBombing " +
            YesNo(bombing) + "\n  IsEndObstacleActive " + YesNo(!obstaclePhaseRunning) + ", isMultiCameraWorkEnd " +
            YesNo(!cameraTourRunning) + "\n";
    return text;
}

// Keeps three times: when the state was entered, when something last progressed and when the turn
// last rested. A state change or a moving block renews progress; only the waiting state renews the
// turn's time. With an idle limit of 10 s, a state entered at 20 s whose last block moved at 23 s
// fires at the first check from 33 s on.
bool HeadlessWatchdog::Check() {
    // Stays fired, so the report keeps the first stall and later frames do not overwrite it.
    if (fired_) return true;
    const double now = platform::Time::time();
    const std::string state = CurrentStateName();
    if (!started_ || state != lastState_) {
        started_ = true;
        lastState_ = state;
        stateSince_ = now;
        lastProgress_ = now;
    }
    if (state == kWaitingState) {
        // Restarts the turn limit even while automatic play idles here, so only the idle limit can
        // fire in this branch.
        turnSince_ = now;
        // The waiting state is the turn at rest, however long it waits for the player; automatic
        // play, though, has no player to wait for until its try has a result.
        if (!AutoPlay::IsAutoMode() || AutoPlay::TryHasResult()) {
            lastProgress_ = now;
            return false;
        }
        if (AnyBlockInMotion()) lastProgress_ = now;
        if (now - lastProgress_ >= limits_.idleSeconds)
            Fire("automatic play rests in " + std::string(kWaitingState) + " without a result for " +
                     Seconds(now - lastProgress_),
                 now, stateSince_);
        return fired_;
    }
    if (AnyBlockInMotion()) lastProgress_ = now;

    // The idle limit is tested first, so its reason wins when both are reached. The turn limit
    // catches a cascade that keeps changing state or moving blocks: last at rest at 30 s with a
    // limit of 120 s, it fires from 150 s on.
    if (now - lastProgress_ >= limits_.idleSeconds)
        Fire("no progress (same state, no block moving) for " + Seconds(now - lastProgress_), now, stateSince_);
    else if (now - turnSince_ >= limits_.turnSeconds)
        Fire("the turn has not come to rest in " + std::string(kWaitingState) + " for " + Seconds(now - turnSince_),
             now, stateSince_);
    return fired_;
}

void HeadlessWatchdog::Fire(const std::string& why, double now, double stateSince) {
    fired_ = true;
    report_ = "watchdog: stalled at " + Seconds(now) + " of simulated time (frame " +
              std::to_string(platform::Time::frameCount()) + "): " + why + "; in this state for " +
              Seconds(now - stateSince) + "\n" + TurnSnapshot::Take().Describe();
}

HeadlessOutcome RunHeadless(platform::Runner& runner, int maxFrames, bool untilSettled,
                            HeadlessWatchdog::Limits limits) {
    HeadlessOutcome outcome;
    HeadlessWatchdog watchdog(limits);
    while (outcome.frames < maxFrames && !runner.quitRequested()) {
        runner.RunFrame();
        ++outcome.frames;
        if (watchdog.Check()) break;
        if (untilSettled && CurrentStateName() == kWaitingState) break;
    }
    // Read again after the loop, so a run of zero frames or without untilSettled still tells where
    // the turn stands. Settled and stalled can both be true: automatic play idling in the waiting
    // state is stopped there by the watchdog.
    outcome.state = CurrentStateName();
    outcome.settled = outcome.state == kWaitingState;
    outcome.stalled = watchdog.Fired();
    if (outcome.stalled)
        outcome.report = watchdog.Report();
    else if (untilSettled && !outcome.settled)
        outcome.report =
            "not settled within " + std::to_string(maxFrames) + " frames\n" + TurnSnapshot::Take().Describe();
    return outcome;
}

StageResult StageResult::Take() {
    StageResult result;
    const StageManager* stage = StageManager::GetInstance();
    if (!stage) return result;
    result.score = stage->PreScore;
    result.stars = stage->scoreLevel;
    result.movesLeft = stage->PreMoveCount;
    // A win is looked at before the recorded result, because AutoPlay keeps the first one: a stage
    // that failed, was continued and then won still has Fail recorded but reads as cleared here.
    if (stage->VictoryLogicShow || stage->GameClear) {
        result.end = End::Cleared;
        // The clear popup shows a cleared stage with at least one star.
        if (result.stars < 1) result.stars = 1;
    } else if (AutoPlay::Result() == AutoPlay::TryResult::Fail) {
        result.end = End::Failed;
    }
    return result;
}

std::string ResultLine(const StageResult& result) {
    const char* end = result.end == StageResult::End::Cleared  ? "cleared"
                      : result.end == StageResult::End::Failed ? "failed"
                                                               : "playing";
    return std::string("result: ") + end + ", score " + std::to_string(result.score) + ", stars " +
           std::to_string(result.stars) + ", moves left " + std::to_string(result.movesLeft);
}

AutomaticTryOutcome RunAutomaticTry(platform::Runner& runner, int maxFrames, HeadlessWatchdog::Limits limits,
                                    const std::function<void()>& onFrame) {
    AutomaticTryOutcome outcome;
    HeadlessWatchdog watchdog(limits);
    // The board's set-up begins the try as well; a result left from an earlier try must not end
    // this one before its first frame.
    AutoPlay::BeginTry();
    while (outcome.frames < maxFrames && !runner.quitRequested()) {
        runner.RunFrame();
        ++outcome.frames;
        // Runs before both exits below, so the callback also sees the frame that ends the try.
        if (onFrame) onFrame();
        // Asked before the watchdog, so a result recorded in this very frame ends the try as
        // finished, not stalled.
        if (AutoPlay::TryHasResult()) break;
        if (watchdog.Check()) break;
    }
    // Both flags stay false when the frames run out or the runner is asked to quit first.
    outcome.ended = AutoPlay::TryHasResult();
    outcome.stalled = watchdog.Fired();
    if (outcome.stalled) outcome.report = watchdog.Report();
    return outcome;
}
