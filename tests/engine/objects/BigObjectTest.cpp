#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardFixture.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "engine/BlockManager.h"
#include "engine/logic/LogicManager.h"
#include "engine/objects/BigObject.h"
#include "engine/objects/Tablet.h"

namespace {

using boardtest::AddObject;
using boardtest::StageRecord;

// A 5x5 board of plain cells; the objects go on it through the level record, as a stage places
// them, and the turn loop is switched off so that only the test's hits touch the board.
const std::vector<std::string> kBoard = {"S S S S S", ". . . . .", ". . . . .", ". . . . .", "E E E E E"};

int Mission(EID id, int count) { return count * 10000 + static_cast<int>(id) * 10 + static_cast<int>(EColor::NONE); }

class BigObjectTest : public boardtest::BoardFixture {
protected:
    void Build(StageMapData record) {
        boardtest::LoadStageScene(engine, runner, record);
        if (LogicManager* logic = LogicManager::GetInstance()) logic->gameObject().SetActive(false);
    }
    static TileManager& Tiles() { return *TileManager::GetInstance(); }
    static GameTile* Cell(int x, int y) { return Tiles().GetTileOrNull({x, y}); }
    template <class Kind>
    static Kind* Object(std::size_t index = 0) {
        if (index >= Tiles().bigObjectDictionary.size()) return nullptr;
        platform::GameObject* o = Tiles().bigObjectDictionary[index].first.Get();
        return o ? o->GetComponent<Kind>() : nullptr;
    }
    // Left to count: the first mission's items not yet collected.
    static int MissionLeft() { return StageManager::GetInstance()->GetMissions().at(0)->count; }
    // The frames until the damage animations have ended (a bound keeps a hang visible).
    void RunUntilAnimationsEnd() {
        for (int frame = 0; frame < 120 && !Tiles().CheckEndBigAnim(); ++frame) runner.RunFrame();
        runner.RunFrame();  // the object's own check runs in the frame after
    }
    static void EndPopPhase() { Tiles().TileBombEnd(); }

