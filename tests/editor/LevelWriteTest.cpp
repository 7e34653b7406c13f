// Writing the edited level: every level of the game and every odd record the level check lets
// through reads into the editor and writes back as it was; the packed forms of barricades,
// tunnels and rails; saving a level file, and what a save that cannot be made leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "board/LevelDataFixture.h"
#include "editor/EditorLevelFixture.h"
#include "editor/EditorTestPlay.h"
#include "editor/EditorToggleManager.h"

namespace {

namespace fs = std::filesystem;

// The record with its placed objects as a sorted list of (xy, etc-id, colour-hp), read as the game
// reads them (up to an end mark): the editor writes them in its own order, cells row by row, then
// big objects, barricades, tunnel pairs and rails.
using Objects = std::vector<std::array<int, 3>>;
struct Normalised {
    StageMapData record;
    Objects objects;
    bool operator==(const Normalised&) const = default;
};
Normalised Normalise(StageMapData record) {
    Normalised n;
    for (const PlacedObject& o : ReadPlacedObjects(record)) {
        const std::size_t k = static_cast<std::size_t>(o.index);
        n.objects.push_back({record.object_XY[k], record.object_EtcID[k], record.object_ColorHp[k]});
    }
    std::sort(n.objects.begin(), n.objects.end());
    record.object_XY.clear();
    record.object_EtcID.clear();
    record.object_ColorHp.clear();
    n.record = std::move(record);
    return n;
}
void PrintTo(const Normalised& n, std::ostream* os) {
    *os << platform::WriteJsonRecord(n.record) << " objects";
    for (const auto& [xy, etcId, colorHp] : n.objects) *os << " (" << xy << ", " << etcId << ", " << colorHp << ")";
}

// One screen of plain cells falling down from a START row into an END row, with the objects.
StageMapData Screen(int stage, Objects objects) {
    StageMapData r;
    r.stageNum = stage;
    r.moveCount = 30;
    r.mapSize = 11;
    r.basicBlocks = {250000, 250001, 250002, 250003, 250004, 20010};
    r.multimapOrder = {0};
    r.tiles.assign(81, 30);
    for (int x = 0; x < 9; ++x) {
        r.tiles[static_cast<std::size_t>(x)] = 32;
        r.tiles[static_cast<std::size_t>(72 + x)] = 33;
    }
    r.missions = {100000, 50026};
    for (const auto& [xy, etcId, colorHp] : objects) {
        r.object_XY.push_back(xy);
        r.object_EtcID.push_back(etcId);
        r.object_ColorHp.push_back(colorHp);
    }
    return r;
}

// Levels the game's own files do not show: every linked thing, big objects and a layout of
// two screens across whose first one is played second.
std::vector<StageMapData> OddLevels() {
    std::vector<StageMapData> levels;
    // Barricades on both edges, two tunnel pairs (exits first), a rail line of track 2 with the
    // remove mark, and a plain red block under ice.
    levels.push_back(Screen(101, {{103, 33, 601},
                                  {204, 1033, 601},
                                  {205, 401035, 601},
                                  {401, 205034, 1},
                                  {606, 707035, 601},
                                  {707, 606034, 1},
                                  {103, 21037, 102},
                                  {203, 21037, 102},
                                  {303, 21037, 102},
                                  {505, 5, 601},
                                  {105, 0, 601},
                                  {105, static_cast<int>(EID::ICE), 601}}));
    // A tablet turned a quarter, and a BIG_SIDE and a gear starting on the same cell (their
    // layers differ).
    levels.push_back(Screen(102, {{301, 1000 + static_cast<int>(EID::TABLET), 602},
                                  {504, static_cast<int>(EID::BIG_SIDE), 601},
                                  {504, static_cast<int>(EID::GEAR), 601}}));
    StageMapData wide = Screen(103, {{1003, static_cast<int>(EID::OAK), 602}});
    wide.mapSize = 21;
    wide.multimapOrder = {10, 0};
    wide.tiles.assign(162, 30);
    for (int x = 0; x < 18; ++x) {
        wide.tiles[static_cast<std::size_t>(x)] = 32;
        wide.tiles[static_cast<std::size_t>(144 + x)] = 33;
    }
    levels.push_back(wide);
    return levels;
}

class LevelWriteTest : public EditorLevelTest {};

// The strongest promise of the writer: opening a level and saving it loses nothing, and what it
// saves opens again as the same record, field for field.
TEST_F(LevelWriteTest, EveryLevelReadsIntoTheEditorAndWritesBackAsItWas) {
    const std::vector<StageMapData> odd = OddLevels();
    for (const StageMapData& level : odd) {
        ASSERT_TRUE(ValidateStageMapData(level, "odd").empty()) << ValidateStageMapData(level, "odd").front();
        WriteLevel(level.stageNum, level);
    }
    // The odd files the game was once fed, those the level check lets through.
    int stage = 200;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(FIZZLE_TEST_FIXTURES) / "levels")) {
        StageMapData fixture = ParseStageMapData(ReadWholeFile(entry.path()), entry.path().string());
        if (!ValidateStageMapData(fixture, "fixture").empty()) continue;
        fixture.stageNum = ++stage;
        WriteLevel(fixture.stageNum, fixture);
    }

    int levelsSeen = 0;
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(levels()))
        if (std::isdigit(static_cast<unsigned char>(entry.path().filename().string()[0])))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        const StageMapData original = ParseStageMapData(ReadWholeFile(file), file.string());
        const int stage = std::stoi(file.stem().string());
        MapEditor& editor = Open(stage);
        std::string why;
        ASSERT_TRUE(editor.SaveStage(&why)) << why;
        const StageMapData written = ParseStageMapData(ReadWholeFile(levels() / StageFileName(stage)), "saved");
        StageMapData expected = original;
        expected.stageNum = stage;
        EXPECT_EQ(Normalise(written), Normalise(expected));

        // What the editor wrote, it reads back to the very same record.
        Open(stage).ApplyData();
        EXPECT_EQ(MapEditor::GetInstance()->PreMapData(), written);
        ++levelsSeen;
    }
    EXPECT_GE(levelsSeen, 54 + 3);
}

