// The player's drag on a block, from the pointer events of the input queue to the two swap tweens
// and the swap back: the direction a drag names, the gate that refuses drags, and where the
// blocks stand once the tweens have run on the simulated clock.
#include <gtest/gtest.h>

#include "CaseNames.h"
#include "app/templates/PopupTemplates.h"
#include "app/templates/StagePopupTemplates.h"
#include "board/StageManager.h"
#include "common/AnimationManager.h"
#include "engine/EngineBoardFixture.h"
#include "ingame/popup/PopupManager.h"
#include "platform/device/Screen.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Lines.h"

namespace {

using enginetest::EngineBoardFixture;
using platform::Vector2;
using platform::Vector3;

// ---------------------------------------------------------------- direction of a drag

struct DragCase {
    const char* scenario;
    Vector2 delta;  // end minus start, in screen pixels
    // The direction depends on which part is longer than the range, and the sideways part is
    // looked at before the upright one.
    EDirection expected;
};

class DragDirectionTest : public ::testing::TestWithParam<DragCase> {};

TEST_P(DragDirectionTest, ADragBeyondTheRangeNamesItsDirection) {
    const DragCase& c = GetParam();
    // Half a pixel can be added to or taken from these numbers exactly in a float, so the cases
    // named ExactlyTheRange really meet the limit and are not rounded past it.
    const Vector2 start{300.f, 500.f};
    EXPECT_EQ(GameBlock::DragDirection(start, Vector2{start.x + c.delta.x, start.y + c.delta.y}, 0.5f), c.expected);
}

// The range has to be exceeded, not just reached: 0.5 gives NONE and 1.5 a direction. A sideways
// part beyond it wins even over a much longer upright one, so (1, 40) is RIGHT, while (0.4, 30) is
// UP.
FB_PRINT_CASES_BY(DragCase, scenario)
INSTANTIATE_TEST_SUITE_P(RangeHalfAPixel, DragDirectionTest,
                         ::testing::Values(DragCase{"NoMove", {0.f, 0.f}, EDirection::NONE},
                                           DragCase{"ExactlyTheRangeRight", {0.5f, 0.f}, EDirection::NONE},
                                           DragCase{"OnePixelMoreRight", {1.5f, 0.f}, EDirection::RIGHT},
                                           DragCase{"ExactlyTheRangeLeft", {-0.5f, 0.f}, EDirection::NONE},
                                           DragCase{"Left", {-1.5f, 0.f}, EDirection::LEFT},
                                           DragCase{"Up", {0.f, 1.5f}, EDirection::UP},  // screen y grows upward
                                           DragCase{"Down", {0.f, -1.5f}, EDirection::DOWN},
                                           DragCase{"ExactlyTheRangeDown", {0.f, -0.5f}, EDirection::NONE},
                                           DragCase{"UpRightBothLong", {1.f, 40.f}, EDirection::RIGHT},
                                           DragCase{"DownLeftMostlyDown", {-2.f, -50.f}, EDirection::LEFT},
                                           DragCase{"UpWithShortSidePart", {0.4f, 30.f}, EDirection::UP},
                                           DragCase{"DiagonalBothShort", {0.4f, -0.4f}, EDirection::NONE}),
                         [](const ::testing::TestParamInfo<DragCase>& info) { return info.param.scenario; });

// ---------------------------------------------------------------- drags through the input queue

class BlockDragTest : public EngineBoardFixture {
protected:
    // The main camera at the origin shows 5 units above and below a 1080x1920 screen: 192 pixels
    // per unit, world (0, 0) at the screen's centre. Cells stand at (0.8 column, -0.8 row).
    void SetUp() override {
        // ScreenOf counts on this size and on the camera's size below: 1920 pixels over 2 * 5
        // units are 192 per unit. Change them together.
        platform::Screen::SetSize(1080, 1920);
        platform::GameObject* cam = platform::GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform().localPosition = {0.f, 0.f, -10.f};
        cam->AddComponent<platform::Camera>()->orthographicSize = 5.f;

        manager->Init();
        // Swaps are opened by hand, as no stage flow runs here to do it. The same call with false
        // is one of the gates that refuse a drag.
        manager->SetIsSwapAble(true);
        stage = platform::GameObject::Create("StageManager")->AddComponent<StageManager>();
        // A starting count that the swap tests compare against, to see that neither a swap nor its
        // way back spends a move.
        stage->PreMoveCount = 5;
        BuildBoard({". . .", ". . ."});
        // Six different letters, so no two neighbours share a colour.
        PlaceFromTemplate({"r g b", "y p o"});
    }
    // The animation counter is static and one gate case leaves it raised, so without this the next
    // test would find its drags refused.
    void TearDown() override { AnimationManager::Clear(); }

