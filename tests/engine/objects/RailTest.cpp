#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "board/RailTrack.h"
#include "engine/logic/TurnFixture.h"
#include "platform/log/Log.h"

namespace {

using boardtest::AddObject;

// Rail pictures: one token per cell, "." for none. A rail is named by the side its blocks come in
// from and the side they leave by (L, R, U, D): "LR" takes blocks from the left and hands them
// to the right; a digit after it names its track (0 when none), so "LR1" lies on track 1.
//
// Block pictures: one token per cell, "TOP/NORMAL_FLOOR" with the parts a cell lacks left out:
//   r y g b p   a plain block        B  a box (NORMAL)    .  no block
//   I           ice (a TOP cover)    J  jam (FLOOR)
// so "I/r_J" is red under ice on jam, and "I/." ice over an empty cell.
int RailKind(const std::string& sides) {
    static const char* kNames[] = {"RL", "LR", "DU", "UD", "RD", "DL", "DR", "LD", "UR", "LU", "RU", "UL"};
    for (int k = 0; k < 12; ++k)
        if (sides == kNames[k]) return k + 1;
    ADD_FAILURE() << "no rail kind " << sides;
    return 0;
}

std::vector<std::vector<std::string>> Grid(const std::vector<std::string>& picture) {
    std::vector<std::vector<std::string>> out;
    for (const std::string& row : picture) {
        std::istringstream in(row);
        out.emplace_back();
        for (std::string t; in >> t;) out.back().push_back(t);
    }
    return out;
}

char Letter(const GameBlock* b) {
    if (!b) return '.';
    switch (b->ID()) {
        case EID::NORMAL:
            return "rygbpon"[std::clamp(static_cast<int>(b->Color()), 0, 6)];
        case EID::BOX:
            return 'B';
        case EID::ICE:
            return 'I';
        case EID::JAM:
            return 'J';
        default:
            return '?';
    }
}

class RailTest : public turntest::TurnFixture {
protected:
    // The record of a board of the pictures' size (every cell playable, nothing falls), its rails
    // and blocks placed; a last row "b b p b" keeps a move on the board, so the build deals
    // nothing. power: every rail's power.
    static StageMapData Record(const std::vector<std::string>& railPicture, const std::vector<std::string>& blocks,
                               int power = 1) {
        const auto rails = Grid(railPicture);
        const auto cells = Grid(blocks);
        const int columns = std::max<int>(4, static_cast<int>(cells.at(0).size()));
        const int rows = static_cast<int>(cells.size());
        std::vector<std::string> board(static_cast<std::size_t>(rows + 1), "");
        for (std::string& row : board)
            for (int c = 0; c < columns; ++c) row += c ? " ." : ".";
        StageMapData record = boardtest::StageRecord(board);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                const std::string t = c < static_cast<int>(cells[static_cast<std::size_t>(r)].size())
                                          ? cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]
                                          : ".";
                PlaceCell(record, {c, r}, t);
            }
        const char* helper[] = {"b", "b", "p", "b"};
        for (int c = 0; c < columns; ++c) PlaceCell(record, {c, rows}, c < 4 ? helper[c] : ".");
        for (int r = 0; r < static_cast<int>(rails.size()); ++r)
            for (int c = 0; c < static_cast<int>(rails[static_cast<std::size_t>(r)].size()); ++c) {
                const std::string& t = rails[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
                if (t == ".") continue;
                const int order = t.size() > 2 ? t[2] - '0' : 0;
                AddObject(record, {c, r}, EID::RAIL, order * 10, static_cast<EColor>(power), RailKind(t.substr(0, 2)));
            }
        return record;
    }

    static void PlaceCell(StageMapData& record, MapCell cell, const std::string& token) {
        std::string rest = token;
        if (const std::size_t floor = rest.find('_'); floor != std::string::npos) {
            AddObject(record, cell, EID::JAM, 0, EColor::NONE, 1);
            rest = rest.substr(0, floor);
        }
        std::string top;
        if (const std::size_t slash = rest.find('/'); slash != std::string::npos) {
            top = rest.substr(0, slash);
            rest = rest.substr(slash + 1);
        }
        if (rest == ".")
            AddObject(record, cell, EID::BLANK);
        else if (rest == "B")
            AddObject(record, cell, EID::BOX, 0, EColor::NONE, 1);
        else if (std::optional<EColor> colour = boardtest::PictureLetters::ColorOf(rest[0]))
            AddObject(record, cell, EID::NORMAL, 0, *colour, 1);
        if (top == "I") AddObject(record, cell, EID::ICE, 0, EColor::NONE, 1);
    }

