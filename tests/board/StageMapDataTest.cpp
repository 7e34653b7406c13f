/*
 * Tests the packed integers of a stage record: how they decode, how the record goes to JSON and
 * back, and which broken records the validator reports. The decoding table passes through
 * Describe, which turns raw numbers into a line of text, so a case is a row of numbers beside the
 * sentence expected. The validator tests start from the record OneScreenRecord() returns and
 * change part of it, so a report can be traced to that change. Error texts must begin with the
 * file name and contain the listed wording, which makes the wording in these tables part of what
 * is tested.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "board/LevelDataFixture.h"
#include "board/StageMapData.h"

namespace {

std::string Cell(MapCell c) { return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"; }

// One readable line per decoded value, so that a whole table of packed values reads like the
// level designer's notes.
std::string Describe(const std::string& field, const std::vector<int>& a, const std::vector<int>& b,
                     const std::vector<int>& c) {
    // The tens digit counts screens across and the units digit screens down, each screen being 9
    // by 9 cells: 21 is 2 x 9 = 18 columns and 1 x 9 = 9 rows.
    if (field == "mapSize") {
        MapSize s = DecodeMapSize(a[0]);
        return std::to_string(s.Columns()) + " columns, " + std::to_string(s.Rows()) + " rows";
    }
    // The tens digit is the drop direction and the units digit the cell kind: 12 is direction 1
    // (LEFT) and kind 2 (START), while 3 is direction 0 (UP) and kind 3 (END). The last branch of
    // each chain is a catch-all, so a value with no branch of its own would also print as LADDER
    // or DOWN.
    if (field == "tiles") {
        TileCode t = DecodeTile(a[0]);
        return std::string(t.tileKind == ETileKind::NORMAL  ? "NORMAL"
                           : t.tileKind == ETileKind::VOID  ? "VOID"
                           : t.tileKind == ETileKind::START ? "START"
                           : t.tileKind == ETileKind::END   ? "END"
                                                            : "LADDER") +
               " falling " +
               (t.dropDirection == EDirection::UP      ? "UP"
                : t.dropDirection == EDirection::LEFT  ? "LEFT"
                : t.dropDirection == EDirection::RIGHT ? "RIGHT"
                                                       : "DOWN");
    }
    if (field == "multimapOrder") {
        std::string out;
        // The whole array is read here, since its order is the order of play. Entry 10 is screen
        // (1, 0), whose first cell is (9, 0).
        for (int entry : a) out += (out.empty() ? "" : " then ") + Cell(DecodeScreen(entry).TopLeft());
        return out;
    }
    if (field == "basicBlocks") {
        // 250 * 10000 + 0 * 10 + 1 = 2500001 splits into weight 250, kind 0 (NORMAL) and colour 1.
        SpawnEntry e = DecodeBasicBlock(a[0]);
        return std::string(ToString(e.id)) + " colour " + std::to_string(static_cast<int>(e.color)) + " weight " +
               std::to_string(e.weight);
    }
    if (field == "missions") {
        // Laid out like a spawn entry, with a count in place of the weight: 300126 is 30 of kind
        // 12 (ICE) in colour 6.
        MissionEntry e = DecodeMission(a[0]);
        return std::to_string(e.count) + " x " + std::string(ToString(e.id)) + " colour " +
               std::to_string(static_cast<int>(e.color));
    }
    // Placed objects: the three parallel arrays.
    StageMapData r;
    // The same index in all three arrays describes one object: 305, 1033 and 601 are cell (3, 5),
    // kind 33 with etc 1, and colour 6 with hp 1. Any field name not handled above ends up here,
    // which is how the "object" rows arrive.
    r.object_XY = a;
    r.object_EtcID = b;
    r.object_ColorHp = c;
    std::string out;
    for (const PlacedObject& o : ReadPlacedObjects(r)) {
        if (!out.empty()) out += "; ";
        out += std::string(ToString(o.id)) + " on " + Cell(o.cell);
        // The etc number, which is object_EtcID without its last three digits, means something
        // different for each kind. Kinds with a decoder of their own print its result; the rest
        // print the raw parts.
        switch (o.id) {
            case EID::BARRICADE:
                out += IsVerticalBarricade(o) ? " left edge" : " top edge";
                break;
            case EID::TUNNEL_ENTRANCE:
                // The etc number is the partner's cell, packed as in object_XY: 305034 is kind 34
                // with etc 305, so the exit lies on (3, 5).
                out += " exit " + Cell(TunnelPartner(o));
                break;
            case EID::TUNNEL_EXIT:
                out += " entrance " + Cell(TunnelPartner(o));
                break;
            case EID::RAIL: {
                // Both numbers are split once more: etc 21 is order 2 with remove flag 1, and 205
                // in object_ColorHp is power 2 and rail kind 5. The rail kind takes two digits, as
                // 112 shows with power 1 and kind 12.
                RailProperty rail = DecodeRail(o);
                out += " order " + std::to_string(rail.order) + (rail.isRemove ? " remove" : " keep") + " power " +
                       std::to_string(rail.power) + " kind " + std::to_string(rail.railKind);
                break;
            }
            case EID::CONNECTION: {
                // Etc 205 is order 2 and direction 5, the direction taking two digits. The hp
                // comes from object_ColorHp, where 303 gives 3.
                ConnectionProperty rope = DecodeConnection(o);
                out += " order " + std::to_string(rope.order) + " direction " +
                       std::to_string(static_cast<int>(rope.direction)) + " hp " + std::to_string(rope.hp);
                break;
            }
            case EID::TABLET: {
                // The shape comes from object_ColorHp (302 is shape 2) and the turn from etc.
                // rotationDegrees is tested for holding a value, not for being non-zero: etc 3
                // holds a real 0 and prints "turned 0", whereas etc 7 holds none and prints "as
                // template".
                TabletCode t = DecodeTablet(o);
                out += " shape " + std::to_string(t.shape) + " turned " +
                       (t.rotationDegrees ? std::to_string(*t.rotationDegrees) : std::string("as template")) +
                       (t.sizeSwapped ? " swapped" : "");
                break;
            }
            case EID::GEAR:
                out += IsGearClockwise(o) ? " clockwise" : " counter-clockwise";
                break;
            default:
                out += " etc " + std::to_string(o.ETC) + " colour " + std::to_string(static_cast<int>(o.color)) +
                       " hp " + std::to_string(o.HP);
        }
    }
    return out.empty() ? "nothing" : out;
}

}  // namespace

TEST(StageMapData, PackedFieldsDecodeAsTheLevelFormatSays) {
    struct Case {
        std::string field;
        // For object rows these are object_XY, object_EtcID and object_ColorHp, in that order. For
        // the other fields only a is read.
        std::vector<int> a, b, c;
        std::string expected;
    };
    // Several rows differ from a neighbour in one part only: 1033 and 33 share kind 33 and differ
    // in etc, so just the barricade's edge changes.
    const Case cases[] = {
        {"mapSize", {21}, {}, {}, "18 columns, 9 rows"},
        {"mapSize", {13}, {}, {}, "9 columns, 27 rows"},
        {"mapSize", {11}, {}, {}, "9 columns, 9 rows"},
        {"tiles", {3}, {}, {}, "END falling UP"},
        {"tiles", {33}, {}, {}, "END falling DOWN"},
        {"tiles", {12}, {}, {}, "START falling LEFT"},
        {"tiles", {30}, {}, {}, "NORMAL falling DOWN"},
        {"tiles", {31}, {}, {}, "VOID falling DOWN"},
        {"tiles", {24}, {}, {}, "LADDER falling RIGHT"},
        {"multimapOrder", {10, 11}, {}, {}, "(9, 0) then (9, 9)"},
        {"basicBlocks", {250 * 10000 + 0 * 10 + 1}, {}, {}, "NORMAL colour 1 weight 250"},
        {"missions", {30 * 10000 + 12 * 10 + 6}, {}, {}, "30 x ICE colour 6"},
        {"object", {305}, {1033}, {601}, "BARRICADE on (3, 5) left edge"},
        {"object", {305}, {33}, {601}, "BARRICADE on (3, 5) top edge"},
        {"object", {102}, {305034}, {1}, "TUNNEL_ENTRANCE on (1, 2) exit (3, 5)"},
        {"object", {305}, {102035}, {1}, "TUNNEL_EXIT on (3, 5) entrance (1, 2)"},
        {"object", {0}, {21037}, {205}, "RAIL on (0, 0) order 2 remove power 2 kind 5"},
        {"object", {0}, {30037}, {112}, "RAIL on (0, 0) order 3 keep power 1 kind 12"},
        {"object", {406}, {205052}, {303}, "CONNECTION on (4, 6) order 2 direction 5 hp 3"},
        {"object", {0}, {1043}, {302}, "TABLET on (0, 0) shape 2 turned 90 swapped"},
        {"object", {0}, {3043}, {302}, "TABLET on (0, 0) shape 2 turned 0"},
        {"object", {0}, {7043}, {302}, "TABLET on (0, 0) shape 2 turned as template"},
        {"object", {0}, {1041}, {101}, "GEAR on (0, 0) counter-clockwise"},
        {"object", {0}, {2041}, {101}, "GEAR on (0, 0) clockwise"},
        {"object", {1708}, {3021}, {602}, "TIMEBOMB_ICE on (17, 8) etc 3 colour 6 hp 2"},
        // Reading stops at the first -1 in any of the three arrays.
        {"object", {405, -1}, {12, 0}, {301, 0}, "ICE on (4, 5) etc 0 colour 3 hp 1"},
        {"object", {405, 406, 407}, {12, -1, 12}, {301, 301, 301}, "ICE on (4, 5) etc 0 colour 3 hp 1"},
        // An index beyond the shorter arrays is skipped, not an end.
        {"object", {405, 406}, {12}, {301, 301}, "ICE on (4, 5) etc 0 colour 3 hp 1"},
        {"object", {-1}, {-1}, {-1}, "nothing"},
    };
    // EXPECT_EQ lets the remaining rows run after a mismatch.
    for (const Case& c : cases) EXPECT_EQ(Describe(c.field, c.a, c.b, c.c), c.expected) << c.field;
}

TEST(StageMapData, FirstMissionIsMinusOneWithoutMissions) {
    StageMapData r;
    EXPECT_EQ(FirstMissionID(r), -1);
    // A -1 in first place means there is no mission, even with a proper entry behind it.
    r.missions = {-1, 200000};
    EXPECT_EQ(FirstMissionID(r), -1);
    // The packed value is 200256, and the result is its kind, 25, without count or colour.
    r.missions = {20 * 10000 + 25 * 10 + 6, -1};
    EXPECT_EQ(FirstMissionID(r), 25);
}

TEST(StageMapData, StageNumbersAreWrittenWithAtLeastFourDigits) {
    EXPECT_EQ(StageResourcePath(7), "MapData/0007");
    EXPECT_EQ(StageResourcePath(2900), "MapData/2900");
    // Four digits is a minimum width, so a longer number is not cut.
    EXPECT_EQ(FormatStageNumber(12345), "12345");
    EXPECT_EQ(StageFileName(12), "0012.json");
    // The sign does not count towards the width: -1 becomes a minus followed by four digits.
    EXPECT_EQ(StageFileName(-1), "-0001.json");
}

TEST(StageMapData, WritesCompactJsonWithKeysInTableOrder) {
    StageMapData r;
    r.stageNum = 12;
    r.moveCount = 25;
    r.mapSize = 11;
    r.basicBlocks = {1000000};
    r.multimapOrder = {0};
    r.tiles = {30, 32};
    r.missions = {-1};
    r.object_XY = {405, -1};
    r.object_EtcID = {12, -1};
    r.object_ColorHp = {301, -1};
    // The exact text is compared, so added spaces, another key order or a new key would fail here.
    // The -1 terminators are written like any other entry.
    EXPECT_EQ(platform::WriteJsonRecord(r),
              R"({"stageNum":12,"moveCount":25,"mapSize":11,"basicBlocks":[1000000],"multimapOrder":[0],)"
              R"("tiles":[30,32],"missions":[-1],"object_XY":[405,-1],"object_EtcID":[12,-1],)"
              R"("object_ColorHp":[301,-1]})");
}

TEST(StageMapData, WrittenRecordReadsBackEqualThroughBothReaders) {
    StageMapData r = OneScreenRecord();
    r.stageNum = 2900;
    // The terminators have to survive the trip too: a reader that dropped them would return the
    // same objects but an unequal record.
    r.object_XY = {405, 0, -1};
    r.object_EtcID = {12, 1043, -1};
    r.object_ColorHp = {301, 302, -1};
    const std::string text = platform::WriteJsonRecord(r);
    EXPECT_EQ(ParseStageMapData(text, "MapData/2900"), r);
    EXPECT_EQ(platform::ParseJsonRecord<StageMapData>(text, "MapData/2900"), r);
    // Comparing text as well shows a difference in a written field even if the record's == did not
    // look at it.
    EXPECT_EQ(platform::WriteJsonRecord(ParseStageMapData(text, "MapData/2900")), text);
}

TEST(StageMapData, ReaderKeepsDefaultsForMissingKeysAndSkipsUnknownOnes) {
    // The unknown keys hold nested objects and arrays, a flag and a fraction, so the reader has to
    // step over whole values. A null for mapSize counts as missing, which is why expected leaves
    // that field alone.
    StageMapData r = ParseStageMapData(
        R"({"editorNote":{"by":"ana","tags":[1,[2,{"x":3}]]},"moveCount":17,"tiles":[30,31],"colours":[1,2],)"
        R"("mapSize":null,"flag":true,"missions":[],"ratio":0.5})",
        "MapData/0001");
    StageMapData expected;
    expected.moveCount = 17;
    expected.tiles = {30, 31};
    EXPECT_EQ(r, expected);
}

// Every refusal names the file and the key, like the other records' reader.
TEST(StageMapData, ReaderRefusesWrongTypesNamingTheFileAndTheKey) {
    struct Case {
        const char* text;
        const char* mentions;
    };
    // Numbers must be whole and fit an int, so 20.5 and 99999999999 are refused. A null inside an
    // array is refused as well, although a null for a whole key is accepted above. Array errors
    // also give the entry, counted from 0. Malformed text has no key to name, so those rows look
    // for the kind of failure only.
    const Case cases[] = {
        {R"({"moveCount":"20"})", "key 'moveCount'"},
        {R"({"moveCount":20.5})", "key 'moveCount'"},
        {R"({"mapSize":[11]})", "key 'mapSize'"},
        {R"({"tiles":30})", "key 'tiles'"},
        {R"({"tiles":[30,"31"]})", "key 'tiles': entry 1"},
        {R"({"tiles":[30,null]})", "key 'tiles': entry 1"},
        {R"({"object_XY":[[1]]})", "key 'object_XY': entry 0"},
        {R"({"missions":[99999999999]})", "key 'missions': entry 0"},
        {R"({"stageNum":true})", "key 'stageNum'"},
        {R"([1,2])", "expected a JSON object"},
        {R"(12)", "expected a JSON object"},
        {R"({"tiles":[30,31})", "not valid JSON"},
        {R"({"tiles":[30]} trailing)", "not valid JSON"},
        {"", "not valid JSON"},
    };
    for (const Case& c : cases) {
        try {
            ParseStageMapData(c.text, "MapData/0042");
            // Reached only when nothing was thrown; without it an accepted text would pass
            // unnoticed.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const platform::JsonError& ex) {
            std::string what = ex.what();
            // With start position 0, rfind can match only at the beginning, so this is a prefix
            // test.
            EXPECT_EQ(what.rfind("MapData/0042: ", 0), 0u) << what;
            EXPECT_NE(what.find(c.mentions), std::string::npos) << c.text << " -> " << what;
        }
    }
}

TEST(StageMapData, SoundRecordsHaveNoProblems) {
    EXPECT_TRUE(ValidateStageMapData(OneScreenRecord(), "MapData/0001").empty());
    // 1 and kMaxMoveCount are the two ends of the accepted range; the validator cases for 0 and
    // kMaxMoveCount + 1 lie just outside it.
    EXPECT_TRUE(ValidateStageMapData(OneScreenRecord(1), "MapData/0001").empty());
    EXPECT_TRUE(ValidateStageMapData(OneScreenRecord(kMaxMoveCount), "MapData/0001").empty());
    StageMapData twoColours = OneScreenRecord();
    // Two different NORMAL colours are the fewest that pass, as the "one colour" case further down
    // shows.
    twoColours.basicBlocks = {1000003, 0, 1000004};  // blue and purple, and an empty entry
    EXPECT_TRUE(ValidateStageMapData(twoColours, "MapData/0001").empty());

    StageMapData wide = OneScreenRecord();
    // 33 is three screens each way, so 27 x 27 = 729 tiles are needed. The play order lists five
    // of the nine screens, so leaving some out is allowed.
    wide.mapSize = 33;
    wide.tiles.assign(729, 30);
    wide.multimapOrder = {0, 10, 20, 21, 22};
    // A 2x2 object and a gear in the far corner, a tunnel across screens, a rail and a rope; the
    // entry after the terminator is never read, so it is not checked either.
    wide.object_XY = {2525, 2424, 100, 2626, 500, 600, 9999};
    // The final -1 stands in this array alone and still ends the list, so 9999 and 42 at the same
    // index go unreported. The BIG_SIDE on (25, 25) and the gear on (24, 24) both reach the last
    // cell, (26, 26), and this overlap is no problem to the validator. The tunnel ends, 2626034
    // and 100035, name each other's cells.
    wide.object_EtcID = {16, 41, 2626034, 100035, 21037, 101052, -1};
    wide.object_ColorHp = {601, 301, 1, 1, 205, 303, 42};
    wide.object_XY.push_back(77777);
    wide.object_EtcID.push_back(999);
    wide.object_ColorHp.push_back(999);
    EXPECT_TRUE(ValidateStageMapData(wide, "MapData/0002").empty())
        << ::testing::PrintToString(ValidateStageMapData(wide, "MapData/0002"));

    // A closed loop of four rope links (order 1) and, touching it, an open rope of three (order 2).
    StageMapData ropes = OneScreenRecord();
    // Cells (2, 1) and (3, 1) are neighbours, but their links have orders 1 and 2, so they count
    // as separate ropes. Hit points may differ along one rope, as 601, 602 and 603 do.
    ropes.object_XY = {101, 201, 202, 102, 301, 302, 303, -1};
    ropes.object_EtcID = {107052, 108052, 112052, 111052, 204052, 204052, 209052, -1};
    ropes.object_ColorHp = {601, 602, 601, 603, 601, 601, 601, -1};
    EXPECT_TRUE(ValidateStageMapData(ropes, "MapData/0043").empty())
        << ::testing::PrintToString(ValidateStageMapData(ropes, "MapData/0043"));
}

TEST(StageMapData, ValidatorNamesTheFieldOfEveryBrokenPart) {
    struct Case {
        const char* what;
        std::function<void(StageMapData&)> change;
        const char* mentions;
    };
    // The values are captured by copy because the returned function runs later, in the loop at the
    // end, when these parameters no longer exist.
    auto object = [](int xy, int etcId, int colorHp) {
        return [=](StageMapData& r) {
            r.object_XY = {xy, -1};
            r.object_EtcID = {etcId, -1};
            r.object_ColorHp = {colorHp, -1};
        };
    };
    // Rope links (one colour NONE hit point each), as (cell, order x 100 + direction).
    auto ropes = [](std::vector<std::pair<int, int>> links) {
        // The links are copied for the same reason. No -1 is appended: reading then ends where the
        // arrays end.
        return [=](StageMapData& r) {
            r.object_XY.clear();
            r.object_EtcID.clear();
            r.object_ColorHp.clear();
            for (auto [xy, etc] : links) {
                r.object_XY.push_back(xy);
                // 52 is the kind CONNECTION, so the pair (101, 107) becomes 107052: cell (1, 1),
                // order 1, direction 7.
                r.object_EtcID.push_back(etc * 1000 + 52);
                r.object_ColorHp.push_back(601);
            }
        };
    };
    // Four links on (1, 1), (2, 1), (2, 2) and (1, 2) that close into a ring with no loose end.
    const std::vector<std::pair<int, int>> loop = {{101, 107}, {201, 108}, {202, 112}, {102, 111}};
    auto withLoop = [&](std::vector<std::pair<int, int>> more) {
        // The extra links go in front, so they take the indexes from 0 and a message about
        // object_EtcID[0] means the first extra link, not one of the ring's.
        more.insert(more.end(), loop.begin(), loop.end());
        return more;
    };
    // Some indexes depend on the starting record: basicBlocks[3] needs it to hold three spawn
    // entries, and tiles[80] is the last of its 81 tiles. For an object over the edge the message
    // names the far corner of its footprint: the 3x3 gear at (7, 6) ends on (7 + 2, 6 + 2) = (9,
    // 8).
    const Case cases[] = {
        {"moves past the score range", [](StageMapData& r) { r.moveCount = 2700000; }, "moveCount: 2700000"},
        {"one move past the largest count", [](StageMapData& r) { r.moveCount = kMaxMoveCount + 1; },
         "moveCount: 10000"},
        {"no moves", [](StageMapData& r) { r.moveCount = 0; }, "moveCount: 0"},
        {"negative moves", [](StageMapData& r) { r.moveCount = -3; }, "moveCount: -3"},
        {"one colour",
         [](StageMapData& r) {
             // Both entries are NORMAL in colour 2, with weights 100 and 50: different colours are
             // counted, not entries.
             r.basicBlocks = {1000002, 500002};
         },
         "basicBlocks: the NORMAL entries have 1"},
        {"every cell void", [](StageMapData& r) { r.tiles.assign(81, 31); },
         "multimapOrder[0]: 0 names screen (0, 0), whose cells are all VOID"},
        {"a later screen all void",
         [](StageMapData& r) {
             // 21 is two screens side by side, 18 x 9 = 162 tiles.
             r.mapSize = 21;
             r.tiles.assign(162, 30);
             // Tiles are stored row by row, 18 to a row, so columns 9 to 17 form the second
             // screen. The value 1 is VOID falling UP, where the case above used 31, so the
             // direction digit makes no difference to the check.
             for (int row = 0; row < 9; ++row)
                 for (int column = 9; column < 18; ++column) r.tiles[static_cast<std::size_t>(row * 18 + column)] = 1;
             r.multimapOrder = {0, 10};
         },
         "multimapOrder[1]: 10 names screen (1, 0), whose cells are all VOID"},
        {"one tile short", [](StageMapData& r) { r.tiles.pop_back(); }, "tiles: 80 entries"},
        {"four screens across", [](StageMapData& r) { r.mapSize = 41; }, "mapSize: 41"},
        {"no screens down", [](StageMapData& r) { r.mapSize = 10; }, "mapSize: 10"},
        {"no play order", [](StageMapData& r) { r.multimapOrder.clear(); }, "multimapOrder: empty"},
        {"screen outside",
         [](StageMapData& r) {
             // 1 is screen (0, 1), which would lie below the record's only screen.
             r.multimapOrder = {0, 1};
         },
         "multimapOrder[1]: 1"},
        {"drop direction 4", [](StageMapData& r) { r.tiles[9] = 40; }, "tiles[9]: 40: drop direction 4"},
        {"cell kind 7", [](StageMapData& r) { r.tiles[80] = 37; }, "tiles[80]: 37: cell kind 7"},
        {"negative tile", [](StageMapData& r) { r.tiles[0] = -30; }, "tiles[0]: -30"},
        {"no plain spawn", [](StageMapData& r) { r.basicBlocks = {1000120}; }, "basicBlocks: no NORMAL"},
        {"plain spawn of weight 0", [](StageMapData& r) { r.basicBlocks = {1}; }, "basicBlocks: no NORMAL"},
        {"spawn colour 8", [](StageMapData& r) { r.basicBlocks.push_back(1000008); },
         "basicBlocks[3]: 1000008: colour 8"},
        {"spawn kind in the gap", [](StageMapData& r) { r.basicBlocks.push_back(1000290); },
         "basicBlocks[3]: 1000290: kind 29"},
        {"mission colour 9", [](StageMapData& r) { r.missions = {200009}; }, "missions[0]: 200009: colour 9"},
        {"later mission -1",
         [](StageMapData& r) {
             // FirstMissionID takes a leading -1 to mean no missions; behind a real mission it is
             // refused.
             r.missions = {200000, -1};
         },
         "missions[1]: -1"},
        {"object off the board", object(905, 12, 301), "object_XY[0]: 905 puts ICE on cell (9, 5)"},
        {"object kind 30", object(405, 30, 301), "object_EtcID[0]: 30: kind 30"},
        {"object colour 7", object(405, 12, 701), "object_ColorHp[0]: 701: colour 7"},
        {"negative object value", object(405, -12, 301), "object_EtcID[0]: -12 is negative"},
        {"tunnel exit off the board", object(102, 309034, 1), "object_EtcID[0]: 309034: the partner"},
        {"tunnel entrance off the board", object(102, 1205035, 1), "cell (12, 5), off the 9x9 board"},
        {"2x2 object over the edge", object(807, 16, 601), "object_XY[0]: 807: BIG_SIDE at (8, 7) covers cell (9, 8)"},
        {"gear over the edge", object(706, 41, 301), "object_XY[0]: 706: GEAR at (7, 6) covers cell (9, 8)"},
        {"tablet off the board", object(1000, 3043, 1), "object_XY[0]: 1000 puts TABLET"},
        {"rail kind 13", object(0, 10037, 113), "object_ColorHp[0]: 113: rail kind 13"},
        {"rope direction 13", object(0, 113052, 301), "object_EtcID[0]: 113052: rope direction 13"},
        {"rope direction 0", object(0, 100052, 301), "object_EtcID[0]: 100052: rope direction 0 is no way"},
        {"rope in two pieces", ropes({{101, 102}, {301, 102}}), "object_EtcID[0]: 102052: rope 1 has 2 loose ends"},
        {"rope whose head runs into a loop", ropes(withLoop({{1, 102}})),
         "object_EtcID[0]: 102052: rope 1: the link on (0, 1) leads on to (1, 1), whose link does not come from it"},
        {"two loops of one rope", ropes(withLoop({{404, 107}, {504, 108}, {505, 112}, {405, 111}})),
         "rope 1: only 4 of its 8 links join up into one loop"},
        {"two links on one cell", ropes({{101, 102}, {101, 202}}),
         "object_XY[1]: 101: a second rope link on cell (1, 1)"},
    };
    for (const Case& c : cases) {
        // A fresh record for each case keeps one change from carrying over into the next.
        StageMapData r = OneScreenRecord();
        c.change(r);
        std::vector<std::string> problems = ValidateStageMapData(r, "MapData/0007");
        // This has to be an ASSERT because front() on an empty vector is undefined; the cost is
        // that later cases do not run after such a failure.
        ASSERT_FALSE(problems.empty()) << c.what;
        // Only the first problem is examined, so a change may cause further ones without failing
        // the case.
        EXPECT_EQ(problems.front().rfind("MapData/0007: ", 0), 0u) << problems.front();
        EXPECT_NE(problems.front().find(c.mentions), std::string::npos) << c.what << ": " << problems.front();
    }
}

// The game's one tablet table: kinds 0 to 4 are 1x1, 1x2, 2x2, 2x3 and 3x3 (columns x rows).
TEST(StageMapData, TheTabletTableHasTheFiveEditorShapes) {
    // The order matters as well as the sizes, because a level stores a tablet's kind as its
    // position in this table. Comparing whole vectors also catches an added or missing shape.
    const std::vector<CellSize> shapes(TabletShapes().begin(), TabletShapes().end());
    EXPECT_EQ(shapes, (std::vector<CellSize>{{1, 1}, {1, 2}, {2, 2}, {2, 3}, {3, 3}}));
}

// The level check lays each tablet's whole footprint (its kind's size, swapped by a quarter
// turn) on the 9x9 board and names the file, the field and the first cell off the board.
struct TabletFit {
    const char* what;
    // One object's three values, packed as in the level's arrays; the last digits of colorHp are
    // the tablet kind.
    int xy, etcId, colorHp;
    const char* refusal;  // empty: accepted
};
FB_PRINT_CASES_BY(TabletFit, what)

class TabletFootprintCheck : public ::testing::TestWithParam<TabletFit> {};

TEST_P(TabletFootprintCheck, TheWholeFootprintMustLieOnTheBoard) {
    const TabletFit& c = GetParam();
    StageMapData r = OneScreenRecord();
    r.object_XY = {c.xy, -1};
    r.object_EtcID = {c.etcId, -1};
    r.object_ColorHp = {c.colorHp, -1};
    const std::vector<std::string> problems = ValidateStageMapData(r, "MapData/0042");
    // An accepted tablet must leave no problem of any sort, and the return keeps the code below
    // from indexing an empty list.
    if (!*c.refusal) {
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
        return;
    }
    // A footprint with several cells off the board still gives a single report: the unturned 2x3
    // at (6, 7) loses both (6, 9) and (7, 9).
    ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
    EXPECT_EQ(problems[0].rfind(std::string("MapData/0042: ") + c.refusal, 0), 0u) << problems[0];
}

// Rows sit on either side of the limit. 607 with 603 is a 2x3 on (6, 7): etc 3 leaves it upright,
// reaching row 9, while etc 1 lays it down over columns 6 to 8 and rows 7 and 8. Moved to (7, 7)
// with etc 2 it is still 3 columns wide and ends on (7 + 2, 7 + 1) = (9, 8), the cell the message
// names.
INSTANTIATE_TEST_SUITE_P(
    Shapes, TabletFootprintCheck,
    ::testing::Values(
        // 2x3 at (6, 7) turned a quarter: 3 columns, 2 rows, up to (8, 8).
        TabletFit{"2x3 turned fits the corner", 607, 1043, 603, ""},
        TabletFit{"2x3 unturned reaches below the board", 607, 3043, 603,
                  "object_XY[0]: 607: TABLET at (6, 7) covers cell (7, 9), off the 9x9 board"},
        TabletFit{"2x3 turned reaches past the right edge", 707, 2043, 603,
                  "object_XY[0]: 707: TABLET at (7, 7) covers cell (9, 8), off the 9x9 board"},
        TabletFit{"3x3 in the last three columns fits", 606, 43, 604, ""},
        TabletFit{"3x3 one column further does not", 706, 43, 604,
                  "object_XY[0]: 706: TABLET at (7, 6) covers cell (9, 8), off the 9x9 board"},
        TabletFit{"1x1 in the last cell fits", 808, 3043, 600, ""},
        TabletFit{"kind 5 is not in the table", 0, 3043, 605,
                  "object_ColorHp[0]: 605: tablet kind 5 is not in the tablet table (0 to 4)"}),
    casenames::ByPrint{});
