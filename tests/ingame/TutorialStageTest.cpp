// Stage 1's guided tutorial in the game scene, played through the pointer queue as a player's
// drags and taps: the board refuses every swap but the named one, the chapters follow in order,
// and the stage's tutorial card opens once the tutorial has ended. Automatic play skips it.
#include <gtest/gtest.h>

#include "board/GameBlock.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "editor/EditorAutoModeControll.h"
#include "ingame/TutorialController.h"
#include "ingame/popup/PopupManager.h"
#include "ingame/popup/TutorialPopups.h"
#include "meta/MetaFixture.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"

namespace {

class TutorialStageTest : public meta::testing::GameFlowTest {
protected:
    void StartStage(int number, std::uint32_t seed) {
        StageManager::StageNumber = number;
        ASSERT_TRUE(engine.LoadSceneNow("GameScene"));
        platform::Random::InitState(seed);
        stage = StageManager::GetInstance();
        tutorial = dynamic_cast<TutorialController*>(stage->tutorialController.Get());
        ASSERT_NE(tutorial, nullptr);
    }

    static GameTile* Cell(int x, int y) { return TileManager::GetInstance()->GetTileOrNull({x, y}); }
    static platform::Vector2 ScreenOf(int x, int y) {
        const platform::Vector3 p =
            platform::Camera::main()->WorldToScreenPoint(Cell(x, y)->transform().position(), platform::Screen::Size());
        return {p.x, p.y};
    }
    // A drag from the cell's block one cell's width toward a side (screen y grows upward).
    void DragCell(int x, int y, platform::Vector2 way) {
        const platform::Vector2 from = ScreenOf(x, y);
        Drag(from, {from.x + way.x * 120.f, from.y + way.y * 120.f});
    }
    // Frames for swap tweens, a swap back or a cascade to end.
    void Settle() { RunUntil([] { return false; }, 90); }
    static bool Shown(const platform::Ref<platform::GameObject>& ref) {
        return ref.Get() && ref.Get()->activeInHierarchy();
    }
    static EColor ColourAt(int x, int y) { return Cell(x, y)->NormalBlock()->Color(); }