    // The board as a picture: on a big object's cell the number of its parts still standing
    // there; 'F' a tablet-floor block, 'T' an uncovered tablet cell, '.' anything else.
    static std::vector<std::string> Picture() {
        std::vector<std::string> rows;
        for (int y = 0; y < 5; ++y) {
            std::string row;
            for (int x = 0; x < 5; ++x) {
                row += (x ? " " : "") + std::string(1, Letter({x, y}));
            }
            rows.push_back(row);
        }
        return rows;
    }
    static char Letter(MapCell at) {
        const GameTile* cell = Cell(at.x, at.y);
        if (const GameBlock* floor = cell->GetBlockOrNULL(EDepth::FLOOR); floor && floor->ID() == EID::TABLET_FLOOR)
            return 'F';
        for (const auto& [object, parts] : Tiles().bigObjectDictionary) {
            for (const auto& part : parts) {
                if (!part || part->Tile() != cell) continue;
                const BigObject* big = object->GetComponent<BigObject>();
                if (big->ID == EID::TABLET) return 'T';
                int standing = 0;
                for (const auto& sub : big->subParts)
                    if (sub->IsActive() && sub->Matrix.x + big->LeftTopPosition().x == at.x &&
                        sub->Matrix.y + big->LeftTopPosition().y == at.y)
                        ++standing;
                return static_cast<char>('0' + standing);
            }
        }
        return '.';
    }
};

// BIG_SIDE: one plate a pop phase, whatever hits it; side pops from the left of cell (1, 1) come
// from a match on (0, 1), a blast lands on (2, 2).
TEST_F(BigObjectTest, ASideObjectLosesOnePlateAPhaseToSideHitsAndBlastsAndCountsWhenTheLastGoes) {
    StageMapData record = StageRecord(kBoard);
    record.missions = {Mission(EID::BIG_SIDE, 1)};
    AddObject(record, {1, 1}, EID::BIG_SIDE, 0, EColor::NONE, 1);
    Build(record);
    ASSERT_NE(Object<SideBigObject>(), nullptr);
    EXPECT_EQ(Picture(), (std::vector<std::string>{". . . . .",  //
                                                   ". 1 1 . .",  //
                                                   ". 1 1 . .",  //
                                                   ". . . . .",  //
                                                   ". . . . ."}));

    // Two side pops and a blast in one phase: one plate, and the cascade waits for it to go.
    Cell(0, 1)->RegisterSidePop(EColor::RED);
    Cell(0, 2)->RegisterSidePop(EColor::BLUE);
    Cell(2, 2)->BombPop();
    EXPECT_FALSE(Tiles().CheckEndBigAnim());
    RunUntilAnimationsEnd();
    EXPECT_TRUE(Tiles().CheckEndBigAnim());
    EXPECT_EQ(Picture(), (std::vector<std::string>{". . . . .",  //
                                                   ". 0 1 . .",  //
                                                   ". 1 1 . .",  //
                                                   ". . . . .",  //
                                                   ". . . . ."}));

    // The next phases: a side pop, then blasts, one plate each.
    EndPopPhase();
    Cell(1, 3)->RegisterSidePop(EColor::GREEN);
    RunUntilAnimationsEnd();
    for (int phase = 0; phase < 2; ++phase) {
        EndPopPhase();
        Cell(1, 1)->BombPop();
        Cell(2, 1)->BombPop();
        RunUntilAnimationsEnd();
        if (phase == 0) {
            EXPECT_EQ(Picture(), (std::vector<std::string>{". . . . .",  //
                                                           ". 0 0 . .",  //
                                                           ". 0 1 . .",  //
                                                           ". . . . .",  //
                                                           ". . . . ."}));
        }
        EXPECT_EQ(MissionLeft(), phase == 0 ? 1 : 0) << "it counts once, when the last plate has gone";
    }
    EXPECT_EQ(Picture(), (std::vector<std::string>{". . . . .",  //
                                                   ". . . . .",  //
                                                   ". . . . .",  //
                                                   ". . . . .",  //
                                                   ". . . . ."}));
    EXPECT_TRUE(Tiles().bigObjectDictionary.empty());
    EXPECT_TRUE(BlockManager::GetInstance()->GetBlocksToUseID(EID::BIG_SIDE).empty());
    EXPECT_TRUE(Tiles().CheckEndBigAnim()) << "with no big object left";
}

// A side pop on a covered cell outside the screen in play does nothing; a blast there does.
TEST_F(BigObjectTest, ASidePopOutsideTheScreenInPlayIsIgnoredButABlastIsNot) {
    std::vector<std::string> wide(5, std::string(". . . . . . . . . . . ."));
    wide.front() = "S S S S S S S S S S S S";
    wide.back() = "E E E E E E E E E E E E";
    StageMapData record = StageRecord(wide);
    AddObject(record, {9, 1}, EID::BIG_SIDE, 0, EColor::NONE, 1);
    Build(record);
    auto* big = Object<SideBigObject>();
    ASSERT_NE(big, nullptr);
    EXPECT_FALSE(Tiles().IsBigObjInPreViewTile(EID::BIG_SIDE)) << "its left-top cell is on the second screen";
    Cell(8, 1)->RegisterSidePop(EColor::RED);
    EXPECT_FALSE(big->IsDamagedOnce());
    Cell(9, 1)->BombPop();
    EXPECT_TRUE(big->IsDamagedOnce());
}

// BIG_SIDE_COLOR set up with NONE: five gems, red to purple. A side pop takes a gem of its own
// colour (each one counted), a blast the first gem left; one a phase.
TEST_F(BigObjectTest, AColourObjectLosesGemsOfTheSidePopsColourOrAnyToABlast) {
    StageMapData record = StageRecord(kBoard);
    record.missions = {Mission(EID::BIG_SIDE_COLOR, 5)};
    AddObject(record, {1, 1}, EID::BIG_SIDE_COLOR, 0, EColor::NONE, 1);
    Build(record);
    auto* big = Object<SideColorBigObject>();
    ASSERT_NE(big, nullptr);
    auto gems = [&] {
        std::string left;
        for (const auto& part : big->subParts)
            if (part->IsActive()) left += "rygbpo"[static_cast<int>(part->Color)];
        return left;
    };
    EXPECT_EQ(gems(), "rygbp");

    Cell(0, 1)->RegisterSidePop(EColor::ORANGE);  // no orange gem: a wobble only
    EXPECT_FALSE(big->IsDamagedOnce());
    Cell(0, 1)->RegisterSidePop(EColor::GREEN);
    Cell(0, 2)->RegisterSidePop(EColor::BLUE);  // the phase's gem has gone
    EXPECT_EQ(gems(), "rybp");
    EXPECT_EQ(MissionLeft(), 4);

    EndPopPhase();
    Cell(2, 2)->BombPop();
    EXPECT_EQ(gems(), "ybp");
    for (EColor colour : {EColor::YELLOW, EColor::BLUE, EColor::PURPLE}) {
        EndPopPhase();
        Cell(3, 1)->RegisterSidePop(colour);
    }
    EXPECT_EQ(MissionLeft(), 0);
    EXPECT_TRUE(Tiles().bigObjectDictionary.empty()) << "the last gem takes the object off the board";
    EXPECT_EQ(Picture()[1], ". . . . .");
}

// BIG_SIDE_DIRECTION: each cell has two bars on its outer edges; a side pop takes the bar facing
// its way, a blast both bars of its cell, with no limit a phase. With none left it waits as a
// rainbow box, its cells still taken.
TEST_F(BigObjectTest, ADirectionObjectLosesTheBarsItsHitsFaceAndBecomesARainbowBoxOnce) {
    StageMapData record = StageRecord(kBoard);
    AddObject(record, {1, 1}, EID::BIG_SIDE_DIRECTION, 0, EColor::NONE, 1);
    Build(record);
    ASSERT_NE(Object<SideDirectionBigObject>(), nullptr);
    EXPECT_EQ(Picture()[1], ". 2 2 . .");
    EXPECT_EQ(Picture()[2], ". 2 2 . .");

    Cell(0, 1)->RegisterSidePop(EColor::RED);  // from the left into (1, 1)
    Cell(1, 0)->RegisterSidePop(EColor::RED);  // from above into (1, 1)
    Cell(2, 2)->BombPop();
    EXPECT_EQ(Picture(), (std::vector<std::string>{". . . . .",  //
                                                   ". 0 2 . .",  //
                                                   ". 2 0 . .",  //
                                                   ". . . . .",  //
                                                   ". . . . ."}));
    Cell(2, 0)->RegisterSidePop(EColor::RED);  // from above into (2, 1): its top bar only
    EXPECT_EQ(Picture()[1], ". 0 1 . .");
    Cell(2, 1)->BombPop();
    Cell(1, 2)->BombPop();
    ASSERT_EQ(BlockManager::GetInstance()->RainbowBoxList().size(), 1u);
    Cell(1, 2)->BombPop();  // hits on a spent box list it no second time
    EXPECT_EQ(BlockManager::GetInstance()->RainbowBoxList().size(), 1u);
    EXPECT_EQ(Tiles().bigObjectDictionary.size(), 1u);
    EXPECT_EQ(BlockManager::GetInstance()->GetBlocksToUseID(EID::BIG_SIDE_DIRECTION).size(), 4u);
    EXPECT_EQ(Tiles().GetLeftTopBlockInBigObjOrNull(Object<SideDirectionBigObject>())->Tile(), Cell(1, 1));
}

// A 2x2 tablet under four floor blocks, with a fifth floor block beside it: it is collected at
// the first frame after its last floor block has gone, whatever stands next to it.
TEST_F(BigObjectTest, ATabletIsCollectedOnceTheFloorOverItIsGone) {
    StageMapData record = StageRecord(kBoard);
    record.missions = {Mission(EID::TABLET, 1)};
    AddObject(record, {1, 1}, EID::TABLET, 3, EColor::NONE, 2);
    for (MapCell at : {MapCell{1, 1}, MapCell{2, 1}, MapCell{1, 2}, MapCell{2, 2}, MapCell{3, 1}})
        AddObject(record, at, EID::TABLET_FLOOR, 0, EColor::NONE, 1);
    Build(record);
    ASSERT_EQ(Tiles().tablets.size(), 1u);
    EXPECT_TRUE(Tiles().IsTabletInPreViewTile());
    EXPECT_EQ(Picture(), (std::vector<std::string>{". . . . .",  //
                                                   ". F F F .",  //
                                                   ". F F . .",  //
                                                   ". . . . .",  //
                                                   ". . . . ."}));

    for (MapCell at : {MapCell{1, 1}, MapCell{2, 1}, MapCell{1, 2}}) Cell(at.x, at.y)->RegisterFloorPop();
    runner.RunFrame();
    EXPECT_EQ(Picture(), (std::vector<std::string>{". . . . .",  //
                                                   ". T T F .",  //
                                                   ". T F . .",  //
                                                   ". . . . .",  //
                                                   ". . . . ."}));
    EXPECT_EQ(MissionLeft(), 1) << "one floor block still covers it";

    Cell(2, 2)->RegisterFloorPop();
    runner.RunFrame();
    EXPECT_EQ(Picture(), (std::vector<std::string>{". . . . .",  //
                                                   ". . . F .",  //
                                                   ". . . . .",  //
                                                   ". . . . .",  //
                                                   ". . . . ."}));
    EXPECT_EQ(MissionLeft(), 0);
    EXPECT_TRUE(Tiles().tablets.empty());
    EXPECT_FALSE(Tiles().IsTabletInPreViewTile());
    EXPECT_TRUE(BlockManager::GetInstance()->GetBlocksToUseID(EID::TABLET).empty());
}

// The flight to the mission slot shows a picture by the tablet's area.
TEST(TabletFlight, ThePictureFollowsTheCoveredArea) {
    EXPECT_EQ(Tablet::FlightPicture(1), 0);
    EXPECT_EQ(Tablet::FlightPicture(2), 1);
    EXPECT_EQ(Tablet::FlightPicture(4), 2);
    EXPECT_EQ(Tablet::FlightPicture(6), 3);
    EXPECT_EQ(Tablet::FlightPicture(9), 4);
    EXPECT_EQ(Tablet::FlightPicture(12), 12);
}

}  // namespace
