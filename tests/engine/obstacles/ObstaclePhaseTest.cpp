#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/AnimationManager.h"
#include "engine/logic/ObstacleLogic.h"
#include "engine/obstacles/ActingObstacles.h"
#include "engine/obstacles/BombTimer.h"
#include "engine/obstacles/CreatorObstacles.h"
#include "engine/obstacles/ObstacleFixture.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"

namespace {

using LogicStates::ObstacleLogic;
using obstacletest::ObstacleFixture;

// Obstacle pictures: one token per cell, "TOP/NORMAL" when a cell holds both.
//   .  nothing                 r y g b p   a plain block of the colour
//   L1 L2   lava (hit points)  D1..D4      a bandage (a TOP cover, hit points)
//   I  ice (TOP)               J           a jail (TOP)
//   T3r an ice time bomb, countdown 3, red       V3r  the lava time bomb
//   Cr a chameleon, red        K+ K-       a turn box, open / closed
//   H1 H2  a double block      Q           a lava creator
//   F01 a faction of group 0 with 1 hit point
//   B  a box                   Xr          a red horizontal line bomb
struct Token {
    EID id = EID::NONE;
    EColor color = EColor::NONE;
    int hp = 1;
    int etc = 0;
};

std::optional<EColor> Colour(char c) { return boardtest::PictureLetters::ColorOf(c); }

char Letter(EColor c) {
    static constexpr char kLetters[] = "rygbpon";
    const int i = static_cast<int>(c);
    return i >= 0 && i < 7 ? kLetters[i] : '?';
}

Token Parse(const std::string& t) {
    auto digit = [&t](std::size_t i) { return i < t.size() ? t[i] - '0' : 1; };
    switch (t[0]) {
        case 'L':
            return {EID::LAVA, EColor::NONE, digit(1)};
        case 'D':
            return {EID::BANDAGE, EColor::NONE, digit(1)};
        case 'I':
            return {EID::ICE};
        case 'J':
            return {EID::JAIL};
        case 'T':
        case 'V':
            return {t[0] == 'T' ? EID::TIMEBOMB_ICE : EID::TIMEBOMB_LAVA, *Colour(t[2]), 1, digit(1)};
        case 'C':
            return {EID::CHAMELEON, *Colour(t[1])};
        case 'K':
            return {EID::TURN_BOX, t[1] == '+' ? EColor::RED : EColor::NONE};
        case 'H':
            return {EID::DOUBLE, EColor::NONE, digit(1)};
        case 'Q':
            return {EID::CREATOR_LAVA};
        case 'B':
            return {EID::BOX};
        case 'X':
            return {EID::HORIZONTAL, *Colour(t[1])};
        case 'F':
            return {EID::FACTION, EColor::NONE, digit(2), digit(1)};
        default:
            if (std::optional<EColor> c = Colour(t[0])) return {EID::NORMAL, *c};
            return {};
    }
}

std::string Show(const GameBlock* b) {
    if (!b) return ".";
    const std::string hp = std::to_string(b->HP());
    switch (b->ID()) {
        case EID::NORMAL:
            return std::string(1, Letter(b->Color()));
        case EID::LAVA:
            return "L" + hp;
        case EID::BANDAGE:
            return "D" + hp;
        case EID::ICE:
            return "I";
        case EID::JAIL:
            return "J";
        case EID::TIMEBOMB_ICE:
        case EID::TIMEBOMB_LAVA:
            return (b->ID() == EID::TIMEBOMB_ICE ? "T" : "V") + std::to_string(b->ETC()) + Letter(b->Color());
        case EID::CHAMELEON:
            return std::string("C") + Letter(b->Color());
        case EID::TURN_BOX:
            return b->Color() == EColor::RED ? "K+" : "K-";
        case EID::DOUBLE:
            return "H" + hp;
        case EID::CREATOR_LAVA:
            return "Q";
        case EID::BOX:
            return "B";
        case EID::HORIZONTAL:
            return std::string("X") + Letter(b->Color());
        case EID::FACTION:
            return "F" + std::to_string(b->ETC()) + hp;
        default:
            return "?" + std::string(ToString(b->ID()));
    }
}

class ObstaclePhaseTest : public ObstacleFixture {
protected:
    ~ObstaclePhaseTest() override { AnimationManager::Clear(); }

