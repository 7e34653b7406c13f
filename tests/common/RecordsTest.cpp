/*
 * Checks the default block properties and the JSON form of the table records. Writing is compared
 * as whole strings, so key names, key order and the absence of spaces all count; reading is
 * checked for missing keys, unknown keys and a value of the wrong type.
 */
#include <gtest/gtest.h>

#include "common/Records.h"

using platform::ParseJsonRecord;
using platform::WriteJsonRecord;

TEST(Records, KindWithoutTableRowSwapsFallsAndPopsLikeAPlainBlock) {
    BlockProperty p = DefaultBlockProperty();
    EXPECT_EQ(p.depth, EDepth::NORMAL);
    EXPECT_EQ(p.moveProperty, (BlockMoveProperty{true, true, true, true}));
    BlockPopProperty pop;
    pop.ColorPop = pop.BombPop = pop.Break = pop.AnotherPop = true;
    EXPECT_EQ(p.popProperty, pop);
    // The comparison above rests on the defaults of BlockPopProperty; this states outright that
    // these four flags are off.
    EXPECT_FALSE(p.popProperty.SidePop || p.popProperty.SideBombPop || p.popProperty.SideColorPop ||
                 p.popProperty.AntiBomb);
}

// The data files use the field names as keys, in field order.
TEST(Records, TableRowsWriteTheirFieldNamesInOrder) {
    ObstacleData row;
    row.id = "ICE";
    row.depth = "TOP";
    row.isBreak = true;
    EXPECT_EQ(WriteJsonRecord(row),
              R"({"id":"ICE","depth":"TOP","swap":false,"drop":false,"colorPop":false,"bombPop":false,)"
              R"("sidePop":false,"sideColorPop":false,"sideBombPop":false,"isBreak":true,"AnotherDrop":false,)"
              R"("AnotherPop":false,"AnotherSwap":false,"AntiBomb":false})");
    EXPECT_EQ(WriteJsonRecord(TutoData{7, 3}), R"({"id":7,"stage":3})");
    EXPECT_EQ(WriteJsonRecord(ObjectData{1, 2, 3, 4}), R"({"id":1,"depth":2,"color":3,"itemKind":4})");
    // A default record still writes every key: zeros, false, empty text and an empty array.
    EXPECT_EQ(WriteJsonRecord(PracticeTutorialData{}),
              R"({"condition":0,"explanation":"","isDarkBackground":false,"isShowCharacter":false,)"
              R"("isShowHand":false,"highlightPosition":[],"swapDirection":0,"swapPosition":0,"charPosition":0,)"
              R"("charAnimTrigger":"","isTextboxDown":false})");
}

// A chapter without swap keys admits the swap at (0, 0) toward UP: both read as 0.
TEST(Records, ChapterWithMissingKeysKeepsDefaultsAndIgnoresUnknownKeys) {
    // The unknown key holds an object, so the reader has to skip a nested value, not just a
    // scalar.
    auto list = ParseJsonRecord<PracticeTutorialDataList>(
        R"({"pracTutoDatas":[{"condition":2,"explanation":"null","highlightPosition":[304,1207],"extra":{"a":1}}]})",
        "PTutoData/TUTO0001");
    ASSERT_EQ(list.pracTutoDatas.size(), 1u);
    const PracticeTutorialData& c = list.pracTutoDatas[0];
    EXPECT_EQ(c.condition, 2);
    // The word null in quotes is ordinary text and must not turn into an empty explanation.
    EXPECT_EQ(c.explanation, "null");
    EXPECT_EQ(c.highlightPosition, (std::vector<int>{304, 1207}));
    EXPECT_EQ(c.swapPosition, 0);
    EXPECT_EQ(c.swapDirection, 0);
    EXPECT_FALSE(c.isShowHand);
}

TEST(Records, WrongTypeInATableNamesTheFileAndTheKey) {
    try {
        ParseJsonRecord<TutoDataList>(R"({"tutoDatas":[{"id":"seven","stage":3}]})", "PracticeTutorialData");
        FAIL() << "expected an error";
    } catch (const platform::JsonError& ex) {
        std::string what = ex.what();
        // The message must carry both the name passed to the parser and the key in quotes, so a
        // bad table can be traced.
        EXPECT_NE(what.find("PracticeTutorialData"), std::string::npos) << what;
        EXPECT_NE(what.find("'id'"), std::string::npos) << what;
    }
}
