// The HUD as the stage progress drives it: what each display call shows, that a slot index the
// HUD has no slot for changes nothing, and the popups it opens through the hub.
#include <gtest/gtest.h>

#include "app/templates/HudTemplates.h"
#include "ingame/GameUI.h"
#include "ingame/popup/PopupFixture.h"

namespace popup_testing {
namespace {

// Drives a GameUI by direct calls and reads back the texts, sprites and active flags of the
// objects it refers to. The constructor builds the HUD under a scene root and runs one frame, so a
// test starts with its first frame already behind it. Popups are checked through what PopupTest
// supplies: the hub, its stack of names and the journal that Take() returns. Calls whose effect is
// animated or opens a popup may need another frame before the result can be read.
class GameUITest : public PopupTest {
protected:
    GameUITest() {
        root = GameObject::Create("Scene");
        parts = templates::BuildHud(*root);
        hud = parts.ui;
        runner.RunFrame();
    }

    // A null pointer counts as not shown. EXPECT_TRUE on the result therefore also proves that the
    // object exists, while EXPECT_FALSE accepts a missing one. It reads the object's own flag, so
    // an inactive parent makes no difference.
    bool Shown(const platform::Component* c) const { return c && c->gameObject().activeSelf(); }
    bool Shown(const GameObject* o) const { return o && o->activeSelf(); }

    GameObject* root = nullptr;
    templates::HudObjects parts;
    GameUI* hud = nullptr;
};

TEST_F(GameUITest, AMissionSlotIndexOutsideTheSlotsChangesNothingAndIsReported) {
    ExpectErrors();
    ASSERT_EQ(hud->missionCounts.size(), 4u);
    for (int index : {-1, 4, 99}) {
        // The count is taken anew for each index, so the difference below covers this round alone:
        // one error from the image, two from the counts, one from the check mark and one from the
        // transform make 5.
        const int errors = platform::Log::ErrorCount();
        hud->SetMissionImage(index, platform::Sprite("Mission_Box"));
        // Zero and a number above it are both tried because a count of 0 switches to the check
        // mark and other counts write text. Both paths have to refuse the index.
        hud->SetMissionCount(index, 0);
        hud->SetMissionCount(index, 5);
        hud->SetMissionCheck(index);
        EXPECT_EQ(hud->GetMissionTransform(index), nullptr) << index;
        EXPECT_EQ(platform::Log::ErrorCount() - errors, 5) << index;
    }
    // No bad index may spill into a real slot: the four slots stay closed and their texts still
    // read "0".
    for (std::size_t slot = 0; slot < 4; ++slot) {
        EXPECT_FALSE(Shown(hud->missionContainer[slot].Get())) << slot;
        EXPECT_FALSE(Shown(hud->missionImages[slot].Get())) << slot;
        EXPECT_FALSE(Shown(hud->missionChecks[slot].Get())) << slot;
        EXPECT_EQ(hud->missionCounts[slot]->text, "0") << slot;
    }
}

TEST_F(GameUITest, AMissionCountOfZeroShowsTheCheckMarkAndOtherCountsShowTheNumber) {
    hud->SetMissionImage(0, platform::Sprite("Mission_Box"));
    hud->SetMissionImage(1, platform::Sprite("Mission_Ice"));
    // Slot 0 gets the finished count and slot 1 an open one, so the two ways of showing a slot are
    // compared side by side, with slot 2 left untouched as the control.
    hud->SetMissionCount(0, 0);
    hud->SetMissionCount(1, 3);

    EXPECT_TRUE(Shown(hud->missionContainer[0].Get()));
    EXPECT_EQ(hud->missionImages[0]->sprite.name, "Mission_Box");
    EXPECT_FALSE(Shown(hud->missionCounts[0].Get()));
    EXPECT_TRUE(Shown(hud->missionChecks[0].Get()));

    EXPECT_TRUE(Shown(hud->missionCounts[1].Get()));
    EXPECT_EQ(hud->missionCounts[1]->text, "3");
    EXPECT_FALSE(Shown(hud->missionChecks[1].Get()));
    EXPECT_FALSE(Shown(hud->missionContainer[2].Get())) << "slots the stage does not use stay closed";
    // The transform handed out is that of the slot's image, not of its container. The addresses
    // are compared, so an equal position on another object would not pass.
    EXPECT_EQ(hud->GetMissionTransform(1), &hud->missionImages[1]->transform());
}

TEST_F(GameUITest, TheNumbersShowAsTheStageProgressGivesThem) {
    // The game's HUD leaves the bare test-play number out; a HUD that has one gets it.
    ASSERT_FALSE(hud->stageNumberText_Test);
    hud->stageNumberText_Test = GameObject::Create("StageNumber_Test", root)->AddComponent<platform::Text>();
    hud->SetStageNumber(12);
    hud->SetScore(4500);
    hud->SetMoveCount(17);
    hud->SetItemCount(2, 0, 1, 0);
    // One call feeds both texts: 12 becomes "STAGE 12" in the normal one and the bare "12" in the
    // test-play one.
    EXPECT_EQ(hud->stageNumberText->text, "STAGE 12");
    EXPECT_EQ(hud->stageNumberText_Test->text, "12");
    EXPECT_EQ(hud->scoreText->text, "4500");
    EXPECT_EQ(hud->moveCountText->text, "17");
    const std::vector<std::string> counts = {hud->itemCounts[0]->text, hud->itemCounts[1]->text,
                                             hud->itemCounts[2]->text, hud->itemCounts[3]->text};
    EXPECT_EQ(counts, (std::vector<std::string>{"2", "+", "1", "+"})) << "a booster with none left shows +";
    EXPECT_EQ(hud->GetMoveCountTransform(), &hud->moveCountText->transform());
}

TEST_F(GameUITest, TheScoreBarFillsAndAReachedStarIsHidden) {
    hud->SetScoreBar(0.65f);
    EXPECT_FLOAT_EQ(hud->scoreBar->fillAmount(), 0.65f);
    // The index counts from 0 and the call hides the star: StarOn(1) closes stars[1]. The indices
    // 3 and -1 leave the three stars as they were.
    hud->StarOn(1);
    hud->StarOn(3);
    hud->StarOn(-1);
    EXPECT_TRUE(Shown(hud->stars[0].Get()));
    EXPECT_FALSE(Shown(hud->stars[1].Get()));
    EXPECT_TRUE(Shown(hud->stars[2].Get()));
}

TEST_F(GameUITest, OneBoosterOutlineShowsAtATime) {
    // The second call has to close what the first one opened, so after 1 and then 2 only the
    // outline at index 2 is left.
    hud->OnItemOutline(1);
    hud->OnItemOutline(2);
    std::vector<bool> shown;
    for (const auto& outline : hud->itemOutlines) shown.push_back(Shown(outline.Get()));
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true, false}));
    // An index without an outline must not upset the later calls: after 9 and 2, switching off
    // still leaves no outline open.
    hud->OnItemOutline(9);
    hud->OnItemOutline(2);
    hud->OffItemOutline();
    for (const auto& outline : hud->itemOutlines) EXPECT_FALSE(Shown(outline.Get()));
}