    // Plain blocks from the game's block template, so each carries its collider.
    void PlaceFromTemplate(const std::vector<std::string>& picture) {
        for (int r = 0; r < static_cast<int>(picture.size()); ++r) {
            const std::vector<std::string> tokens = Tokens(picture[static_cast<std::size_t>(r)]);
            for (int c = 0; c < static_cast<int>(tokens.size()); ++c) {
                const std::optional<EColor> color = ColorOf(tokens[static_cast<std::size_t>(c)][0]);
                // A token that names no colour leaves its cell empty.
                if (!color) continue;
                auto* block = platform::Instantiate("NormalBlock")->GetComponent<NormalBlock>();
                block->Init();
                block->Setting(*color, EID::NORMAL, 1, 0);
                block->SetProperty(std::nullopt);
                // The cell comes first, because SetPosition takes no argument and puts the block
                // where its cell stands.
                block->SetTile(At(c, r));
                block->SetPosition();
                manager->AddBlock(block);
            }
        }
    }

    // Cell (1, 1) stands at world (0.8, -0.8) and so at pixel (693.6, 806.4). Lower rows have
    // smaller y, which is why a drag down has a negative dy.
    static Vector2 ScreenOf(Vector3 world) { return {540.f + 192.f * world.x, 960.f + 192.f * world.y}; }
    static Vector2 ScreenOfCell(GameTile* cell) { return ScreenOf(cell->GetPosition()); }
    static Vector2 Offset(Vector2 p, float dx, float dy) { return {p.x + dx, p.y + dy}; }

    // Press on the cell's block and drag by (dx, dy) pixels, delivered in one frame.
    void PressAndDrag(GameTile* cell, float dx, float dy) {
        // No release is sent, so a drag that is refused leaves the hold going and a test can send
        // further drag events for it.
        const Vector2 start = ScreenOfCell(cell);
        platform::Input::PointerDown(start);
        platform::Input::PointerDrag(Offset(start, dx, dy));
        runner.RunFrame();
    }

    // Frames enough for every swap tween (0.2 s) to end.
    void RunSwapTweens() {
        // Thirty frames cover 0.2 s as long as one simulated frame lasts at least 1/150 s. A
        // longer tween or a shorter frame needs more of them.
        for (int i = 0; i < 30; ++i) runner.RunFrame();
    }

    static Vector3 Where(GameBlock* block) { return block->transform().localPosition; }

