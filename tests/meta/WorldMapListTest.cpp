// The world map's recycled stage list: a fixed set of row objects carries all stages while the
// player scrolls, and each button shows its stage's state from the player's record.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "meta/MetaFixture.h"
#include "services/PlayerData.h"

namespace {

using meta::testing::GameFlowTest;

enum class Look { Cleared, Current, Future, Hidden };

struct ButtonCase {
    const char* name;
    // The highest stage cleared, so the current one is presentLevel + 1: with 14, stage 15 is
    // current.
    int presentLevel;
    std::map<int, int> stars;  // the star record by stage
    int stage;
    Look look;
    const char* starSprite;  // "" for no stars shown
    bool rewardBox;
};

class StageButtonLooks : public GameFlowTest, public ::testing::WithParamInterface<ButtonCase> {};

// Every stage button of the rows, shown or not.
std::vector<StageButton*> AllButtons(const DynamicScrollList_Nimbolt& list) {
    std::vector<StageButton*> out;
    for (const auto& row : list.MoveParents)
        for (const auto& button : row->buttonList) out.push_back(button.Get());
    return out;
}

TEST_P(StageButtonLooks, ShowsItsStageStateStarsAndRewardBox) {
    const ButtonCase& c = GetParam();
    // The record has to be in the store before ReachMap, so that the map opens on it. Stages
    // missing from stars get no key at all, which the case with no star record needs.
    PlayerData::SaveGameInt("PresentLevel", c.presentLevel);
    for (const auto& [stage, stars] : c.stars)
        PlayerData::SaveGameInt(PlayerData::StarKeyPrefix + std::to_string(stage), stars);
    ReachMap();
    const DynamicScrollList_Nimbolt* list = Map();
    ASSERT_NE(list, nullptr);
    StageButton* button = nullptr;
    for (StageButton* b : AllButtons(*list))
        if (b && b->getStageNum() == c.stage) button = b;
    ASSERT_NE(button, nullptr) << "no row holds stage " << c.stage;
    const bool shown = button->gameObject().activeSelf();
    const std::string picture = button->buttonImage->sprite.name;
    switch (c.look) {
        case Look::Hidden:
            EXPECT_FALSE(shown);
            break;
        case Look::Cleared:
            EXPECT_TRUE(shown);
            EXPECT_EQ(picture, "Map_Stage_Cleared");
            break;
        case Look::Current:
            EXPECT_TRUE(shown);
            EXPECT_EQ(picture, "Map_Stage_Current");
            // The list has one highlight object, and the button must point at that very object, so
            // the pointers are compared.
            EXPECT_EQ(button->obj_Tint.Get(), list->_stageButton_Tint.Get()) << "the highlight sits on it";
            EXPECT_TRUE(list->_stageButton_Tint->activeSelf());
            break;
        case Look::Future:
            EXPECT_TRUE(shown);
            EXPECT_EQ(picture, "Map_Stage_Future");
            EXPECT_FALSE(button->GetComponent<platform::Button>()->interactable) << "future stages are closed";
            break;
    }
    const bool starsShown = button->_childStars->gameObject().activeSelf();
    EXPECT_EQ(starsShown, std::string(c.starSprite) != "");
    if (starsShown) {
        EXPECT_EQ(button->_childStars->sprite.name, c.starSprite);
    }
    // Called here for its result: null means that the button holds no box.
    EXPECT_EQ(button->SetRewardBox() != nullptr, c.rewardBox);
    EXPECT_EQ(button->GetText()->text, std::to_string(c.stage));
}

// The cases fit a box on each fifteenth stage not yet cleared: 15 and 1500 have one, 2900 does not
// (193 x 15 = 2895), and stage 15 loses its box once cleared. A cleared stage without a star
// record shows one star. With all 2900 cleared there is no current stage left.
INSTANTIATE_TEST_SUITE_P(
    PlayerRecords, StageButtonLooks,
    ::testing::Values(
        ButtonCase{"NewPlayerStageOneIsCurrent", 0, {}, 1, Look::Current, "", false},
        ButtonCase{"NewPlayerStageTwoIsFuture", 0, {}, 2, Look::Future, "", false},
        ButtonCase{"FifteenthStageAheadHoldsARewardBox", 0, {}, 15, Look::Future, "", true},
        ButtonCase{"ClearedWithNoStarRecordShowsOneStar", 14, {}, 14, Look::Cleared, "Map_Stars_1", false},
        ButtonCase{"ClearedWithTwoStars", 14, {{13, 2}}, 13, Look::Cleared, "Map_Stars_2", false},
        ButtonCase{"ClearedWithThreeStars", 14, {{12, 3}}, 12, Look::Cleared, "Map_Stars_3", false},
        ButtonCase{"CurrentFifteenthKeepsItsBox", 14, {}, 15, Look::Current, "", true},
        ButtonCase{"ClearedFifteenthGaveItsBoxBack", 15, {}, 15, Look::Cleared, "Map_Stars_1", false},
        ButtonCase{"FarPlayerCurrentStage", 1499, {}, 1500, Look::Current, "", true},
        ButtonCase{"LastStageCurrent", 2899, {}, 2900, Look::Current, "", false},
        ButtonCase{"EveryStageClearedLastIsCleared", 2900, {{2900, 3}}, 2900, Look::Cleared, "Map_Stars_3", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameFlowTest, EveryStageClearedHidesTheHighlightAndTheNumbersPastTheLast) {
    PlayerData::SaveGameInt("PresentLevel", 2900);
    ReachMap();
    const DynamicScrollList_Nimbolt* list = Map();
    ASSERT_NE(list, nullptr);
    // No stage is current, so the one highlight has nowhere to sit. activeInHierarchy also accepts
    // a highlight hidden by its parent.
    EXPECT_FALSE(list->_stageButton_Tint->activeInHierarchy());
    // Rows near the end can carry numbers past TotalStage; those buttons exist but have to stay
    // inactive.
    for (StageButton* button : AllButtons(*list))
        if (button->getStageNum() > StageManager::TotalStage) {
            EXPECT_FALSE(button->gameObject().activeSelf());
        }
}

// Scrolls the content by a distance in canvas units through the scroll view.
void ScrollBy(DynamicScrollList_Nimbolt& list, float units) {
    // A negative distance moves the content down and brings later stages into view. CheckRecycle
    // is called by hand, so the rows are moved at once, without running a frame.
    list._myViewPort->anchoredPosition.y += units;
    list.CheckRecycle();
}

// The stage numbers on buttons that are shown and lie on the screen.
std::vector<int> NumbersOnScreen(const DynamicScrollList_Nimbolt& list) {
    std::vector<int> out;
    for (StageButton* button : AllButtons(list)) {
        if (!button || !button->gameObject().activeInHierarchy()) continue;
        const platform::Rect r =
            platform::PlaceInCanvas(button->gameObject(), platform::CanvasSizeOf(button->gameObject())).rect;
        // The canvas is taken as 1920 units high. A button that shows only in part counts: one
        // from -50 to 50 is on screen, one that ends at 0 is not.
        if (r.yMax() > 0.f && r.y < 1920.f) out.push_back(button->getStageNum());
    }
    return out;
}

TEST_F(GameFlowTest, ScrollingFromTheFirstStageToTheLastAndBackShowsEveryStageOnceOnTheSameRows) {
    ReachMap();
    DynamicScrollList_Nimbolt* list = Map();
    ASSERT_NE(list, nullptr);
    // Counted before the first scroll: recycling has to reuse what exists, so these numbers are
    // compared again at the end.
    const std::size_t rows = list->MoveParents.size();
    const std::size_t buttons = platform::FindObjectsOfType<StageButton>().size();
    const std::size_t objects = engine.componentCount();
    // Half a row at a time, so no row can pass the screen between two looks.
    const float step = list->MoveParentSize.y * 0.5f;
    std::set<int> seenUp, seenDown;

    // Sorting puts equal numbers side by side, so adjacent_find catches a stage that two buttons
    // carry at the same time.
    auto look = [&](std::set<int>& seen) {
        std::vector<int> numbers = NumbersOnScreen(*list);
        std::vector<int> sorted = numbers;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a stage shown twice";
        seen.insert(numbers.begin(), numbers.end());
    };
    // ContentY is 0 at the first stage and falls to this value at the last: the content's height
    // less one screen. A content of 10000 units would end at -8080.
    const float top = -(list->viewPortSizeY - 1920.f);
    while (list->ContentY() > top) {
        // Both values are negative, so max takes the shorter move and the last step does not
        // overshoot: with a step of 100 and 30 left, it is -30.
        ScrollBy(*list, std::max(-step, top - list->ContentY()));
        look(seenUp);
    }
    EXPECT_NE(NumbersOnScreen(*list).size(), 0u);
    while (list->ContentY() < 0.f) {
        ScrollBy(*list, std::min(step, -list->ContentY()));
        look(seenDown);
    }
    for (std::set<int>* seen : {&seenUp, &seenDown}) {
        ASSERT_FALSE(seen->empty());
        // Lowest 1, highest TotalStage and a count of TotalStage different numbers together leave
        // no room for a gap.
        EXPECT_EQ(*seen->begin(), 1);
        EXPECT_EQ(*seen->rbegin(), StageManager::TotalStage);
        EXPECT_EQ(seen->size(), static_cast<std::size_t>(StageManager::TotalStage)) << "a stage was never shown";
    }
    EXPECT_EQ(list->MoveParents.size(), rows);
    EXPECT_EQ(platform::FindObjectsOfType<StageButton>().size(), buttons);
    // Fillers for the numbers past the last stage are the only objects made on the way.
    EXPECT_LE(engine.componentCount(), objects + 2 * rows * 5);
    EXPECT_EQ(list->_LowLevel, 0);
}

TEST_F(GameFlowTest, TwoScrollEventsAtTheSameRowPositionMoveRowsOnce) {
    ReachMap();
    DynamicScrollList_Nimbolt* list = Map();
    ASSERT_NE(list, nullptr);
    // Five whole rows up; one unit more then stays within the same row position and must not
    // recycle anything.
    ScrollBy(*list, -list->MoveParentSize.y * 5.f);
    const int low = list->_LowLevel;
    std::vector<int> firsts;
    for (const auto& row : list->MoveParents) firsts.push_back(row->firstStage());
    ScrollBy(*list, -1.f);
    EXPECT_EQ(list->_LowLevel, low);
    std::vector<int> again;
    for (const auto& row : list->MoveParents) again.push_back(row->firstStage());
    // Compared in the order of MoveParents, so rows that merely trade places are noticed too.
    EXPECT_EQ(again, firsts);
}

}  // namespace

namespace {

using meta::testing::GameFlowTest;

TEST_F(GameFlowTest, TheScrollThumbShowsAfterAScrollAndHidesFourSecondsLater) {
    ReachMap();
    DynamicScrollList_Nimbolt* list = Map();
    ASSERT_NE(list, nullptr);
    StageScrollBar* bar = list->_scrollBar.Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->gameObject().activeSelf()) << "it hides a moment after the map opens";
    list->ScrollBarValueChange(0.5f);
    EXPECT_TRUE(bar->gameObject().activeSelf());
    // At 60 frames a second 230 frames are 3.83 s and 250 are 4.17 s, either side of the four
    // seconds.
    runner.RunFrames(230);
    EXPECT_TRUE(bar->gameObject().activeSelf());
    runner.RunFrames(20);
    EXPECT_FALSE(bar->gameObject().activeSelf());
}

TEST_F(GameFlowTest, DraggingTheThumbPastTheBarsEndsStopsAtTheEndsOfTheMap) {
    ReachMap();
    DynamicScrollList_Nimbolt* list = Map();
    ASSERT_NE(list, nullptr);
    StageScrollBar* bar = list->_scrollBar.Get();
    // The bar hides itself when idle, so it is brought up first; otherwise there would be nothing
    // to drag.
    list->ScrollBarValueChange(0.5f);
    ASSERT_TRUE(bar->gameObject().activeSelf());
    const platform::Vector2 at = ScreenCentre(bar->gameObject());
    Drag(at, {at.x, 1919.f});
    EXPECT_NEAR(list->ScrollValue(), 1.f, 1e-3f);
    EXPECT_GT(list->_LowLevel, 800) << "the rows went up with it";
    // The thumb has moved to the top, so the second drag has to start from its new place.
    const platform::Vector2 top = ScreenCentre(bar->ScrollButton->gameObject());
    Drag(top, {top.x, 1.f});
    EXPECT_NEAR(list->ScrollValue(), 0.f, 1e-3f);
    EXPECT_EQ(list->_LowLevel, 0);
    // Values outside 0 to 1 are held at the ends: 7 has to put the thumb exactly where 1 does,
    // which topY checks below, and -3 has to put it at 0.
    bar->ScrollRectValueChange(7.f);
    EXPECT_GT(bar->ScrollButton->anchoredPosition.y, 0.f);
    const float topY = bar->ScrollButton->anchoredPosition.y;
    bar->ScrollRectValueChange(-3.f);
    EXPECT_EQ(bar->ScrollButton->anchoredPosition.y, 0.f);
    bar->ScrollRectValueChange(1.f);
    EXPECT_EQ(bar->ScrollButton->anchoredPosition.y, topY);
}

TEST_F(GameFlowTest, TheWheelAndADragScrollTheMap) {
    ReachMap();
    DynamicScrollList_Nimbolt* list = Map();
    ASSERT_NE(list, nullptr);
    const float start = list->ContentY();
    platform::Input::Wheel({540.f, 960.f}, 3.f);
    runner.RunFrame();
    EXPECT_LT(list->ContentY(), start) << "the wheel turned away shows later stages";
    const float wheeled = list->ContentY();
    Drag({540.f, 1500.f}, {540.f, 500.f});
    EXPECT_LT(list->ContentY(), wheeled);
    const float released = list->ContentY();
    // Half a second with no input: any further movement comes from the speed the drag left behind.
    runner.RunFrames(30);
    EXPECT_LT(list->ContentY(), released) << "and glides on";
    EXPECT_GT(list->_LowLevel, 0);
}

}  // namespace

namespace {

using meta::testing::GameFlowTest;

TEST_F(GameFlowTest, TheWallpapersFollowAtATenthOfTheSpeedAndWrapAround) {
    PlayerData::SaveGameInt("PresentLevel", 600);
    ReachMap();
    DynamicScrollList_Nimbolt* list = Map();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->wallPaper.size(), 2u);
    platform::RectTransform* first = list->wallPaper[0].Get();
    platform::RectTransform* second = list->wallPaper[1].Get();
    const float size = list->wallPaperSize;
    ASSERT_GT(size, 0.f);
    EXPECT_FLOAT_EQ(second->anchoredPosition.y - first->anchoredPosition.y, size) << "stacked on each other";

    const float before = first->anchoredPosition.y;
    list->_myViewPort->anchoredPosition.y -= 500.f;
    list->CheckRecycle();
    EXPECT_NEAR(first->anchoredPosition.y, before - 50.f, 1e-3f);
    // A long way up: they keep within two heights and stay a height apart, one over the other.
    for (int i = 0; i < 400; ++i) {
        // A tenth of this is 30 units for the papers in each round, 12000 over the whole loop.
        list->_myViewPort->anchoredPosition.y -= 300.f;
        list->CheckRecycle();
        for (const auto& paper : list->wallPaper) {
            EXPECT_GE(paper->anchoredPosition.y, -size - 1e-3f);
            EXPECT_LE(paper->anchoredPosition.y, size + 1e-3f);
        }
        // fabs, because a wrap changes which of the two is on top.
        EXPECT_NEAR(std::fabs(second->anchoredPosition.y - first->anchoredPosition.y), size, 1e-2f);
    }
}

}  // namespace
