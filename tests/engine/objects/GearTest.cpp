// Gears on pictured boards built by the game scene's real board: one turn of the ring each way,
// blocks of every depth on the ring, the core reversing the gear when the pointer goes down on it,
// the spotlight, and the end-of-move phase waiting for the gear step (also when the board goes
// away in the middle of it).
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "board/BoardFixture.h"
#include "board/GameTile.h"
#include "board/StageManager.h"
#include "board/TileManager.h"
#include "common/AnimationManager.h"
#include "engine/BlockManager.h"
#include "engine/objects/Gear.h"
#include "platform/device/Screen.h"
#include "platform/input/InputSystem.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"

namespace {

using boardtest::AddObject;
using boardtest::StageRecord;

// A 5x5 board with a gear over its middle 3x3 (top-left cell (1, 1), core on (2, 2)).
const std::vector<std::string> kBoard = {
    "S S S S S", ". . . . .", ". . . . .", ". . . . .", "E E E E E",
};
constexpr MapCell kGearAt{1, 1};

// Block pictures, one token per cell:
//   r y g b p o   a plain block of the colour    .  nothing (the record leaves the cell empty)
//   C             the gear's core               B  a box
//   I<x>          ice over the block x           (e.g. "Ir": ice over red, "I.": ice alone)
char Letter(const GameBlock* block) {
    if (!block) return '.';
    switch (block->ID()) {
        case EID::NORMAL: {
            static constexpr char kLetters[] = "rygbpon";
            const int i = static_cast<int>(block->Color());
            return i >= 0 && i < 7 ? kLetters[i] : '?';
        }
        case EID::GEAR_CORE:
            return 'C';
        case EID::BOX:
            return 'B';
        default:
            return '?';
    }
}

StageMapData Record(const std::vector<std::string>& blocks, int gearEtc) {
    StageMapData record = StageRecord(kBoard);
    for (int row = 0; row < static_cast<int>(blocks.size()); ++row) {
        std::istringstream in(blocks[static_cast<std::size_t>(row)]);
        int column = 0;
        for (std::string t; in >> t; ++column) {
            const MapCell cell{column, row};
            if (t[0] == 'I') {
                AddObject(record, cell, EID::ICE);
                t = t.substr(1);
            }
            if (t == "C") continue;
            if (t == "B")
                AddObject(record, cell, EID::BOX);
            else if (auto colour = boardtest::PictureLetters::ColorOf(t[0]))
                AddObject(record, cell, EID::NORMAL, 0, *colour);
            else
                AddObject(record, cell, EID::BLANK);
        }
    }
    AddObject(record, kGearAt, EID::GEAR, gearEtc);
    return record;
}

class GearTest : public boardtest::BoardFixture {
protected:
    ~GearTest() override { AnimationManager::Clear(); }

    // The board built from the pictures with the turn held in map setting, so only the gear moves.
    void Load(const std::vector<std::string>& blocks, int gearEtc = 0) {
        platform::Screen::SetSize(540, 960);
        boardtest::LoadStageScene(engine, runner, Record(blocks, gearEtc));
        ASSERT_EQ(Tiles().gears.size(), 1u);
        gear = dynamic_cast<Gear*>(Tiles().gears[0].Gear());
        ASSERT_NE(gear, nullptr);
    }

    static TileManager& Tiles() { return *TileManager::GetInstance(); }
    static GameTile* Cell(int x, int y) { return Tiles().GetTileOrNull({x, y}); }

    std::vector<std::string> Picture() const {
        std::vector<std::string> rows;
        for (int y = 0; y < static_cast<int>(kBoard.size()); ++y) {
            std::string row;
            for (int x = 0; x < 5; ++x) {
                const GameTile* cell = Cell(x, y);
                if (!row.empty()) row += ' ';
                if (cell->GetTopBlockOrNull()) row += 'I';
                row += Letter(cell->NormalBlock());
            }
            rows.push_back(row);
        }
        return rows;
    }

    // Starts the gear step and runs frames until it has ended and the carried blocks are home.
    void Turn() {
        Tiles().MovingGear();
        for (int frame = 0; frame < 120 && !Tiles().IsRailEnd; ++frame) runner.RunFrame();
        runner.RunFrames(60);  // the landing bounce of the fallen blocks
    }

    // Every block on the board stands at its cell's position.
    void ExpectBlocksAtTheirCells() const {
        for (const auto& ref : Tiles().TileDictionary())
            for (const GameBlock* block : ref->LiveBlocks()) {
                const platform::Vector3 at = block->transform().localPosition;
                const platform::Vector3 cell = ref->GetPosition();
                EXPECT_NEAR(at.x, cell.x, 1e-3f)
                    << ToString(block->ID()) << " on " << ref->Matrix().x << "," << ref->Matrix().y;
                EXPECT_NEAR(at.y, cell.y, 1e-3f)
                    << ToString(block->ID()) << " on " << ref->Matrix().x << "," << ref->Matrix().y;
            }
    }

