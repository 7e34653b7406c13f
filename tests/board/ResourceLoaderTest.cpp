/*
 * Checks how level and table resources are read from a temporary data folder and how a level is
 * saved back into it. A read ends in one of three ways: a missing resource stays silent, a broken
 * one logs one error, and a good one gives a record. A refused or failed save logs one error and
 * leaves the older file as it was. The tests set up a TempDataRoot for the files and, where errors
 * matter, a QuietErrors whose count and last message they read.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "board/LevelDataFixture.h"
#include "board/ResourceLoader.h"
#include "board/StageManager.h"
#include "common/Records.h"

namespace fs = std::filesystem;

TEST(ResourceLoader, MissingResourceGivesNullWithoutAnError) {
    TempDataRoot data;
    QuietErrors errors;
    EXPECT_EQ(ResourceLoader<TutoDataList>::LoadResource("PracticeTutorialData"), nullptr);
    LoadResult<StageMapData> result = ResourceLoader<StageMapData>::Load("MapData/0001");
    EXPECT_TRUE(result.missing);
    EXPECT_FALSE(result.broken());
    EXPECT_EQ(errors.count(), 0);
}

TEST(ResourceLoader, ResourceIsParsedIntoTheRecordOfItsType) {
    TempDataRoot data;
    data.Write("PracticeTutorialData", R"({"tutoDatas":[{"id":12,"stage":40}]})");
    auto table = ResourceLoader<TutoDataList>::LoadResource("PracticeTutorialData");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->tutoDatas.size(), 1u);
    EXPECT_EQ(table->tutoDatas[0].id, 12);
    EXPECT_EQ(table->tutoDatas[0].stage, 40);
}

// Level records are checked as they are read; other records only parsed.
TEST(ResourceLoader, BrokenResourceGivesNullAndOneErrorNamingTheResource) {
    TempDataRoot data;
    QuietErrors errors;
    // A single tile on a map of size 11 breaks several rules at once. They are folded into one
    // logged error: the first problem in full, then a note that there are more.
    data.Write("MapData/0003", R"({"mapSize":11,"tiles":[30]})");
    // The key holds an object where a list is expected, so the failure comes from parsing alone.
    data.Write("PracticeTutorialData", R"({"tutoDatas":{"id":1}})");
    EXPECT_EQ(ResourceLoader<StageMapData>::LoadResource("MapData/0003"), nullptr);
    EXPECT_EQ(errors.count(), 1);
    EXPECT_NE(errors.last().find("MapData/0003: tiles: 1 entries"), std::string::npos) << errors.last();
    EXPECT_NE(errors.last().find("more problems"), std::string::npos) << errors.last();
    EXPECT_EQ(ResourceLoader<TutoDataList>::LoadResource("PracticeTutorialData"), nullptr);
    EXPECT_EQ(errors.count(), 2);
    EXPECT_NE(errors.last().find("PracticeTutorialData: key 'tutoDatas'"), std::string::npos) << errors.last();
}

// The game and the editor read levels from the data folder's level folder: a save goes there.
TEST(ResourceLoader, SaveMapInfoWritesIntoTheLevelFolderOfTheDataFolderByDefault) {
    TempDataRoot data;
    ResourceLoaderBase::SetSaveFolder("");
    // The save does not make its own folder: the failure test below removes the folder and expects
    // an error. It must exist before the call.
    fs::create_directories(data.root() / "MapData");
    ASSERT_TRUE(ResourceLoaderBase::SaveMapInfo("{}", 7));
    EXPECT_EQ(ReadWholeFile(data.root() / "MapData" / "0007.json"), "{}");
    EXPECT_EQ(ResourceLoaderBase::SavePath(7), (data.root() / "MapData" / "0007.json").string());
}

// A stage the game never plays gets no file, and no name such as "-0001.json" or "0000.json".
TEST(ResourceLoader, SaveMapInfoRefusesAStageNumberOutsideTheGamesStages) {
    // 0 and TotalStage + 1 lie just outside the range on either side. The expected message spells
    // out 2900, so a change of TotalStage has to be made there as well.
    for (int stage : {0, -1, -12, StageManager::TotalStage + 1, INT_MAX, INT_MIN}) {
        TempDataRoot data;
        QuietErrors errors;
        std::string why;
        EXPECT_FALSE(ResourceLoaderBase::SaveMapInfo("{}", stage, &why)) << stage;
        EXPECT_NE(why.find("stage " + std::to_string(stage) + " is not a stage from 1 to 2900"), std::string::npos)
            << why;
        EXPECT_EQ(errors.count(), 1);
        EXPECT_TRUE(fs::is_empty(data.saveFolder())) << stage;
    }
}

// A write that cannot complete must leave what was there before untouched and say so.
TEST(ResourceLoader, FailedSaveLeavesTheOlderFileWholeAndReportsTheFailure) {
    struct Case {
        const char* what;
        void (*arrange)(const fs::path& folder);
    };
    // The first case puts a folder where the temp file would be opened, so writing fails before
    // the target is touched.
    const Case cases[] = {
        {"the temp file cannot be made",
         [](const fs::path& folder) { fs::create_directory(folder / "0012.json.tmp"); }},
        {"the target is a folder",
         [](const fs::path& folder) {
             fs::remove(folder / "0012.json");
             // The inner folder keeps the target from being empty and serves as the mark that is
             // looked for after the failed save.
             fs::create_directories(folder / "0012.json" / "inside");
         }},
        {"the save folder does not exist", [](const fs::path& folder) { fs::remove_all(folder); }},
    };
    for (const Case& c : cases) {
        TempDataRoot data;
        QuietErrors errors;
        const fs::path folder = data.saveFolder();
        // The unnamed stream closes at the end of this statement, so the older text is on disk
        // before the case is arranged.
        std::ofstream(folder / "0012.json") << "older level";
        c.arrange(folder);

        EXPECT_FALSE(ResourceLoaderBase::SaveMapInfo(R"({"stageNum":12})", 12)) << c.what;
        EXPECT_EQ(errors.count(), 1) << c.what;
        EXPECT_NE(errors.last().find("0012.json"), std::string::npos) << errors.last();
        // Which branch runs depends on the case: the first keeps a regular file, the second has a
        // folder there, and the third has no save folder left to look into.
        if (fs::is_regular_file(folder / "0012.json")) {
            EXPECT_EQ(ReadWholeFile(folder / "0012.json"), "older level") << c.what;
        } else if (fs::exists(folder)) {
            EXPECT_TRUE(fs::exists(folder / "0012.json" / "inside")) << c.what;
        }
        // A temp file of ours is never left behind.
        EXPECT_FALSE(fs::is_regular_file(folder / "0012.json.tmp")) << c.what;
    }
}
