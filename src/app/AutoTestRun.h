#pragma once
// The automatic play test from the command line: every try of the batch is played by a worker
// process (this program again, with the try's order), side by side up to the number of jobs; the
// results come back through a pipe, one line each, and are put in try order before anything is
// booked, so the reports do not depend on the jobs or on which worker finishes first.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "editor/AutoTestBatch.h"

namespace app {

struct AutoTestOptions {
    int firstStage = 1;
    int lastStage = 1;
    int tries = 9;
    std::uint32_t seed = 0;  // try k of every stage plays seed + k
    int jobs = 1;
    std::string outFolder = ".";
    int maxFrames = kAutoTryMaxFrames;
    HeadlessWatchdog::Limits limits;
    // The program the workers run; empty: this one.
    std::string program;
};

// The stages the data folder has level files for, from 1 on without a gap: the last one, or 0.
int LastStageWithLevelFile();

// Plays the batch, writes each stage's report into outFolder as soon as its tries are in, shows
// the progress on log and prints the summary on out. Exit code: 0; 2 when the stages or the
// folder cannot be used (nothing is played); 1 when a report could not be written.
int RunAutoTest(const AutoTestOptions& options, std::ostream& out, std::ostream& log);

// One try in this process, on a fresh engine.
AutoTryResult PlayAutomaticTry(const AutoTryOrder& order);

// What a worker does: plays the try of the order text and prints its result line on out; exit 2
// for an order it cannot read.
int RunAutoTestWorker(const std::string& order, std::ostream& out, std::ostream& log);

}  // namespace app
