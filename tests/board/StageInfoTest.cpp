// The stage's weighted spawn table: draws by weight, stage colours, time-bomb countdowns.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CaseNames.h"
#include "board/StageInfo.h"
#include "platform/random/Random.h"

namespace {

// Entries are shared as const, so a draw must hand out a changed copy and cannot recolour the
// table. The last argument is what the tests read back as ETC.
std::shared_ptr<const BlockInfo> Block(EID id, EColor color, int etc = 0) {
    return std::make_shared<const BlockInfo>(id, color, 1, etc);
}

class StageInfoTest : public ::testing::Test {
protected:
    // A fixed seed makes the counts of the statistical tests the same on every run.
    StageInfoTest() { platform::Random::InitState(11); }
    StageInfo info;
};

// The values below sit on both sides of each jump: 4 moves give 12 but 5 give 7. From 5 to 10 the
// cases are moves plus 2, and from 11 on the countdown rises by one per step, as from 13 at 20
// moves to 14 at 21.
struct CountdownCase {
    int moves;
    int countdown;
};

class TimeBombCountdownTest : public ::testing::TestWithParam<CountdownCase> {};

// The time bomb is the only entry with weight, so every draw gives it; the plain entry only lends
// its colour.
TEST_P(TimeBombCountdownTest, SpawnedTimeBombsCountDownFromTheStagesMoveCount) {
    for (EID bomb : {EID::TIMEBOMB_ICE, EID::TIMEBOMB_LAVA}) {
        platform::Random::InitState(3);
        StageInfo info;
        info.moveCount = GetParam().moves;
        // Neither the 99 nor the purple may survive the draw: the countdown replaces the first,
        // and the stage's one plain colour, blue, replaces the second.
        info.AddBasicBlock(Block(bomb, EColor::PURPLE, 99), 1.f);
        info.AddBasicBlock(Block(EID::NORMAL, EColor::BLUE), 0.f);
        const std::optional<BlockInfo> drawn = info.GetRandomBlock();
        ASSERT_TRUE(drawn.has_value());
        EXPECT_EQ(drawn->ID, bomb);
        EXPECT_EQ(drawn->ETC, GetParam().countdown) << "moves " << GetParam().moves;
        EXPECT_EQ(drawn->color, EColor::BLUE);
    }
}

[[maybe_unused]] void PrintTo(const CountdownCase& c, std::ostream* os) { *os << c.moves << " moves"; }
INSTANTIATE_TEST_SUITE_P(MoveCounts, TimeBombCountdownTest,
                         ::testing::Values(CountdownCase{0, 11}, CountdownCase{1, 12}, CountdownCase{4, 12},
                                           CountdownCase{5, 7}, CountdownCase{7, 9}, CountdownCase{9, 11},
                                           CountdownCase{10, 12}, CountdownCase{11, 13}, CountdownCase{20, 13},
                                           CountdownCase{21, 14}, CountdownCase{30, 14}, CountdownCase{31, 15},
                                           CountdownCase{40, 15}, CountdownCase{41, 16}, CountdownCase{59, 16},
                                           CountdownCase{60, 17}, CountdownCase{69, 17}),
                         casenames::ByPrint{});

TEST_F(StageInfoTest, EmptyTableDrawsNothing) { EXPECT_FALSE(info.GetRandomBlock().has_value()); }

TEST_F(StageInfoTest, ColourCarryingKindsTakeAStageColourAndOthersKeepTheirOwn) {
    // The colour is replaced but the 4 is not: unlike the time bombs, glass keeps the ETC of its
    // entry.
    const auto glass = Block(EID::GLASS_COLOR, EColor::PURPLE, 4);
    info.AddBasicBlock(glass, 1.f);
    info.AddBasicBlock(Block(EID::NORMAL, EColor::GREEN), 0.f);  // weightless: lends only its colour
    std::optional<BlockInfo> drawn = info.GetRandomBlock();
    ASSERT_TRUE(drawn.has_value());
    EXPECT_EQ(drawn->ID, EID::GLASS_COLOR);
    EXPECT_EQ(drawn->color, EColor::GREEN);
    EXPECT_EQ(drawn->ETC, 4);
    EXPECT_EQ(glass->color, EColor::PURPLE) << "the table's entry is never changed";

    // A table of its own, so that the weighted glass entry above cannot be drawn in place of the
    // box.
    StageInfo boxes;
    boxes.AddBasicBlock(Block(EID::BOX_COLOR, EColor::PURPLE, 2), 1.f);
    boxes.AddBasicBlock(Block(EID::NORMAL, EColor::GREEN), 0.f);
    drawn = boxes.GetRandomBlock();
    ASSERT_TRUE(drawn.has_value());
    EXPECT_EQ(drawn->color, EColor::PURPLE);
    EXPECT_EQ(drawn->ETC, 2);
}

TEST_F(StageInfoTest, PlainBlocksAreColouredEvenlyAmongTheTablesPlainColours) {
    // Red entries hold 10 of the 11 weight. If the colour came from the drawn entry, about 3636 of
    // 4000 draws would be red; an even choice between two colours gives about 2000.
    info.AddBasicBlock(Block(EID::NORMAL, EColor::RED), 9.f);
    info.AddBasicBlock(Block(EID::NORMAL, EColor::YELLOW), 1.f);
    info.AddBasicBlock(Block(EID::NORMAL, EColor::RED), 1.f);  // a second red entry is no new colour
    EXPECT_EQ(info.GetColorCount(), 2);
    int red = 0;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) red += info.GetRandomBlock()->color == EColor::RED ? 1 : 0;
    // The colour is drawn apart from the entry, so the heavy red entry does not favour red.
    EXPECT_NEAR(red, kDraws / 2, kDraws / 20);
}