// The packed forms, one of each linked thing, written from the editor's lists.
TEST_F(LevelWriteTest, LinkedThingsAreWrittenInTheirPackedForms) {
    WriteLevel(101, Screen(101, {}));
    MapEditor& editor = Open(101);
    editor.AddBarricadeData({3, 0}, false);
    editor.AddBarricadeData({0, 4}, true);
    editor.AddTunnelInfo({4, 1}, true);
    editor.AddTunnelInfo({6, 6}, true);  // waits for an exit: not written
    editor.AddTunnelInfo({2, 5}, false);
    editor.AddRailInfo({{7, 8}, RailProperty{2, true, 3, 5}});
    editor.ApplyData();
    const StageMapData& r = editor.PreMapData();
    const std::vector<int> xy = {300, 4, 205, 401, 708};
    const std::vector<int> etcId = {33, 1033, 401035, 205034, 31037};
    const std::vector<int> colorHp = {601, 601, 601, 1, 205};
    EXPECT_EQ(r.object_XY, xy);
    EXPECT_EQ(r.object_EtcID, etcId);
    EXPECT_EQ(r.object_ColorHp, colorHp);
    // Test play reads the same record as stage -1.
    EXPECT_EQ(*DataContainer::GetInstance()->GetMapDataOrNULL(-1), r);
}

