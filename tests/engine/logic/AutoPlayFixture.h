#pragma once
// One automatic try of a stage, played headless to its recorded result: the hint picks every
// move until the stage is cleared or its moves run out.
#include <cstdint>
#include <string>
#include <vector>

#include "editor/EditorAutoModeControll.h"
#include "engine/logic/TurnFixture.h"
#include "platform/log/Log.h"

namespace turntest {

struct AutoPlayResult {
    bool ended = false;
    int frames = 0;
    int score = 0;
    int movesLeft = 0;
    int movesSpent = 0;
    int blastFrames = 0;      // frames in which some cell ran a blast
    int lightningFrames = 0;  // frames in which a colour bomb's lightning ran
    std::vector<StageChallengeInfo> book;
    std::string stallReport;  // the watchdog's report when the try stalled
};

// One automatic try of a stage in its own engine; the automatic-play switches are put back when
// it ends.
class AutoPlayLaunch : public turntest::TurnFixture {
public:
    void TestBody() override {}
    ~AutoPlayLaunch() override {
        EditorAutoModeControll::_isAutoMode = false;
        EditorAutoModeControll::_isAutoFull = false;
        EditorAutoModeControll::_isChallengeInfo.clear();
        EditorAutoModeControll::_isStartStage = 0;
    }

    AutoPlayResult Play(int stageNumber, std::uint32_t seed, int maxFrames) {
        StartAutoMode();
        LoadNumberedStage(stageNumber, seed);
        return RunToResult(maxFrames);
    }

    // The record as the editor's test record, played the same way.
    AutoPlayResult PlayRecord(const StageMapData& record, std::uint32_t seed, int maxFrames) {
        StartAutoMode();
        LoadRecord(record, seed);
        return RunToResult(maxFrames);
    }

private:
    static void StartAutoMode() {
        platform::Log::SetQuiet(true);
        EditorAutoModeControll::_isAutoMode = true;
        EditorAutoModeControll::_isAutoFull = true;
        EditorAutoModeControll::_isChallengeInfo.clear();
    }

    AutoPlayResult RunToResult(int maxFrames) {
        AutoPlayResult result;
        const AutomaticTryOutcome outcome = RunAutomaticTry(runner, maxFrames, {}, [&result] {
            const TileManager* tiles = TileManager::GetInstance();
            if (tiles && tiles->IsBombing()) ++result.blastFrames;
            if (AnimationManager::RainbowCount > 0) ++result.lightningFrames;
        });
        result.frames = outcome.frames;
        // Every try ends in a recorded clear or failure.
        result.ended = outcome.ended && !EditorAutoModeControll::_isChallengeInfo.empty();
        result.stallReport = outcome.report;
        const StageManager* stage = StageManager::GetInstance();
        result.movesSpent = stage->stageInfo ? stage->stageInfo->moveCount - stage->PreMoveCount : -1;
        result.score = stage->PreScore;
        result.movesLeft = stage->PreMoveCount;
        result.book = EditorAutoModeControll::_isChallengeInfo;
        return result;
    }
};

}  // namespace turntest
