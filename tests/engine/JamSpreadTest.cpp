/*
 * Checks where jam can spread and which blocks keep it off, by calling RegisterJamPop on cells of
 * small boards drawn as text and reading back the cells and the manager's registered blocks. Jam
 * is itself a registered block on the FLOOR layer, so it can be counted by ID and can share a cell
 * with a normal block. The obstacles are built from the block table, which is why setup loads it
 * before a test runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineBoardFixture.h"

namespace {

using enginetest::EngineBoardFixture;

class JamSpreadTest : public EngineBoardFixture {
protected:
    void SetUp() override {
        manager->Init();
        LoadBlockTable();
    }

    GameBlock* Obstacle(GameTile* cell, EID id) {
        return MakeBlock(cell, id, EColor::NONE, data->GetObstacleDataOrNULL(id));
    }
    std::size_t JamCount() const { return manager->GetBlocksToUseID(EID::JAM).size(); }
};

TEST_F(JamSpreadTest, JamSpreadsUnderThePlainBlockOfACell) {
    BuildBoard({". ."});
    std::vector<NormalBlock*> placed = PlaceBlocks<NormalBlock>({"r ."});
    At(0, 0)->RegisterJamPop();

    GameBlock* jam = At(0, 0)->GetBlockOrNULL(EDepth::FLOOR);
    ASSERT_NE(jam, nullptr);
    EXPECT_EQ(jam->ID(), EID::JAM);
    EXPECT_EQ(jam->Color(), EColor::NONE);
    EXPECT_EQ(jam->HP(), 1);
    EXPECT_EQ(jam->Property(), *data->GetObstacleDataOrNULL(EID::JAM));
    EXPECT_EQ(jam->Tile(), At(0, 0));
    EXPECT_EQ(jam->transform().localPosition, At(0, 0)->GetPosition());
    EXPECT_EQ(At(0, 0)->NormalBlock(), placed[0]);
    EXPECT_EQ(JamCount(), 1u);

    At(1, 0)->RegisterJamPop();  // an empty cell takes jam too
    EXPECT_EQ(JamCount(), 2u);
}

TEST_F(JamSpreadTest, JamIgnoresTheDamageMark) {
    BuildBoard({"."});
    At(0, 0)->IsDamagedThisTurn = true;
    At(0, 0)->RegisterJamPop();
    EXPECT_EQ(JamCount(), 1u);
}

TEST_F(JamSpreadTest, VoidLadderJammedAndJamHatingCellsTakeNoJam) {
    BuildBoard({"# L . . ."});
    At(2, 0)->RegisterJamPop();
    Obstacle(At(3, 0), EID::ICE);
    Obstacle(At(4, 0), EID::JAIL);
    // Counted once the first jam and both obstacles stand, so the loop must add nothing, not even
    // a second jam at column 2.
    const std::size_t before = manager->Blocks().size();
    for (GameTile* cell : cells) cell->RegisterJamPop();
    EXPECT_EQ(manager->Blocks().size(), before);
    EXPECT_TRUE(At(0, 0)->Blocks().empty());
    EXPECT_TRUE(At(1, 0)->Blocks().empty());
    EXPECT_EQ(At(2, 0)->Blocks().size(), 1u);
}

TEST_F(JamSpreadTest, FreeJamIsJamWithoutAJamHater) {
    BuildBoard({". . ."});
    At(0, 0)->RegisterJamPop();
    // Jam has to land before the ice, because a cell that already holds ice refuses it.
    At(1, 0)->RegisterJamPop();
    Obstacle(At(1, 0), EID::ICE);  // ice came onto a jammed cell
    // This cell has a hater but no jam, which shows that IsJamHateBlock does not depend on jam
    // being present.
    Obstacle(At(2, 0), EID::BOX_COLOR);

    EXPECT_TRUE(At(0, 0)->IsFreeJam());
    EXPECT_FALSE(At(0, 0)->IsJamHateBlock());
    EXPECT_FALSE(At(1, 0)->IsFreeJam());
    EXPECT_TRUE(At(1, 0)->IsJamHateBlock());
    EXPECT_FALSE(At(2, 0)->IsFreeJam());
    EXPECT_TRUE(At(2, 0)->IsJamHateBlock());
}

TEST_F(JamSpreadTest, ABlocksJamPopSpreadsJamOntoItsCell) {
    BuildBoard({"."});
    PlaceBlocks<NormalBlock>({"g"})[0]->JamPop();
    EXPECT_EQ(JamCount(), 1u);
}

TEST_F(JamSpreadTest, JamHatersAreTheKindsThatKeepJamOff) {
    const EID haters[] = {EID::BOX,    EID::OAK,  EID::ICE,      EID::BOX_COLOR, EID::GLASS_COLOR,
                          EID::LAVA,   EID::JAIL, EID::BANDAGE,  EID::GIFTBOX,   EID::CHAMELEON,
                          EID::SHIELD, EID::CLAM, EID::METAL_OAK};
    for (EID id : haters) EXPECT_TRUE(manager->IsJamHater(id)) << static_cast<int>(id);
    // Kinds count one by one, not by family: ICE is a hater but TIMEBOMB_ICE is not, and METAL_OAK
    // is but METAL_BOX is not.
    for (EID id : {EID::NORMAL, EID::JAM, EID::GOLD, EID::METAL_BOX, EID::TIMEBOMB_ICE, EID::BIG_SIDE, EID::FISH})
        EXPECT_FALSE(manager->IsJamHater(id)) << static_cast<int>(id);
}

}  // namespace