// The spawn panel keeps the plain blocks as one share, split evenly over the colours once the
// designer changes the table.
TEST_F(LevelWriteTest, AChangedSpawnTableSplitsThePlainShareOverTheColours) {
    WriteLevel(101, Screen(101, {}));
    MapEditor& editor = Open(101);
    auto* panels = platform::FindObjectOfType<EditorToggleManager>();
    ASSERT_NE(panels, nullptr);
    panels->SetBlockCount(3);
    for (EditorStageBlockStatus* row : panels->StageBlockController->Rows())
        if (row->GetStageBlockInfo().blockInfo.ID != EID::NORMAL) row->DestroyStageBlock();
    editor.ApplyData();
    EXPECT_EQ(editor.PreMapData().basicBlocks, (std::vector<int>{330000, 330001, 330002}));
    panels->SetBlockCount(0);
    editor.ApplyData();
    EXPECT_TRUE(editor.PreMapData().basicBlocks.empty());
}

TEST_F(LevelWriteTest, SavingWritesTheStagesFileAtomicallyAndSaysWhereOnScreen) {
    const fs::path game = fs::read_symlink(levels() / "0007.json");
    const std::string gameLevel = ReadWholeFile(game);
    WriteLevel(7, Screen(7, {}));
    MapEditor& editor = Open(7);
    ASSERT_NE(editor.testPanels.Get(), nullptr);
    const fs::path file = levels() / "0007.json";

    std::string why;
    ASSERT_TRUE(editor.SaveStage(&why)) << why;
    EXPECT_EQ(ParseStageMapData(ReadWholeFile(file), "0007.json"), editor.PreMapData());
    EXPECT_FALSE(fs::exists(levels() / "0007.json.tmp"));
    EXPECT_NE(editor.testPanels->messageText->text.find("Saved stage 7 to " + file.string()), std::string::npos);
    // The saved level is what the stage now opens with.
    EXPECT_EQ(*DataContainer::GetInstance()->GetMapDataOrNULL(7), editor.PreMapData());
    EXPECT_EQ(ReadWholeFile(game), gameLevel);  // the game's own file is never written through
}

// A save that cannot be made keeps the older file whole and says why, in the editor too.
TEST_F(LevelWriteTest, ASaveThatCannotBeMadeKeepsTheOlderFileAndSaysWhy) {
    struct Case {
        const char* name;
        int stage;
        bool oneColour;  // the designer leaves the stage one colour
        std::function<void(const fs::path& levels)> block;
        const char* says;
    };
    const Case cases[] = {
        {"temp file blocked", 7, false, [](const fs::path& levels) { fs::create_directory(levels / "0007.json.tmp"); },
         "0007.json"},
        {"stage 0", 0, false, nullptr, "stage 0 is not a stage from 1 to 2900"},
        {"stage -3", -3, false, nullptr, "stage -3 is not a stage from 1 to 2900"},
        {"past the last stage", 2901, false, nullptr, "stage 2901 is not a stage from 1 to 2900"},
        {"one colour", 7, true, nullptr, "basicBlocks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectErrors();
        WriteLevel(7, Screen(7, {}));
        const std::string older = ReadWholeFile(levels() / "0007.json");
        MapEditor& editor = Open(7);
        StageManager::StageNumber = c.stage;
        if (c.block) c.block(levels());
        if (c.oneColour) {
            auto* panels = platform::FindObjectOfType<EditorToggleManager>();
            panels->SetBlockCount(1);
            for (EditorStageBlockStatus* row : panels->StageBlockController->Rows())
                if (row->GetStageBlockInfo().blockInfo.ID != EID::NORMAL) row->DestroyStageBlock();
        }
        std::string why;
        EXPECT_FALSE(editor.SaveStage(&why));
        EXPECT_NE(why.find(c.says), std::string::npos) << why;
        EXPECT_EQ(editor.testPanels->messageText->text, why);
        EXPECT_EQ(ReadWholeFile(levels() / "0007.json"), older);
        for (const char* name : {"0000.json", "-0003.json", "2901.json"}) EXPECT_FALSE(fs::exists(levels() / name));
        fs::remove_all(levels() / "0007.json.tmp");
    }
}

}  // namespace
