#include "engine/logic/AutoPlay.h"

#include "board/StageManager.h"

namespace AutoPlay {

namespace {
// Plain pointers, constant-initialised, so installing from another unit's start-up is safe.
Hooks installed;
TryResult tryResult = TryResult::None;
const char* tryFailureReason = nullptr;
bool playHintedMoves = false;
}  // namespace

void Install(const Hooks& hooks) { installed = hooks; }

void SetPlayHintedMoves(bool on) { playHintedMoves = on; }

bool IsAutoMode() { return playHintedMoves || (installed.isAutoMode && installed.isAutoMode()); }

void RecordClear(int stage, int movesLeft) {
    if (tryResult != TryResult::None) return;
    tryResult = TryResult::Clear;
    if (installed.record) installed.record(stage, true, movesLeft);
}

void RecordFailure(int stage) {
    if (tryResult != TryResult::None) return;
    tryResult = TryResult::Fail;
    if (installed.record) installed.record(stage, false, 0);
}

void BeginTry() {
    tryResult = TryResult::None;
    tryFailureReason = nullptr;
}

bool TryHasResult() { return tryResult != TryResult::None; }

TryResult Result() { return tryResult; }

const char* TryFailureReason() { return tryFailureReason; }

namespace {
// A stage lost at once (the shuffle gave up) ends an automatic try like any failure.
[[maybe_unused]] const bool gameOverHeard = [] {
    StageManager::gameOverListener = [](int stage) {
        if (tryResult == TryResult::None) tryFailureReason = "the shuffle found no possible move";
        RecordFailure(stage);
    };
    return true;
}();
}  // namespace

}  // namespace AutoPlay
