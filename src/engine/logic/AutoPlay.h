#pragma once
// What the turn states need of the automatic play test. Its switches and result book belong to
// the level editor, which sits above the turn engine; the editor installs these hooks when its
// statics are linked in. Without them automatic play is simply off.
namespace AutoPlay {

struct Hooks {
    bool (*isAutoMode)() = nullptr;  // the game plays the hint's moves by itself
    // Records one try of the stage (a clear with the moves left, or a failure) when results are
    // being recorded, and starts the editor's next test when the editor is present.
    void (*record)(int stage, bool clear, int movesLeft) = nullptr;
};

// Installed once at start-up by the editor layer.
void Install(const Hooks& hooks);
// The command line's automatic play: the game plays the hinted moves itself and the stage ends as
// a player's does, outside the automatic play test (no result book, no next stage).
void SetPlayHintedMoves(bool on);
bool IsAutoMode();
void RecordClear(int stage, int movesLeft);
void RecordFailure(int stage);
// A try begins with every board set-up; it has a result once a clear or failure is recorded.
// The headless watchdog tells an automatic try that rests without one by it.
void BeginTry();
bool TryHasResult();
// A try has one result: the first recorded; later ones (a stage won after a continue that came
// after its failure was recorded) are not recorded again.
enum class TryResult { None, Clear, Fail };
TryResult Result();
// Why the try was lost, when something other than the moves running out ended it (a shuffle
// that found no possible move); null otherwise.
const char* TryFailureReason();

}  // namespace AutoPlay