    // Builds an open board of the picture's size and places its blocks, in reading order.
    void Lay(const std::vector<std::string>& picture) {
        std::vector<std::string> open;
        for (const std::string& row : picture) {
            std::istringstream in(row);
            std::string line;
            for (std::string t; in >> t;) line += line.empty() ? "." : " .";
            open.push_back(line);
        }
        BuildBoard(open);
        StartStage(EID::LAVA);
        for (int r = 0; r < rows; ++r) {
            std::istringstream in(picture[static_cast<std::size_t>(r)]);
            int c = 0;
            for (std::string t; in >> t; ++c) {
                const std::size_t slash = t.find('/');
                // The block under a cover first, as the board build lays them.
                const std::string under = slash == std::string::npos ? t : t.substr(slash + 1);
                for (const std::string& part : {under, slash == std::string::npos ? std::string(".") : t.substr(0, slash)}) {
                    const Token k = Parse(part);
                    if (k.id == EID::NORMAL || k.id == EID::HORIZONTAL)
                        MakeBlock<NormalBlock>(At(c, r), k.id, k.color);
                    else if (k.id != EID::NONE)
                        Place(At(c, r), k.id, k.color, k.hp, k.etc);
                }
            }
        }
        SeedCounts();
    }
    // The totals as the board build seeds them.
    void SeedCounts() {
        ObstacleLogic::LavaCount = 0;
        ObstacleLogic::BandageCount = 0;
        for (const GameBlock* b : manager->GetBlocksToUseID(EID::LAVA)) ObstacleLogic::LavaCount += b->HP();
        for (const GameBlock* b : manager->GetBlocksToUseID(EID::BANDAGE)) ObstacleLogic::BandageCount += b->HP();
    }

    std::vector<std::string> Picture() const {
        std::vector<std::string> out;
        for (int r = 0; r < rows; ++r) {
            std::string line;
            for (int c = 0; c < columns; ++c) {
                const GameTile* cell = At(c, r);
                std::string t = Show(cell->NormalBlock());
                if (const GameBlock* top = cell->GetTopBlockOrNull()) t = Show(top) + "/" + t;
                line += (c ? " " : "") + t;
            }
            out.push_back(line);
        }
        return out;
    }

