#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/obstacles/ObstacleFixture.h"

namespace {

using obstacletest::ObstacleFixture;

// What one hit left of an obstacle that started at its case's hit points.
struct After {
    int hp = 1;
    bool removed = false;
    int points = 0;
    int counted = 0;  // items of its kind counted for the mission

    bool operator==(const After&) const = default;
};

void PrintTo(const After& a, std::ostream* os) {
    *os << "{hp " << a.hp << (a.removed ? ", removed" : ", stays") << ", " << a.points << " points, " << a.counted
        << " counted}";
}

constexpr After kUntouched{1, false, 0, 0};
constexpr After kBroken{0, true, 25, 1};  // a side pop, a blast or a blast next door broke it
constexpr After kPopped{0, true, 50, 1};  // a match that held it broke it

// The five ways an obstacle is hit, in the order of the columns below.
enum Hit { kMatch, kMatchBeside, kSameColourMatchBeside, kBlast, kBlastBeside, kHitCount };
constexpr const char* kHitNames[kHitCount] = {"a match including it", "a match next to it",
                                              "a same-colour match next to it", "a blast on its cell",
                                              "a blast next door"};

struct KindCase {
    const char* name;
    EID id;
    EColor color;
    int hp;
    bool overBlock;  // a cover with a plain block under it
    After after[kHitCount];
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class ObstacleHitsTest : public ObstacleFixture, public ::testing::WithParamInterface<KindCase> {};

// Each hit on a fresh row of one board: the obstacle at (1, row), the match or blast on (0, row).
// The matches next to it come in RED, or in the obstacle's own colour.
TEST_P(ObstacleHitsTest, EachHitKindLeavesTheObstacleAsItsDataRowSays) {
    const KindCase& c = GetParam();
    BuildBoard({". . .", ". . .", ". . .", ". . .", ". . ."});
    StartStage(c.id);
    for (int hit = 0; hit < kHitCount; ++hit) {
        GameTile* cell = At(1, hit);
        GameTile* source = At(0, hit);
        if (c.overBlock) MakeBlock<NormalBlock>(cell, EID::NORMAL, EColor::GREEN);
        GameBlock* obstacle = Place(cell, c.id, c.color, c.hp);
        ASSERT_NE(obstacle, nullptr);
        const int scoreBefore = stage->PreScore;
        const int countedBefore = Counted();
        switch (hit) {
            case kMatch:
                obstacle->Pop(true);
                break;
            case kMatchBeside:
                source->RegisterSidePop(EColor::RED);
                break;
            case kSameColourMatchBeside:
                source->RegisterSidePop(c.color);
                break;
            case kBlast:
                cell->BombPop();
                break;
            default:
                source->RegisterBombSidePop();
                break;
        }
        const bool removed = !OnCell(cell, obstacle);
        const After seen{removed ? 0 : obstacle->HP(), removed, stage->PreScore - scoreBefore,
                         Counted() - countedBefore};
        EXPECT_EQ(seen, c.after[hit]) << kHitNames[hit];
        if (c.overBlock) {
            EXPECT_NE(cell->NormalBlock(), nullptr) << kHitNames[hit] << ": the block under it stays";
        }
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Kinds, ObstacleHitsTest,
    ::testing::Values(
        //        name               id                        colour          hp cover  match     beside     same colour  blast     blast next door
        KindCase{"box",              EID::BOX,                 EColor::NONE,   1, false, {kUntouched, kBroken, kBroken, kBroken, kBroken}},
        KindCase{"box_with_hp_left", EID::BOX,                 EColor::NONE,   3, false, {{3}, {2}, {2}, {2}, {2}}},
        KindCase{"oak",              EID::OAK,                 EColor::NONE,   1, false, {kUntouched, kBroken, kBroken, kBroken, kBroken}},
        KindCase{"gold",             EID::GOLD,                EColor::NONE,   1, false, {kUntouched, kUntouched, kUntouched, kBroken, kUntouched}},
        KindCase{"jam",              EID::JAM,                 EColor::NONE,   1, false, {kUntouched, kUntouched, kUntouched, kUntouched, kUntouched}},
        KindCase{"ice",              EID::ICE,                 EColor::NONE,   1, true,  {kUntouched, kBroken, kBroken, kBroken, kBroken}},
        KindCase{"colour_box",       EID::BOX_COLOR,           EColor::BLUE,   1, false, {kUntouched, kUntouched, kBroken, kBroken, kUntouched}},
        KindCase{"colour_glass",     EID::GLASS_COLOR,         EColor::BLUE,   1, true,  {kUntouched, kUntouched, kBroken, kBroken, kUntouched}},
        KindCase{"lava",             EID::LAVA,                EColor::NONE,   1, false, {kUntouched, kBroken, kBroken, kBroken, kBroken}},
        KindCase{"jail",             EID::JAIL,                EColor::NONE,   1, true,  {kPopped, kUntouched, kUntouched, kBroken, kUntouched}},
        KindCase{"ice_time_bomb",    EID::TIMEBOMB_ICE,        EColor::BLUE,   1, false, {kPopped, kUntouched, kUntouched, kBroken, kUntouched}},
        KindCase{"lava_time_bomb",   EID::TIMEBOMB_LAVA,       EColor::BLUE,   1, false, {kPopped, kUntouched, kUntouched, kBroken, kUntouched}},
        KindCase{"bandage_cloud",    EID::BANDAGE,             EColor::NONE,   1, true,  {kUntouched, kBroken, kBroken, kBroken, kBroken}},
        KindCase{"gift_box",         EID::GIFTBOX,             EColor::BLUE,   1, false, {kPopped, kUntouched, kUntouched, kBroken, kUntouched}},
        KindCase{"tablet_floor",     EID::TABLET_FLOOR,        EColor::NONE,   1, false, {kUntouched, kUntouched, kUntouched, kBroken, kUntouched}},
        KindCase{"chameleon",        EID::CHAMELEON,           EColor::BLUE,   1, false, {kPopped, kUntouched, kUntouched, kBroken, kUntouched}},
        KindCase{"shield",           EID::SHIELD,              EColor::NONE,   1, false, {kUntouched, kBroken, kBroken, kBroken, kBroken}},
        KindCase{"duck_pond",        EID::RELIC_IN_INVISIBLE_BOX, EColor::NONE, 1, false, {kUntouched, kBroken, kBroken, kBroken, kBroken}},
        KindCase{"invisible_box",    EID::INVISIBLE_BOX,       EColor::NONE,   1, false, {kUntouched, kUntouched, kUntouched, kUntouched, kUntouched}},
        // Never destroyed: every side pop and one blast per wave counts an item, no hit point goes.
        KindCase{"actiniaria",       EID::ACTINIARIA,          EColor::NONE,   1, false, {kUntouched, {1, false, 0, 1}, {1, false, 0, 1}, {1, false, 0, 1}, kUntouched}},
        KindCase{"clam",             EID::CLAM,                EColor::NONE,   2, false, {{2}, {1}, {1}, {1}, {1}}},
        KindCase{"metal_box",        EID::METAL_BOX,           EColor::NONE,   1, false, {kUntouched, kUntouched, kUntouched, kBroken, kBroken}},
        KindCase{"metal_oak",        EID::METAL_OAK,           EColor::NONE,   1, false, {kUntouched, kUntouched, kUntouched, kBroken, kBroken}},
        // Its last hit point sets it off instead: see the fizz's own test.
        KindCase{"fizz",             EID::FIZZ,                EColor::NONE,   2, false, {{2}, {1}, {1}, {1}, {2}}},
        // Open (RED) it takes side pops and blasts; closed (NONE) nothing reaches it.
        KindCase{"open_turn_box",    EID::TURN_BOX,            EColor::RED,    1, false, {kUntouched, kBroken, kBroken, kBroken, kUntouched}},
        KindCase{"closed_turn_box",  EID::TURN_BOX,            EColor::NONE,   1, false, {kUntouched, kUntouched, kUntouched, kUntouched, kUntouched}},
        // Takes no harm: the hits only stop the next obstacle phase's lava.
        KindCase{"lava_creator",     EID::CREATOR_LAVA,        EColor::NONE,   1, false, {kUntouched, kUntouched, kUntouched, kUntouched, kUntouched}}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
