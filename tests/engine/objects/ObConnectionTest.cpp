#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/BoardFixture.h"
#include "board/ConnectionLink.h"
#include "board/GameTile.h"
#include "board/StageManager.h"
#include "board/TileManager.h"
#include "engine/BlockManager.h"
#include "engine/objects/ObConnection.h"
#include "platform/log/Log.h"

namespace {

// The board the ropes lie on: one screen, plain blocks around them, the turn held after the build
// so that nothing refills the cells a burst frees.
const std::vector<std::string> kRopeBoard = {
    "S S S S S S S", ". . . . . . .", ". . . . . . .", ". . . . . . .", "E E E E E E E",
};

// A rope link of the record: its cell, its rope group (order), its orientation and hit points.
struct Link {
    MapCell cell;
    int order;
    EOneWay way;
    int hp;
};

// The ropes of a picture: a loop of four (clockwise from (1, 1)) and three ropes in row 3.
constexpr EOneWay kRight = EOneWay::LEFT_TO_RIGHT;

class RopeTest : public boardtest::BoardFixture {
protected:
    ~RopeTest() override {
        StageManager::StageNumber = savedStage_;
        StageManager::CollectAnimCount = 0;
    }

    void Build(const std::vector<Link>& links) {
        StageMapData record = boardtest::StageRecord(kRopeBoard);
        record.missions = {990000 + static_cast<int>(EID::CONNECTION) * 10 + static_cast<int>(EColor::NONE)};
        for (const Link& l : links)
            boardtest::AddObject(record, l.cell, EID::CONNECTION, l.order * 100 + static_cast<int>(l.way), EColor::NONE,
                                 l.hp);
        savedStage_ = StageManager::StageNumber;
        boardtest::LoadStageScene(engine, runner, record);
    }

    static GameTile* Cell(int x, int y) { return TileManager::GetInstance()->GetTileOrNull({x, y}); }
    static ObConnection* LinkOn(int x, int y) {
        const GameTile* cell = Cell(x, y);
        return cell ? dynamic_cast<ObConnection*>(cell->NormalBlock()) : nullptr;
    }
    static int Counted() { return 99 - StageManager::GetInstance()->GetMissions().at(0)->count; }

    // The rope links of the board: R and the hit points left, "--" for any other cell.
    static std::vector<std::string> Picture() {
        std::vector<std::string> out;
        for (int y = 0; y < static_cast<int>(kRopeBoard.size()); ++y) {
            std::string line;
            for (int x = 0; x < 7; ++x) {
                const ObConnection* link = LinkOn(x, y);
                line += std::string(x ? " " : "") + (link ? "R" + std::to_string(link->HP()) : "--");
            }
            out.push_back(line);
        }
        return out;
    }

    void RunSeconds(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.f) + 1; ++frame) runner.RunFrame();
    }

private:
    int savedStage_ = 0;
};

// Row 1: a loop of four links; row 3: a rope of three (3, 1 and 2 hit points) and, touching its end,
// a rope of another group.
const std::vector<Link> kRopes = {
    {{1, 1}, 1, EOneWay::DOWN_TO_RIGHT, 1},
    {{2, 1}, 1, EOneWay::LEFT_TO_DOWN, 2},
    {{2, 2}, 1, EOneWay::UP_TO_LEFT, 1},
    {{1, 2}, 1, EOneWay::RIGHT_TO_UP, 1},
    {{1, 3}, 2, kRight, 3},
    {{2, 3}, 2, kRight, 1},
    {{3, 3}, 2, kRight, 2},
    {{4, 3}, 3, kRight, 1},
    {{5, 3}, 3, kRight, 1},
};
const std::vector<std::string> kRopesPicture = {
    "-- -- -- -- -- -- --", "-- R1 R2 -- -- -- --", "-- R1 R1 -- -- -- --",
    "-- R3 R1 R2 R1 R1 --", "-- -- -- -- -- -- --",
};

// A side pop or a blast on the cell; a blast on the link itself on a cell damaged earlier.
enum class Hit { Side, Bomb, BombOnDamagedCell };

struct HitCase {
    const char* name;
    std::vector<std::pair<MapCell, Hit>> hits;  // all in one frame
    std::vector<std::string> after;
    int counted;
};
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

class RopeHits : public RopeTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(RopeHits, HitsTurnTheRopesIntoThePicture) {
    const HitCase& c = GetParam();
    Build(kRopes);
    ASSERT_EQ(Picture(), kRopesPicture);
    for (const auto& [at, hit] : c.hits) {
        GameTile* cell = Cell(at.x, at.y);
        if (hit == Hit::Side) {
            cell->SidePop(EColor::RED, EDirection::UP);
        } else if (hit == Hit::Bomb) {
            cell->BombPop();
        } else {
            // The cell itself lets no blast through while damaged; a blast reaching the link does.
            cell->IsDamagedThisTurn = true;
            LinkOn(at.x, at.y)->BombPop();
        }
    }
    RunSeconds(1.f);
    EXPECT_EQ(Picture(), c.after);
    EXPECT_EQ(Counted(), c.counted);
}