    void Load(const StageMapData& record) {
        pictureRows = 0;
        for (int k = 0; k < static_cast<int>(record.object_XY.size()); ++k)
            pictureRows = std::max(pictureRows, record.object_XY[static_cast<std::size_t>(k)] % 100);
        boardtest::LoadStageScene(engine, runner, record);
    }

    // The board's cells of the picture (the helper row left out), as a block picture.
    std::vector<std::string> Picture(int pictureColumns) const {
        std::vector<std::string> out;
        for (int r = 0; r < pictureRows; ++r) {
            std::string line;
            for (int c = 0; c < pictureColumns; ++c) {
                const GameTile* cell = Tiles()->GetTileOrNull({c, r});
                std::string t(1, Letter(cell ? cell->NormalBlock() : nullptr));
                if (const GameBlock* top = cell ? cell->GetTopBlockOrNull() : nullptr) t = Letter(top) + ("/" + t);
                if (const GameBlock* floor = cell ? cell->GetBlockOrNULL(EDepth::FLOOR) : nullptr)
                    t += std::string("_") + Letter(floor);
                line += (c ? " " : "") + t;
            }
            out.push_back(line);
        }
        return out;
    }

    // Starts the rails' step as the obstacle phase does and runs it to its end, and then until
    // every carried block has come to rest on its cell.
    void RunRailStep() {
        ASSERT_TRUE(Tiles()->MovingRail());
        EXPECT_FALSE(Tiles()->IsRailEnd);
        int frames = 0;
        for (; frames < 600 && !Tiles()->IsRailEnd; ++frames) runner.RunFrame();
        ASSERT_TRUE(Tiles()->IsRailEnd) << "the rails' step never ended";
        auto resting = [] {
            for (GameBlock* b : Blocks()->Blocks())
                if (b->IsMoving() || b->IsDropMoving() || b->IsTunnel()) return false;
            return true;
        };
        for (; frames < 900 && !resting(); ++frames) runner.RunFrame();
        ASSERT_TRUE(resting());
        runner.RunFrames(30);  // the landing bounce
    }

    // Every block stands where its cell is, and its cell lists it.
    void ExpectBlocksOnTheirCells() const {
        for (GameBlock* b : Blocks()->Blocks()) {
            const GameTile* cell = b->Tile();
            ASSERT_NE(cell, nullptr);
            const std::vector<GameBlock*> live = cell->LiveBlocks();
            EXPECT_NE(std::find(live.begin(), live.end(), b), live.end()) << Letter(b) << " is not on its cell";
            const platform::Vector3 at = b->transform().localPosition, want = cell->GetPosition();
            EXPECT_NEAR(at.x, want.x, 1e-3f);
            EXPECT_NEAR(at.y, want.y, 1e-3f);
        }
    }

    int pictureRows = 0;
};

struct RailCase {
    const char* name;
    std::vector<std::string> rails;
    std::vector<std::string> before;
    std::vector<std::string> after;
    int power = 1;
};

void PrintTo(const RailCase& c, std::ostream* os) { *os << c.name; }

class RailPictures : public RailTest, public ::testing::WithParamInterface<RailCase> {};

