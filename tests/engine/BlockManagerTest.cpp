/*
 * Exercises the block manager on small boards: its registry, factory, lookup tables, match check,
 * hint search and recolouring. A test that needs cells builds the board first, then puts blocks on
 * it through helpers that also register them, and finally asks the manager. The registry is shared
 * by these parts, so its order shows up in the board-wide queries. PopCheck leaves groups and
 * marks behind, so ClearPopCondition has to run between one check and the next.
 */
#include <gtest/gtest.h>

#include <deque>

#include "engine/BlockManager.h"
#include "engine/EngineBoardFixture.h"
#include "engine/obstacles/ObstacleBlock.h"

namespace {

using enginetest::EngineBoardFixture;

class BlockManagerTest : public EngineBoardFixture {
protected:
    // The fixture's constructor creates the manager but leaves Init to the suite. The second-Init
    // test below counts on exactly one Init having run here.
    void SetUp() override { manager->Init(); }
};

// The blocks are made at columns 2, 0 and 1, so a registry sorted by position would give a, b, c
// instead of the expected c, a, b.
TEST_F(BlockManagerTest, TheRegistryKeepsRegistrationOrder) {
    BuildBoard({". . ."});
    GameBlock* c = MakeBlock(At(2, 0));
    GameBlock* a = MakeBlock(At(0, 0));
    GameBlock* b = MakeBlock(At(1, 0));
    EXPECT_EQ(manager->Blocks(), (std::vector<GameBlock*>{c, a, b}));

    // Removing a closes the gap and leaves c, b. The new block goes to the end although it has no
    // cell, and adding c again neither moves nor doubles it, which gives c, b, d.
    manager->RemoveBlockFromList(a);
    GameBlock* d = MakeBlock(nullptr);
    manager->AddBlock(c);  // already registered: unchanged
    EXPECT_EQ(manager->Blocks(), (std::vector<GameBlock*>{c, b, d}));
}

// No board is built here: the factory registers a block by itself, before the block has a cell.
TEST_F(BlockManagerTest, TheFactoryAppendsEveryBlockItMakes) {
    GameBlock* first = manager->GetGameBlockOrNull(EID::NORMAL);
    GameBlock* second = manager->GetGameBlockOrNull(EID::RHOMBUS);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(manager->Blocks(), (std::vector<GameBlock*>{first, second}));
}

struct KindCase {
    EID id;
    EBlockKind kind;
};

TEST_F(BlockManagerTest, BlockKindFollowsTheKindTable) {
    // NONE is the answer for EID::NONE but also for ids such as GEAR, JAM and GOLD, so a caller
    // cannot read a NONE kind as an empty id.
    const KindCase cases[] = {
        {EID::NORMAL, EBlockKind::NORMAL},     {EID::FISH, EBlockKind::BOMB},
        {EID::COLOR_BOMB, EBlockKind::BOMB},   {EID::METAL_OAK, EBlockKind::OBSTACLE},
        {EID::BIG_SIDE, EBlockKind::OBSTACLE}, {EID::GEAR, EBlockKind::NONE},
        {EID::JAM, EBlockKind::NONE},          {EID::DROP_RELIC1, EBlockKind::NONE},
        {EID::GOLD, EBlockKind::NONE},         {EID::NONE, EBlockKind::NONE},
    };
    // All rows share this one assertion, so the streamed id is what tells which row failed.
    for (const KindCase& c : cases) EXPECT_EQ(manager->GetBlockKind(c.id), c.kind) << static_cast<int>(c.id);
}

// An id that is not in the size table answers {0, 0} instead of failing. TABLET is such an id even
// though GetBigObject has a template for it, and GEAR_CORE does not count as big although GEAR
// does.
TEST_F(BlockManagerTest, BigObjectTablesKnowTheSideObjectsAndTheGear) {
    EXPECT_EQ(manager->GetBigObjSize(EID::BIG_SIDE), (CellSize{2, 2}));
    EXPECT_EQ(manager->GetBigObjSize(EID::BIG_SIDE_DIRECTION), (CellSize{2, 2}));
    EXPECT_EQ(manager->GetBigObjSize(EID::GEAR), (CellSize{3, 3}));
    EXPECT_EQ(manager->GetBigObjSize(EID::TABLET), (CellSize{0, 0}));
    EXPECT_TRUE(manager->IsBigBlock(EID::GEAR));
    EXPECT_FALSE(manager->IsBigBlock(EID::TABLET));
    EXPECT_FALSE(manager->IsBigBlock(EID::GEAR_CORE));
}

// These are the values right after Init. Swapping starts closed, so a test that swaps has to open
// it after Init.
TEST_F(BlockManagerTest, InitSetsTheCoolDownsAndTheEndObstacleFlag) {
    EXPECT_EQ(manager->RelicCoolTime1, 1);
    EXPECT_EQ(manager->RelicCoolTime2, 1);
    EXPECT_TRUE(manager->IsEndObstacleActive());
    EXPECT_FALSE(manager->IsSwapAble());
    EXPECT_FLOAT_EQ(manager->DragRange(), 0.5f);
}

// SetUp has already called Init, so the first call here is the second one. It logs one error and
// the kind table still answers.
TEST_F(BlockManagerTest, ASecondInitWithoutClearIsReportedAndLeavesOneTable) {
    ExpectErrors();
    manager->Init();
    EXPECT_EQ(platform::Log::ErrorCount(), 1);
    EXPECT_EQ(manager->GetBlockKind(EID::OAK), EBlockKind::OBSTACLE);
    // After Clear a new Init is accepted, so the error count stays at 1.
    manager->Clear();
    manager->Init();
    EXPECT_EQ(platform::Log::ErrorCount(), 1);
}

// One row of the template choice: hasRow says whether the data table has a row for the id, and
// name and reuse are the two halves of the expected answer.
struct TemplateCase {
    EID id;
    bool hasRow;
    const char* name;
    bool reuse;
};

TEST_F(BlockManagerTest, TheFactoryPicksTheTemplateByIdAndDataRow) {
    // Without a row these ids, even the negative one, fall back to "NormalBlock". With a row, an
    // id that has no template of its own gets "ObstacleBlock", the one template here with reuse
    // false. The number 77 appears both ways to show that the row alone changes the answer.
    const TemplateCase cases[] = {
        {EID::NORMAL, false, "NormalBlock", true},
        {EID::COLOR_BOMB, false, "NormalBlock", true},
        {static_cast<EID>(77), false, "NormalBlock", true},
        {static_cast<EID>(-5), false, "NormalBlock", true},
        {EID::ICE, true, "ObstacleBlock", false},
        {static_cast<EID>(77), true, "ObstacleBlock", false},
        {EID::OAK, true, "Dice", true},
        {EID::BANDAGE, true, "Cloud", true},
        {EID::ACTINIARIA, true, "CameraBlock", true},
        {EID::FACTION, true, "Faction", true},
        {EID::CONNECTION, true, "ObConnection", true},
    };
    for (const TemplateCase& c : cases) {
        auto [name, reuse] = BlockManager::TemplateOf(c.id, c.hasRow);
        EXPECT_EQ(name, c.name) << static_cast<int>(c.id);
        EXPECT_EQ(reuse, c.reuse) << static_cast<int>(c.id);
    }
}

TEST_F(BlockManagerTest, EveryKindOfTheBlockTableComesFromItsTemplateWithItsBlockClass) {
    // The rows must be loaded before the factory is asked, because the template choice depends on
    // whether an id has a row.
    LoadBlockTable();
    GameBlock* plain = manager->GetGameBlockOrNull(EID::NORMAL);
    GameBlock* ice = manager->GetGameBlockOrNull(EID::ICE);
    GameBlock* oak = manager->GetGameBlockOrNull(EID::OAK);
    ASSERT_TRUE(plain && ice && oak);
    // The cast checks the class of the component and the name checks the template it came from;
    // one could be right while the other is wrong.
    EXPECT_NE(dynamic_cast<NormalBlock*>(plain), nullptr);
    EXPECT_EQ(plain->gameObject().name, "NormalBlock");
    EXPECT_NE(dynamic_cast<ObstacleBlock*>(ice), nullptr);
    EXPECT_EQ(ice->gameObject().name, "ObstacleBlock");
    EXPECT_EQ(oak->gameObject().name, "Dice");
}

TEST_F(BlockManagerTest, TheFactoryGivesNothingWithoutATemplateOrAPool) {
    ExpectErrors();
    // The assignment replaces the whole list, so the pool is still there but cannot supply the
    // template. That separates this null from the later one, where the pool itself is gone.
    pool->_objectTemplates = {"Dice"};  // "NormalBlock" unknown to this store now
    EXPECT_EQ(manager->GetGameBlockOrNull(EID::NORMAL), nullptr);
    platform::Destroy(&pool->gameObject());
    // A frame runs between Destroy and the next request, so the second answer is the one given
    // without a pool.
    runner.RunFrame();
    EXPECT_EQ(manager->GetGameBlockOrNull(EID::NORMAL), nullptr);
    EXPECT_TRUE(manager->Blocks().empty());
}

TEST_F(BlockManagerTest, ATemplateWithoutABlockComponentGivesNothingAndRegistersNothing) {
    ExpectErrors();
    // This replaces the builder the fixture registered under the same name. The pool can still
    // make the object, but there is no block on it to return or register.
    engine.RegisterTemplate("NormalBlock", [](platform::GameObject&) {});  // the scene forgot the block
    EXPECT_EQ(manager->GetGameBlockOrNull(EID::NORMAL), nullptr);
    EXPECT_TRUE(manager->Blocks().empty());
    EXPECT_EQ(platform::Log::ErrorCount(), 1);
}

TEST_F(BlockManagerTest, ClearEmptiesTheRegistryAndPutsEveryBlockBackInTheStore) {
    std::vector<GameBlock*> made;
    for (int i = 0; i < 3; ++i) made.push_back(manager->GetGameBlockOrNull(EID::NORMAL));
    manager->Clear();
    EXPECT_TRUE(manager->Blocks().empty());
    // The pointers in made can still be read because Clear switches the objects off and stores
    // them instead of destroying them.
    for (GameBlock* b : made) EXPECT_FALSE(b->gameObject().activeSelf());
    // The fixture sets the default buffer to 0, so nothing was stored beforehand and the three
    // objects are the ones Clear gave back.
    EXPECT_EQ(pool->pooledObjects()[0].size(), 3u);
    EXPECT_EQ(manager->GetBlockKind(EID::NORMAL), EBlockKind::NONE);  // tables emptied too
}

// The window shows columns 0 to 8. The ice at column 9 is therefore found by the id query, which
// goes through the whole registry and gives 2, but not by the preview count, which gives 1.
TEST_F(BlockManagerTest, BoardWideQueriesVisitRegisteredBlocks) {
    BuildBoard({". . . . . . . . . . ."});  // 11 columns: the last two lie outside the window
    GameBlock* inside = MakeBlock(At(0, 0), EID::ICE, EColor::NONE);
    MakeBlock(At(9, 0), EID::ICE, EColor::NONE);
    MakeBlock(At(1, 0));
    EXPECT_EQ(manager->GetBlocksToUseID(EID::ICE).size(), 2u);
    EXPECT_EQ(manager->GetBlocksToUseID(EID::ICE).front(), inside);
    EXPECT_EQ(manager->GetCountToUseIDandPreview(EID::ICE), 1);

    // The flag and the position are disturbed by hand so that BombEnd and SetBlockPosition each
    // have something to put right.
    inside->IsBombed = true;
    inside->transform().localPosition = {5.f, 5.f, 0.f};
    manager->BombEnd();
    manager->SetBlockPosition();
    EXPECT_FALSE(inside->IsBombed);
    EXPECT_EQ(inside->transform().localPosition, At(0, 0)->GetPosition());
}

TEST_F(BlockManagerTest, BigSideColourSpritesGoByColourValue) {
    ExpectErrors();
    // Only two sprites are set, so YELLOW picks the second and BLUE has no entry. Two of the three
    // lookups come back empty, yet just one error is logged.
    manager->bigSideColorPartSprite = {platform::Sprite("partRed"), platform::Sprite("partYellow")};
    EXPECT_EQ(manager->GetBigSideColorSprite(EColor::YELLOW).name, "partYellow");
    EXPECT_TRUE(manager->GetBigSideColorSprite(EColor::NONE).IsNone());
    EXPECT_TRUE(manager->GetBigSideColorSprite(EColor::BLUE).IsNone());  // beyond the scene's array
    EXPECT_EQ(platform::Log::ErrorCount(), 1);
}

TEST_F(BlockManagerTest, BigObjectsComeFromTheirTemplates) {
    engine.RegisterTemplate("Tablet22", [](platform::GameObject&) {});
    pool->_objectTemplates.push_back("Tablet22");
    // The parent list runs parallel to the template list, so it has to grow with it; the new entry
    // stays empty.
    pool->_objectParents.resize(pool->_objectTemplates.size());
    platform::GameObject* tablet = manager->GetBigObject(EID::TABLET);
    ASSERT_NE(tablet, nullptr);
    EXPECT_EQ(tablet->name, "Tablet22");
    EXPECT_EQ(manager->GetBigObject(EID::ICE), nullptr);
}

// ---------------------------------------------------------------- matches and hints

TEST_F(BlockManagerTest, ThreeInARowMatchAndAnLOrASquareDoNot) {
    BuildBoard({". . . .", ". . . .", ". . . ."});
    PlaceBlocks({"r r r g", "g b g b", "b y b y"});
    EXPECT_TRUE(manager->PopCheck(true));
    ASSERT_EQ(manager->PopList().size(), 1u);
    EXPECT_EQ(manager->PopList()[0].size(), 3u);
    // Clearing empties the list and also takes the match mark off the blocks.
    manager->ClearPopCondition();
    EXPECT_TRUE(manager->PopList().empty());
    for (GameBlock* b : manager->Blocks()) EXPECT_FALSE(b->IsMatchMark);
}

TEST_F(BlockManagerTest, AnLOrASquareIsNoMatch) {
    BuildBoard({". . .", ". . .", ". . ."});
    PlaceBlocks({"r r g", "r b g", "b y b"});
    EXPECT_FALSE(manager->PopCheck(true));
    manager->ClearPopCondition();
    // The cells are emptied first so that the second picture does not land on top of the first
    // one's blocks.
    for (GameTile* c : cells) c->RemoveBlock(c->NormalBlock());
    PlaceBlocks({"r r g", "r r g", "b y b"});
    EXPECT_FALSE(manager->PopCheck(true));
}

// The row and the column each hold three reds and share the corner at (0, 0), so the group counts
// 3 + 3 - 1 = 5 blocks and is not reported as two groups.
TEST_F(BlockManagerTest, AnLOfFivePopsAsOneGroup) {
    BuildBoard({". . .", ". . .", ". . ."});
    PlaceBlocks({"r r r", "r b g", "r y b"});
    EXPECT_TRUE(manager->PopCheck(true));
    ASSERT_EQ(manager->PopList().size(), 1u);
    EXPECT_EQ(manager->PopList()[0].size(), 5u);
}

// The reds stand at columns 9 to 11, beyond the nine columns of the window. The argument decides
// whether those cells are looked at.
TEST_F(BlockManagerTest, OutsideTheWindowOnlyTheWholeBoardCheckFindsAMatch) {
    BuildBoard({". . . . . . . . . . . ."});
    PlaceBlocks({"g b g b g b g b g r r r"});
    EXPECT_FALSE(manager->PopCheck(false));
    manager->ClearPopCondition();
    EXPECT_TRUE(manager->PopCheck(true));
}

TEST_F(BlockManagerTest, ColourBombsNeverMatch) {
    BuildBoard({". . ."});
    PlaceBlocks({"n n n"});
    // The three bombs share the colour NONE and lie side by side, so equal colour alone must not
    // be enough for a run.
    for (GameBlock* b : manager->Blocks()) b->Setting(EColor::NONE, EID::COLOR_BOMB, 1, 0);
    EXPECT_FALSE(manager->PopCheck(true));
}

// The red at (3, 0) moves left onto the green's cell and joins the reds at columns 0 and 1. The
// listed blocks are those three reds; the green that gives way is not among them.
TEST_F(BlockManagerTest, HintFindsASwapThatMakesARun) {
    BuildBoard({". . . .", ". . . ."});
    PlaceBlocks({"r r g r", "g b y b"});
    std::optional<HintInfo> hint = manager->HintCheck();
    ASSERT_TRUE(hint.has_value());
    EXPECT_EQ(hint->combine, ECombine::NONE);
    EXPECT_EQ(hint->blocks.size(), 3u);
    GameBlock* moving = hint->moveBlock.Get();
    GameBlock* other = hint->centerBlock.Get();
    ASSERT_TRUE(moving && other);
    // The move block's neighbour in the move direction is the block that gives way.
    EXPECT_EQ(moving->Tile()->GetConnectTileOrNull(hint->moveBlockDirection), other->Tile());
    for (const auto& ref : hint->blocks) EXPECT_EQ(ref->Color(), EColor::RED);
}

TEST_F(BlockManagerTest, NoHintWhenNoSwapMakesARun) {
    BuildBoard({". . .", ". . ."});
    PlaceBlocks({"r g b", "y p o"});
    EXPECT_FALSE(manager->HintCheck().has_value());
}

TEST_F(BlockManagerTest, NoHintAcrossABarricade) {
    BuildBoard({". . . ."});
    PlaceBlocks({"r r g r"});
    // A vertical barricade is named by the cell on its right. Without it this row has the same
    // hint as the first row of the earlier test: the last red moving left.
    grid->verticalBarricades.insert({3, 0});  // between the green and the last red
    EXPECT_FALSE(manager->HintCheck().has_value());
}

TEST_F(BlockManagerTest, RecolouringLeavesFixedCellsAndDrawsOncePerBlock) {
    BuildBoard({". . ."});
    PlaceBlocks({"r r r"});
    // The check fills the pop list first, so that the empty list at the end shows that recolouring
    // cleared it.
    ASSERT_TRUE(manager->PopCheck(true));
    // The fixed cell uses up a draw too: its blue is thrown away, the second block takes blue and
    // the third draws red. If the fixed cell were skipped, only two draws would happen and the
    // last block would turn blue.
    std::deque<EColor> draws = {EColor::BLUE, EColor::BLUE, EColor::RED};
    int drawn = 0;
    manager->ChangeColorToMapSetting({MapCell{0, 0}}, [&]() -> std::optional<BlockInfo> {
        ++drawn;
        EColor c = draws.front();
        draws.pop_front();
        return BlockInfo(EID::NORMAL, c, 1, 0);
    });
    EXPECT_EQ(drawn, 3);
    EXPECT_EQ(At(0, 0)->NormalBlock()->Color(), EColor::RED);   // fixed
    EXPECT_EQ(At(1, 0)->NormalBlock()->Color(), EColor::BLUE);  // recoloured
    EXPECT_EQ(At(2, 0)->NormalBlock()->Color(), EColor::RED);   // drew its own colour
    EXPECT_TRUE(manager->PopList().empty());
}

}  // namespace