    // A press and release on the core, through the input queue as the window delivers the mouse.
    void TapCore() {
        const platform::Vector3 world = gear->Core()->transform().position();
        const platform::Vector2 screen =
            platform::Camera::main()
                ->WorldToScreenPoint(world, {static_cast<float>(platform::Screen::width()),
                                             static_cast<float>(platform::Screen::height())})
                .XY();
        platform::Input::PointerDown(screen);
        platform::Input::PointerUp(screen);
        runner.RunFrame();
    }

    Gear* gear = nullptr;
};

// The ring clockwise from (1, 1): r o b y r g (gap) p.
const std::vector<std::string> kRing = {
    "r r g r b", "y r o b g", "g p C y b", "b . g r p", "o y b p g",
};

struct TurnCase {
    const char* scenario;
    int etc;
    std::vector<std::string> after;
    float ringDegrees;  // the ring's picture, turned a tooth pitch the same way (clockwise is negative)
};

class GearTurnTest : public GearTest, public ::testing::WithParamInterface<TurnCase> {};

// Every block on the ring, and the gap, moves one ring cell on; the core and the cells around the
// gear stay, and every carried block comes to rest on its new cell.
TEST_P(GearTurnTest, OneTurnMovesEveryRingBlockOneCellOnInTheTurningDirection) {
    Load(kRing, GetParam().etc);
    Turn();
    EXPECT_EQ(Picture(), GetParam().after);
    EXPECT_TRUE(Tiles().IsRailEnd);
    EXPECT_FLOAT_EQ(gear->gearSprite->transform().localRotationZ, GetParam().ringDegrees);
    ExpectBlocksAtTheirCells();
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 3; ++y) EXPECT_NE(Cell(x, y)->GetBlockOrNULL(EDepth::FLOOR), nullptr) << x << "," << y;
}

FB_PRINT_CASES_BY(TurnCase, scenario)
INSTANTIATE_TEST_SUITE_P(Directions, GearTurnTest,
                         ::testing::Values(TurnCase{"Clockwise",
                                                    0,
                                                    {
                                                        "r r g r b",
                                                        "y p r o g",
                                                        "g . C b b",
                                                        "b g r y p",
                                                        "o y b p g",
                                                    },
                                                    -45.f},
                                           TurnCase{"CounterClockwiseWithEtcOne",
                                                    1,
                                                    {
                                                        "r r g r b",
                                                        "y o b y g",
                                                        "g r C r b",
                                                        "b p . g p",
                                                        "o y b p g",
                                                    },
                                                    45.f}),
                         casenames::ByPrint{});

// Nothing stops a gear: a box that never falls turns with the ring, ice over a block turns with it
// by a carry move (ice alone as well), and two turns carry them two cells on.
TEST_F(GearTest, ObstaclesAndCoversOnTheRingTurnWithIt) {
    Load({
        "r r g r b",
        "y B Ir b g",
        "g p C I. b",
        "b o g r p",
        "o y b p g",
    });
    Turn();
    EXPECT_EQ(Picture(), (std::vector<std::string>{
                             "r r g r b",
                             "y p B Ir g",
                             "g o C b b",
                             "b g r I. p",
                             "o y b p g",
                         }));
    Turn();
    EXPECT_EQ(Picture(), (std::vector<std::string>{
                             "r r g r b",
                             "y o p B g",
                             "g g C Ir b",
                             "b r I. b p",
                             "o y b p g",
                         }));
    ExpectBlocksAtTheirCells();
}

// A tap on the core through the pointer queue reverses the gear at once, in any turn state (here
// the turn is still held in map setting), spends no move and arms no drag; the core then shows the
// other direction and the next turn goes the other way. A second tap puts it back.
TEST_F(GearTest, ATapOnTheCoreReversesTheGear) {
    Load(kRing);
    GearCore* core = gear->Core();
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->Renderer()->sprite, gear->clockwise);
    const int moves = StageManager::GetInstance()->PreMoveCount;

    TapCore();
    EXPECT_FALSE(gear->IsClockwise());
    EXPECT_EQ(core->Renderer()->sprite, gear->counterClockwise);
    EXPECT_FALSE(core->IsMouseDown());
    EXPECT_EQ(StageManager::GetInstance()->PreMoveCount, moves);
    runner.RunFrames(30);
    EXPECT_NEAR(std::fmod(core->transform().localRotationZ, 360.f), 0.f, 1e-3f) << "the core's spin ends upright";
    Turn();
    EXPECT_EQ(Picture(), (std::vector<std::string>{
                             "r r g r b",
                             "y o b y g",
                             "g r C r b",
                             "b p . g p",
                             "o y b p g",
                         }));

    TapCore();
    TapCore();
    EXPECT_FALSE(gear->IsClockwise()) << "two taps leave the direction as it was";
    TapCore();
    EXPECT_TRUE(gear->IsClockwise());
    EXPECT_EQ(core->Renderer()->sprite, gear->clockwise);
    Turn();
    EXPECT_EQ(Picture(), kRing) << "back one cell clockwise";
}

