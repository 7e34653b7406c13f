// Once a board has been played on, the turn's checks reuse their storage: the board read, the
// drop check and wave, the match search, the special-block check of a group and the hint search
// make no heap allocation, and neither does a waiting frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AllocationCount.h"
#include "engine/logic/TurnFixture.h"
#include "engine/logic/WaitUserInputLogic.h"

namespace {

// A full 9x9 screen of three colours.
StageMapData FullScreen() {
    std::vector<std::string> picture(9, ". . . . . . . . .");
    picture.front() = "S S S S S S S S S";
    picture.back() = "E E E E E E E E E";
    return boardtest::StageRecord(picture);
}

class TurnAllocationTest : public turntest::TurnFixture {
protected:
    void SetUp() override {
        LoadRecord(FullScreen());
        ASSERT_TRUE(Settle());
    }

    // The blocks on the cells take a colour the stage never deals.
    static void Paint(const std::vector<MapCell>& cells) {
        for (const MapCell& at : cells) {
            GameBlock* block = Tiles()->GetTileOrNull(at)->NormalBlock();
            block->Setting(EColor::PURPLE, block->ID(), block->HP(), block->ETC());
        }
    }
};

TEST_F(TurnAllocationTest, TheChecksOfASettledScreenAllocateNothing) {
    auto checks = [] {
        Tiles()->DropCheck();
        Tiles()->Drop();
        Blocks()->PopCheck(false);
        Blocks()->HintCheck();
    };
    checks();
    EXPECT_EQ(testalloc::AllocationsDuring(checks), 0u);
}

TEST_F(TurnAllocationTest, WaitingFramesAllocateNothingOnceTheHintAndTheGravityArrowsHaveShown) {
    // The hint comes up after three seconds, the gravity arrows every seven.
    const int interval = static_cast<int>(LogicStates::WaitUserInputLogic::kGravityInterval * 60.f);
    runner.RunFrames(interval + 120);
    ASSERT_EQ(State(), "WAITUSERINPUT");
    EXPECT_EQ(testalloc::AllocationsDuring([this, interval] { runner.RunFrames(2 * interval); }), 0u);
}

struct ShapeCase {
    const char* name;
    std::vector<MapCell> cells;
};

class GroupAllocationTest : public TurnAllocationTest, public ::testing::WithParamInterface<ShapeCase> {};

// The match search and the special-block check of the group it finds, run twice: the second run
// finds the same group and allocates nothing.
TEST_P(GroupAllocationTest, TheMatchSearchAndTheSpecialCheckOfAGroupAllocateNothingTheSecondTime) {
    Paint(GetParam().cells);
    ItemBlockLists entries;
    auto check = [&entries] {
        entries.Clear();
        if (!Blocks()->PopCheck(false) || Blocks()->PopList().empty()) return;
        std::vector<GameBlock*> group;
        group.reserve(16);
        for (const auto& ref : Blocks()->PopList().front()) group.push_back(ref.Get());
        group.front()->ItemCreateCheck(group, entries);
        Blocks()->ClearPopCondition();
    };
    check();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(testalloc::AllocationsDuring(check), 1u) << "only the test's own group list";
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, GroupAllocationTest,
    ::testing::Values(ShapeCase{"Three", {{2, 4}, {3, 4}, {4, 4}}},
                      ShapeCase{"Four", {{2, 4}, {3, 4}, {4, 4}, {5, 4}}},
                      ShapeCase{"Five", {{2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}}},
                      ShapeCase{"Ell", {{2, 4}, {3, 4}, {4, 4}, {4, 5}, {4, 6}}},
                      ShapeCase{"Tee", {{2, 4}, {3, 4}, {4, 4}, {3, 5}, {3, 6}}},
                      ShapeCase{"Plus", {{2, 4}, {3, 4}, {4, 4}, {3, 3}, {3, 5}}}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

}  // namespace