INSTANTIATE_TEST_SUITE_P(
    Ropes, RopeHits,
    ::testing::Values(HitCase{"a link above its last hit point loses one only",
                              {{{1, 3}, Hit::Side}},
                              {"-- -- -- -- -- -- --", "-- R1 R2 -- -- -- --", "-- R1 R1 -- -- -- --",
                               "-- R2 R1 R2 R1 R1 --", "-- -- -- -- -- -- --"},
                              0},
                      HitCase{"a link at its last hit point bursts its whole rope and no other",
                              {{{2, 3}, Hit::Side}},
                              {"-- -- -- -- -- -- --", "-- R1 R2 -- -- -- --", "-- R1 R1 -- -- -- --",
                               "-- -- -- -- R1 R1 --", "-- -- -- -- -- -- --"},
                              3},
                      HitCase{"the rope touching another group's end bursts alone",
                              {{{4, 3}, Hit::Bomb}},
                              {"-- -- -- -- -- -- --", "-- R1 R2 -- -- -- --", "-- R1 R1 -- -- -- --",
                               "-- R3 R1 R2 -- -- --", "-- -- -- -- -- -- --"},
                              2},
                      HitCase{"a blast on two last links of one rope bursts each link once",
                              {{{2, 3}, Hit::Bomb}, {{3, 3}, Hit::Bomb}},
                              {"-- -- -- -- -- -- --", "-- R1 R2 -- -- -- --", "-- R1 R1 -- -- -- --",
                               "-- -- -- -- R1 R1 --", "-- -- -- -- -- -- --"},
                              3},
                      HitCase{"a loop bursts both ways round from the hit link, past a link of two hit points",
                              {{{1, 2}, Hit::Side}},
                              {"-- -- -- -- -- -- --", "-- -- -- -- -- -- --", "-- -- -- -- -- -- --",
                               "-- R3 R1 R2 R1 R1 --", "-- -- -- -- -- -- --"},
                              4},
                      HitCase{"a last link bursts on a cell damaged earlier in the phase",
                              {{{5, 3}, Hit::BombOnDamagedCell}},
                              {"-- -- -- -- -- -- --", "-- R1 R2 -- -- -- --", "-- R1 R1 -- -- -- --",
                               "-- R3 R1 R2 -- -- --", "-- -- -- -- -- -- --"},
                              2},
                      HitCase{"a blast on a damaged cell does not wear a link above its last hit point",
                              {{{1, 3}, Hit::BombOnDamagedCell}},
                              kRopesPicture,
                              0}),
    [](const ::testing::TestParamInfo<HitCase>& info) {
        std::string name = info.param.name;
        std::replace_if(
            name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
        return name;
    });

// The burst spreads one link at a time: the hit link leaves first, its two neighbours together
// after it, and the wave stops at the ends of the rope.
TEST_F(RopeTest, TheBurstRunsFromTheHitLinkOutwardOneLinkAtATime) {
    Build(kRopes);
    Cell(2, 3)->SidePop(EColor::RED, EDirection::UP);
    std::vector<int> leftAt(3, -1);  // the frame in which the links on (1, 3), (2, 3), (3, 3) left
    for (int frame = 0; frame < 60; ++frame) {
        runner.RunFrame();
        for (int x = 1; x <= 3; ++x)
            if (leftAt[static_cast<std::size_t>(x - 1)] < 0 && !LinkOn(x, 3))
                leftAt[static_cast<std::size_t>(x - 1)] = frame;
    }
    ASSERT_GE(leftAt[1], 0);
    EXPECT_GT(leftAt[0], leftAt[1]);
    EXPECT_EQ(leftAt[2], leftAt[0]);
    EXPECT_EQ(Counted(), 3);
}

TEST_F(RopeTest, RopesAreGroupedByOrderAndLinkedAlongTheirOrientation) {
    Build(kRopes);
    const TileManager* tiles = TileManager::GetInstance();
    ASSERT_EQ(tiles->connections.size(), kRopes.size());
    ASSERT_EQ(tiles->connectionUnions.size(), 3u);
    auto cells = [](const ObConnectionUnion& rope) {
        std::vector<std::pair<int, int>> out;
        for (const auto& ref : rope.connections) {
            const MapCell m = ConnectionOf(ref.Get())->ConnectionProperty().matrix;
            out.emplace_back(m.x, m.y);
        }
        return out;
    };
    // The loop sorted by column, highest first, then by row; the open ropes from their heads.
    const ObConnectionUnion& loop = tiles->connectionUnions[0];
    EXPECT_EQ(loop.Order(), 1);
    EXPECT_TRUE(loop.isCircle);
    EXPECT_EQ(cells(loop), (std::vector<std::pair<int, int>>{{2, 1}, {2, 2}, {1, 1}, {1, 2}}));
    EXPECT_FALSE(tiles->connectionUnions[1].isCircle);
    EXPECT_EQ(cells(tiles->connectionUnions[1]), (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
    EXPECT_EQ(cells(tiles->connectionUnions[2]), (std::vector<std::pair<int, int>>{{4, 3}, {5, 3}}));

    // The end of one rope touches the head of the next, but the groups stay apart.
    EXPECT_EQ(LinkOn(3, 3)->NextConnection(), nullptr);
    EXPECT_EQ(LinkOn(4, 3)->PreConnection(), nullptr);
    EXPECT_EQ(LinkOn(2, 3)->PreConnection(), LinkOn(1, 3));
    EXPECT_EQ(LinkOn(2, 3)->NextConnection(), LinkOn(3, 3));
    EXPECT_EQ(LinkOn(1, 1)->PreConnection(), LinkOn(1, 2));
}

// Each link shows the rope pieces of its orientation; an open rope shows none past its ends.
TEST_F(RopeTest, RopePiecesFollowTheOrientationAndStopAtTheEnds) {
    Build(kRopes);
    auto shown = [](const ObConnection* link) {
        std::string out;
        for (auto [side, letter] : {std::pair{EDirection::LEFT, 'L'}, std::pair{EDirection::RIGHT, 'R'},
                                    std::pair{EDirection::UP, 'U'}, std::pair{EDirection::DOWN, 'D'}})
            if (link->RopeToward(side)->activeSelf()) out += letter;
        return out;
    };
    EXPECT_EQ(shown(LinkOn(1, 3)), "R");
    EXPECT_EQ(shown(LinkOn(2, 3)), "LR");
    EXPECT_EQ(shown(LinkOn(3, 3)), "L");
    EXPECT_EQ(shown(LinkOn(1, 1)), "RD");
    EXPECT_EQ(shown(LinkOn(2, 2)), "LU");
    EXPECT_EQ(LinkOn(2, 3)->PreDirection(), EDirection::LEFT);
    EXPECT_EQ(LinkOn(2, 3)->NextDirection(), EDirection::RIGHT);
}

// Every hit that leaves hit points shows one more wear piece; at the last hit point all four show.
TEST_F(RopeTest, WearPiecesFollowTheHitPoints) {
    Build({{{2, 1}, 1, kRight, 4}});
    ObConnection* link = LinkOn(2, 1);
    auto worn = [link] {
        int n = 0;
        for (const auto& piece : link->connectionHpSettings) n += piece.renderer->sprite.IsNone() ? 0 : 1;
        return n;
    };
    EXPECT_EQ(worn(), 1);
    for (int expected = 2; expected <= 4; ++expected) {
        Cell(2, 1)->IsDamagedThisTurn = false;
        Cell(2, 1)->SidePop(EColor::RED, EDirection::UP);
        EXPECT_EQ(link->HP(), 5 - expected);
        EXPECT_EQ(worn(), expected);
    }
    EXPECT_EQ(link->connectionHpSettings[3].renderer->transform().localPosition,
              ObConnection::kDamagePiecePositions[3]);
}

// A record the level check refuses, built all the same (the editor's test play does not check):
// a rope whose head runs into a loop of its own. The board is built with an error logged, and a
// hit on the head still bursts every link once.
TEST_F(RopeTest, ARopeRunningIntoALoopIsBuiltWithAnErrorAndStillBurstsOnce) {
    platform::Log::SetQuiet(true);
    platform::Log::ResetErrorCount();
    Build({{{0, 1}, 1, kRight, 1},
           {{1, 1}, 1, EOneWay::DOWN_TO_RIGHT, 1},
           {{2, 1}, 1, EOneWay::LEFT_TO_DOWN, 1},
           {{2, 2}, 1, EOneWay::UP_TO_LEFT, 1},
           {{1, 2}, 1, EOneWay::RIGHT_TO_UP, 1}});
    EXPECT_GE(platform::Log::ErrorCount(), 1);
    EXPECT_NE(platform::Log::LastError().find("rope 1"), std::string::npos) << platform::Log::LastError();
    Cell(0, 1)->SidePop(EColor::RED, EDirection::UP);
    RunSeconds(1.f);
    for (const auto& row : Picture()) EXPECT_EQ(row.find('R'), std::string::npos) << row;
    EXPECT_EQ(Counted(), 5);
    platform::Log::SetQuiet(false);
}

// A link without an orientation is linked to nothing and bursts alone.
TEST_F(RopeTest, ALinkWithoutAnOrientationBurstsAlone) {
    Build({{{1, 1}, 1, EOneWay::NONE, 1}, {{2, 1}, 1, kRight, 1}});
    EXPECT_EQ(LinkOn(1, 1)->NextConnection(), nullptr);
    EXPECT_EQ(LinkOn(1, 1)->PreConnection(), nullptr);
    Cell(1, 1)->BombPop();
    RunSeconds(1.f);
    EXPECT_EQ(LinkOn(1, 1), nullptr);
    EXPECT_NE(LinkOn(2, 1), nullptr);
    EXPECT_EQ(Counted(), 1);
}

}  // namespace
