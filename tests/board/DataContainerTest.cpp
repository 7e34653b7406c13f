/*
 * Checks how DataContainer reads its block, object, tutorial and level data, and what it answers
 * when a file is missing, broken or read twice. SetUp fills a temporary data folder with a valid
 * set; a test then changes or adds files, loads, and looks at the result through the getters.
 * Files must be in place before the load, because what is filed once is not read again. A bad
 * level file or script costs only its own stage, while a missing base record or required table
 * fails InitData. Errors are counted as well as read, so a fault reported twice fails too.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "board/DataContainer.h"
#include "board/LevelDataFixture.h"
#include "board/StageManager.h"

namespace {

// The two ICE rows differ in depth and share no flag, so a lookup shows which row won and whether
// the two were mixed. There is no NORMAL row, which gives the tests an id without data.
const char* kBlockTable = R"({"obstacleDatas":[
    {"id":"ICE","depth":"TOP","sidePop":true,"isBreak":true},
    {"id":"ICE","depth":"FLOOR","swap":true},
    {"id":"LAVA","depth":"NORMAL","drop":true,"AntiBomb":true}]})";

// Stage 3 has two rows, of which the first should win; stages 3 and 4 share tutorial 1; stage 5
// names tutorial 9, for which SetUp writes no script.
const char* kTutorialTable =
    R"({"tutoDatas":[{"id":1,"stage":3},{"id":2,"stage":3},{"id":1,"stage":4},{"id":9,"stage":5}]})";

// A data folder with every required table, a base record and the level files the test adds.
class DataContainerTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedStage_ = StageManager::StageNumber;
        // The number is static, so a stage set by an earlier test would otherwise still be the
        // current one here.
        StageManager::StageNumber = 0;
        // The argument is the record's move count. Tests pick different counts to tell one record
        // from another.
        base_ = OneScreenRecord(30);
        // A mission list holding just -1 stands for no mission, so stages that fall back to this
        // record get mission id -1.
        base_.missions = {-1};
        data_.WriteRecord("MapData/Base_Mapdata", base_);
        // Names are given without an ending, but the file on disk ends in ".json"; tests that
        // delete one have to add it.
        data_.Write("BlockData", kBlockTable);
        data_.Write("PracticeTutorialData", kTutorialTable);
        data_.Write("PTutoData/TUTO0001", R"({"pracTutoDatas":[{"condition":1,"swapPosition":304},{"condition":2}]})");
        // Only the losing second row of stage 3 names this tutorial. Condition 0 is one the loader
        // refuses with an error, so reading this script would show in the tests that expect no
        // errors.
        data_.Write("PTutoData/TUTO0002", R"({"pracTutoDatas":[{"condition":0}]})");
    }
    void TearDown() override { StageManager::StageNumber = savedStage_; }

    TempDataRoot data_;
    // Gives the number of logged errors and the text of the last one. ResetErrorCount of
    // platform::Log starts the count again, which the tests with several cases use.
    QuietErrors errors_;
    // The base record as it was written, to compare with what the container read back.
    StageMapData base_;
    // Nothing is loaded into it yet. Tests that go through several cases make a container for each
    // one instead, since this one would keep what the first case filed.
    DataContainer container_;
    int savedStage_ = 0;
};

}  // namespace

TEST_F(DataContainerTest, InitDataFilesEveryStageAndStagesWithoutAFileShareTheBaseRecord) {
    StageMapData seven = OneScreenRecord(17);
    data_.WriteRecord("MapData/0007", seven);

    ASSERT_TRUE(container_.InitData()) << errors_.last();
    // A stage without a level file is an ordinary case and logs nothing.
    EXPECT_EQ(errors_.count(), 0) << errors_.last();
    ASSERT_NE(container_.GetMapDataOrNULL(7), nullptr);
    // The stage's own record is compared by value because it was parsed into a new object. The
    // base checks below compare pointers, which proves that stages share one record and not equal
    // copies.
    EXPECT_EQ(*container_.GetMapDataOrNULL(7), seven);
    EXPECT_EQ(container_.GetMapDataOrNULL(8), container_.GetBaseData());
    EXPECT_EQ(container_.GetMapDataOrNULL(2900), container_.GetBaseData());
    EXPECT_EQ(*container_.GetBaseData(), base_);
}

// A stage has a level file of its own when the folder lists its number in four digits with
// ".json", ".txt" or no ending; any other name stands for no stage.
TEST_F(DataContainerTest, LevelFilesAreFoundUnderEveryNameTheLoaderReads) {
    const std::string folder = platform::Resources::DataRoot() + "/MapData/";
    struct Case {
        const char* name;
        int stage;
        // False means that the file, though present and valid, must be ignored and the stage gets
        // the base record.
        bool ownRecord;
    };
    const Case cases[] = {
        {"0012.txt", 12, true},   {"0013", 13, true},          {"15.json", 15, false},
        {"00016.json", 16, false}, {"0017.json.bak", 17, false}, {"0018.json", 18, true},
    };
    // Written straight to the folder because data_.Write would add its own ending. The stream is a
    // temporary, so each file is closed by the end of its statement and complete before InitData
    // reads it. The stage number serves as move count, so a record filed under the wrong stage is
    // noticed.
    for (const Case& c : cases)
        std::ofstream(folder + c.name, std::ios::binary) << platform::WriteJsonRecord(OneScreenRecord(c.stage));

    ASSERT_TRUE(container_.InitData()) << errors_.last();
    for (const Case& c : cases) {
        ASSERT_NE(container_.GetMapDataOrNULL(c.stage), nullptr) << c.name;
        if (c.ownRecord)
            EXPECT_EQ(*container_.GetMapDataOrNULL(c.stage), OneScreenRecord(c.stage)) << c.name;
        else
            EXPECT_EQ(container_.GetMapDataOrNULL(c.stage), container_.GetBaseData()) << c.name;
    }
}

TEST_F(DataContainerTest, FirstBlockDataRowOfAnIdWins) {
    ASSERT_TRUE(container_.LoadObstacleData());
    std::optional<BlockProperty> ice = container_.GetObstacleDataOrNULL(EID::ICE);
    ASSERT_TRUE(ice.has_value());
    EXPECT_EQ(ice->depth, EDepth::TOP);
    EXPECT_TRUE(ice->popProperty.SidePop);
    EXPECT_TRUE(ice->popProperty.Break);
    // The second ICE row sets swap, so true here would mean that the rows were merged instead of
    // the first one kept.
    EXPECT_FALSE(ice->moveProperty.Swap);
    std::optional<BlockProperty> lava = container_.GetObstacleDataOrNULL(EID::LAVA);
    ASSERT_TRUE(lava.has_value());
    EXPECT_TRUE(lava->moveProperty.Drop);
    EXPECT_TRUE(lava->popProperty.AntiBomb);
    EXPECT_FALSE(container_.GetObstacleDataOrNULL(EID::NORMAL).has_value());
}

// Every flag comes from the row key of its own name, none from a neighbour.
TEST_F(DataContainerTest, BlockDataFlagsAreCopiedByName) {
    struct Case {
        const char* key;
        // Reads one flag out of a loaded row. The lambdas below capture nothing, so they convert
        // to this plain pointer.
        bool (*flag)(const BlockProperty&);
    };
    const Case cases[] = {
        {"swap", [](const BlockProperty& p) { return p.moveProperty.Swap; }},
        {"drop", [](const BlockProperty& p) { return p.moveProperty.Drop; }},
        {"AnotherDrop", [](const BlockProperty& p) { return p.moveProperty.AnotherDrop; }},
        {"AnotherSwap", [](const BlockProperty& p) { return p.moveProperty.AnotherSwap; }},
        {"colorPop", [](const BlockProperty& p) { return p.popProperty.ColorPop; }},
        {"bombPop", [](const BlockProperty& p) { return p.popProperty.BombPop; }},
        {"sidePop", [](const BlockProperty& p) { return p.popProperty.SidePop; }},
        {"sideColorPop", [](const BlockProperty& p) { return p.popProperty.SideColorPop; }},
        {"sideBombPop", [](const BlockProperty& p) { return p.popProperty.SideBombPop; }},
        {"isBreak", [](const BlockProperty& p) { return p.popProperty.Break; }},
        {"AntiBomb", [](const BlockProperty& p) { return p.popProperty.AntiBomb; }},
        {"AnotherPop", [](const BlockProperty& p) { return p.popProperty.AnotherPop; }},
    };
    for (const Case& c : cases) {
        // A new container for each key: a reused one would keep the BOX row of the first key and
        // ignore the later ones.
        DataContainer container;
        data_.Write("BlockData",
                    std::string(R"({"obstacleDatas":[{"id":"BOX","depth":"NORMAL",")") + c.key + R"(":true}]})");
        ASSERT_TRUE(container.LoadObstacleData());
        std::optional<BlockProperty> box = container.GetObstacleDataOrNULL(EID::BOX);
        ASSERT_TRUE(box.has_value()) << c.key;
        // Counts how many of the twelve flags the single key turned on. Exactly 1, together with
        // the flag's own check, rules out a key that sets a neighbour as well.
        int set = 0;
        for (const Case& other : cases) set += other.flag(*box) ? 1 : 0;
        EXPECT_TRUE(c.flag(*box)) << c.key;
        EXPECT_EQ(set, 1) << c.key;
    }
}

TEST_F(DataContainerTest, BlockDataRowWithAnUnknownNameIsLoggedWithTheRowAndSkipped) {
    data_.Write("BlockData", R"({"obstacleDatas":[
        {"id":"ICE","depth":"TOPP"},
        {"id":"ICEE","depth":"TOP"},
        {"id":"ICE","depth":"FLOOR"},
        {"id":"BOX","depth":"NORMAL","swap":"yes"},
        {"id":"BOX","depth":"TOP"}]})");
    // Bad rows do not fail the load; they cost only themselves.
    ASSERT_TRUE(container_.LoadObstacleData());
    // Rows count from 0: row 0 has a bad depth, row 1 a bad id and row 3 text where a flag
    // belongs. Rows 2 and 4 are good, so the last error is about row 3.
    EXPECT_EQ(errors_.count(), 3);
    EXPECT_NE(errors_.last().find("BlockData: row 3"), std::string::npos) << errors_.last();
    EXPECT_NE(errors_.last().find("'swap'"), std::string::npos) << errors_.last();
    // The bad rows do not count as "first row", so the later good ones are used.
    EXPECT_EQ(container_.GetObstacleDataOrNULL(EID::ICE)->depth, EDepth::FLOOR);
    EXPECT_EQ(container_.GetObstacleDataOrNULL(EID::BOX)->depth, EDepth::TOP);
}

TEST_F(DataContainerTest, UnknownDepthNameIsReportedWithItsRow) {
    data_.Write("BlockData", R"({"obstacleDatas":[{"id":"JAM","depth":"MIDDLE"}]})");
    ASSERT_TRUE(container_.LoadObstacleData());
    EXPECT_EQ(errors_.count(), 1);
    // The message must quote the row's id and depth as written as well as its number, so the row
    // can be found in the table by either.
    EXPECT_NE(errors_.last().find("row 0 (id \"JAM\", depth \"MIDDLE\")"), std::string::npos) << errors_.last();
    EXPECT_NE(errors_.last().find("depth \"MIDDLE\" is no EDepth name"), std::string::npos) << errors_.last();
}

TEST_F(DataContainerTest, FirstTutorialRowOfAStageWinsAndAMissingScriptYieldsNoChapters) {
    ASSERT_TRUE(container_.LoadTutoData());
    EXPECT_EQ(container_.GetTutorialNumber(3), 1);
    EXPECT_EQ(container_.GetTutorialNumber(4), 1);
    // The number comes from the table alone, so stage 5 has one even though tutorial 9 has no
    // script; -1 is left for stages without a row.
    EXPECT_EQ(container_.GetTutorialNumber(5), 9);
    EXPECT_EQ(container_.GetTutorialNumber(6), -1);

    auto chapters = container_.GetTutorialDataListOrNull(3);
    ASSERT_NE(chapters, nullptr);
    ASSERT_EQ(chapters->pracTutoDatas.size(), 2u);
    EXPECT_EQ(chapters->pracTutoDatas[0].swapPosition, 304);
    // Stages sharing a tutorial share its one loaded script.
    EXPECT_EQ(container_.GetTutorialDataListOrNull(4), chapters);
    // Stage 5's tutorial 9 has no script; stage 6 has no tutorial.
    EXPECT_EQ(container_.GetTutorialDataListOrNull(5), nullptr);
    EXPECT_EQ(container_.GetTutorialDataListOrNull(6), nullptr);
    // Neither a missing script nor a stage without a tutorial counts as an error.
    EXPECT_EQ(errors_.count(), 0);
}

TEST_F(DataContainerTest, BrokenTutorialScriptIsReportedOnceAndLeavesItsTutorialWithoutChapters) {
    data_.Write("PTutoData/TUTO0009", R"({"pracTutoDatas":[{"condition":"swap"}]})");
    // A script that cannot be read does not fail the table: the load succeeds and only stage 5
    // loses its chapters.
    ASSERT_TRUE(container_.LoadTutoData());
    EXPECT_EQ(container_.GetTutorialDataListOrNull(5), nullptr);
    EXPECT_EQ(errors_.count(), 1);
    EXPECT_NE(errors_.last().find("PTutoData/TUTO0009"), std::string::npos) << errors_.last();
    EXPECT_NE(errors_.last().find("'condition'"), std::string::npos) << errors_.last();
}

// A script the tutorial could not play through is refused with the reason, and its stage plays
// without a tutorial.
TEST_F(DataContainerTest, UnplayableTutorialScriptsAreRefusedWithTheirReason) {
    struct Case {
        const char* script;
        // Part of the message that must appear. Chapters and list entries count from 0, so in
        // [204,-3] the bad value is highlightPosition[1].
        const char* reason;
    };
    const Case cases[] = {
        {R"({"pracTutoDatas":[]})", "pracTutoDatas is empty"},
        {R"({"pracTutoDatas":[{"condition":2},{"condition":0}]})", "chapter 1: condition 0 (NONE) never ends"},
        {R"({"pracTutoDatas":[{"condition":7}]})", "chapter 0: condition 7 is not 0 (NONE), 1 (SWAP) or 2 (TOUCH)"},
        {R"({"pracTutoDatas":[{"condition":1,"swapDirection":8,"swapPosition":403}]})",
         "chapter 0: swapDirection 8 is no side"},
        {R"({"pracTutoDatas":[{"condition":2,"highlightPosition":[204,-3]}]})",
         "chapter 0: highlightPosition[1] -3 is negative"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // Chapters stay loaded in a container, so each script needs a fresh one to be read at all.
        DataContainer container;
        data_.Write("PTutoData/TUTO0009", c.script);
        // The count runs on through the loop, so each case is measured against its own start: one
        // more error, no matter how many came before.
        const int before = errors_.count();
        ASSERT_TRUE(container.LoadTutoData());
        EXPECT_EQ(container.GetTutorialDataListOrNull(5), nullptr);
        EXPECT_EQ(errors_.count(), before + 1);
        EXPECT_NE(errors_.last().find("PTutoData/TUTO0009"), std::string::npos) << errors_.last();
        EXPECT_NE(errors_.last().find(c.reason), std::string::npos) << errors_.last();
    }
}

TEST_F(DataContainerTest, MissionIdIsTheFirstMissionsKindOrMinusOneAndTheLastEntryStaysZero) {
    StageMapData relic = OneScreenRecord();
    // The first entry comes to 30256, built from 3, 25 and 6, and the id expected back is the
    // middle part, 25. The second entry is there to be ignored.
    relic.missions = {3 * 10000 + 25 * 10 + 6, 200000};
    StageMapData none = OneScreenRecord();
    none.missions = {-1};
    // An empty list must give the same answer as the list holding just -1.
    StageMapData empty = OneScreenRecord();
    empty.missions.clear();
    data_.WriteRecord("MapData/0001", relic);
    data_.WriteRecord("MapData/0002", none);
    data_.WriteRecord("MapData/0003", empty);
    data_.WriteRecord("MapData/2900", relic);

    ASSERT_TRUE(container_.InitData());
    const std::vector<int>& ids = container_.GetMissionID();
    // Must hold before the indexing below, which reads up to entry 2900.
    ASSERT_EQ(ids.size(), 2901u);
    // Entry n belongs to stage n + 1: ids[0] is stage 1 and ids[2899] is stage 2900. That leaves
    // ids[2900] without a stage, still at 0.
    EXPECT_EQ(ids[0], 25);
    EXPECT_EQ(ids[1], -1);
    EXPECT_EQ(ids[2], -1);
    EXPECT_EQ(ids[3], -1);  // the base record has no mission
    EXPECT_EQ(ids[2899], 25);
    EXPECT_EQ(ids[2900], 0);
}

TEST_F(DataContainerTest, StageMinusOneGivesTheEditorsOwnCopyOfTheBaseRecord) {
    ASSERT_TRUE(container_.LoadBaseMapData());
    auto edit = container_.GetMapDataOrNULL(-1);
    ASSERT_NE(edit, nullptr);
    // Another object with the same content, so that edits to it cannot reach the stages that share
    // the base record.
    EXPECT_NE(edit, container_.GetBaseData());
    EXPECT_EQ(*edit, *container_.GetBaseData());
    // Only -1 is special; another negative number falls back to the base record itself.
    EXPECT_EQ(container_.GetMapDataOrNULL(-2), container_.GetBaseData());

    auto applied = std::make_shared<StageMapData>(OneScreenRecord(5));
    container_.LoadTestMapData(applied);
    // The container keeps the very object it was given, not a copy, so the caller and the
    // container see the same record.
    EXPECT_EQ(container_.GetMapDataOrNULL(-1), applied);
    // The applied record has 5 moves; the base record must still have its 30.
    EXPECT_EQ(container_.GetBaseData()->moveCount, 30);
}

TEST_F(DataContainerTest, FirstMapDataIsACopyFiledUnderTheCurrentStage) {
    StageManager::StageNumber = 44;
    StageMapData loaded = OneScreenRecord(9);
    // Differs from the current stage 44, so the test can see that the number is replaced while the
    // other fields stay as loaded.
    loaded.stageNum = 3;
    container_.SetFirstMapData(loaded);
    StageMapData expected = loaded;
    expected.stageNum = 44;
    EXPECT_EQ(*container_.GetFirstMapData(), expected);
}

TEST_F(DataContainerTest, SaveMapDataOfStage12Writes0012JsonReplacingAnOlderOne) {
    // An older and shorter file under the same name, so the save has to replace its contents.
    std::ofstream(data_.saveFolder() / "0012.json") << "old contents";
    StageMapData record = OneScreenRecord(21);
    record.stageNum = 12;
    ASSERT_TRUE(container_.SaveMapData(record));
    const std::string written = ReadWholeFile(data_.saveFolder() / "0012.json");
    // Compares the whole text, so any remainder of the old file would fail; the next check then
    // reads it back through the parser.
    EXPECT_EQ(written, platform::WriteJsonRecord(record));
    EXPECT_EQ(ParseStageMapData(written, "0012.json"), record);
    // The file under the temporary name must not stay behind after a successful save.
    EXPECT_FALSE(std::filesystem::exists(data_.saveFolder() / "0012.json.tmp"));
}

// Each broken or unplayable file costs only its own stage, with one error that names the file and
// the field.
TEST_F(DataContainerTest, BrokenLevelFileFallsBackToTheBaseRecordWithOneError) {
    StageMapData tilesShort = OneScreenRecord();
    // One screen has 9 x 9 = 81 tiles, so dropping the last gives the "80 entries" of the expected
    // message.
    tilesShort.tiles.pop_back();
    StageMapData tunnelOff = OneScreenRecord();
    // One entry goes into each of the three object lists, so the error should name the value and
    // its place, object_EtcID[0].
    tunnelOff.object_XY = {102};
    tunnelOff.object_EtcID = {1002034};
    tunnelOff.object_ColorHp = {1};
    StageMapData badTile = OneScreenRecord();
    badTile.tiles[40] = 39;
    StageMapData badColour = OneScreenRecord();
    badColour.object_XY = {405};
    badColour.object_EtcID = {12};
    badColour.object_ColorHp = {901};

    struct Case {
        // Owns its text, because some cases build it in a call whose result would be gone by the
        // time the loop runs.
        std::string text;
        const char* mentions;
    };
    const Case cases[] = {
        {R"({"moveCount":20,"tiles":[30,)", "not valid JSON"},
        {R"({"moveCount":20,"tiles":"30"})", "key 'tiles'"},
        {platform::WriteJsonRecord(tilesShort), "tiles: 80 entries"},
        {platform::WriteJsonRecord(tunnelOff), "object_EtcID[0]"},
        {platform::WriteJsonRecord(badTile), "tiles[40]"},
        {platform::WriteJsonRecord(badColour), "object_ColorHp[0]"},
        // Files that load but could never be played.
        {LevelFixtureText("moves_past_the_score_range"), "moveCount: 2700000"},
        {LevelFixtureText("no_moves"), "moveCount: 0"},
        {LevelFixtureText("negative_moves"), "moveCount: -5"},
        {LevelFixtureText("one_colour"), "basicBlocks: the NORMAL entries have 1 colour"},
        {LevelFixtureText("every_cell_void"), "multimapOrder[0]: 0 names screen (0, 0), whose cells are all VOID"},
        // Blocks fall up out of the start cells and off the board; the cells between lie on no chain.
        {LevelFixtureText("upward_gravity_start_row_on_top"), "tiles[9]: cell (0, 1) lies on no drop chain"},
        // The cells above a start cell in mid-column are fed by nothing and fall into no end cell.
        {LevelFixtureText("start_fed_from_the_board"), "tiles[0]: cell (0, 0) lies on no drop chain"},
    };
    for (const Case& c : cases) {
        DataContainer container;
        data_.Write("MapData/0012", c.text);
        // The base record has to be there first, since it is what the broken stage falls back to.
        ASSERT_TRUE(container.LoadBaseMapData());
        // Starts the count after the base record is loaded, so the single error expected below can
        // only come from stage 12.
        platform::Log::ResetErrorCount();
        container.LoadMapData(12);
        container.LoadMapData(12);  // filed now: not read or reported again
        EXPECT_EQ(container.GetMapDataOrNULL(12), container.GetBaseData()) << c.mentions;
        EXPECT_EQ(errors_.count(), 1) << c.mentions;
        EXPECT_NE(errors_.last().find("MapData/0012"), std::string::npos) << errors_.last();
        EXPECT_NE(errors_.last().find(c.mentions), std::string::npos) << errors_.last();
        // The message has to tell what happens to the stage as well as what is wrong with its
        // file.
        EXPECT_NE(errors_.last().find("plays the base level record instead"), std::string::npos) << errors_.last();
    }
}

TEST_F(DataContainerTest, BrokenStageFileDuringInitDataIsReportedOnceEvenWhenItIsTheCurrentStage) {
    // Stage 12 is made the current stage before the load, so a second read of its file for that
    // reason would add a second error.
    StageManager::StageNumber = 12;
    data_.Write("MapData/0012", R"({"tiles":[30]})");
    EXPECT_TRUE(container_.InitData());
    EXPECT_EQ(errors_.count(), 1) << errors_.last();
    EXPECT_EQ(container_.GetMapDataOrNULL(12), container_.GetBaseData());
}

// Without a base record stages would start with no cells and no missions: that must stop the start.
TEST_F(DataContainerTest, MissingOrBrokenBaseRecordFailsInitDataWithAClearError) {
    struct Case {
        const char* baseText;  // null: no file
        const char* mentions;
    };
    const Case cases[] = {
        {nullptr, "Base level record MapData/Base_Mapdata is missing"},
        {R"({"mapSize":11})", "MapData/Base_Mapdata: tiles: 0 entries"},
    };
    for (const Case& c : cases) {
        // Takes away the record that SetUp wrote. In the second round the file is already gone,
        // which remove reports by returning false and not by throwing.
        std::filesystem::remove(data_.root() / "MapData/Base_Mapdata.json");
        if (c.baseText) data_.Write("MapData/Base_Mapdata", c.baseText);
        DataContainer container;
        platform::Log::ResetErrorCount();
        EXPECT_FALSE(container.InitData()) << c.mentions;
        EXPECT_EQ(errors_.count(), 1) << errors_.last();
        // Position 0: the message must begin with this text, which is stricter than the other
        // tests, where it may stand anywhere.
        EXPECT_EQ(errors_.last().find(c.mentions), 0u) << errors_.last();
        EXPECT_EQ(container.GetBaseData(), nullptr);
        // With no base record there is nothing to fall back to, so callers get null for ordinary
        // stages and for the editor's -1 alike.
        EXPECT_EQ(container.GetMapDataOrNULL(5), nullptr);
        EXPECT_EQ(container.GetMapDataOrNULL(-1), nullptr);
        // The mission table can be read even after the failed start, and it answers that there is
        // no mission.
        EXPECT_EQ(container.GetMissionID()[4], -1);
    }
}

TEST_F(DataContainerTest, MissingRequiredTablesFailInitDataWithAClearError) {
    struct Case {
        const char* resource;
        const char* mentions;
    };
    const Case cases[] = {
        {"BlockData", "Block table BlockData is missing"},
        {"PracticeTutorialData", "Tutorial table PracticeTutorialData is missing"},
    };
    for (const Case& c : cases) {
        // Writes the full set of files again. Without it the block table deleted in the first
        // round would still be missing in the second, and the error would be about the wrong
        // table.
        DataContainerTest::SetUp();
        std::filesystem::remove(data_.root() / (std::string(c.resource) + ".json"));
        DataContainer container;
        platform::Log::ResetErrorCount();
        EXPECT_FALSE(container.InitData()) << c.resource;
        EXPECT_EQ(errors_.count(), 1) << errors_.last();
        EXPECT_NE(errors_.last().find(c.mentions), std::string::npos) << errors_.last();
    }
}

TEST_F(DataContainerTest, SecondInitDataKeepsFiledStagesAndRowsButMakesTheBaseRecordsAnew) {
    ASSERT_TRUE(container_.InitData());
    // Holding this pointer keeps the first base record alive, so the new one cannot land at the
    // same address and the comparison below means something.
    auto firstBase = container_.GetBaseData();
    // Stage 100 has no file yet, so what is filed for it is the first base record.
    auto filed = container_.GetMapDataOrNULL(100);
    data_.WriteRecord("MapData/0100", OneScreenRecord(3));
    data_.Write("BlockData", R"({"obstacleDatas":[{"id":"ICE","depth":"SPECIAL"}]})");

    ASSERT_TRUE(container_.InitData());
    EXPECT_NE(container_.GetBaseData(), firstBase);
    // Still the record filed the first time: neither the new level file nor the new base record
    // replaces it.
    EXPECT_EQ(container_.GetMapDataOrNULL(100), filed);
    // The rewritten table says SPECIAL, but the ICE row from the first load stays.
    EXPECT_EQ(container_.GetObstacleDataOrNULL(EID::ICE)->depth, EDepth::TOP);
}

TEST_F(DataContainerTest, ClearEmptiesTheTablesButKeepsChaptersRecordsAndMissionIds) {
    data_.WriteRecord("MapData/0007", OneScreenRecord(17));
    ASSERT_TRUE(container_.InitData());
    auto chapters = container_.GetTutorialDataListOrNull(3);
    container_.Clear();

    // Stage 7 had a record of its own until Clear. Now it falls back to the base record, which
    // shows that the stage table is empty while the base record is kept.
    EXPECT_EQ(container_.GetMapDataOrNULL(7), container_.GetBaseData());
    EXPECT_FALSE(container_.GetObstacleDataOrNULL(EID::ICE).has_value());
    EXPECT_EQ(container_.GetTutorialNumber(3), -1);
    EXPECT_EQ(container_.GetMissionID().size(), 2901u);
    // The chapters stay loaded; a reloaded tutorial row finds them again.
    ASSERT_TRUE(container_.LoadTutoData());
    // The same object as before Clear, so the script was not parsed into a second copy.
    EXPECT_EQ(container_.GetTutorialDataListOrNull(3), chapters);
}

TEST_F(DataContainerTest, ObjectTableKeepsTheFirstRowOfAnId) {
    data_.Write("ObjectData", R"({"objectDatas":[{"id":4,"depth":400,"color":1},{"id":4,"depth":600},{"id":5}]})");
    // Before its table is loaded the lookup is simply empty.
    EXPECT_FALSE(container_.GetObjectDataOrNULL(4).has_value());
    ASSERT_TRUE(container_.LoadObjectData());
    ASSERT_TRUE(container_.GetObjectDataOrNULL(4).has_value());
    // Depth 400 and colour 1 both come from the first row of id 4; the later row with depth 600
    // changes nothing.
    EXPECT_EQ(container_.GetObjectDataOrNULL(4)->depth, 400);
    EXPECT_EQ(container_.GetObjectDataOrNULL(4)->color, 1);
    // A row that gives only its id is still a valid entry.
    EXPECT_TRUE(container_.GetObjectDataOrNULL(5).has_value());
    EXPECT_FALSE(container_.GetObjectDataOrNULL(6).has_value());
}