// The spotlight lifts the ring's picture and the core when it names a ring cell, and neither for
// the centre; switched off, both go back under the board's mask at their board orders.
TEST_F(GearTest, SpotlightOnARingCellLiftsTheGearAndItsCoreButTheCentreLiftsNothing) {
    Load(kRing);
    platform::SpriteRenderer* ring = gear->gearSprite.Get();
    platform::SpriteRenderer* core = gear->Core()->renderer.Get();
    ASSERT_NE(ring, nullptr);
    ASSERT_NE(core, nullptr);
    const int coreOrder = core->sortingOrder;

    gear->SetHighlight({2, 2}, true);
    EXPECT_EQ(ring->sortingOrder, Gear::kBoardOrder);
    EXPECT_EQ(core->sortingOrder, coreOrder);

    gear->SetHighlight({3, 3}, true);
    EXPECT_EQ(ring->sortingOrder, Gear::kLiftedOrder);
    EXPECT_EQ(core->sortingOrder, GearCore::kLiftedOrder);
    EXPECT_EQ(core->maskInteraction, platform::SpriteMaskInteraction::None);

    gear->SetHighlight({1, 2}, false);
    EXPECT_EQ(ring->sortingOrder, Gear::kBoardOrder);
    EXPECT_EQ(core->sortingOrder, GearCore::kBoardOrder);
    EXPECT_EQ(ring->maskInteraction, platform::SpriteMaskInteraction::VisibleInsideMask);
    EXPECT_EQ(core->maskInteraction, platform::SpriteMaskInteraction::VisibleInsideMask);
}

// The tutorial's spotlight goes through the board: a ring cell lifts the gear, and putting it
// back returns the ring under the board's mask.
TEST_F(GearTest, TheBoardsSpotlightOnARingCellLiftsTheGearAndPutsItBack) {
    Load(kRing);
    platform::SpriteRenderer* ring = gear->gearSprite.Get();
    ASSERT_NE(ring, nullptr);
    Tiles().SetSpecialHighlight(true, {3, 3});
    EXPECT_EQ(ring->sortingOrder, Gear::kLiftedOrder);
    Tiles().SetSpecialHighlight(false, {3, 3});
    EXPECT_EQ(ring->sortingOrder, Gear::kBoardOrder);
    EXPECT_EQ(ring->maskInteraction, platform::SpriteMaskInteraction::VisibleInsideMask);
}

// The obstacle phase ends only once the gear step has: IsRailEnd is down for the step's pause and
// up again after it, and the phase's end follows.
TEST_F(GearTest, TheObstaclePhaseWaitsForTheGearStep) {
    Load(kRing);
    BlockManager* blocks = BlockManager::GetInstance();
    blocks->ActiveObstacle();
    bool sawStep = false;
    int frames = 0;
    for (; frames < 120 && !blocks->IsEndObstacleActive(); ++frames) {
        runner.RunFrame();
        if (!Tiles().IsRailEnd) {
            sawStep = true;
            EXPECT_FALSE(blocks->IsEndObstacleActive());
        }
    }
    EXPECT_TRUE(sawStep);
    EXPECT_TRUE(blocks->IsEndObstacleActive());
    EXPECT_TRUE(Tiles().IsRailEnd);
    runner.RunFrames(60);
    EXPECT_EQ(Picture()[1], "y p r o g") << "the ring turned once";
}

// The board torn down in the middle of the gear step (the editor stopping a test game) leaves
// nothing raised: IsRailEnd is up, the step never comes back, and no busy counter moved.
TEST_F(GearTest, TearingTheBoardDownMidTurnLeavesNothingRaised) {
    Load(kRing);
    Tiles().MovingGear();
    runner.RunFrames(3);
    ASSERT_FALSE(Tiles().IsRailEnd);
    Tiles().Clear();
    EXPECT_TRUE(Tiles().IsRailEnd);
    EXPECT_TRUE(Tiles().gears.empty());
    runner.RunFrames(30);
    EXPECT_TRUE(Tiles().IsRailEnd);
    EXPECT_EQ(AnimationManager::AnimCount.Value(), 0);
    EXPECT_EQ(AnimationManager::FactionCount.Value(), 0);
    // A gear step on the empty board ends at once.
    Tiles().MovingGear();
    EXPECT_TRUE(Tiles().IsRailEnd);
}

// A core without its gear ignores the tap.
TEST_F(GearTest, ACoreWithoutAGearIgnoresATap) {
    Load(kRing);
    GearCore* core = gear->Core();
    core->SettingGear(nullptr);
    TapCore();
    EXPECT_TRUE(gear->IsClockwise());
    EXPECT_EQ(core->Renderer()->sprite, gear->clockwise);
}

}  // namespace
