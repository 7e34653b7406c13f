#include "engine/logic/AutoPlay.h"

#include "board/StageManager.h"

namespace AutoPlay {

namespace {
// Plain pointers, constant-initialised, so installing from another unit's start-up is safe.
Hooks installed;
bool tryHasResult = false;
const char* tryFailureReason = nullptr;
}  // namespace

void Install(const Hooks& hooks) { installed = hooks; }

bool IsAutoMode() { return installed.isAutoMode && installed.isAutoMode(); }

void RecordClear(int stage, int movesLeft) {
    tryHasResult = true;
    if (installed.record) installed.record(stage, true, movesLeft);
}

void RecordFailure(int stage) {
    tryHasResult = true;
    if (installed.record) installed.record(stage, false, 0);
}

void BeginTry() {
    tryHasResult = false;
    tryFailureReason = nullptr;
}

bool TryHasResult() { return tryHasResult; }

const char* TryFailureReason() { return tryFailureReason; }

namespace {
// A stage lost at once (the shuffle gave up) ends an automatic try like any failure.
[[maybe_unused]] const bool gameOverHeard = [] {
    StageManager::gameOverListener = [](int stage) {
        tryFailureReason = "the shuffle found no possible move";
        RecordFailure(stage);
    };
    return true;
}();
}  // namespace

}  // namespace AutoPlay
