/*
 * Builds tiny boards, sends pops and bomb hits into chosen cells, and checks which block takes
 * each hit, in what order, and when a cell refuses one. Recording obstacles append to one journal
 * shared by the whole test, so the order of hits across cells can be compared as a single list.
 * Other tests read hit points and cell marks directly. The damage mark on a cell carries over from
 * one hit to the next, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/BoardFixture.h"
#include "board/GameTile.h"
#include "platform/audio/AudioBackend.h"
#include "services/SoundManager.h"

namespace {

using boardtest::BoardFixture;

// One hit that reached a block through its cell.
struct Hit {
    std::string kind;  // "side", "bombSide" or "bomb"
    MapCell cell;
    // Bomb and bomb-side hits carry no colour or direction, so these stay NONE and a two-value Hit
    // compares equal to a recorded one.
    EColor color = EColor::NONE;
    EDirection side = EDirection::NONE;

    bool operator==(const Hit&) const = default;
};

// An obstacle that writes down every cell hit it gets; with takesDamage it loses a hit point for
// each (which marks its cell damaged, as the obstacles do).
class RecordingBlock : public GameBlock {
public:
    // Must be set before the first hit, since it is dereferenced unchecked; Obstacle() does this.
    std::vector<Hit>* journal = nullptr;
    bool takesDamage = false;
    // Counts all three kinds of hit for this block alone, while the journal mixes the hits of
    // every obstacle.
    int hits = 0;

    void SidePop(EColor colorValue, EDirection direction) override {
        Note({"side", Tile()->Matrix(), colorValue, direction});
    }
    void BombSidePop() override { Note({"bombSide", Tile()->Matrix()}); }
    // Always goes on to the base class, so a bomb hit costs a hit point even when takesDamage is
    // false.
    void BombPop() override {
        ++hits;
        journal->push_back({"bomb", Tile()->Matrix()});
        GameBlock::BombPop();
    }

private:
    void Note(const Hit& hit) {
        ++hits;
        journal->push_back(hit);
        if (takesDamage) Attacked(1, true);
    }
};

// Changes only the depth and the Break flag of the default properties.
BlockProperty WithDepth(EDepth depth, bool breakable = true) {
    BlockProperty p = DefaultBlockProperty();
    p.depth = depth;
    p.popProperty.Break = breakable;
    return p;
}

class CellHitsTest : public BoardFixture {
protected:
    RecordingBlock* Obstacle(GameTile* cell, EDepth depth = EDepth::NORMAL, EID id = EID::BOX, int hp = 3) {
        RecordingBlock* b = MakeBlock<RecordingBlock>(cell, id, EColor::NONE, WithDepth(depth), hp);
        b->journal = &journal;
        return b;
    }

    std::vector<Hit> journal;
};

TEST_F(CellHitsTest, APopHitsTheFourNeighboursDownLeftRightUpAndNoDiagonal) {
    BuildBoard({". . .", ". . .", ". . ."});
    for (GameTile* cell : cells)
        if (cell != At(1, 1)) Obstacle(cell);
    At(1, 1)->RegisterSidePop(EColor::BLUE);
    // Cells are {column, row} with rows growing downwards, so {1, 2} lies below {1, 1}. The
    // direction points from the popping cell to the neighbour.
    const std::vector<Hit> expected = {{"side", {1, 2}, EColor::BLUE, EDirection::DOWN},
                                       {"side", {0, 1}, EColor::BLUE, EDirection::LEFT},
                                       {"side", {2, 1}, EColor::BLUE, EDirection::RIGHT},
                                       {"side", {1, 0}, EColor::BLUE, EDirection::UP}};
    EXPECT_EQ(journal, expected);

    journal.clear();
    // The obstacles took no damage in the first round, so their cells are unmarked and accept this
    // second one.
    At(1, 1)->RegisterBombSidePop();
    ASSERT_EQ(journal.size(), 4u);
    EXPECT_EQ(journal[0], (Hit{"bombSide", {1, 2}}));
    EXPECT_EQ(journal[3], (Hit{"bombSide", {1, 0}}));
}

TEST_F(CellHitsTest, AMissingNeighbourIsSkippedAndTheOthersKeepTheirOrder) {
    BuildBoard({". .", ". ."});
    Obstacle(At(1, 0));
    Obstacle(At(0, 1));
    Obstacle(At(1, 1));  // diagonal
    // The corner has no left or upper neighbour, which leaves DOWN and then RIGHT.
    At(0, 0)->RegisterSidePop(EColor::RED);
    const std::vector<Hit> expected = {{"side", {0, 1}, EColor::RED, EDirection::DOWN},
                                       {"side", {1, 0}, EColor::RED, EDirection::RIGHT}};
    EXPECT_EQ(journal, expected);
}

TEST_F(CellHitsTest, ACellHitReachesOnlyItsHighestBlock) {
    BuildBoard({". . .", ". . ."});
    // A plain block under a cover: the cover takes the hits. A floor alone takes them itself.
    RecordingBlock* covered = Obstacle(At(0, 1), EDepth::NORMAL);
    RecordingBlock* cover = Obstacle(At(0, 1), EDepth::TOP);
    RecordingBlock* floor = Obstacle(At(2, 1), EDepth::FLOOR);
    At(1, 1)->RegisterSidePop(EColor::GREEN);  // its UP neighbour is an empty cell
    At(1, 1)->RegisterBombSidePop();
    At(0, 1)->BombPop();
    EXPECT_EQ(covered->hits, 0);
    // One side hit, one bomb-side hit and one direct bomb hit; the floor in column 2 gets only the
    // first two.
    EXPECT_EQ(cover->hits, 3);
    EXPECT_EQ(floor->hits, 2);
    EXPECT_EQ(cover->HP(), 2);  // the bomb hit damaged the cover
    EXPECT_EQ(covered->HP(), 3);
}

TEST_F(CellHitsTest, PlainNeighboursOfAPopAreNotHurt) {
    BuildBoard({". . ."});
    GameBlock* left = MakeBlock(At(0, 0));
    GameBlock* right = MakeBlock(At(2, 0));
    At(1, 0)->RegisterSidePop(EColor::RED);
    At(1, 0)->RegisterBombSidePop();
    // Each block still has its single hit point: 1 + 1.
    EXPECT_EQ(left->HP() + right->HP(), 2);
    EXPECT_FALSE(At(0, 0)->IsDamagedThisTurn || At(2, 0)->IsDamagedThisTurn);
}

TEST_F(CellHitsTest, ACellDamagedThisPopPhaseIgnoresEveryFurtherCellHit) {
    BuildBoard({". . ."});
    RecordingBlock* between = Obstacle(At(1, 0));
    between->takesDamage = true;
    At(0, 0)->RegisterSidePop(EColor::RED);  // two neighbouring matches
    At(2, 0)->RegisterSidePop(EColor::RED);
    At(2, 0)->RegisterBombSidePop();
    At(1, 0)->BombPop();
    // RIGHT shows that the hit from column 0 got through; one from column 2 would read LEFT.
    EXPECT_EQ(journal, (std::vector<Hit>{{"side", {1, 0}, EColor::RED, EDirection::RIGHT}}));
    EXPECT_EQ(between->HP(), 2);

    // Once the marks are cleared the cell takes a hit again.
    At(1, 0)->IsDamagedThisTurn = false;
    At(2, 0)->RegisterSidePop(EColor::RED);
    EXPECT_EQ(between->HP(), 1);
}

TEST_F(CellHitsTest, AGoldCellKeepsPassingHitsInTheSamePhase) {
    BuildBoard({". ."});
    // Same damaging obstacle as in the test above, but as GOLD it leaves its cell unmarked, so
    // both hits land: 3 - 2 = 1.
    RecordingBlock* gold = Obstacle(At(1, 0), EDepth::FLOOR, EID::GOLD);
    gold->takesDamage = true;
    At(0, 0)->RegisterSidePop(EColor::RED);
    At(0, 0)->RegisterSidePop(EColor::RED);
    EXPECT_FALSE(At(1, 0)->IsDamagedThisTurn);
    EXPECT_EQ(gold->HP(), 1);
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(CellHitsTest, AFloorHitIgnoresTheDamageMark) {
    BuildBoard({". ."});
    MakeBlock(At(0, 0));
    GameBlock* floor = MakeBlock(At(0, 0), EID::TABLET_FLOOR, EColor::NONE, WithDepth(EDepth::FLOOR), 2);
    // Set by hand, to show that the floor pop gets through both the mark and the block lying on
    // top.
    At(0, 0)->IsDamagedThisTurn = true;
    At(0, 0)->RegisterFloorPop();
    EXPECT_EQ(floor->HP(), 1);

    // A floor that does not break takes no floor hit.
    GameBlock* lasting = MakeBlock(At(1, 0), EID::JAM, EColor::NONE, WithDepth(EDepth::FLOOR, false), 2);
    At(1, 0)->RegisterFloorPop();
    EXPECT_EQ(lasting->HP(), 2);
}

TEST_F(CellHitsTest, ABombHitOnABlockWithAFloorReachesOnlyTheBlock) {
    BuildBoard({"."});
    // Two hit points let the block survive the bomb, so its loss can be read afterwards.
    GameBlock* block = MakeBlock(At(0, 0), EID::NORMAL, EColor::RED, std::nullopt, 2);
    GameBlock* floor = MakeBlock(At(0, 0), EID::TABLET_FLOOR, EColor::NONE, WithDepth(EDepth::FLOOR), 2);
    At(0, 0)->BombPop();
    EXPECT_EQ(block->HP(), 1);
    EXPECT_EQ(floor->HP(), 2);
}

TEST_F(CellHitsTest, AnAcceptedBombHitEndsTheDoubleRainbowMark) {
    BuildBoard({". ."});
    MakeBlock(At(0, 0));
    At(0, 0)->IsDoubleRainbow = true;
    At(0, 0)->BombPop();
    EXPECT_FALSE(At(0, 0)->IsDoubleRainbow);

    MakeBlock(At(1, 0));
    At(1, 0)->IsDoubleRainbow = true;
    // The mark makes the cell refuse the bomb, so neither the rainbow mark nor the hit point is
    // touched.
    At(1, 0)->IsDamagedThisTurn = true;
    At(1, 0)->BombPop();
    EXPECT_TRUE(At(1, 0)->IsDoubleRainbow);
    EXPECT_EQ(At(1, 0)->NormalBlock()->HP(), 1);
}

TEST_F(CellHitsTest, ABombHitOnAnEmptyCellOnlyPlaysTheDestroySound) {
    auto backend = std::make_unique<platform::NullAudioBackend>();
    // Ownership moves into Audio on the next line, so this raw pointer is kept for reading the
    // played sounds. It must not be used once the previous backend is restored.
    platform::NullAudioBackend* audio = backend.get();
    std::unique_ptr<platform::AudioBackend> previous = platform::Audio::SetBackend(std::move(backend));
    platform::GameObject* root = platform::GameObject::Create("SoundManager");
    auto* sound = root->AddComponent<SoundManager>();
    auto* source = platform::GameObject::Create("SFX", root)->AddComponent<platform::AudioSource>();
    sound->SFXSource.push_back(source);
    sound->BlockDestroy = platform::AudioClips::Register("test.cellhits.destroy", 0.5f);

    BuildBoard({"."});
    At(0, 0)->BombPop();
    const auto* state = audio->Find(source->Id());
    // A source with no recorded state counts as zero sounds, which fails the check instead of
    // dereferencing null.
    EXPECT_EQ(state ? state->oneShots : 0, 1);
    EXPECT_FALSE(At(0, 0)->IsDamagedThisTurn);
    EXPECT_TRUE(At(0, 0)->Blocks().empty());
    // The backend is global and has to be put back for later tests. The checks above are EXPECTs,
    // which carry on after a failure; a failing ASSERT would return before this line.
    platform::Audio::SetBackend(std::move(previous));
}

TEST_F(CellHitsTest, AntiBombIsAnyBlockWithTheFlag) {
    BuildBoard({". ."});
    MakeBlock(At(0, 0));
    BlockProperty shielded = WithDepth(EDepth::TOP);
    shielded.popProperty.AntiBomb = true;
    // Only the cover carries the flag; the plain block beneath it keeps its own properties, yet
    // the cell as a whole reports anti-bomb.
    MakeBlock(At(0, 0), EID::SHIELD, EColor::NONE, shielded);
    MakeBlock(At(1, 0));
    EXPECT_TRUE(At(0, 0)->IsAntiBomb());
    EXPECT_FALSE(At(1, 0)->IsAntiBomb());
}

}  // namespace
