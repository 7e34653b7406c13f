/*
 * Turns the batch results held by EditorAutoModeControll into text and writes them to a file.
 * TestJson calls WriteReport, which builds the name and the text and then clears the results, so a
 * second call without new results writes nothing.
 */
#include "editor/EditorAutoLog.h"

#include "platform/log/Log.h"
#include "platform/storage/TextFile.h"

std::string EditorAutoLog::ReportText(const std::vector<StageChallengeInfo>& records) {
    std::string text;
    for (const StageChallengeInfo& info : records) {
        text += "Stage : " + std::to_string(info._isStage);
        text += "\nStageChallengeCount : " + std::to_string(info._isChallenge_Count);
        text += "\nStageClearCount : " + std::to_string(info._isClearCount);
        text += "\nRamainMoveCount : [";
        // The last number gets its comma too: 3 and 5 give "[3, 5, ]".
        for (int moves : info.RemainMoveCount) text += std::to_string(moves) + ", ";
        // Fails are worked out here: 9 tries with 4 clears print 5.
        text += "]\nStageFailCount : " + std::to_string(info._isChallenge_Count - info._isClearCount);
        text += "\n\n";
    }
    return text;
}

std::string EditorAutoLog::ReportFileName(int startStage) { return "TestStage " + std::to_string(startStage) + ".json"; }

bool EditorAutoLog::WriteReport(const std::filesystem::path& folder, std::string* error) {
    // A reference, so the clear below empties the shared list itself.
    std::vector<StageChallengeInfo>& records = EditorAutoModeControll::_isChallengeInfo;
    if (records.empty()) return true;
    const std::filesystem::path target = folder / ReportFileName(EditorAutoModeControll::_isStartStage);
    std::string why;
    if (!platform::WriteFileAtomically(target, ReportText(records), &why)) {
        if (error) *error = "could not write the report " + target.string() + ": " + why;
        return false;
    }
    records.clear();
    return true;
}

void EditorAutoLog::TestJson() {
    std::string error;
    if (!WriteReport(".", &error)) platform::Log::Error(error + "; the results are kept for the next report");
}
