// The stage progress: stage start, score bar and stars, mission counting and its flights.
#include <cmath>

#include "CaseNames.h"
#include "board/GameTile.h"
#include "board/StageFixture.h"
#include "board/TileManager.h"
#include "platform/PrefsTestSupport.h"
#include "services/PlayerData.h"

namespace stagetest {
namespace {

class StageManagerTest : public StageTest {};

// ---- stage start ----

TEST_F(StageManagerTest, StageOfTwentyMovesScoresUpTo16000WithStarsAt4000And8000And12000) {
    // The HUD must be there before the start, because the checks at the end read what the start's
    // refresh wrote.
    MakeHud();
    StartStage(Record(20, {Mission(EID::NORMAL, EColor::RED, 12), Mission(EID::ICE, EColor::NONE, 3)}));
    // The maximum is 800 points a move and the stars lie at 200, 400 and 600 a move: 20 moves give
    // 16000 and 4000, 8000, 12000.
    EXPECT_EQ(stage->maxScore, 16000);
    EXPECT_EQ(stage->star1Score, 4000);
    EXPECT_EQ(stage->star2Score, 8000);
    EXPECT_EQ(stage->star3Score, 12000);
    EXPECT_FLOAT_EQ(stage->maxScoreCache, 1.f / 16000.f);
    EXPECT_EQ(stage->PreMoveCount, 20);
    EXPECT_EQ(stage->PreScore, 0);
    EXPECT_EQ(stage->uiMissionCounts, (std::vector<int>{12, 3}));
    ASSERT_EQ(stage->GetMissions().size(), 2u);
    EXPECT_EQ(stage->GetMissions()[1]->ID, EID::ICE);
    // Comparing pointers matters here: a count lowered through one list must show in the other.
    EXPECT_EQ(stage->stageInfo->GetMissions()[0], stage->GetMissions()[0]) << "one mission object, two lists";
    EXPECT_EQ(stage->GetBlockColorCount(), 3);

    // The start refreshes the whole HUD.
    EXPECT_EQ(hud->stageNumber, -1);
    EXPECT_EQ(hud->moves, 20);
    EXPECT_EQ(hud->counts, (std::map<int, int>{{0, 12}, {1, 3}}));
    // One single entry shows that the start refreshes the score bar once, with an empty bar.
    EXPECT_EQ(hud->bars, std::vector<float>{0.f});
    EXPECT_TRUE(hud->stars.empty());
}

TEST_F(StageManagerTest, InitAndGameStartBothPutTheFlightCounterBackToZero) {
    // Stands for flights that a former stage left unfinished. The counter is static, so a new
    // stage would inherit them.
    StageManager::CollectAnimCount = 4;
    stage->Init();
    EXPECT_EQ(StageManager::CollectAnimCount, 0);
    EXPECT_EQ(stage->collectIDs.size(), 17u);
    // Raised again after Init so that the second zero can only come from GameStart.
    StageManager::CollectAnimCount = 2;
    stage->IsSkipOn = true;
    stage->ComboCount = 9;
    data->LoadTestMapData(std::make_shared<StageMapData>(Record(10, {})));
    stage->GameStart();
    EXPECT_EQ(StageManager::CollectAnimCount, 0);
    EXPECT_FALSE(stage->IsSkipOn);
    EXPECT_EQ(stage->ComboCount, 0);
}

TEST_F(StageManagerTest, WithoutAnyLevelRecordTheStageHasNoMovesNoSpawnsAndNoMissions) {
    platform::Destroy(&data->gameObject());
    // A frame is run after Destroy so that the container is gone by the time Init and GameStart
    // look for a record.
    runner.RunFrame();
    stage->Init();
    stage->GameStart();
    EXPECT_EQ(stage->PreMoveCount, 0);
    EXPECT_TRUE(stage->GetMissions().empty());
    EXPECT_FALSE(stage->GetBlockInfo().has_value());
    // With no missions there is none left undone, so the stage counts as clear from its start.
    EXPECT_TRUE(stage->IsStageClear());
}

// A record without moves must neither divide by zero nor put a NaN into the bar.
TEST_F(StageManagerTest, RecordWithoutMovesKeepsTheScoreBarANumber) {
    // The bad record is meant to log an error, so the test announces it before the start.
    ExpectErrors();
    MakeHud();
    StartStage(Record(0, {Mission(EID::NORMAL, EColor::RED, 1)}));
    EXPECT_GE(platform::Log::ErrorCount(), 1);
    EXPECT_NE(platform::Log::LastError().find("moveCount"), std::string::npos);
    // With a maximum of 0 the factor 1 / maxScore has no value; 0 is kept in its place and the
    // bar's products stay finite.
    EXPECT_EQ(stage->maxScoreCache, 0.f);
    stage->AddScore(500);
    // One refresh moves on by at most one star, so several are made to let the bar's later bands
    // be computed too.
    for (int i = 0; i < 4; ++i) stage->SetScoreUI();
    ASSERT_FALSE(hud->bars.empty());
    for (float bar : hud->bars) EXPECT_TRUE(std::isfinite(bar)) << bar;
}

// The editor's own record is never checked like a level file: its score bands saturate instead of
// overflowing.
TEST_F(StageManagerTest, ARecordWithMoreMovesThanTheScoreRangeHoldsGetsTheLargestBands) {
    // 800 * 2700000 is 2160000000, just above INT_MAX, so the maximum saturates. 600 * 2700000 is
    // 1620000000 and still fits, which is why the star scores are exact.
    StartStage(Record(2700000, {Mission(EID::NORMAL, EColor::RED, 1)}));
    EXPECT_EQ(stage->maxScore, INT_MAX);
    EXPECT_EQ(stage->star3Score, 600 * 2700000);
    EXPECT_EQ(stage->star1Score, 200 * 2700000);
    EXPECT_GT(stage->maxScoreCache, 0.f);
}

TEST_F(StageManagerTest, ReTestAfterClearStartsWithTheNewMissionsAndNoStarLit) {
    MakeHud();
    // Set before the start. In the editor an item counts at once instead of flying, so no pool or
    // pictures are needed here.
    stage->isEditorMode = true;
    StartStage(Record(10, {Mission(EID::ICE, EColor::NONE, 2), Mission(EID::BOX, EColor::NONE, 5)}));
    // The thresholds of 10 moves are 2000, 4000 and 6000. This call lights the first star and the
    // next refresh the second, which leaves the third to CollectMission.
    stage->AddScore(8000);  // past every threshold of a 10-move stage
    stage->SetScoreUI();
    stage->CollectMission(EID::ICE, EColor::NONE, nullptr, 0);  // its refresh lights the third star
    ASSERT_EQ(stage->scoreLevel, 3);
    StageManager::CollectAnimCount = 3;

    stage->Clear();
    EXPECT_EQ(hud->hidden, 1);
    EXPECT_EQ(StageManager::CollectAnimCount, 0);
    EXPECT_EQ(stage->scoreLevel, 0);
    EXPECT_TRUE(stage->GetMissions().empty());
    EXPECT_TRUE(stage->uiMissionCounts.empty());
    // Clear drops the stage info as well, so nothing may use it until the next start has built a
    // new one.
    EXPECT_EQ(stage->stageInfo, nullptr);

    // The fake keeps its list across stages, so the stars of the first run are removed before the
    // second is watched.
    hud->stars.clear();
    StartStage(Record(15, {Mission(EID::JAM, EColor::NONE, 7)}));
    EXPECT_EQ(stage->uiMissionCounts, std::vector<int>{7});
    EXPECT_EQ(stage->PreScore, 0);
    EXPECT_TRUE(hud->stars.empty());
    EXPECT_EQ(hud->bars.back(), 0.f);
}

// A tutorial whose chapter is set by plain fields. It counts Init calls and does nothing on the
// other commands, so a change in what the stage admits comes from these fields or from the
// object's active state.
class FakeTutorial : public platform::Component, public IStageTutorial {
public:
    int inits = 0;
    ETutorialCondition condition = ETutorialCondition::NONE;
    MapCell cell;
    EDirection direction = EDirection::NONE;
    void Init() override { ++inits; }
    void TutorialStart() override {}
    void ConditionClear(ETutorialCondition) override {}
    void Exit() override {}
    void EndTutorial() override {}
    void HideHand() override {}
    void CloseHighlight() override {}
    void SetHandStatusExternal(bool) override {}
    ETutorialCondition Condition() const override { return condition; }
    EDirection SwapDirection() const override { return direction; }
    MapCell SwapPosition() const override { return cell; }
};

// A running tutorial admits only its SWAP chapter's cell and side; a TOUCH chapter admits none,
// and an inactive controller every swap.
TEST_F(StageManagerTest, ARunningTutorialAdmitsOnlyItsNamedSwap) {
    platform::GameObject* object = platform::GameObject::Create("TutorialController");
    auto* tutorial = object->AddComponent<FakeTutorial>();
    stage->tutorialController = tutorial;
    tutorial->condition = ETutorialCondition::SWAP;
    tutorial->cell = {3, 4};
    tutorial->direction = EDirection::RIGHT;
    EXPECT_TRUE(stage->IsSwapAbleInTuto({3, 4}, EDirection::RIGHT));
    EXPECT_FALSE(stage->IsSwapAbleInTuto({3, 4}, EDirection::DOWN)) << "another side";
    EXPECT_FALSE(stage->IsSwapAbleInTuto({4, 4}, EDirection::RIGHT)) << "another cell";
    tutorial->condition = ETutorialCondition::TOUCH;
    EXPECT_FALSE(stage->IsSwapAbleInTuto({3, 4}, EDirection::RIGHT)) << "a TOUCH chapter admits no swap";
    // The chapter is still TOUCH, which refused the swap just before. That a swap now passes shows
    // that the active state is asked before the condition.
    object->SetActive(false);
    EXPECT_FALSE(stage->IsTutorialActive());
    EXPECT_TRUE(stage->IsSwapAbleInTuto({0, 0}, EDirection::UP)) << "no tutorial runs";
}

// The controller waits inactive between tutorials; the stage reaches it through its reference.
TEST_F(StageManagerTest, InitBuildsTheChaptersOfAnInactiveTutorialController) {
    platform::GameObject* object = platform::GameObject::Create("TutorialController");
    auto* tutorial = object->AddComponent<FakeTutorial>();
    // Made inactive before any Init, so that a call can reach it through the stage's reference
    // alone.
    object->SetActive(false);
    stage->Init();
    EXPECT_EQ(tutorial->inits, 0) << "not handed to the stage";
    stage->tutorialController = tutorial;
    stage->Init();
    EXPECT_EQ(tutorial->inits, 1);
}

TEST_F(StageManagerTest, TheAdManagerReadsTheStageNumberFromTheStageProgress) {
    StageManager::StageNumber = 37;
    // The search is by interface, so the caller needs no knowledge of StageManager. The number
    // itself is static and was set after the stage was made, which shows it is read at the time of
    // the call.
    const IStageNumberSource* source = platform::FindObjectOfType<IStageNumberSource>();
    ASSERT_EQ(source, stage);
    EXPECT_EQ(source->CurrentStageNumber(), 37);
}

// ---- score and stars ----

struct ScoreStep {
    int add;
    float bar;
    std::vector<int> stars;  // lit so far
};

// A 20-move stage climbing 2000 points a refresh: each star lights on the refresh that reaches its
// threshold, and the bar bands end at 0.4, 0.65 and 0.9.
TEST_F(StageManagerTest, StarBarFollowsItsThreeBandsAsTheScoreClimbs) {
    MakeHud();
    StartStage(Record(20, {}));
    // The scores run 2000, 2667, 4000, 6000, 8000, 10000, 12000, 16000. At 2667 the bar has
    // reached 0.4 and waits there until 4000 lights the star. At 8000 the second star lights and
    // the bar moves past 0.65 in the same refresh, to 0.7.
    const std::vector<ScoreStep> steps = {
        {2000, 0.3f, {}},     {667, 0.4f, {}},        {1333, 0.4f, {0}},       {2000, 0.6f, {0}},
        {2000, 0.7f, {0, 1}}, {2000, 0.875f, {0, 1}}, {2000, 0.9f, {0, 1, 2}}, {4000, 1.f, {0, 1, 2}},
    };
    int score = 0;
    for (const ScoreStep& step : steps) {
        score += step.add;
        // No SetScoreUI follows, because AddScore refreshes the bar and stars itself.
        stage->AddScore(step.add);
        EXPECT_NEAR(hud->bars.back(), step.bar, 1e-3f) << "at " << score;
        EXPECT_EQ(hud->stars, step.stars) << "at " << score;
    }
    EXPECT_EQ(stage->PreScore, 16000);
    EXPECT_EQ(stage->scoreLevel, 3);
}

TEST_F(StageManagerTest, ScoreJumpingPastTwoThresholdsLightsOneStarPerRefresh) {
    MakeHud();
    StartStage(Record(20, {}));
    // 12000 reaches all three thresholds at once, but one refresh lights one star. The bar stops
    // at the end of the band that follows that star, 0.65, until the next refresh.
    stage->AddScore(12000);
    EXPECT_EQ(hud->stars, std::vector<int>{0});
    EXPECT_NEAR(hud->bars.back(), 0.65f, 1e-6f);
    stage->SetScoreUI();
    EXPECT_EQ(hud->stars, (std::vector<int>{0, 1}));
    EXPECT_NEAR(hud->bars.back(), 0.9f, 1e-6f);
    stage->SetScoreUI();
    EXPECT_EQ(hud->stars, (std::vector<int>{0, 1, 2}));
    EXPECT_NEAR(hud->bars.back(), 0.9f, 1e-6f);
    // A fourth refresh at the same score finds no star left to light.
    stage->SetScoreUI();
    EXPECT_EQ(hud->stars.size(), 3u) << "every star lights once";
}

TEST_F(StageManagerTest, ScoreCountsWithoutAHud) {
    StartStage(Record(20, {}));
    stage->AddScore(5000);
    EXPECT_EQ(stage->PreScore, 5000);
    // 5000 is past the first star at 4000, yet the level does not move: it is raised while the HUD
    // is being updated.
    EXPECT_EQ(stage->scoreLevel, 0) << "the star bar lives in the HUD";
}

// ---- moves and small hooks ----

TEST_F(StageManagerTest, SpentMoveLowersTheMovesAndCountsForTheRelicDrop) {
    // Spent moves are passed on to this object, so it must exist before the first Move.
    TileManager* tiles = platform::GameObject::Create("TileManager")->AddComponent<TileManager>();
    MakeHud();
    StartStage(Record(20, {}));
    stage->Move();
    stage->Move();
    EXPECT_EQ(stage->PreMoveCount, 18);
    // One is counted for each of the two moves. The moves given back further down do not pass
    // through this counter.
    EXPECT_EQ(tiles->GetDropRelicCount(), 2);
    EXPECT_EQ(hud->moves, 18);
    stage->AddPreMoveCount();
    EXPECT_EQ(hud->moves, 19);
    // The popup gets type 1 here, while a paid continue opens the same popup with type 0.
    stage->AddStartMoveCount();
    EXPECT_EQ(hud->addMovePopups, std::vector<int>{1});
}

TEST_F(StageManagerTest, ComboEndShowsTheComboAndClosesIt) {
    MakeHud();
    StartStage(Record(20, {}));
    stage->ComboCount = 7;
    // The count must be shown before it is reset, or the popup would get 0 in place of 7.
    stage->ComboEnd();
    EXPECT_EQ(hud->comboPopups, std::vector<int>{7});
    EXPECT_EQ(stage->ComboCount, 0);
}

TEST_F(StageManagerTest, FloatingScoreRisesOverTheCellInTheBlocksColour) {
    engine.RegisterTemplate(StageManager::kScoreTextTemplate,
                            [](platform::GameObject& o) { o.AddComponent<FakeScoreText>(); });
    MakePool({StageManager::kScoreTextTemplate});
    GameTile* cell = platform::GameObject::Create("GameTile")->AddComponent<GameTile>();
    // The cell faces DOWN on purpose: the UP expected below is then chosen by the stage and not
    // taken from the cell.
    cell->Setting({2, 3}, ETileKind::NORMAL, EDirection::DOWN);
    stage->ShowScoreText(50, cell, EColor::YELLOW);
    ASSERT_EQ(FakeScoreText::calls.size(), 1u);
    EXPECT_EQ(FakeScoreText::calls[0].cell, (MapCell{2, 3}));
    EXPECT_EQ(FakeScoreText::calls[0].direction, EDirection::UP);
    EXPECT_EQ(FakeScoreText::calls[0].score, 50);
    EXPECT_EQ(FakeScoreText::calls[0].color, EColor::YELLOW);
}

TEST_F(StageManagerTest, FloatingScoreWithoutItsTemplateDoesNothing) {
    // A pool without templates stands for an effect that was not set up. The score text is left
    // out and no error is logged.
    MakePool({});
    GameTile* cell = platform::GameObject::Create("GameTile")->AddComponent<GameTile>();
    stage->ShowScoreText(50, cell, EColor::RED);
    EXPECT_TRUE(FakeScoreText::calls.empty());
    EXPECT_EQ(platform::Log::ErrorCount(), 0);
}

// ---- missions ----

struct CollectCase {
    const char* name;
    EID id;
    EColor color;
    // The loop in the test compares this with 0 to 2, so -1 matches no mission and all three
    // counts must stay at 3.
    int countedMission;  // -1: none
    bool flies;
};

// StageTest is already a gtest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class CollectRoutingTest : public StageTest, public ::testing::WithParamInterface<CollectCase> {};

// Missions: 0 red plain blocks, 1 glass of any colour, 2 ice (a kind that does not fly).
TEST_P(CollectRoutingTest, CollectedItemCountsForItsMissionAndFliesOnlyWhenItsKindFlies) {
    const CollectCase& c = GetParam();
    MakeHud();
    UseFakeFlights();
    // The glass mission asks for yellow and a green glass still counts, while a plain block must
    // match its mission's colour.
    StartStage(Record(20, {Mission(EID::NORMAL, EColor::RED, 3), Mission(EID::GLASS_COLOR, EColor::YELLOW, 3),
                           Mission(EID::ICE, EColor::NONE, 3)}));
    // An odd position away from the slots, so that the flight's start cannot be mistaken for its
    // end or for a default.
    platform::GameObject* cell = platform::GameObject::Create("Block");
    cell->transform().SetPosition({-2.f, 1.f, 0.f});

    stage->CollectMission(c.id, c.color, &cell->transform(), 0);

    for (int i = 0; i < 3; ++i) {
        const bool counted = i == c.countedMission;
        EXPECT_EQ(MissionCount(static_cast<std::size_t>(i)), counted ? 2 : 3) << "mission " << i;
        // The mission count falls at once for both sorts of item. The HUD count of a flying item
        // falls on landing, and the fake never lands, so it stays at 3.
        const bool shownAtOnce = counted && !c.flies;
        EXPECT_EQ(stage->uiMissionCounts[static_cast<std::size_t>(i)], shownAtOnce ? 2 : 3) << "HUD count " << i;
        EXPECT_EQ(hud->counts[i], shownAtOnce ? 2 : 3);
    }
    EXPECT_EQ(StageManager::CollectAnimCount, c.flies ? 1 : 0);
    // Asserted, not just expected, because the first call is read below.
    ASSERT_EQ(FakeFlight::calls.size(), c.flies ? 1u : 0u);
    if (c.flies) {
        const FlightCall& flight = FakeFlight::calls[0];
        EXPECT_EQ(flight.index, c.countedMission);
        EXPECT_EQ(flight.start, platform::Vector2(-2.f, 1.f));
        EXPECT_EQ(flight.end, platform::Vector2(static_cast<float>(c.countedMission), 5.f));
        EXPECT_TRUE(flight.sound);
        // The value passed in was 0, so a name that ends in the colour's number shows that the
        // colour chose the picture.
        EXPECT_EQ(flight.sprite.name, std::string(ToString(c.id)) + "/" + std::to_string(static_cast<int>(c.color)));
    }
}

FB_PRINT_CASES_BY(CollectCase, name)
INSTANTIATE_TEST_SUITE_P(
    Items, CollectRoutingTest,
    ::testing::Values(CollectCase{"RedPlainBlock", EID::NORMAL, EColor::RED, 0, true},
                      CollectCase{"BluePlainBlockCountsForNoMission", EID::NORMAL, EColor::BLUE, -1, false},
                      CollectCase{"GlassOfAnotherColourStillCounts", EID::GLASS_COLOR, EColor::GREEN, 1, true},
                      CollectCase{"IceCountsAtOnce", EID::ICE, EColor::NONE, 2, false},
                      CollectCase{"KindNoMissionNames", EID::OAK, EColor::NONE, -1, false}),
    [](const ::testing::TestParamInfo<CollectCase>& info) { return std::string(info.param.name); });

struct FlightKindCase {
    EID id;
    int type;
    float time;
};

class FlightKindTest : public StageTest, public ::testing::WithParamInterface<FlightKindCase> {};

TEST_P(FlightKindTest, EachFlyingKindTakesItsFlightTypeAndTime) {
    const FlightKindCase& c = GetParam();
    MakeHud();
    UseFakeFlights();
    // The ice mission takes index 0, so a flight that reports index 1 has really looked for its
    // mission.
    StartStage(Record(20, {Mission(EID::ICE, EColor::NONE, 1), Mission(c.id, EColor::NONE, 2)}));
    // Without a start transform the item still flies. The 3 is the value that has to come back in
    // the picture's name.
    stage->CollectMission(c.id, EColor::NONE, nullptr, 3);
    ASSERT_EQ(FakeFlight::calls.size(), 1u);
    EXPECT_EQ(FakeFlight::calls[0].index, 1);
    EXPECT_EQ(FakeFlight::calls[0].type, c.type);
    EXPECT_FLOAT_EQ(FakeFlight::calls[0].moveTime, c.time);
    // Items without a colour are pictured by their value.
    EXPECT_EQ(FakeFlight::calls[0].sprite.name, std::string(ToString(c.id)) + "/3");
}

[[maybe_unused]] void PrintTo(const FlightKindCase& c, std::ostream* os) { *os << ToString(c.id); }
INSTANTIATE_TEST_SUITE_P(Kinds, FlightKindTest,
                         ::testing::Values(FlightKindCase{EID::ACTINIARIA, 2, 0.8f},
                                           FlightKindCase{EID::DROP_RELIC1, 1, 0.8f},
                                           FlightKindCase{EID::DROP_RELIC3, 1, 0.8f},
                                           FlightKindCase{EID::RELIC_IN_INVISIBLE_BOX, 1, 0.8f},
                                           FlightKindCase{EID::TABLET, 1, 0.8f}, FlightKindCase{EID::GOLD, 0, 1.3f},
                                           FlightKindCase{EID::DOUBLE, 0, 1.3f}),
                         casenames::ByPrint{});

TEST_F(StageManagerTest, MissionAlreadyAtZeroChangesNeitherItsCountTheHudNorTheFlights) {
    MakeHud();
    UseFakeFlights();
    StartStage(Record(20, {Mission(EID::NORMAL, EColor::RED, 1), Mission(EID::ICE, EColor::NONE, 1)}));
    stage->CollectMission(EID::NORMAL, EColor::RED, nullptr, 0);
    stage->CollectMission(EID::ICE, EColor::NONE, nullptr, 0);
    // Taken after both missions reached zero, so any refresh caused by the two surplus items would
    // show.
    const int refreshes = hud->refreshes;
    stage->CollectMission(EID::NORMAL, EColor::RED, nullptr, 0);
    stage->CollectMission(EID::ICE, EColor::NONE, nullptr, 0);
    EXPECT_EQ(MissionCount(0), 0);
    EXPECT_EQ(MissionCount(1), 0);
    // The red block's one flight has not landed, so its HUD count is still 1 with the mission at
    // 0. The ice was counted at once and shows 0.
    EXPECT_EQ(stage->uiMissionCounts, (std::vector<int>{1, 0}));
    EXPECT_EQ(FakeFlight::calls.size(), 1u);
    EXPECT_EQ(StageManager::CollectAnimCount, 1);
    EXPECT_EQ(hud->refreshes, refreshes);
    EXPECT_TRUE(stage->IsMissionClear(EID::ICE));
}

TEST_F(StageManagerTest, InTheEditorNoItemFliesAndTheHudCountFallsAtOnce) {
    MakeHud();
    UseFakeFlights();
    // Pool, pictures and HUD are all in place, so this flag alone is what keeps the item from
    // flying.
    stage->isEditorMode = true;
    StartStage(Record(20, {Mission(EID::NORMAL, EColor::RED, 3)}));
    stage->CollectMission(EID::NORMAL, EColor::RED, nullptr, 0);
    EXPECT_TRUE(FakeFlight::calls.empty());
    EXPECT_EQ(StageManager::CollectAnimCount, 0);
    EXPECT_EQ(stage->uiMissionCounts, std::vector<int>{2});
    EXPECT_EQ(hud->counts[0], 2);
}

// The editor counts every kind at once; a kind that no mission names must not touch any count.
TEST_F(StageManagerTest, InTheEditorAKindNoMissionNamesChangesNothing) {
    MakeHud();
    stage->isEditorMode = true;
    StartStage(Record(20, {Mission(EID::NORMAL, EColor::RED, 3)}));
    // Two ways to match nothing: a kind that has no mission, and the right kind in the wrong
    // colour.
    stage->CollectMission(EID::BOX, EColor::NONE, nullptr, 0);
    stage->CollectMission(EID::NORMAL, EColor::GREEN, nullptr, 0);
    EXPECT_EQ(MissionCount(0), 3);
    EXPECT_EQ(stage->uiMissionCounts, std::vector<int>{3});
}

// The HUD shows two slots; the third mission's items change only the mission count.
TEST_F(StageManagerTest, ItemForASlotTheHudLacksChangesOnlyTheMissionCount) {
    MakeHud(2);
    UseFakeFlights();
    StartStage(Record(20, {Mission(EID::ICE, EColor::NONE, 1), Mission(EID::BOX, EColor::NONE, 1),
                           Mission(EID::GOLD, EColor::NONE, 4)}));
    // Gold is mission 2 and the HUD has slots 0 and 1. Without a target no flight starts and the
    // counter stays 0, as no landing would ever lower it.
    stage->CollectMission(EID::GOLD, EColor::NONE, nullptr, 0);
    EXPECT_EQ(MissionCount(2), 3);
    EXPECT_TRUE(FakeFlight::calls.empty());
    EXPECT_EQ(StageManager::CollectAnimCount, 0);
    EXPECT_EQ(stage->uiMissionCounts, (std::vector<int>{1, 1, 4}));
}

TEST_F(StageManagerTest, LandingOutsideTheMissionSlotsIsIgnored) {
    MakeHud();
    StartStage(Record(20, {Mission(EID::GOLD, EColor::NONE, 2)}));
    // With one mission, 1 is the first index past the end. Flights report their index on landing,
    // so it has to be checked then.
    stage->CollectMovingMissionItem(1);
    stage->CollectMovingMissionItem(-1);
    stage->CollectMovingMissionItem(1000);
    EXPECT_EQ(stage->uiMissionCounts, std::vector<int>{2});
    stage->CollectMovingMissionItem(0);
    stage->CollectMovingMissionItem(0);
    // The third landing for a mission of 2: the shown count goes 2, 1, 0 and stays at 0.
    stage->CollectMovingMissionItem(0);
    EXPECT_EQ(stage->uiMissionCounts, std::vector<int>{0}) << "a HUD count never goes below 0";
}

TEST_F(StageManagerTest, StageIsClearWhenEveryMissionIsDone) {
    StartStage(Record(20, {Mission(EID::ICE, EColor::NONE, 1), Mission(EID::NORMAL, EColor::BLUE, 2)}));
    EXPECT_TRUE(stage->IsMissionBeing(EID::ICE));
    // False because no mission names the kind, not because one is done.
    EXPECT_FALSE(stage->IsMissionBeing(EID::BOX));
    EXPECT_FALSE(stage->IsStageClear());
    stage->CollectMission(EID::ICE, EColor::NONE, nullptr, 0);
    EXPECT_TRUE(stage->IsMissionClear(EID::ICE));
    EXPECT_FALSE(stage->IsMissionClear(EID::NORMAL));
    EXPECT_FALSE(stage->IsStageClear());
    // Two are needed, so the stage turns clear on the second call. It does so without HUD or pool,
    // as the clear looks at the mission counts alone.
    stage->CollectMission(EID::NORMAL, EColor::BLUE, nullptr, 0);
    stage->CollectMission(EID::NORMAL, EColor::BLUE, nullptr, 0);
    EXPECT_TRUE(stage->IsStageClear());
}

// ---- continues ----

// The coins of a continue are taken once it starts; a continue whose added-moves popup cannot
// open gives them back and ends the stage with the fail popup; too few coins buy nothing and
// the next offer, one step further, opens.
TEST_F(StageManagerTest, ACoinContinueIsPaidOnceRefundedWhenItCannotStartAndRefusedWithoutCoins) {
    // Declared before the player data is loaded, so the coins written by this test stay within it.
    platform::testing::ScopedPrefs prefs;
    PlayerData* player = platform::GameObject::Create("PlayerData")->AddComponent<PlayerData>();
    player->LoadData();
    FakeHud* view = MakeHud();
    player->Gold(1000);
    // The price depends on this step. At 1 the continue costs 700 and leaves 300 of 1000; at 2 it
    // costs 900.
    stage->stageFailNumber = 1;
    stage->ContinueStage();
    EXPECT_EQ(player->Gold(), 300);
    EXPECT_EQ(stage->stageFailNumber, 2);
    EXPECT_EQ(view->addMovePopups, std::vector<int>{0});

    view->addMovePopupOpens = false;
    // Exactly the price of step 2, so the purchase goes through and it is the popup that stops the
    // continue.
    player->Gold(900);
    stage->ContinueStage();
    EXPECT_EQ(player->Gold(), 900) << "refunded";
    EXPECT_EQ(stage->stageFailNumber, 2) << "no continue was used";
    EXPECT_EQ(view->missionFails, 1);

    view->addMovePopupOpens = true;
    // One coin short of 900: nothing is taken, yet the step still rises to 3, and the new offer is
    // opened with that number.
    player->Gold(899);
    stage->ContinueStage();
    EXPECT_EQ(player->Gold(), 899);
    EXPECT_EQ(stage->stageFailNumber, 3);
    EXPECT_EQ(view->failOffers, std::vector<int>{3});
}

}  // namespace
}  // namespace stagetest