    StageManager* stage = nullptr;
};

TEST_F(BlockDragTest, APressThroughTheInputQueueArmsTheBlockAtThePointersScreenPosition) {
    GameBlock* block = At(1, 0)->NormalBlock();
    // Off the centre on purpose: the block must remember where the pointer was, not where its cell
    // is.
    const Vector2 press = Offset(ScreenOfCell(At(1, 0)), 10.f, -20.f);
    platform::Input::PointerDown(press);
    // Pointer events wait in the queue until a frame runs, so nothing can be checked before this.
    runner.RunFrame();
    EXPECT_TRUE(block->IsMouseDown());
    EXPECT_EQ(block->DragStartPosition(), press);
    EXPECT_FALSE(At(0, 0)->NormalBlock()->IsMouseDown());

    // A release without a swap leaves the block armed.
    platform::Input::PointerUp(press);
    runner.RunFrame();
    EXPECT_TRUE(block->IsMouseDown());
}

// Every popup of a stage that holds the board lies over it: a press goes to the popup, never to a
// block under it, even where the popup leaves swaps allowed.
TEST_F(BlockDragTest, APressOnTheBoardUnderAnOpenPopupReachesNoBlock) {
    // The templates are registered before the hub opens them by name.
    templates::RegisterPopupTemplates(engine);
    PopupManager* hub = templates::BuildPopupHub();
    for (const char* name :
         {templates::kGamePauseTemplate, templates::kContinueOfferTemplate, templates::kMissionFailTemplate,
          templates::kMissionGuideTemplate, templates::kItemBuyTemplate, templates::kMovePlusTemplate}) {
        SCOPED_TRACE(name);
        platform::GameObject* popup = hub->Open(name);
        ASSERT_NE(popup, nullptr);
        runner.RunFrame();
        // Opened again after the popup's first frame, in case the popup closed swaps. The press
        // must fail because the popup lies over the board, not because a gate is shut.
        manager->SetIsSwapAble(true);
        GameBlock* block = At(1, 0)->NormalBlock();
        platform::Input::PointerDown(ScreenOfCell(At(1, 0)));
        runner.RunFrame();
        EXPECT_FALSE(block->IsMouseDown());
        platform::Input::PointerUp(ScreenOfCell(At(1, 0)));
        // The frame after this handles the release and the removal, so the next popup is tested
        // alone.
        platform::Destroy(popup);
        runner.RunFrame();
    }
}

TEST_F(BlockDragTest, ABlockBelowTheTouchLayersHasNoTouchArea) {
    GameBlock* block = At(2, 1)->NormalBlock();
    BlockProperty floor;
    floor.depth = EDepth::FLOOR;
    // Changing the layer switches the collider off at once, and the press below then finds nothing
    // to hit.
    block->SetProperty(floor);
    EXPECT_FALSE(block->collider->enabled());
    platform::Input::PointerDown(ScreenOfCell(At(2, 1)));
    runner.RunFrame();
    EXPECT_FALSE(block->IsMouseDown());
}

TEST_F(BlockDragTest, ADragPastTheRangeSwapsBothBlocksOntoEachOthersCellsOnceTheTweensEnd) {
    GameTile* from = At(1, 0);
    GameTile* to = At(1, 1);
    GameBlock* dragged = from->NormalBlock();
    GameBlock* partner = to->NormalBlock();
    // Had the side part been above 0.5 it would have won, and the drag would have named RIGHT
    // instead of DOWN.
    PressAndDrag(from, 0.3f, -60.f);  // down, the side part within the half-pixel range

    EXPECT_FALSE(dragged->IsMouseDown());
    EXPECT_EQ(manager->FirstSwapBlock(), dragged);
    EXPECT_EQ(manager->SecondSwapBlock(), partner);
    // One for each of the two tweens, counted down as they arrive.
    EXPECT_EQ(manager->SwapCount(), 2);
    EXPECT_FALSE(manager->IsSwapEnd());
    EXPECT_EQ(dragged->Tile(), from);  // the cells change hands only when the moves end

    RunSwapTweens();
    // The places and the cell links are checked separately. Block to cell and cell to block must
    // agree, or later moves would work with the wrong neighbour.
    EXPECT_EQ(Where(dragged), to->GetPosition());
    EXPECT_EQ(Where(partner), from->GetPosition());
    EXPECT_EQ(dragged->Tile(), to);
    EXPECT_EQ(partner->Tile(), from);
    EXPECT_EQ(to->NormalBlock(), dragged);
    EXPECT_EQ(from->NormalBlock(), partner);
    EXPECT_EQ(manager->SwapCount(), 0);
    EXPECT_TRUE(manager->IsSwapEnd());
    EXPECT_EQ(stage->PreMoveCount, 5);  // the waiting state decides whether the move is spent
}

TEST_F(BlockDragTest, EachSwappingBlockCarriesAPooledTrailThatGoesBackWhenItArrives) {
    // Templates and parents are lists with matching indexes, so each new template needs its own
    // parent entry, here an empty one.
    pool->_objectTemplates.emplace_back(GameBlock::kSwapTrailTemplate);
    pool->_objectParents.emplace_back();
    GameBlock* dragged = At(0, 0)->NormalBlock();
    PressAndDrag(At(0, 0), 80.f, 0.f);
    // The true also finds inactive objects, so a trail that was attached but not switched on fails
    // at the activeSelf check and not here.
    auto* trail = dragged->gameObject().GetComponentInChildren<platform::TrailRenderer>(true);
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(trail->gameObject().parent(), &dragged->gameObject());
    EXPECT_TRUE(trail->gameObject().activeSelf());
    RunSwapTweens();
    EXPECT_FALSE(trail->gameObject().activeSelf());  // listed for reuse, not destroyed
    // Both blocks' trails are back in the store, ready for the next swap.
    const auto& listed = pool->pooledObjects().back();
    ASSERT_EQ(listed.size(), 2u);
    // The two blocks may hand their trails back in either order.
    EXPECT_TRUE(listed[0].Get() == &trail->gameObject() || listed[1].Get() == &trail->gameObject());
}

TEST_F(BlockDragTest, TheSwapBackReturnsBothBlocksForgetsThePairAndSpendsNoMove) {
    GameTile* from = At(0, 1);
    GameTile* to = At(1, 1);
    GameBlock* dragged = from->NormalBlock();
    GameBlock* partner = to->NormalBlock();
    PressAndDrag(from, 80.f, 0.f);
    RunSwapTweens();
    // The way back starts from a finished swap, so the test stops here if the first one did not
    // end.
    ASSERT_TRUE(manager->IsSwapEnd());

    manager->ReverseSwap();
    // The pair is forgotten as soon as the way back starts, while both tweens are still running.
    EXPECT_EQ(manager->FirstSwapBlock(), nullptr);
    EXPECT_EQ(manager->SwapCount(), 2);
    RunSwapTweens();
    EXPECT_EQ(Where(dragged), from->GetPosition());
    EXPECT_EQ(Where(partner), to->GetPosition());
    EXPECT_EQ(from->NormalBlock(), dragged);
    EXPECT_EQ(to->NormalBlock(), partner);
    EXPECT_EQ(manager->SwapCount(), 0);
    // After the way back this stays false, although the count is 0 as it was after the first swap,
    // which left it true.
    EXPECT_FALSE(manager->IsSwapEnd());
    EXPECT_EQ(stage->PreMoveCount, 5);
}

TEST_F(BlockDragTest, ADragBelowTheScenesRangeWaitsAndTheSameHoldCanSwapLater) {
    // Replaces the half-pixel range used by the other tests, so 20 pixels are now too few.
    manager->dragRange = 30.f;
    GameBlock* dragged = At(0, 0)->NormalBlock();
    const Vector2 start = ScreenOfCell(At(0, 0));
    PressAndDrag(At(0, 0), 20.f, 0.f);
    EXPECT_TRUE(dragged->IsMouseDown());
    EXPECT_EQ(manager->FirstSwapBlock(), nullptr);

    // The length is taken from the press, not from the last event: 31 is beyond the range of 30,
    // while the 11 pixels since the drag before would not be.
    platform::Input::PointerDrag(Offset(start, 31.f, 0.f));
    runner.RunFrame();
    EXPECT_EQ(manager->FirstSwapBlock(), dragged);
    EXPECT_EQ(manager->SecondSwapBlock(), At(1, 0)->NormalBlock());
}

TEST_F(BlockDragTest, ADragTowardABarredSideStaysArmedAndMovingOnToAnOpenSideSwaps) {
    // The edge is stored under the cell on its right.
    grid->verticalBarricades.insert({1, 0});  // between (0, 0) and (1, 0)
    GameBlock* dragged = At(0, 0)->NormalBlock();
    const Vector2 start = ScreenOfCell(At(0, 0));
    PressAndDrag(At(0, 0), 60.f, 0.f);
    EXPECT_TRUE(dragged->IsMouseDown());
    EXPECT_EQ(manager->SwapCount(), 0);

    // Also measured from the press, so this is a pure move down and the earlier 60 pixels to the
    // right no longer count.
    platform::Input::PointerDrag(Offset(start, 0.f, -60.f));
    runner.RunFrame();
    EXPECT_FALSE(dragged->IsMouseDown());
    EXPECT_EQ(manager->SecondSwapBlock(), At(0, 1)->NormalBlock());
}

// The reasons for refusing a drag, each brought about alone by Close.
enum class Closed { SwapsNotAllowed, ABlockMoving, AnimationBusy, BoosterSelected, PairStillSwapping };

struct GateCase {
    const char* scenario;
    Closed gate;
};

class DragGateTest : public BlockDragTest, public ::testing::WithParamInterface<GateCase> {
protected:
    void Close(Closed gate) {
        switch (gate) {
            case Closed::SwapsNotAllowed:
                manager->SetIsSwapAble(false);
                break;
            case Closed::ABlockMoving:
                // A shuffle onto the block's own cell marks it as moving without changing the
                // board. It is not one of the two blocks the drag would swap, so any moving block
                // has to shut the gate.
                At(2, 1)->NormalBlock()->MoveShuffle(At(2, 1));
                break;
            case Closed::AnimationBusy:
                AnimationManager::AnimCount.Raise();
                break;
            case Closed::BoosterSelected:
                stage->SelectItem = EUseItem::HAMMER;
                break;
            case Closed::PairStillSwapping:
                // Starts the swap count without naming a pair, so FirstSwapBlock stays null and
                // the test can still tell whether the drag set it.
                manager->StartBlockSwap();
                break;
        }
    }
};

TEST_P(DragGateTest, ARefusedDragSwapsNothing) {
    // Shut before the press, since a selected booster already has to stop the block from being
    // armed.
    Close(GetParam().gate);
    GameBlock* dragged = At(0, 0)->NormalBlock();
    GameBlock* neighbour = At(1, 0)->NormalBlock();
    const Vector3 before = Where(dragged);
    PressAndDrag(At(0, 0), 80.f, 0.f);
    // A swap wrongly started would have reached its end by now and would show in the places and
    // cells below.
    RunSwapTweens();
    EXPECT_EQ(manager->FirstSwapBlock(), nullptr);
    EXPECT_FALSE(At(0, 0)->IsSwap);
    EXPECT_EQ(Where(dragged), before);
    EXPECT_EQ(At(0, 0)->NormalBlock(), dragged);
    EXPECT_EQ(At(1, 0)->NormalBlock(), neighbour);
    // The press stays armed, except that a booster in hand never arms it.
    EXPECT_EQ(dragged->IsMouseDown(), GetParam().gate != Closed::BoosterSelected);
}

FB_PRINT_CASES_BY(GateCase, scenario)
INSTANTIATE_TEST_SUITE_P(Gates, DragGateTest,
                         ::testing::Values(GateCase{"SwapsNotAllowed", Closed::SwapsNotAllowed},
                                           GateCase{"ABlockMoving", Closed::ABlockMoving},
                                           GateCase{"AnimationCounterRaised", Closed::AnimationBusy},
                                           GateCase{"BoosterSelected", Closed::BoosterSelected},
                                           GateCase{"AnotherSwapTweenRunning", Closed::PairStillSwapping}),
                         [](const ::testing::TestParamInfo<GateCase>& info) { return info.param.scenario; });

// The move itself shuts the swap gate for the whole board and opens it again on arrival, without
// any call from the test.
TEST_F(BlockDragTest, AShuffleMoveHoldsTheBlockMovingUntilItArrives) {
    GameBlock* block = At(0, 0)->NormalBlock();
    block->MoveShuffle(At(2, 1));
    EXPECT_TRUE(block->IsMoving());
    // Asked in the same frame as the move: the block counts as moving from the call on, not from
    // the first tween step.
    EXPECT_FALSE(manager->SwapOkay());
    RunSwapTweens();
    EXPECT_FALSE(block->IsMoving());
    EXPECT_EQ(Where(block), At(2, 1)->GetPosition());
    EXPECT_EQ(block->Tile(), At(0, 0));  // the shuffle sets the cell itself
    EXPECT_TRUE(manager->SwapOkay());
}

}  // namespace
