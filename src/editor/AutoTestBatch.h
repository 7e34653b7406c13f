#pragma once
// The automatic play test as a batch: every try of every stage, its result, and what a batch
// makes of them (the stage's report through EditorAutoModeControll, and a summary per stage).
// A try is played in a process of its own and handed back as one line of text, so the results
// do not depend on how many tries run side by side or in which order they finish.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/logic/HeadlessRun.h"

// Twenty simulated minutes: far beyond any try.
inline constexpr int kAutoTryMaxFrames = 60 * 60 * 20;

// What one try plays: the stage with its seed, within a frame budget and the watchdog's limits.
struct AutoTryOrder {
    int stage = 1;
    std::uint32_t seed = 0;
    int maxFrames = kAutoTryMaxFrames;
    HeadlessWatchdog::Limits limits;

    // "stage,seed,maxFrames,idleSeconds,turnSeconds"; Decode refuses anything else.
    std::string Encode() const;
    static std::optional<AutoTryOrder> Decode(const std::string& text);
};

struct AutoTryResult {
    int stage = 0;
    std::uint32_t seed = 0;
    bool cleared = false;
    int movesLeft = 0;
    int score = 0;
    int frames = 0;
    bool stalled = false;  // the watchdog stopped it
    std::string failure;   // why a try that was not cleared ended; empty for a clear

    bool operator==(const AutoTryResult&) const = default;
    // One line of text; Decode refuses anything else, so a broken worker is noticed.
    std::string Encode() const;
    static std::optional<AutoTryResult> Decode(const std::string& line);
};

// The tries of one stage, summed up.
struct AutoStageSummary {
    int stage = 0;
    int tries = 0;
    int clears = 0;
    int stalls = 0;
    double averageMovesLeft = 0.0;  // over the clears
    double averageScore = 0.0;      // over every try
    double averageFrames = 0.0;     // over every try

    static AutoStageSummary Of(int stage, const std::vector<AutoTryResult>& tries);
};

// The table printed at the end of a batch: per stage clear rate, moves left, score, frames and
// stalls, one row each.
std::string AutoSummaryTable(const std::vector<AutoStageSummary>& stages);

// Books the tries of one stage, in try order, as the editor batch books its results, and writes
// that stage's report into folder (EditorAutoLog). False, with error, when it cannot be written.
bool BookAndReportStage(const std::vector<AutoTryResult>& tries, const std::string& folder, std::string* error);
