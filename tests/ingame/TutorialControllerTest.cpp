// The guided tutorial's chapter rules on the scene's own tutorial objects, without a board: the
// unpacked cells, the first-turn rule, the touch pause, the skip control, the text box and the
// hand under the pause popup; and the cards' topics.
#include <gtest/gtest.h>

#include "app/templates/TutorialTemplates.h"
#include "ingame/TutorialController.h"
#include "ingame/popup/TutorialPopups.h"
#include "platform/EngineFixture.h"

namespace {

// Passing true for hand also sets the swap direction to RIGHT, which is why the hand test looks
// for the animator's "Right" flag. Without a hand the direction is NONE. The cells keep the
// defaults of TutorialChapter.
TutorialChapter Chapter(ETutorialCondition condition, const char* explanation = "PTuto_Test", bool hand = false) {
    TutorialChapter chapter;
    chapter.condition = condition;
    chapter.explanation = explanation;
    chapter.isShowHand = hand;
    chapter.swapDirection = hand ? EDirection::RIGHT : EDirection::NONE;
    return chapter;
}

class TutorialControllerTest : public platform::testing::EngineTest {
protected:
    // Builds the controller without HUD objects and hands it the chapters before TutorialStart,
    // which decides from that list whether the tutorial starts at all.
    void Start(std::vector<TutorialChapter> chapters) {
        tutorial = templates::BuildTutorialController(templates::HudObjects{});
        tutorial->chapters = std::move(chapters);
        tutorial->TutorialStart();
    }
    // Counts 60 frames to the second and cuts off any fraction, so 0.3 s is 18 frames and 0.6 s is
    // 36.
    void RunSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) runner.RunFrame();
    }
    // Looks at the whole hierarchy: an object that is active itself but lies under an inactive
    // parent counts as hidden, and so does an empty reference.
    static bool Shown(const platform::Ref<platform::GameObject>& ref) {
        return ref.Get() && ref.Get()->activeInHierarchy();
    }
    TutorialController* tutorial = nullptr;
};

TEST(TutorialChapterTest, CellsUnpackAsColumnTimesAHundredPlusRowAndMissingKeysReadAsZero) {
    PracticeTutorialDataList script;
    // The second entry is left as resize made it and stands for a chapter whose keys are absent.
    script.pracTutoDatas.resize(2);
    script.pracTutoDatas[0].condition = 1;
    // The hundreds give the column and the remainder the row: 304 is (3, 4), 1207 is (12, 7), and
    // 8, below a hundred, is column 0, row 8.
    script.pracTutoDatas[0].highlightPosition = {304, 1207, 8};
    script.pracTutoDatas[0].swapPosition = 403;
    script.pracTutoDatas[0].swapDirection = 3;
    const std::vector<TutorialChapter> chapters = BuildTutorialChapters(script);
    ASSERT_EQ(chapters.size(), 2u);
    EXPECT_EQ(chapters[0].highlightPosition, (std::vector<MapCell>{{3, 4}, {12, 7}, {0, 8}}));
    EXPECT_EQ(chapters[0].swapPosition, (MapCell{4, 3}));
    EXPECT_EQ(chapters[0].swapDirection, EDirection::DOWN);
    EXPECT_EQ(chapters[1].swapPosition, (MapCell{0, 0})) << "a chapter without the keys";
    EXPECT_EQ(chapters[1].swapDirection, EDirection::UP);
    EXPECT_FALSE(chapters[1].HasTextBox()) << "no explanation, no empty box";
}

TEST_F(TutorialControllerTest, TheFirstSettlingOnlyClearsTheFirstTurnAndTouchesHalfASecondApartCountOnce) {
    Start({Chapter(ETutorialCondition::SWAP), Chapter(ETutorialCondition::TOUCH), Chapter(ETutorialCondition::TOUCH),
           Chapter(ETutorialCondition::TOUCH)});
    ASSERT_TRUE(tutorial->gameObject().activeSelf());
    // With isFirstTurn still set, this report is used up by clearing the flag, so the same call
    // two steps later is the one that ends chapter 0.
    tutorial->ConditionClear(ETutorialCondition::SWAP);
    EXPECT_EQ(tutorial->cNumber, 0) << "the first settling of the board does not count";
    EXPECT_FALSE(tutorial->isFirstTurn);
    tutorial->ConditionClear(ETutorialCondition::TOUCH);
    EXPECT_EQ(tutorial->cNumber, 0) << "a drag does not end a SWAP chapter";
    tutorial->ConditionClear(ETutorialCondition::SWAP);
    EXPECT_EQ(tutorial->cNumber, 1);

    // The swap that ended chapter 0 also opened the half-second pause, so 36 frames pass before
    // the first touch is expected to count.
    RunSeconds(0.6f);
    tutorial->OnTouch();
    EXPECT_EQ(tutorial->cNumber, 2);
    // Only 18 frames after the accepted touch, so both ways in, OnTouch and a direct
    // ConditionClear, have to be refused.
    RunSeconds(0.3f);
    tutorial->OnTouch();
    tutorial->ConditionClear(ETutorialCondition::TOUCH);
    EXPECT_EQ(tutorial->cNumber, 2) << "0.3 s later: still the pause";
    // This makes 36 frames since the accepted touch but 18 since the refused ones. The next touch
    // counts only if refused touches do not start the pause anew.
    RunSeconds(0.3f);
    tutorial->OnTouch();
    EXPECT_EQ(tutorial->cNumber, 3);
    RunSeconds(0.6f);
    tutorial->ConditionClear(ETutorialCondition::TOUCH);
    EXPECT_FALSE(tutorial->gameObject().activeSelf()) << "the last chapter ends the tutorial";
}