TEST_F(GameUITest, TeardownHidesMovesScoreAndMissionsButKeepsTheStageNumber) {
    hud->SetStageNumber(3);
    hud->SetMoveCount(10);
    // Mission slots start closed, so slot 0 is filled first. Without this the three mission checks
    // below would hold even if the teardown did nothing.
    hud->SetMissionImage(0, platform::Sprite("Mission_Box"));
    hud->SetMissionCount(0, 4);
    hud->SetActiceFalse();
    EXPECT_FALSE(Shown(hud->moveCountText.Get()));
    EXPECT_FALSE(Shown(hud->scoreText.Get()));
    EXPECT_FALSE(Shown(hud->missionContainer[0].Get()));
    EXPECT_FALSE(Shown(hud->missionImages[0].Get()));
    EXPECT_FALSE(Shown(hud->missionCounts[0].Get()));
    EXPECT_TRUE(Shown(hud->stageNumberText.Get()));
}

TEST_F(GameUITest, AClearWithNoStarOpensTheClearPopupWithOne) {
    // The popup shows at least one star: 0 reached gives 1, while 3 reached stays 3.
    for (const auto& [reached, shown] : {std::pair{0, 1}, std::pair{3, 3}}) {
        hud->ShowClearPopup(reached);
        auto* clear = hub->Top()->GetComponent<TestClearPopup>();
        ASSERT_NE(clear, nullptr);
        EXPECT_EQ(clear->stars, shown) << reached;
    }
}

