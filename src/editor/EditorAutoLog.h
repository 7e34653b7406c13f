#pragma once
// The automatic play test's report: one plain-text block per tested stage, in a file named after
// the stage of the first result ("TestStage 12.json", plain text despite its extension). Tools
// read these files, so the labels stay exactly as they are, "Ramain" included.
#include <filesystem>
#include <string>
#include <vector>

#include "common/Singleton.h"
#include "editor/EditorAutoModeControll.h"

class EditorAutoLog : public Singleton<EditorAutoLog> {
public:
    // Writes the report of the editor batch's results into the process's current folder and then
    // empties them; nothing is written while there are none.
    void TestJson();

    // The blocks of the records, in list order.
    static std::string ReportText(const std::vector<StageChallengeInfo>& records);
    // "TestStage " + the stage + ".json".
    static std::string ReportFileName(int startStage);
    // Writes the report of EditorAutoModeControll's results into folder, replacing an older file
    // of that name, and empties the results. When the file cannot be written the results stay for
    // the next report, error says why, and the result is false. No results: nothing is written.
    static bool WriteReport(const std::filesystem::path& folder, std::string* error = nullptr);
};