TEST_F(TutorialControllerTest, AOneChapterTutorialHasNoSkipAndANullExplanationNoTextBox) {
    // The explanation is the four-letter text "null", not a null pointer, and it has to be treated
    // as no explanation.
    Start({Chapter(ETutorialCondition::TOUCH, "null")});
    EXPECT_FALSE(Shown(tutorial->skipButton));
    EXPECT_FALSE(Shown(tutorial->textbox));
    EXPECT_TRUE(Shown(tutorial->touchCatcher));
    // Reads the object's own flag, because Shown would also demand that its parents be active.
    EXPECT_TRUE(tutorial->nextTextObject.Get()->activeSelf()) << "a tap goes on, though no box shows it";
}

TEST_F(TutorialControllerTest, ThePausePopupHidesTheHandAndGivesItBackOnlyToAChapterWithOne) {
    Start({Chapter(ETutorialCondition::SWAP, "PTuto_Test", true), Chapter(ETutorialCondition::SWAP)});
    ASSERT_TRUE(Shown(tutorial->hand));
    EXPECT_TRUE(tutorial->handAnimator.Get()->GetBool("Right"));
    // Hiding has to drop the direction flag along with the object, and showing brings the hand
    // back while chapter 0 is still current.
    tutorial->SetHandStatusExternal(false);
    EXPECT_FALSE(Shown(tutorial->hand));
    EXPECT_FALSE(tutorial->handAnimator.Get()->GetBool("Right"));
    tutorial->SetHandStatusExternal(true);
    EXPECT_TRUE(Shown(tutorial->hand));
    // Cleared by hand so that a single SWAP report ends chapter 0 instead of being spent on the
    // first turn.
    tutorial->isFirstTurn = false;
    tutorial->ConditionClear(ETutorialCondition::SWAP);
    ASSERT_EQ(tutorial->cNumber, 1);
    tutorial->SetHandStatusExternal(true);
    EXPECT_FALSE(Shown(tutorial->hand)) << "chapter 1 has no hand";
}

TEST_F(TutorialControllerTest, ATutorialWithoutChaptersNeverStarts) {
    Start({});
    EXPECT_FALSE(tutorial->gameObject().activeSelf());
    EXPECT_FALSE(tutorial->Started());
}

TEST_F(TutorialControllerTest, CardsThirtyThreeAndThirtyFourShowTheGearAndCardThirtyFiveNoText) {
    templates::RegisterTutorialTemplates(engine);
    platform::GameObject* card = platform::Instantiate(templates::kMiniTutorialTemplate);
    ASSERT_NE(card, nullptr);
    auto* popup = card->GetComponent<MiniTutorialPopup>();
    auto* look = card->GetComponentInChildren<TutoAnimController>();
    popup->OnTutorial(33);
    EXPECT_EQ(look->TutorialText.Get()->term, "Gear");
    // Card 9 changes the text to "Box" in between, so the "Gear" that follows must come from card
    // 34 and cannot be left over from card 33.
    popup->OnTutorial(9);
    popup->OnTutorial(34);
    EXPECT_EQ(look->TutorialText.Get()->term, "Gear");
    popup->OnTutorial(9);
    EXPECT_EQ(look->TutorialText.Get()->term, "Box");
    // The "Box" expected here is what card 9 left behind: card 35 neither sets a term nor clears
    // the old one.
    popup->OnTutorial(35);
    EXPECT_EQ(look->TutorialText.Get()->term, "Box") << "card 35 plays its picture without a text";
}

}  // namespace