TEST_F(GameUITest, TheFirstFewMovesWarningAlsoAdvertisesTheStartBooster) {
    GameObject* button = hud->reward_PlayItemObj.Get();
    // The button has to start hidden, or finding it active later would say nothing about the
    // warning.
    ASSERT_FALSE(button->activeSelf());
    GameObject* canvas = hub->gameObject().parent();
    // The warning is added to the hub's parent and not to the hub itself, so it is counted as a
    // new child of the canvas.
    const std::size_t before = canvas->childCount();

    hud->ShowFiveCountPopup();
    EXPECT_EQ(canvas->childCount(), before + 1) << "the warning opens beside the hub";
    EXPECT_TRUE(button->activeSelf());
    EXPECT_TRUE(hud->isReward_PlayItem);
    RunSeconds(0.35f);
    EXPECT_EQ(button->GetComponent<platform::Animator>()->currentStateName(), "Impact") << "Show, then Impact";
    RunSeconds(0.5f);

    // The second warning still opens, giving before + 2 because the first one is still a child of
    // the canvas, but the button's animator is not started again. At 0.1 s a repeated
    // advertisement would be out of Idle.
    hud->ShowFiveCountPopup();
    RunSeconds(0.1f);
    EXPECT_EQ(canvas->childCount(), before + 2);
    EXPECT_EQ(button->GetComponent<platform::Animator>()->currentStateName(), "Idle") << "advertised once per stage";
}

TEST_F(GameUITest, TheMovesWarningPlaysOnTheMovesCounter) {
    hud->ShowFiveCountAnim();
    // The animator changes state when a frame updates it, so the state name is read only after one
    // frame. The name must match the controller's spelling exactly.
    runner.RunFrame();
    EXPECT_EQ(hud->stageMoveCountAnim->currentStateName(), "Warring");
}

TEST_F(GameUITest, CancellingTheBoosterClosesTheBoosterPopupThroughTheBackKeyRule) {
    PlayerData* player = AddPlayer();
    player->ItemBomb(2);
    hud->ShowItemPopup(2);
    runner.RunFrame();
    // Throws away what opening the popup wrote to the journal, so the next Take() holds only the
    // entries caused by CancelItem.
    Take();
    hud->CancelItem();
    // The order matters: Back comes before Off, which shows that cancelling takes the back key's
    // route instead of closing the popup directly.
    EXPECT_EQ(Take(), (Journal{"ItemUse.Back", "ItemUse.Off"}));
}

TEST_F(GameUITest, TheWonStageHidesTheBoosterBarAndTheSkipHintFollowsTheCeremony) {
    hud->GameClear();
    for (const auto& object : hud->fadeoutWhenGameClear) EXPECT_FALSE(Shown(object.Get()));
    hud->SetSkipText(true);
    EXPECT_TRUE(Shown(hud->skipTextObject.Get()));
    hud->SetSkipText(false);
    EXPECT_FALSE(Shown(hud->skipTextObject.Get()));
}

TEST_F(GameUITest, ThePauseButtonOpensThePausePopup) {
    // Clicking the button, instead of calling the HUD, also covers the connection that BuildHud
    // makes between the two. The frame after it lets the popup reach the stack before the names
    // are read.
    parts.pauseButton->Click();
    runner.RunFrame();
    EXPECT_EQ(StackNames(), std::vector<std::string>{"Pause"});
}

TEST_F(GameUITest, AnEmptyHudToleratesEveryCall) {
    // The component is added to a bare object, so none of its references or lists has been filled
    // in.
    GameUI* empty = GameObject::Create("EmptyHud")->AddComponent<GameUI>();
    ExpectErrors();
    empty->SetStageNumber(1);
    empty->SetScore(1);
    empty->SetMoveCount(1);
    empty->SetItemCount(1, 1, 1, 1);
    empty->OnItemOutline(0);
    empty->SetScoreBar(0.5f);
    empty->StarOn(0);
    empty->ShowFiveCountAnim();
    empty->SetSkipText(true);
    empty->GameClear();
    empty->SetActiceFalse();
    empty->ShowReward_PlayAdButton();
    EXPECT_EQ(empty->GetMoveCountTransform(), nullptr);
    // ExpectErrors() does not stop the counting, so this still demands that no call reported
    // anything. An empty HUD is a silent case, unlike a wrong mission index on a built one, which
    // is reported.
    EXPECT_EQ(platform::Log::ErrorCount(), 0);
}

}  // namespace
}  // namespace popup_testing
