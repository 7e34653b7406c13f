/*
 * Runs the match cycle on boards drawn as text: PopCheck gathers groups of equal colour into
 * PopList, Pop removes the matched blocks and empties the list, and ClearPopCondition comes before
 * a repeated search. Later tests cover special blocks, where SetMasterBlock marks a block and
 * queues its kind for its cell, and CreateSpecialBlock works off that queue. The rest ask the
 * manager about colours, movement and the end of a drop. Registration order matters throughout,
 * since it decides group order, the first block of a group and the order of query results.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/templates/BoardTemplates.h"
#include "board/BoardPresentation.h"
#include "board/SpriteContainer.h"
#include "engine/EngineBoardFixture.h"

namespace {

using enginetest::EngineBoardFixture;

class MatchPopTest : public EngineBoardFixture {
protected:
    void SetUp() override {
        manager->Init();
        LoadBlockTable();
    }

    // The board's NORMAL blocks drawn with the picture letters ('.' for none).
    std::vector<std::string> Picture() const {
        // Indexed by the numeric value of EColor, so the letters must stay in that enum's order
        // and cover the colours used on these boards.
        static const char letters[] = "rygbpon";
        std::vector<std::string> out;
        for (int r = 0; r < rows; ++r) {
            std::string row;
            for (int c = 0; c < columns; ++c) {
                const GameBlock* b = At(c, r)->NormalBlock();
                // The space goes before every column but the first, so a row has no trailing space
                // and compares equal to the literals in the tests.
                if (c) row += ' ';
                row += b ? letters[static_cast<int>(b->Color())] : '.';
            }
            out.push_back(row);
        }
        return out;
    }

    // Finds the groups in the screen window and pops them.
    void MatchAndPop() {
        // Drops what an earlier PopCheck left behind, so the helper also works after a check that
        // found nothing.
        manager->ClearPopCondition();
        // A failed ASSERT leaves only this helper: Pop is skipped, but the calling test goes on to
        // its own expectations.
        ASSERT_TRUE(manager->PopCheck(false));
        manager->Pop();
    }

    // Must be called between PopCheck and Pop, because Pop empties the list. The cells keep the
    // group's own order, which the growth tests compare, and the index is not checked.
    std::vector<MapCell> GroupCells(std::size_t group) const {
        std::vector<MapCell> out;
        for (const auto& ref : manager->PopList()[group]) out.push_back(ref->Tile()->Matrix());
        return out;
    }
};

// ---------------------------------------------------------------- what pops

struct PopCase {
    // Also becomes the suffix of the generated test's name, so it may hold only letters, digits
    // and underscores and must be unique in its table.
    const char* what;
    std::vector<std::string> before;
    // Counts the whole connected group, which can be larger than what pops. For "r r r g" over "b
    // r y b" it is 4, yet only the top three go and the red at (1,1) stays.
    std::size_t groupSize;
    std::vector<std::string> after;
};

// GoogleTest picks this overload up by argument type and prints the case's name in messages
// instead of its raw bytes.
void PrintTo(const PopCase& c, std::ostream* os) { *os << c.what; }

// The fixture is already a test class, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class MatchShapeTest : public MatchPopTest, public ::testing::WithParamInterface<PopCase> {};

TEST_P(MatchShapeTest, PopsTheBlocksOnStraightRunsOfThree) {
    const PopCase& c = GetParam();
    std::vector<std::string> board(c.before.size(), std::string());
    // Turns the block picture into a board of plain cells of the same shape: "r r r g" becomes ".
    // . . .".
    for (std::size_t r = 0; r < c.before.size(); ++r)
        for (char ch : c.before[r]) board[r] += ch == ' ' ? ' ' : '.';
    BuildBoard(board);
    PlaceBlocks<NormalBlock>(c.before);

    ASSERT_TRUE(manager->PopCheck(false));
    ASSERT_EQ(manager->PopList().size(), 1u);
    // The size has to be read before Pop, which leaves the list empty.
    EXPECT_EQ(manager->PopList()[0].size(), c.groupSize);
    manager->Pop();
    EXPECT_TRUE(manager->PopList().empty());
    EXPECT_EQ(Picture(), c.after);
}

// Plain pops: the blocks of the accepted line of three go and the rest of the group stays (the
// shapes that make special blocks have their own table).
INSTANTIATE_TEST_SUITE_P(
    Shapes, MatchShapeTest,
    ::testing::Values(PopCase{"straight_three", {"r r r g", "g b g b"}, 3, {". . . g", "g b g b"}},
                      PopCase{"line_of_three_with_one_beside", {"r r r g", "b r y b"}, 4, {". . . g", "b r y b"}},
                      PopCase{"colour_NONE_blocks", {"n n n", "g b g"}, 3, {". . .", "g b g"}}),
    [](const ::testing::TestParamInfo<PopCase>& param) { return std::string(param.param.what); });

TEST_F(MatchPopTest, PoppedCellsAreMarkedDamagedForThePhase) {
    BuildBoard({". . . .", ". . . ."});
    PlaceBlocks<NormalBlock>({"g g g b", "b y b y"});
    MatchAndPop();
    for (int c = 0; c < 4; ++c) EXPECT_EQ(At(c, 0)->IsDamagedThisTurn, c < 3) << c;
}

TEST_F(MatchPopTest, AGroupGrowsBreadthFirstUpLeftRightDown) {
    BuildBoard({". . .", ". . .", ". . ."});
    PlaceBlocks<NormalBlock>({"g r g", "r r r", "g r g"});  // a plus; the top red registers first
    ASSERT_TRUE(manager->PopCheck(false));
    // From (1,0) the only red neighbour is (1,1) below. From there, up is already in the group, so
    // left (0,1), right (2,1) and down (1,2) follow in that order.
    EXPECT_EQ(GroupCells(0), (std::vector<MapCell>{{1, 0}, {1, 1}, {0, 1}, {2, 1}, {1, 2}}));
}

TEST_F(MatchPopTest, RegistrationOrderDecidesTheGroupOrderAndEachGroupsFirstBlock) {
    BuildBoard({". . .", ". . .", ". . ."});
    const char* rowsOfBlocks[] = {"r r r", "b y b", "g g g"};
    // Registered bottom-right first, then row by row from the top.
    MakeBlock<NormalBlock>(At(2, 2), EID::NORMAL, EColor::GREEN);
    // Skips the cell filled above. Letters sit at even positions because spaces separate them, so
    // column 2 reads character 4.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (!At(c, r)->NormalBlock())
                MakeBlock<NormalBlock>(At(c, r), EID::NORMAL, *ColorOf(rowsOfBlocks[r][2 * c]));

    ASSERT_TRUE(manager->PopCheck(false));
    ASSERT_EQ(manager->PopList().size(), 2u);
    // The green at (2,2) registered first, so its group leads the list and grows leftwards from
    // it, although the red row lies higher on the board.
    EXPECT_EQ(GroupCells(0), (std::vector<MapCell>{{2, 2}, {1, 2}, {0, 2}}));
    EXPECT_EQ(GroupCells(1), (std::vector<MapCell>{{0, 0}, {1, 0}, {2, 0}}));
}

TEST_F(MatchPopTest, OnlyThePartOfARunInsideTheScreenWindowPops) {
    BuildBoard({". . . . . . . . . . .", ". . . . . . . . . . ."});  // columns 9 and 10 lie outside
    PlaceBlocks<NormalBlock>({"g b g b g b r r r r r", "b g b g b g b g b g b"});
    ASSERT_TRUE(manager->PopCheck(false));
    // The reds fill columns 6 to 10, but the window ends at column 8, so the group holds 6, 7 and
    // 8 while 9 and 10 stay.
    EXPECT_EQ(manager->PopList()[0].size(), 3u);
    manager->Pop();
    EXPECT_EQ(Picture(), (std::vector<std::string>{"g b g b g b . . . r r", "b g b g b g b g b g b"}));
    EXPECT_FALSE(At(9, 0)->IsDamagedThisTurn);
}

TEST_F(MatchPopTest, OutsideTheWindowNothingMatchesUnlessTheWholeBoardIsAsked) {
    BuildBoard({". . . . . . . . . . . .", ". . . . . . . . . . . ."});
    PlaceBlocks<NormalBlock>({"g b g b g b g b g r r r", "b g b g b g b g b g b g"});
    EXPECT_FALSE(manager->PopCheck(false));
    manager->ClearPopCondition();
    // The argument true extends the search past the window; with false the same reds at columns 9
    // to 11 were not found.
    EXPECT_TRUE(manager->PopCheck(true));
    EXPECT_EQ(GroupCells(0), (std::vector<MapCell>{{9, 0}, {10, 0}, {11, 0}}));
}

TEST_F(MatchPopTest, ACombinedBlockTakesNoPartInAMatch) {
    BuildBoard({". . . .", ". . . ."});
    std::vector<NormalBlock*> placed = PlaceBlocks<NormalBlock>({"r r r g", "b g b y"});
    // Taking out the middle red leaves single reds on either side of it, so no run of three
    // remains.
    placed[1]->IsCombine = true;
    EXPECT_FALSE(manager->PopCheck(false));

    placed[1]->IsCombine = false;
    placed[0]->IsCombine = true;  // the first registered block seeds nothing either
    // The row is now one combined red followed by three free ones, so columns 1 to 3 pop and
    // column 0 stays.
    placed[3]->Setting(EColor::RED, EID::NORMAL, 1, 0);
    MatchAndPop();
    EXPECT_EQ(Picture(), (std::vector<std::string>{"r . . .", "b g b y"}));
}

TEST_F(MatchPopTest, ABlockAboutToFallKeepsItsRunFromMatchingUntilItIsDown) {
    BuildBoard({". . .", ". . .", ". . ."});
    PlaceBlocks<NormalBlock>({"r r r", "b . b", "g y g"});
    EXPECT_FALSE(manager->PopCheck(false));  // the middle red may fall into the hole

    // With the hole filled, the middle red can no longer fall, and the same three reds match
    // without having moved.
    MakeBlock<NormalBlock>(At(1, 1), EID::NORMAL, EColor::YELLOW);
    manager->ClearPopCondition();
    EXPECT_TRUE(manager->PopCheck(false));
}

TEST_F(MatchPopTest, AMatchTouchingFreeJamSpreadsJamOntoEveryPoppedCell) {
    BuildBoard({". . . .", ". . . ."});
    PlaceBlocks<NormalBlock>({"r r r g", "b g b y"});
    At(0, 0)->RegisterJamPop();
    MatchAndPop();
    for (int c = 0; c < 4; ++c) {
        const GameBlock* floor = At(c, 0)->GetBlockOrNULL(EDepth::FLOOR);
        // Jam lay only under column 0 before the match, so finding it under columns 1 and 2 shows
        // the spread. The null test is needed because column 3 has no floor block.
        EXPECT_EQ(floor && floor->ID() == EID::JAM, c < 3) << c;
    }
    EXPECT_EQ(Picture()[0], ". . . g");
}

TEST_F(MatchPopTest, AMatchWithoutJamSpreadsNone) {
    BuildBoard({". . . .", ". . . ."});
    PlaceBlocks<NormalBlock>({"r r r g", "b g b y"});
    At(3, 1)->RegisterJamPop();  // jam elsewhere on the board
    MatchAndPop();
    // The jam at (3,1) lies under none of the three popped cells, so the count stays at the one
    // placed by hand.
    EXPECT_EQ(manager->GetBlocksToUseID(EID::JAM).size(), 1u);
}

// ---------------------------------------------------------------- queued special blocks

class SpecialBlockQueueTest : public MatchPopTest {
protected:
    void SetUp() override {
        MatchPopTest::SetUp();
        templates::RegisterBoardTemplates(engine);
        // The effect only has to exist under its name here, so its builder adds nothing to the
        // object.
        engine.RegisterTemplate("Particle_ChangeItem", [](platform::GameObject&) {});
        for (const char* name : {"CircleBombDummy", "RainbowDummy", "Particle_ChangeItem"})
            pool->_objectTemplates.push_back(name);
        // Keeps the pool's list of parents as long as its list of templates after the three names
        // were appended.
        pool->_objectParents.resize(pool->_objectTemplates.size());
        auto* sprites = platform::GameObject::Create(SpriteContainer::kObjectName)->AddComponent<SpriteContainer>();
        // Only the red rhombus gets a picture, which lets a test recognise that sprite when it
        // moves from the block to its dummy.
        sprites->list.push_back({EID::RHOMBUS, {{EColor::RED, {platform::Sprite("RHOMBUS_RED_1")}}}});
    }

    // Returns null when there is no such child; the block's child list keeps ownership. Children
    // marked for destruction are skipped because they can still be listed after Destroy was
    // called.
    static platform::GameObject* Child(GameBlock* block, const std::string& name) {
        for (const auto& child : block->gameObject().children())
            if (child->name == name && !child->IsMarkedForDestroy()) return child.get();
        return nullptr;
    }
};

TEST_F(SpecialBlockQueueTest, AMasterQueuesItsKindForItsCellAndTheFirstEntryOfACellStays) {
    BuildBoard({". ."});
    std::vector<NormalBlock*> placed = PlaceBlocks<NormalBlock>({"r b"});
    placed[0]->SetMasterBlock(EItem::RHOMBUS_BOMB);
    placed[0]->SetMasterBlock(EItem::COLOR_BOMB);  // a second kind for the same cell
    // Made from the second block but pointed at cell (0,0), so the clash in the queue is by cell
    // and not by block.
    ItemInfo sameCell(*placed[1]);
    sameCell.matrix = {0, 0};
    manager->AddCreateItem(sameCell);

    EXPECT_TRUE(placed[0]->IsMasterBlock());
    // The block's own mark follows the latest call while the queue keeps the first entry, so the
    // two differ: COLOR_BOMB on the block, RHOMBUS in the list.
    EXPECT_EQ(placed[0]->MasterItemKind(), EID::COLOR_BOMB);
    ASSERT_EQ(manager->ItemList().size(), 1u);
    EXPECT_EQ(manager->ItemList()[0].ID, EID::RHOMBUS);
    EXPECT_EQ(manager->ItemList()[0].block.Get(), placed[0]);

    GameBlock* offBoard = MakeBlock<NormalBlock>(nullptr);
    offBoard->SetMasterBlock(EItem::X_BOMB);  // marked, but nothing to queue without a cell
    EXPECT_TRUE(offBoard->IsMasterBlock());
    EXPECT_EQ(manager->ItemList().size(), 1u);

    manager->SetNotMasterBlock();
    EXPECT_FALSE(placed[0]->IsMasterBlock() || offBoard->IsMasterBlock());
}

TEST_F(SpecialBlockQueueTest, PlacingTurnsEachQueuedBlockIntoItsKind) {
    BuildBoard({". . ."});
    std::vector<NormalBlock*> placed = PlaceBlocks<NormalBlock>({"r b g"});
    placed[0]->SetMasterBlock(EItem::RHOMBUS_BOMB);
    placed[1]->SetMasterBlock(EItem::COLOR_BOMB);
    placed[2]->SetMasterBlock(EItem::VERTICAL_BOMB);
    // Raised above 1 so that the check below can tell that conversion resets the hit points.
    placed[2]->SetHP(3);
    manager->CreateSpecialBlock();

    EXPECT_TRUE(manager->ItemList().empty());
    EXPECT_EQ(placed[0]->ID(), EID::RHOMBUS);
    EXPECT_EQ(placed[0]->Color(), EColor::RED);
    EXPECT_EQ(placed[1]->ID(), EID::COLOR_BOMB);
    EXPECT_EQ(placed[1]->Color(), EColor::NONE);
    EXPECT_EQ(placed[2]->ID(), EID::VERTICAL);
    EXPECT_EQ(placed[2]->HP(), 1);

    // The rhombus bomb's picture moves onto its dummy; the colour bomb shows only its dummy.
    platform::GameObject* circle = Child(placed[0], "CircleBombDummy");
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->GetComponent<platform::SpriteRenderer>()->sprite, platform::Sprite("RHOMBUS_RED_1"));
    EXPECT_TRUE(placed[0]->Renderer()->sprite.IsNone());
    EXPECT_NE(Child(placed[1], "RainbowDummy"), nullptr);
    EXPECT_TRUE(placed[1]->Renderer()->sprite.IsNone());
    EXPECT_EQ(Child(placed[2], "CircleBombDummy"), nullptr);
    platform::GameObject* particle = platform::GameObject::Find("Particle_ChangeItem");
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(particle->transform().position(), At(0, 0)->transform().position());
}

// A bomb picture as the presentation's dummy gives it: clearing destroys its object.
class TestDummy : public platform::Component, public IBlockDummy {
public:
    void SetHighlight(bool) override {}
    void Clear() override { platform::Destroy(&gameObject()); }
};

TEST_F(SpecialBlockQueueTest, ABlockThatAlreadyShowsADummyLosesItWhenItTurnsSpecial) {
    BuildBoard({"."});
    NormalBlock* block = PlaceBlocks<NormalBlock>({"r"})[0];
    platform::GameObject* old = platform::GameObject::Create("OldDummy", &block->gameObject());
    old->AddComponent<TestDummy>();
    block->SetMasterBlock(EItem::RHOMBUS_BOMB);
    manager->CreateSpecialBlock();
    // Destroy only marks the object, so the old pointer can still be read at this point.
    EXPECT_TRUE(old->IsMarkedForDestroy());
    EXPECT_NE(Child(block, "CircleBombDummy"), nullptr);
}

// ---------------------------------------------------------------- board-wide queries

TEST_F(MatchPopTest, TheMostCommonColourOnTheScreenWinsAndTheLowerColourOnATie) {
    BuildBoard({". . . . . . . . . . ."});
    EXPECT_EQ(manager->GetMostColor(), EColor::NONE);
    PlaceBlocks<NormalBlock>({"b b r r . . . . . b b"});  // the last two blues lie outside
    // Inside the window it is two blues against two reds, and the tie goes to red. Counting
    // columns 9 and 10 as well would give blue four.
    EXPECT_EQ(manager->GetMostColor(), EColor::RED);
    MakeBlock<NormalBlock>(At(4, 0), EID::NORMAL, EColor::BLUE);
    EXPECT_EQ(manager->GetMostColor(), EColor::BLUE);
}

TEST_F(MatchPopTest, ColourTargetsArePopAbleColourPoppingBlocksOnTheScreenInRegistrationOrder) {
    BuildBoard({". . . . . . . . . . .", ". . . . . . . . . . ."});
    std::vector<NormalBlock*> placed = PlaceBlocks<NormalBlock>({"r g r . . . . . . . r", "y y y y y y y y y y y"});
    MakeBlock(At(1, 0), EID::ICE, EColor::NONE, data->GetObstacleDataOrNULL(EID::ICE));  // not pop-able
    // Changes a local copy of the default property, so this red differs from an ordinary one only
    // in its ColorPop flag.
    BlockProperty noColourPop = DefaultBlockProperty();
    noColourPop.popProperty.ColorPop = false;
    MakeBlock(At(3, 0), EID::NORMAL, EColor::RED, noColourPop);
    // Of the five reds, the one at (3,0) lacks ColorPop and the one at column 10 is off the
    // screen. The fifth does not exist yet: the block under the ice is still green.
    EXPECT_EQ(manager->GetBlocksToUsingColor(EColor::RED), (std::vector<GameBlock*>{placed[0], placed[2]}));
    placed[1]->Setting(EColor::RED, EID::NORMAL, 1, 0);
    EXPECT_EQ(manager->GetBlocksToUsingColor(EColor::RED).size(), 2u);  // still under the ice
}

TEST_F(MatchPopTest, SettleTestsLookAtEveryRegisteredBlock) {
    BuildBoard({"S S", ". .", "E E"});
    std::vector<NormalBlock*> placed = PlaceBlocks<NormalBlock>({". .", ". .", "r ."});
    EXPECT_TRUE(manager->IsMovingEnd());
    EXPECT_FALSE(manager->IsDropMoving());
    placed[0]->Move(At(0, 1));  // carried by a tween
    EXPECT_FALSE(manager->IsDropMoving());
    // A block without a cell but with a start tile counts as falling, which flips both answers,
    // whereas the tweened move above left IsDropMoving false.
    GameBlock* falling = MakeBlock<NormalBlock>(nullptr);
    falling->SetStartTile(At(1, 0));
    EXPECT_FALSE(manager->IsMovingEnd());
    EXPECT_TRUE(manager->IsDropMoving());
}

// The block on the cell below the cell under test decides whether the cell's block is marked.
struct EndDropCase {
    const char* what;
    std::vector<std::string> board;
    std::vector<std::string> blocks;
    MapCell cell;
    bool dropped;
};

void PrintTo(const EndDropCase& c, std::ostream* os) { *os << c.what; }

class EndDropTest : public MatchPopTest, public ::testing::WithParamInterface<EndDropCase> {};

TEST_P(EndDropTest, MarksABlockWhoseDownstreamNeighbourLetsItsOwnBlockLeave) {
    const EndDropCase& c = GetParam();
    BuildBoard(c.board);
    PlaceBlocks<NormalBlock>(c.blocks);
    GameBlock* block = At(c.cell.x, c.cell.y)->NormalBlock();
    // Starts from the opposite of the expected value, so EndDrop must write the mark in both
    // directions and cannot pass by leaving it alone.
    block->IsDropped = !c.dropped;
    manager->EndDrop();
    EXPECT_EQ(block->IsDropped, c.dropped);
}

// In below_leaves the green at (0,1) has a hole under it, so the red above is marked; a blue in
// that hole pins the green and clears the mark. The arrow cases bend the path: (0,1) leads up to
// (0,0), which leads right to an empty cell, so the green is marked unless (0,0) is a start cell.
INSTANTIATE_TEST_SUITE_P(
    Cells, EndDropTest,
    ::testing::Values(EndDropCase{"below_leaves", {".", ".", "."}, {"r", "g", "."}, {0, 0}, true},
                      EndDropCase{"below_stays", {".", ".", "."}, {"r", "g", "b"}, {0, 0}, false},
                      EndDropCase{"below_is_empty", {".", ".", "."}, {"r", ".", "."}, {0, 0}, false},
                      EndDropCase{"bottom_row", {".", "."}, {"r", "g"}, {0, 1}, false},
                      EndDropCase{"downstream_normal_cell", {".> .", ".^ ."}, {"r .", "g ."}, {0, 1}, true},
                      EndDropCase{"downstream_start_cell", {"S> .", ".^ ."}, {"r .", "g ."}, {0, 1}, false}),
    [](const ::testing::TestParamInfo<EndDropCase>& param) { return std::string(param.param.what); });

}  // namespace