    // One whole obstacle phase as the obstacle state starts it, run to its end.
    void RunPhase() {
        manager->ActiveObstacle();
        for (int frame = 0; frame < 600 && !manager->IsEndObstacleActive(); ++frame) runner.RunFrame();
        ASSERT_TRUE(manager->IsEndObstacleActive()) << "the obstacle phase never ended";
    }
};

struct PhaseCase {
    const char* name;
    std::vector<std::string> before;
    std::vector<std::string> after;
    int lavaCount = -1;  // the lava total the last phase left, when not the board's own
};

void PrintTo(const PhaseCase& c, std::ostream* os) { *os << c.name; }

class ObstaclePhasePictures : public ObstaclePhaseTest, public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(ObstaclePhasePictures, OnePhaseTurnsTheBoardIntoTheNextPicture) {
    const PhaseCase& c = GetParam();
    platform::Random::InitState(7);
    Lay(c.before);
    if (c.lavaCount >= 0) ObstacleLogic::LavaCount = c.lavaCount;
    RunPhase();
    EXPECT_EQ(Picture(), c.after);
    // A board on which nothing can spread is a normal board: nothing is logged as an error.
    EXPECT_EQ(platform::Log::ErrorCount(), 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Kinds, ObstaclePhasePictures,
    ::testing::Values(
        PhaseCase{"lava_spreads_to_the_free_cell",          {"L1 . r"},             {"L1 L1 r"}},
        PhaseCase{"lava_takes_a_plain_block_without_a_free_cell", {"r L1 I/r"},     {"L1 L1 I/r"}},
        PhaseCase{"lava_takes_a_special_block_last",        {"L1 I/r", "Xr ."},     {"L1 I/r", "L1 ."}},
        PhaseCase{"lava_thickens_when_it_cannot_spread",    {"L1 I/r"},             {"L2 I/r"}},
        PhaseCase{"lava_at_most_two_hit_points_stays",      {"L2 I/r"},             {"L2 I/r"}},
        PhaseCase{"lava_hit_in_the_move_does_not_grow",     {"L1 . ."},             {"L1 . ."}, 2},
        PhaseCase{"over_twenty_lava_thickens_first",
                  {"L2 L2 L2 L2", "L2 L2 L2 L2", "L2 L2 L1 ."},  {"L2 L2 L2 L2", "L2 L2 L2 L2", "L2 L2 L2 ."}},
        PhaseCase{"bandage_covers_a_plain_block",           {"D1/r . I/g", "g . ."}, {"D1/r . I/g", "D1/g . ."}},
        PhaseCase{"bandage_thickens_with_nothing_to_cover", {"D1/r . I/g"},          {"D2/r . I/g"}},
        PhaseCase{"time_bomb_counts_down",                  {"T3r V3b"},             {"T2r V2b"}},
        PhaseCase{"a_jail_holds_the_countdown",             {"J/T3r"},               {"J/T3r"}},
        PhaseCase{"ice_bomb_goes_off_into_ice",
                  {"r . g", "J/y T1b B", "y B r"},      {"I/r I/. I/g", "J/y I/b B", "I/y B I/r"}},
        // The chameleon, turn box and double block are not obstacle-kind blocks: the lava takes them.
        PhaseCase{"lava_bomb_takes_the_acting_blocks_beside_it",
                  {"r Cg r", "K+ V1b H1", "y . r"},       {"r L1 r", "L1 L2 L1", "y L1 r"}},
        PhaseCase{"lava_bomb_goes_off_into_lava",
                  {"r g r", "y V1b B", "y . r"},         {"r L1 r", "L1 L2 B", "y L1 r"}},
        PhaseCase{"turn_boxes_open_and_close",              {"K+ K-"},               {"K- K+"}},
        PhaseCase{"a_double_block_heals",                   {"H1 H2"},               {"H2 H2"}},
        PhaseCase{"a_lava_creator_makes_lava",              {"Q . I/r"},             {"Q L1 I/r"}},
        PhaseCase{"a_faction_group_at_zero_goes",           {"F01 F00 F10 F10"},     {"F01 F00 . ."}}),
    [](const ::testing::TestParamInfo<PhaseCase>& info) { return std::string(info.param.name); });
// clang-format on

// Every acting kind on one board: the phase visits them in its fixed order, each kind's blocks in
// the order they were made.
TEST_F(ObstaclePhaseTest, TheActingKindsActInTheirFixedOrder) {
    platform::Random::InitState(3);
    Lay({"F00 K+ Cr T5r", "H1 V5b Q .", "D1/g T6y L1 Cb"});
    // The creator was hit in the move, so it spawns nothing and the lava itself grows.
    dynamic_cast<ObLavaCreator*>(At(2, 1)->NormalBlock())->IsDamaged = true;
    RunPhase();
    std::vector<std::string> order;
    for (const auto& [kind, block] : manager->Phase().ActedOrder()) {
        std::string entry(ToString(kind));
        if (kind == EID::TIMEBOMB_ICE || kind == EID::TIMEBOMB_LAVA) entry += " " + std::to_string(block->ETC());
        if (kind == EID::FACTION) entry += " destroyed";
        order.push_back(entry);
    }
    const std::vector<std::string> expected = {"CREATOR_LAVA", "LAVA",       "BANDAGE",  "TIMEBOMB_ICE 4",
                                               "TIMEBOMB_ICE 5", "TIMEBOMB_LAVA 4", "CHAMELEON", "CHAMELEON",
                                               "TURN_BOX",     "DOUBLE",     "FACTION destroyed"};
    EXPECT_EQ(order, expected);
}

TEST_F(ObstaclePhaseTest, TheCountdownLabelShowsTheMovesLeft) {
    Lay({"T3r"});
    GameBlock* bomb = At(0, 0)->NormalBlock();
    auto* label = bomb->gameObject().GetComponentInChildren<BombTimer>(true);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->TurnText->text, "3");
    RunPhase();
    EXPECT_EQ(label->TurnText->text, "2");
    RunPhase();
    EXPECT_EQ(label->TurnText->text, "1");
    // The third phase sets it off; the label goes with the bomb.
    RunPhase();
    EXPECT_EQ(Picture(), std::vector<std::string>{"I/r"});
}

// Like its bomb, the label shows only inside the board's mask, unless the tutorial lifts it.
TEST_F(ObstaclePhaseTest, TheCountdownLabelShowsInsideTheBoardMaskUnlessLifted) {
    Lay({"T3r"});
    auto* label = At(0, 0)->NormalBlock()->gameObject().GetComponentInChildren<BombTimer>(true);
    ASSERT_NE(label, nullptr);
    const platform::MeshRenderer* text = label->meshRenderer.Get();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->maskInteraction, platform::SpriteMaskInteraction::VisibleInsideMask);
    label->SetHighlight(true);
    EXPECT_EQ(text->maskInteraction, platform::SpriteMaskInteraction::None);
    label->SetHighlight(false);
    EXPECT_EQ(text->maskInteraction, platform::SpriteMaskInteraction::VisibleInsideMask);
}

// From any colour, orange too, a chameleon takes another of the five colours, and the phase
// waits for its change to end.
TEST_F(ObstaclePhaseTest, AChameleonAlwaysTakesAnotherOfTheFiveColours) {
    Lay({"Cr Co"});
    platform::Random::InitState(11);
    std::vector<EColor> seen;
    for (int move = 0; move < 40; ++move) {
        std::vector<EColor> before;
        for (int c = 0; c < 2; ++c) before.push_back(At(c, 0)->NormalBlock()->Color());
        RunPhase();
        EXPECT_EQ(AnimationManager::AnimCount, 0);
        for (int c = 0; c < 2; ++c) {
            const EColor now = At(c, 0)->NormalBlock()->Color();
            EXPECT_NE(now, before[static_cast<std::size_t>(c)]) << "move " << move;
            EXPECT_LT(static_cast<int>(now), static_cast<int>(EColor::ORANGE)) << "move " << move;
            if (std::find(seen.begin(), seen.end(), now) == seen.end()) seen.push_back(now);
        }
    }
    EXPECT_EQ(seen.size(), 5u);
}

