#include "editor/EditorAutoModeControll.h"

#include <algorithm>

#include "board/StageManager.h"
#include "editor/MapEditor.h"
#include "engine/logic/AutoPlay.h"

bool EditorAutoModeControll::_isAutoFull = false;
int EditorAutoModeControll::TestCount = 9;
int EditorAutoModeControll::NowCount = 0;
bool EditorAutoModeControll::_isAutoMode = false;
std::vector<StageChallengeInfo> EditorAutoModeControll::_isChallengeInfo;
int EditorAutoModeControll::_isStartStage = 0;
std::vector<int> EditorAutoModeControll::TestStageList;

// ---- the turn engine's view of automatic play ----

namespace {

void RecordResult(int stage, bool clear, int movesLeft) {
    if (!EditorAutoModeControll::_isAutoMode || !EditorAutoModeControll::_isAutoFull) return;
    auto& book = EditorAutoModeControll::_isChallengeInfo;
    if (book.empty()) EditorAutoModeControll::_isStartStage = stage;
    auto entry = std::find_if(book.begin(), book.end(),
                              [stage](const StageChallengeInfo& info) { return info._isStage == stage; });
    if (entry == book.end()) {
        book.push_back(StageChallengeInfo{stage, 0, 0, {}});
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

// After a clear the world-map batch replays the stage until it has had its tries, then moves on
// along its list; the stage after the list's last one is the world map (0).
int NextStageAfterClear(int stage) {
    if (EditorAutoModeControll::NowCount < EditorAutoModeControll::TestCount) {
        ++EditorAutoModeControll::NowCount;
        return stage;
    }
    EditorAutoModeControll::NowCount = 0;
    auto& list = EditorAutoModeControll::TestStageList;
    if (list.size() == 1) return stage < StageManager::TotalStage ? stage + 1 : 0;
    const auto at = std::find(list.begin(), list.end(), stage);
    if (at == list.end()) return stage;
    if (at + 1 == list.end()) {
        list.clear();
        return 0;
    }
    return *(at + 1);
}

[[maybe_unused]] const bool installed = [] {
    AutoPlay::Install({[] { return EditorAutoModeControll::_isAutoMode; }, &RecordResult});
    StageManager::clearHooks.isAutoTest = [] { return EditorAutoModeControll::_isAutoMode; };
    StageManager::clearHooks.nextAutoTestStage = &NextStageAfterClear;
    return true;
}();

}  // namespace