// Two equal-looking entries stay two and together weigh as much as one entry of their sum.
TEST_F(StageInfoTest, EqualLookingEntriesStayApartAndShareTheDrawsOfTheirSummedWeight) {
    // The boxes weigh 1 + 1 against 2 for the ice, so half of the draws are boxes. Merged into one
    // entry of weight 1 they would come up in a third, about 1333, well outside the allowed 1800
    // to 2200.
    info.AddBasicBlock(Block(EID::BOX, EColor::NONE), 1.f);
    info.AddBasicBlock(Block(EID::BOX, EColor::NONE), 1.f);
    info.AddBasicBlock(Block(EID::ICE, EColor::NONE), 2.f);
    EXPECT_EQ(info.GetBlocks().size(), 3u);
    int boxes = 0;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) boxes += info.GetRandomBlock()->ID == EID::BOX ? 1 : 0;
    EXPECT_NEAR(boxes, kDraws / 2, kDraws / 20);
}

TEST_F(StageInfoTest, TheSameEntryOrMissionObjectIsListedOnce) {
    const auto block = Block(EID::NORMAL, EColor::RED);
    info.AddBasicBlock(block, 1.f);
    // The entry is recognised by its pointer, and the second call is dropped whole: the weight
    // stays 1 and becomes neither 5 nor 6.
    info.AddBasicBlock(block, 5.f);
    ASSERT_EQ(info.GetBlocks().size(), 1u);
    EXPECT_EQ(info.GetBlocks()[0].second, 1.f);

    const auto mission = std::make_shared<MissionKind>(EID::ICE, EColor::NONE, 3);
    info.AddMissions(mission);
    info.AddMissions(mission);
    // Equal values in a new object make a second mission, because identity is what counts and not
    // content.
    info.AddMissions(std::make_shared<MissionKind>(EID::ICE, EColor::NONE, 3));
    EXPECT_EQ(info.GetMissions().size(), 2u);
}

TEST_F(StageInfoTest, SameSeedDrawsTheSameBlocks) {
    info.AddBasicBlock(Block(EID::NORMAL, EColor::RED), 1.f);
    info.AddBasicBlock(Block(EID::NORMAL, EColor::BLUE), 1.f);
    info.AddBasicBlock(Block(EID::ICE, EColor::NONE), 1.f);
    auto draw = [&] {
        // Seeding inside the lambda starts both runs from the same state, so it does not matter
        // which one is evaluated first.
        platform::Random::InitState(42);
        std::vector<std::pair<EID, EColor>> out;
        for (int i = 0; i < 50; ++i) {
            const BlockInfo b = *info.GetRandomBlock();
            out.emplace_back(b.ID, b.color);
        }
        return out;
    };
    EXPECT_EQ(draw(), draw());
}

}  // namespace
