/*
 * Holds the process-wide state of automatic play and ties it to the turn engine and the stage
 * manager. The initialiser at the end installs the hooks: the turn engine reports results to
 * RecordResult, and the stage manager asks NextWorldMapBatchStage how to go on. The editor batch
 * counts in _isChallengeInfo, the world-map batch in NowCount and TestStageList.
 */
#include "editor/EditorAutoModeControll.h"

#include <algorithm>

#include "board/StageManager.h"
#include "editor/MapEditor.h"
#include "engine/logic/AutoPlay.h"
#include "engine/logic/LogicManager.h"
#include "engine/logic/WaitUserInputLogic.h"

bool EditorAutoModeControll::_isAutoFull = false;
int EditorAutoModeControll::TestCount = 9;
int EditorAutoModeControll::NowCount = 0;
bool EditorAutoModeControll::_isAutoMode = false;
std::vector<StageChallengeInfo> EditorAutoModeControll::_isChallengeInfo;
int EditorAutoModeControll::_isStartStage = 0;
std::vector<int> EditorAutoModeControll::TestStageList;

// ---- the turn engine's view of automatic play ----

void EditorAutoModeControll::RecordResult(int stage, bool clear, int movesLeft) {
    if (!EditorAutoModeControll::_isAutoMode || !EditorAutoModeControll::_isAutoFull) return;
    auto& book = EditorAutoModeControll::_isChallengeInfo;
    // Tested before the push below, while an empty book still marks the first result.
    if (book.empty()) EditorAutoModeControll::_isStartStage = stage;
    auto entry = std::find_if(book.begin(), book.end(),
                              [stage](const StageChallengeInfo& info) { return info._isStage == stage; });
    if (entry == book.end()) {
        book.push_back(StageChallengeInfo{stage, 0, 0, {}});
        // push_back may move the records, so the iterator is taken anew.
        entry = book.end() - 1;
    }
    ++entry->_isChallenge_Count;
    if (clear) {
        ++entry->_isClearCount;
        entry->RemainMoveCount.push_back(movesLeft);
    }
    // The editor hands over to its next test (or its next stage) in a moment.
    if (MapEditor* editor = MapEditor::GetInstance()) editor->AutoModeTestChange();
}

void EditorAutoModeControll::RestartWaitingTurn() {
    LogicManager* logic = LogicManager::GetInstance();
    if (logic && logic->GetStateName() == std::optional<std::string>("WAITUSERINPUT"))
        logic->ChangeLogicState<LogicStates::WaitUserInputLogic>();
}

std::optional<int> EditorAutoModeControll::NextWorldMapBatchStage(int currentStage) {
    // With TestCount at 9 and NowCount at 0, nine calls return the same stage; the tenth resets
    // the counter and moves on.
    if (NowCount < TestCount) {
        ++NowCount;
        return currentStage;
    }
    NowCount = 0;
    std::vector<int>& list = TestStageList;
    // A single listed stage is a starting point: the run goes on to 6 after 5, then 7, until the
    // hook below sees a stage past TotalStage.
    if (list.size() == 1) return currentStage + 1;
    const auto at = std::find(list.begin(), list.end(), currentStage);
    // A stage the list does not hold (or an empty list) is played again.
    if (at == list.end()) return currentStage;
    if (at + 1 != list.end()) return *(at + 1);
    list.clear();
    return std::nullopt;
}

namespace {

// The variable exists for its initialiser, which installs the hooks without a call from elsewhere.
[[maybe_unused]] const bool installed = [] {
    AutoPlay::Install({[] { return EditorAutoModeControll::_isAutoMode; }, &EditorAutoModeControll::RecordResult});
    StageManager::clearHooks.isAutoTest = [] { return EditorAutoModeControll::_isAutoMode; };
    // The stage after the list's last one, or past the last stage, is the world map (0).
    StageManager::clearHooks.nextAutoTestStage = [](int stage) {
        const std::optional<int> next = EditorAutoModeControll::NextWorldMapBatchStage(stage);
        return next && *next <= StageManager::TotalStage ? *next : 0;
    };
    return true;
}();

}  // namespace
