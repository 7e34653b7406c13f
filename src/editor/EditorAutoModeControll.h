#pragma once
// Switches, counters and results of the automatic play test. The game scene, the world map and
// the editor all read them, so they are process-wide; they survive scene loads and are never
// stored on the device.
#include <optional>
#include <vector>

// One stage's results in the editor batch. Fails are tries minus clears.
struct StageChallengeInfo {
    int _isStage = 0;
    int _isChallenge_Count = 0;        // tries
    int _isClearCount = 0;             // clears
    std::vector<int> RemainMoveCount;  // moves left at each clear, in order
};

class EditorAutoModeControll {
public:
    EditorAutoModeControll() = delete;

    // The editor batch is on.
    static bool _isAutoFull;
    // Tries per stage: the editor batch moves on when a stage's tries reach it; the world-map
    // batch replays a stage while NowCount is below it.
    static int TestCount;
    // Replays of the current stage in the world-map batch.
    static int NowCount;
    // Automatic play is on.
    static bool _isAutoMode;
    // The editor batch's results, one record per stage, in the order of their first result.
    static std::vector<StageChallengeInfo> _isChallengeInfo;
    // The stage of the first result since the list was last empty; it names the report.
    static int _isStartStage;
    // The world-map batch's stages, in the order picked.
    static std::vector<int> TestStageList;

    // Books one try of the stage while the editor batch runs (automatic mode and the batch both
    // on): the stage's record gets the try, and a clear with its moves left; the first record
    // after an empty list names the report (_isStartStage).
    static void RecordResult(int stage, bool clear, int movesLeft);
    // A turn that rested in the waiting state before automatic mode came on waits for the
    // player: a new waiting state takes its place and plays the hint's move at once.
    static void RestartWaitingTurn();
    // The world-map batch after a result of currentStage in the game scene (a clear, or a loss at
    // the continue offer): the stage to play next, the same one while NowCount is below
    // TestCount; nothing once the last listed stage is done (the list is emptied and the world
    // map is shown).
    static std::optional<int> NextWorldMapBatchStage(int currentStage);
};