    StageManager* stage = nullptr;
    TutorialController* tutorial = nullptr;
};

TEST_F(TutorialStageTest, StageOneAdmitsOnlyItsNamedSwapAndGoesThroughItsChaptersInOrder) {
    StartStage(1, 2024);
    ASSERT_GE(RunUntil([this] { return stage->IsTutorialActive(); }, 600), 0) << "the tutorial never started";

    // Chapter 0: the red block at (4, 3) is to go down.
    EXPECT_EQ(tutorial->cNumber, 0);
    EXPECT_EQ(tutorial->Condition(), ETutorialCondition::SWAP);
    EXPECT_EQ(tutorial->SwapPosition(), (MapCell{4, 3}));
    EXPECT_EQ(tutorial->SwapDirection(), EDirection::DOWN);
    EXPECT_TRUE(Shown(tutorial->hand));
    EXPECT_TRUE(tutorial->handAnimator.Get()->GetBool("Down"));
    EXPECT_TRUE(tutorial->darkBackground.Get()->gameObject().activeInHierarchy());
    EXPECT_TRUE(Shown(tutorial->textbox));
    EXPECT_EQ(tutorial->tutoComponent.Get()->term, "PTuto_0001_Swap");
    int lit = 0;
    for (const auto& spot : tutorial->spotlights) lit += Shown(spot) ? 1 : 0;
    EXPECT_EQ(lit, 4) << "one spotlight per lifted cell";
    EXPECT_TRUE(Shown(tutorial->skipButton)) << "two chapters";
    for (const auto& hidden : tutorial->disableObjects) EXPECT_FALSE(Shown(hidden)) << "the boosters wait";

    // Swaps elsewhere, or of the named block toward another side, are refused.
    const EColor before[] = {ColourAt(4, 3), ColourAt(4, 4), ColourAt(5, 3)};
    DragCell(2, 4, {0.f, 1.f});   // another block
    DragCell(4, 3, {1.f, 0.f});   // the named block to the right
    DragCell(4, 4, {0.f, 1.f});   // the named pair, from the other block's side
    Settle();
    EXPECT_EQ(stage->PreMoveCount, 20) << "no move was spent";
    EXPECT_EQ(ColourAt(4, 3), before[0]);
    EXPECT_EQ(ColourAt(4, 4), before[1]);
    EXPECT_EQ(ColourAt(5, 3), before[2]);
    EXPECT_EQ(tutorial->cNumber, 0) << "a drag is no TOUCH for a SWAP chapter";

    // The named swap is made; the spotlight and the hand go while the board moves, and the
    // settled board enters chapter 1.
    DragCell(4, 3, {0.f, -1.f});
    ASSERT_GE(RunUntil([this] { return !Shown(tutorial->hand); }, 60), 0) << "the hand stayed during the move";
    EXPECT_EQ(tutorial->cNumber, 0);
    EXPECT_FALSE(tutorial->darkBackground.Get()->gameObject().activeInHierarchy());
    EXPECT_FALSE(Shown(tutorial->textbox));
    ASSERT_GE(RunUntil([this] { return tutorial->cNumber == 1 && tutorial->Condition() != ETutorialCondition::NONE; },
                       600),
              0);
    EXPECT_EQ(stage->PreMoveCount, 19);
    EXPECT_EQ(tutorial->Condition(), ETutorialCondition::TOUCH);
    EXPECT_FALSE(Shown(tutorial->hand)) << "chapter 1 has no hand";
    EXPECT_EQ(tutorial->tutoComponent.Get()->term, "PTuto_0001_Mission");
    EXPECT_EQ(tutorial->textbox.Get()->GetComponent<platform::RectTransform>()->anchoredPosition,
              tutorial->TextBoxYDownPosition);
    EXPECT_FALSE(Shown(tutorial->character)) << "a low text box hides the character";
    EXPECT_FALSE(Shown(tutorial->skipButton)) << "gone once a move was made";
    EXPECT_TRUE(Shown(tutorial->nextTextObject));

    // The swap's report opened a half-second pause: a tap at once goes unheard, a later one ends
    // the tutorial, and the stage's card opens after it.
    const platform::Vector2 middle{540.f, 960.f};
    platform::Input::PointerDown(middle);
    platform::Input::PointerUp(middle);
    runner.RunFrame();
    EXPECT_TRUE(stage->IsTutorialActive());
    RunUntil([] { return false; }, 40);
    platform::Input::PointerDown(middle);
    platform::Input::PointerUp(middle);
    runner.RunFrame();
    EXPECT_FALSE(stage->IsTutorialActive());
    EXPECT_EQ(tutorial->Condition(), ETutorialCondition::NONE);
    for (const auto& back : tutorial->disableObjects) EXPECT_TRUE(Shown(back)) << "the boosters are back";
    EXPECT_TRUE(stage->IsSwapAbleInTuto({0, 0}, EDirection::UP));

    ASSERT_GE(RunUntil([] { return PopupManager::Find()->Top() != nullptr; }, 60), 0) << "no card opened";
    EXPECT_NE(PopupManager::Find()->Top()->GetComponent<MiniTutorialPopup>(), nullptr);
    auto* text = PopupManager::Find()->Top()->GetComponentInChildren<TutoAnimController>()->TutorialText.Get();
    EXPECT_EQ(text->term, "3Match");
    platform::Input::PressBackKey();
    ASSERT_GE(RunUntil([] { return PopupManager::Find()->Top() == nullptr; }, 120), 0) << "the back key closes the card";
}

TEST_F(TutorialStageTest, TheBackKeyEndsTheTutorialAndLowersTheSpotlight) {
    StartStage(1, 7);
    ASSERT_GE(RunUntil([this] { return stage->IsTutorialActive(); }, 600), 0);
    RunUntil([] { return false; }, 40);  // the hub reads the back key half a second after it was made
    platform::Input::PressBackKey();
    runner.RunFrame();
    EXPECT_FALSE(stage->IsTutorialActive());
    EXPECT_FALSE(tutorial->darkBackground.Get()->gameObject().activeInHierarchy());
    for (MapCell cell : {MapCell{2, 4}, MapCell{4, 3}})
        EXPECT_EQ(Cell(cell.x, cell.y)->NormalBlock()->Renderer()->sortingOrder,
                  static_cast<int>(EDepth::NORMAL));
    EXPECT_TRUE(stage->IsSwapAbleInTuto({2, 4}, EDirection::RIGHT));
}

TEST_F(TutorialStageTest, AutomaticPlayPlaysATutorialStageWithoutItsTutorial) {
    EditorAutoModeControll::_isAutoMode = true;
    StartStage(1, 3);
    RunUntil([this] { return stage->PreMoveCount < 20; }, 600);
    EXPECT_LT(stage->PreMoveCount, 20) << "automatic play made its moves";
    EXPECT_FALSE(tutorial->Started());
    EXPECT_EQ(PopupManager::Find()->Top(), nullptr) << "no card waits for a reader";
    EditorAutoModeControll::_isAutoMode = false;
}

}  // namespace