TEST_P(RailPictures, OneRailStepTurnsTheBoardIntoTheNextPicture) {
    const RailCase& c = GetParam();
    Load(Record(c.rails, c.before, c.power));
    ASSERT_EQ(Picture(static_cast<int>(Grid(c.before)[0].size())), c.before) << "the board as built";
    RunRailStep();
    EXPECT_EQ(Picture(static_cast<int>(Grid(c.before)[0].size())), c.after);
    ExpectBlocksOnTheirCells();
    EXPECT_EQ(platform::Log::ErrorCount(), 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Tracks, RailPictures,
    ::testing::Values(
        // C goes out of the right end and comes in again at the left end, through a tunnel.
        RailCase{"an_open_line_carries_its_blocks_one_rail_on",
                 {"LR LR LR"},            {"r y g"},            {"g r y"}},
        RailCase{"a_line_running_up_the_board",
                 {"DU", "DU", "DU"},      {"r", "y", "g"},      {"y", "g", "r"}},
        // Clockwise round a square; the empty rail travels along as a gap.
        RailCase{"a_loop_turns_its_blocks_and_its_gap",
                 {"DR LD", "RU UL"},      {"r y", "g ."},       {"g r", ". y"}},
        RailCase{"a_gap_travels_along_an_open_line",
                 {"LR LR LR LR"},         {"r . y g"},          {"g r . y"}},
        RailCase{"a_cover_rides_with_its_block_and_the_floor_stays",
                 {"LR LR LR"},            {"I/r_J y g"},        {"g_J I/r y"}},
        RailCase{"a_cover_over_an_empty_rail_rides_too",
                 {"LR LR"},               {"I/. y"},            {"y I/."}},
        RailCase{"an_obstacle_rides_the_rail",
                 {"LR LR"},               {"B r"},              {"r B"}},
        RailCase{"a_one_rail_line_keeps_its_block",
                 {"LR"},                  {"r"},                {"r"}},
        RailCase{"power_two_makes_two_steps",
                 {"LR LR LR"},            {"r y g"},            {"y g r"},   2},
        RailCase{"power_zero_does_not_move",
                 {"LR LR LR"},            {"r y g"},            {"r y g"},   0},
        // Rails beside a track are never linked into it.
        RailCase{"two_tracks_end_to_end_stay_apart",
                 {"LR LR LR1 LR1"},       {"r y g b"},          {"y r b g"}}),
    [](const ::testing::TestParamInfo<RailCase>& info) { return std::string(info.param.name); });
// clang-format on

// The tracks move one after the other in the order their order values first appear in the
// record, each as often as its power says.
TEST_F(RailTest, TracksMoveInTurnInTheOrderTheyFirstAppear) {
    StageMapData record = Record({". .", ". ."}, {"r y", "g b"});
    AddObject(record, {0, 1}, EID::RAIL, 50, static_cast<EColor>(2), RailKind("LR"));  // track 5, power 2
    AddObject(record, {0, 0}, EID::RAIL, 10, static_cast<EColor>(1), RailKind("LR"));  // track 1
    AddObject(record, {1, 1}, EID::RAIL, 50, static_cast<EColor>(2), RailKind("LR"));
    AddObject(record, {1, 0}, EID::RAIL, 10, static_cast<EColor>(1), RailKind("LR"));
    Load(record);
    ASSERT_EQ(Tiles()->railUnions.size(), 2u);
    EXPECT_EQ(Tiles()->railUnions[0].Order(), 5);
    EXPECT_EQ(Tiles()->railUnions[1].Order(), 1);

    std::vector<std::vector<std::string>> seen{Picture(2)};
    ASSERT_TRUE(Tiles()->MovingRail());
    for (int frame = 0; frame < 600 && !Tiles()->IsRailEnd; ++frame) {
        runner.RunFrame();
        if (Picture(2) != seen.back()) seen.push_back(Picture(2));
    }
    const std::vector<std::vector<std::string>> expected = {
        {"r y", "g b"}, {"r y", "b g"}, {"r y", "g b"}, {"y r", "g b"}};
    EXPECT_EQ(seen, expected);
}

TEST_F(RailTest, WithoutRailsTheStepEndsAtOnce) {
    Load(Record({". ."}, {"r y"}));
    Tiles()->IsRailEnd = false;
    EXPECT_FALSE(Tiles()->MovingRail());
    EXPECT_TRUE(Tiles()->IsRailEnd);
}

// The whole end-of-move phase waits for the rails: it ends only once the blocks have been carried.
TEST_F(RailTest, TheObstaclePhaseEndsAfterTheRails) {
    Load(Record({"LR LR LR"}, {"r y g"}));
    Blocks()->ActiveObstacle();
    int frames = 0;
    for (; frames < 600 && !Blocks()->IsEndObstacleActive(); ++frames) runner.RunFrame();
    ASSERT_TRUE(Blocks()->IsEndObstacleActive());
    EXPECT_TRUE(Tiles()->IsRailEnd);
    EXPECT_EQ(Picture(3), (std::vector<std::string>{"g r y"}));
}

// The editor stops its test play while the rails carry their blocks: nothing is left waiting,
// no counter stays raised, and the next board's rails move again.
TEST_F(RailTest, AStageEndingMidStepLeavesNothingRaised) {
    const StageMapData record = Record({"LR LR LR"}, {"I/r y g"});
    Load(record);
    ASSERT_TRUE(Tiles()->MovingRail());
    auto carrying = [] {
        for (GameBlock* b : Blocks()->Blocks())
            if (b->IsMoving()) return true;
        return false;
    };
    for (int frame = 0; frame < 120 && !carrying(); ++frame) runner.RunFrame();
    ASSERT_TRUE(carrying()) << "the step should be carrying blocks now";

    Blocks()->Clear();
    Tiles()->Clear();
    EXPECT_TRUE(Tiles()->IsRailEnd);
    EXPECT_TRUE(Tiles()->railUnions.empty());
    runner.RunFrames(60);
    EXPECT_TRUE(Tiles()->IsRailEnd);
    EXPECT_EQ(AnimationManager::AnimCount, 0);
    EXPECT_EQ(AnimationManager::FactionCount, 0);
    EXPECT_EQ(AnimationManager::RainbowCount, 0);
    EXPECT_EQ(platform::Log::ErrorCount(), 0);

    Blocks()->Init();
    Tiles()->GameStart();
    Tiles()->SettingTile();
    ASSERT_EQ(Tiles()->railUnions.size(), 1u);
    EXPECT_EQ(Picture(3), (std::vector<std::string>{"I/r y g"}));
    RunRailStep();
    EXPECT_EQ(Picture(3), (std::vector<std::string>{"g I/r y"}));
    ExpectBlocksOnTheirCells();
}

// A record that reaches the board unchecked (the editor's test play) with a broken track: the
// board says why and leaves that track still, while a sound track beside it moves.
TEST_F(RailTest, ABrokenTrackIsLoggedAndStaysStill) {
    StageMapData record = Record({"LR . LR", "LR1 LR1 LR1"}, {"r . y", "g b p"});
    platform::Log::SetQuiet(true);
    Load(record);
    platform::Log::SetQuiet(false);
    EXPECT_EQ(platform::Log::ErrorCount(), 1);
    ASSERT_EQ(Tiles()->railUnions.size(), 1u);
    EXPECT_EQ(Tiles()->railUnions[0].Order(), 1);
    RunRailStep();
    EXPECT_EQ(Picture(3), (std::vector<std::string>{"r . y", "p g b"}));
}

struct BadTrackCase {
    const char* name;
    std::vector<std::string> rails;
    std::string problem;  // the one problem the level check reports
};

void PrintTo(const BadTrackCase& c, std::ostream* os) { *os << c.name; }

class BadRailRows : public ::testing::TestWithParam<BadTrackCase> {};

// A level file whose rails make no single line or loop is refused with the field and the track.
TEST_P(BadRailRows, TheLevelCheckNamesTheTrackAndWhatIsWrong) {
    const BadTrackCase& c = GetParam();
    StageMapData record = boardtest::StageRecord({". . .", ". . .", ". . ."});
    const auto rails = Grid(c.rails);
    for (int r = 0; r < static_cast<int>(rails.size()); ++r)
        for (int col = 0; col < static_cast<int>(rails[static_cast<std::size_t>(r)].size()); ++col) {
            const std::string& t = rails[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)];
            if (t == ".") continue;
            const int kind = t == "13" ? 13 : RailKind(t.substr(0, 2));
            const int power = t.size() > 2 && t[2] == '*' ? std::stoi(t.substr(3)) : 1;    // "LR*12": power 12
            AddObject(record, {col, r}, EID::RAIL, 10, static_cast<EColor>(power), kind);  // track 1
        }
    EXPECT_EQ(ValidateStageMapData(record, "MapData/0044.json"), std::vector<std::string>{c.problem});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Tracks, BadRailRows,
    ::testing::Values(
        BadTrackCase{"a_rail_of_no_kind", {"LR 13"},
                     "MapData/0044.json: object_ColorHp[1]: 113: rail kind 13 is not 1 to 12"},
        BadTrackCase{"a_rail_of_too_much_power", {"LR LR*12"},
                     "MapData/0044.json: object_ColorHp[1]: 1202: rail power 12 is not 0 to 9"},
        BadTrackCase{"a_line_with_a_missing_rail", {"LR . LR"},
                     "MapData/0044.json: object_EtcID[0]: rail track 1: the open track has 2 rails without a previous "
                     "rail (one on (2, 0)); an open track has exactly one"},
        BadTrackCase{"a_loop_that_does_not_close", {"RL LR"},
                     "MapData/0044.json: object_EtcID[0]: rail track 1: the loop from (1, 0) does not close: following "
                     "its rails visits 1 of its 2 rails and runs off the track"},
        BadTrackCase{"a_line_running_into_a_loop", {"LR DR LD", ". RU UL"},
                     "MapData/0044.json: object_EtcID[0]: rail track 1: the line from (0, 0) runs back into itself on "
                     "(1, 0)"}),
    [](const ::testing::TestParamInfo<BadTrackCase>& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