// Hit in one move and again in the next, a double block goes; hit once and then left alone for
// a move, it is whole again.
TEST_F(ObstaclePhaseTest, ADoubleBlockMustBeHitInTwoMovesInARow) {
    Lay({". H2 . H2"});
    GameBlock* kept = At(3, 0)->NormalBlock();
    At(0, 0)->RegisterSidePop(EColor::RED);  // the first one only
    for (GameTile* cell : cells) cell->IsDamagedThisTurn = false;
    RunPhase();
    EXPECT_EQ(Picture(), std::vector<std::string>{". H1 . H2"}) << "hit in the move: no healing";
    // The next move hits both: the first goes, the second is at 1.
    At(2, 0)->RegisterSidePop(EColor::RED);
    RunPhase();
    EXPECT_EQ(Picture(), std::vector<std::string>{". . . H1"});
    RunPhase();  // a move without hits heals it
    EXPECT_EQ(kept->HP(), 2);
}

// A lava bomb adds the lava hit points it lays; an ice bomb none.
TEST_F(ObstaclePhaseTest, ALavaBombAddsItsLavaToTheCount) {
    Lay({"r V1b r", ". r ."});
    EXPECT_EQ(ObstacleLogic::LavaCount, 0);
    RunPhase();
    EXPECT_EQ(Picture(), (std::vector<std::string>{"L1 L2 L1", ". L1 ."}));
    EXPECT_EQ(ObstacleLogic::LavaCount, 5);
}

// A bomb creator at 3 hit points takes two hits and fires on the third: lightning turns plain
// blocks into line bombs, the turn waits for it, and the creator is back at 4 hit points.
TEST_F(ObstaclePhaseTest, ABombCreatorFiresAtItsLastHitPointAndIsWholeAgain) {
    platform::Random::InitState(5);
    Lay({"r g r", "g . g", "r g r"});
    GameBlock* creator = Place(At(1, 1), EID::CREATOR_BOMB, EColor::NONE, 3);
    for (int hit = 0; hit < 2; ++hit) {
        At(1, 0)->RegisterSidePop(EColor::BLUE);
        for (GameTile* cell : cells) cell->IsDamagedThisTurn = false;
    }
    EXPECT_EQ(creator->HP(), 1);
    EXPECT_EQ(AnimationManager::RainbowCount, 0);
    At(1, 0)->RegisterSidePop(EColor::BLUE);
    EXPECT_EQ(creator->HP(), 1) << "the firing hit costs no hit point";
    EXPECT_EQ(AnimationManager::RainbowCount, 1) << "the turn waits for the lightning";
    for (int frame = 0; frame < 300 && AnimationManager::RainbowCount > 0; ++frame) runner.RunFrame();
    EXPECT_EQ(AnimationManager::RainbowCount, 0);
    EXPECT_EQ(creator->HP(), ObBombCreator::kFullHp);
    int lineBombs = 0;
    for (GameTile* cell : cells)
        if (const GameBlock* b = cell->NormalBlock(); b && (b->ID() == EID::HORIZONTAL || b->ID() == EID::VERTICAL))
            ++lineBombs;
    EXPECT_GE(lineBombs, 1);
    EXPECT_LE(lineBombs, ObBombCreator::kLines);
}

// A lava creator hit in a move feeds no lava in that move's phase, and takes no harm; the next
// move's phase feeds it again.
TEST_F(ObstaclePhaseTest, AHitLavaCreatorFeedsNoLavaThatMove) {
    Lay({". Q ."});
    GameBlock* creator = At(1, 0)->NormalBlock();
    At(0, 0)->RegisterSidePop(EColor::RED);
    EXPECT_EQ(creator->HP(), 1);
    RunPhase();
    EXPECT_EQ(Picture(), std::vector<std::string>{". Q ."});
    RunPhase();
    const std::vector<std::string> after = Picture();
    EXPECT_TRUE(after == std::vector<std::string>{"L1 Q ."} || after == std::vector<std::string>{". Q L1"}) << after[0];
}

// The group of a faction is its extra value capped at 2.
TEST_F(ObstaclePhaseTest, AFactionPlacedWithAGroupAboveTwoJoinsGroupTwo) {
    Lay({"F21 ."});
    GameBlock* faction = Place(At(1, 0), EID::FACTION, EColor::NONE, 0, 5);
    EXPECT_EQ(faction->ETC(), 2);
    // Group 2 still has a member with hit points, so neither goes.
    RunPhase();
    EXPECT_EQ(Picture(), std::vector<std::string>{"F21 F20"});
}

}  // namespace
