// Multi-screen stages: the opening camera tour, the window moving through the screens in the
// order of the record, the window following a falling relic, and relics collected on their
// targets.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/BoardPresentation.h"
#include "board/GameBlock.h"
#include "board/GameTile.h"
#include "engine/logic/AutoPlayFixture.h"
#include "ingame/CameraWork.h"
#include "platform/objects/GameObject.h"
#include "platform/render/Renderer.h"

namespace {

using boardtest::AddObject;

int Mission(EID id, EColor color, int count) {
    return count * 10000 + static_cast<int>(id) * 10 + static_cast<int>(color);
}

// A board of screensX x screensY screens: the top row brings blocks in, the bottom row ends the
// drop chains, every other cell is plain.
StageMapData Screens(int screensX, int screensY, std::vector<int> order) {
    std::vector<std::string> picture;
    for (int row = 0; row < 9 * screensY; ++row) {
        std::string line;
        for (int column = 0; column < 9 * screensX; ++column)
            line += row == 0 ? "S " : row == 9 * screensY - 1 ? "E " : ". ";
        picture.push_back(line);
    }
    StageMapData record = boardtest::StageRecord(picture);
    record.multimapOrder = std::move(order);
    return record;
}

platform::Vector3 CameraAt() {
    const CameraWork* camera = platform::FindObjectOfType<CameraWork>();
    return camera ? camera->transform().position() : platform::Vector3{};
}

// Every screen the window stood on, as play order entries (column * 10 + row), in order, and one
// line a simulated second (state, window, score, moves left).
struct ScreenWalk {
    std::vector<int> order;  // the record's play order
    std::vector<int> screens;
    std::vector<std::string> seconds;
    int frames = 0;
    int score = 0;
    bool ended = false;
    bool cleared = false;
};

class MultiScreenPlay : public turntest::AutoPlayLaunch {
public:
    void Start(const StageMapData& record, std::uint32_t seed) {
        AutoMode();
        LoadRecord(record, seed);
    }
    void Frame() { runner.RunFrame(); }

    ScreenWalk Walk(const StageMapData& record, std::uint32_t seed, int maxFrames) {
        AutoMode();
        LoadRecord(record, seed);
        return WalkToResult(maxFrames);
    }
    // A stage of the data folder, as the headless game starts it.
    ScreenWalk WalkStage(int stage, std::uint32_t seed, int maxFrames) {
        AutoMode();
        LoadNumberedStage(stage, seed);
        return WalkToResult(maxFrames);
    }

private:
    static void AutoMode() {
        platform::Log::SetQuiet(true);
        EditorAutoModeControll::_isAutoMode = true;
        EditorAutoModeControll::_isAutoFull = true;
        EditorAutoModeControll::_isChallengeInfo.clear();
    }
    ScreenWalk WalkToResult(int maxFrames) {
        ScreenWalk walk;
        for (; walk.frames < maxFrames && !walk.ended; ++walk.frames) {
            runner.RunFrame();
            const TileManager* tiles = Tiles();
            const MapCell at = tiles->preViewMap_leftTopTile_matrix;
            const int entry = at.x / 9 * 10 + at.y / 9;
            if (walk.screens.empty() || walk.screens.back() != entry) walk.screens.push_back(entry);
            const StageManager* stage = StageManager::GetInstance();
            if (walk.frames % 60 == 0)
                walk.seconds.push_back(State() + " " + CellText(at) + " " + std::to_string(stage->PreScore) + " " +
                                       std::to_string(stage->PreMoveCount));
            walk.ended = !EditorAutoModeControll::_isChallengeInfo.empty();
        }
        walk.order = Tiles()->multimapOrder;
        walk.score = StageManager::GetInstance()->PreScore;
        walk.cleared = walk.ended && EditorAutoModeControll::_isChallengeInfo.at(0)._isClearCount > 0;
        return walk;
    }
};

struct OrderCase {
    const char* name;
    int screensX;
    int screensY;
    std::vector<int> order;
};

class ScreenOrderTest : public ::testing::TestWithParam<OrderCase> {};

// The window moves on whenever the first mission (plain red blocks) counts as done on a screen,
// so an automatic play walks the whole play order and the stage ends; the same seed walks the
// same way to the same frame and score.
TEST_P(ScreenOrderTest, AutomaticPlayWalksTheScreensInTheOrderOfTheRecordAndEnds) {
    StageMapData record = Screens(GetParam().screensX, GetParam().screensY, GetParam().order);
    record.moveCount = 30;
    record.basicBlocks = {1000000, 1000001, 1000002, 1000003, 1000004};
    record.missions = {Mission(EID::NORMAL, EColor::RED, 150)};

    ScreenWalk first, second;
    {
        MultiScreenPlay play;
        first = play.Walk(record, 7, 40000);
    }
    {
        MultiScreenPlay play;
        second = play.Walk(record, 7, 40000);
    }
    EXPECT_TRUE(first.ended);
    EXPECT_EQ(first.screens, GetParam().order);
    EXPECT_EQ(first.frames, second.frames);
    EXPECT_EQ(first.score, second.score);
    EXPECT_EQ(first.screens, second.screens);
}

INSTANTIATE_TEST_SUITE_P(Boards, ScreenOrderTest,
                         ::testing::Values(OrderCase{"TwoAcross", 2, 1, {0, 10}},
                                           OrderCase{"ThreeByThree", 3, 3, {0, 10, 20, 21, 11, 1, 2, 12, 22}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The three-by-three stage of the data folder, played by the hint from a seed that clears it: the
// window goes through all nine screens in the order of the record, and the same seed plays the
// same frames to the same score.
TEST(DataStagePlay, TheThreeByThreeStageWalksItsNineScreensInOrderAndIsCleared) {
    constexpr int kStage = 60;
    constexpr std::uint32_t kSeed = 1;
    ScreenWalk first, second;
    {
        MultiScreenPlay play;
        first = play.WalkStage(kStage, kSeed, 60 * 60 * 20);
    }
    {
        MultiScreenPlay play;
        second = play.WalkStage(kStage, kSeed, 60 * 60 * 20);
    }
    ASSERT_TRUE(first.ended);
    EXPECT_TRUE(first.cleared);
    EXPECT_EQ(first.order.size(), 9u);
    EXPECT_EQ(first.screens, first.order);
    EXPECT_EQ(second.frames, first.frames);
    EXPECT_EQ(second.score, first.score);
    EXPECT_EQ(second.seconds, first.seconds);
    EXPECT_EQ(second.screens, first.screens);
}

class WindowTest : public turntest::TurnFixture {
protected:
    void Load(const StageMapData& record) {
        LoadRecord(record);
        runner.RunFrame();
    }
    static platform::Vector2 CameraTarget(MapCell leftTop) { return Tiles()->CameraTargetFor(leftTop); }
};

// The tour puts the camera over the last screen at once, travels back screen by screen, and
// only then lets the turn settle; the window stays on the first screen all along.
TEST_F(WindowTest, TheOpeningTourStartsOverTheLastScreenAndEndsOverTheFirst) {
    Load(Screens(2, 2, {0, 10, 11, 1}));
    EXPECT_FALSE(Tiles()->IsMultiCameraWorkEnd());
    const platform::Vector2 last = CameraTarget({0, 9});
    EXPECT_NEAR(CameraAt().x, last.x, 1e-4f);
    EXPECT_NEAR(CameraAt().y, last.y, 1e-4f);
    EXPECT_EQ(Tiles()->preViewMap_leftTopTile_matrix, (MapCell{0, 0}));

    int frames = 0;
    while (!Tiles()->IsMultiCameraWorkEnd() && frames < 2000) {
        runner.RunFrame();
        ++frames;
        ASSERT_EQ(Tiles()->preViewMap_leftTopTile_matrix, (MapCell{0, 0}));
    }
    EXPECT_TRUE(Tiles()->IsMultiCameraWorkEnd());
    const platform::Vector2 first = CameraTarget({0, 0});
    EXPECT_NEAR(CameraAt().x, first.x, 1e-4f);
    EXPECT_NEAR(CameraAt().y, first.y, 1e-4f);
}

// The board shows through its mask where the camera looks: over the last screen when the tour
// starts, over the first once it has ended, and never a strip of a neighbouring screen.
TEST_F(WindowTest, TheBoardMaskGoesWithTheCamera) {
    Load(Screens(2, 1, {0, 10}));
    auto maskX = [] {
        const platform::GameObject* mask = platform::GameObject::Find("BoardMask");
        return mask ? mask->transform().localPosition.x : -100.f;
    };
    auto middleX = [](int leftColumn) { return Tiles()->tileStartPosition.x + Tiles()->tileSize.x * (leftColumn + 4); };
    runner.RunFrame();
    EXPECT_NEAR(maskX(), middleX(9), 1e-3f);
    for (int frames = 0; !Tiles()->IsMultiCameraWorkEnd() && frames < 2000; ++frames) runner.RunFrame();
    runner.RunFrame();
    EXPECT_NEAR(maskX(), middleX(0), 1e-3f);
}

// Nothing of a cell shows outside the mask: neither its floor nor its border lines, so the cells
// of the screens out of play stay hidden around the window.
TEST_F(WindowTest, EveryCellPictureShowsOnlyInsideTheBoardMask) {
    Load(Screens(1, 2, {0, 1}));
    int pictures = 0;
    for (const auto& ref : Tiles()->TileDictionary()) {
        const GameTile* cell = ref.Get();
        ASSERT_NE(cell, nullptr);
        for (const platform::SpriteRenderer* r : cell->gameObject().GetComponentsInChildren<platform::SpriteRenderer>()) {
            EXPECT_EQ(r->maskInteraction, platform::SpriteMaskInteraction::VisibleInsideMask)
                << CellText(cell->Matrix()) << " " << r->gameObject().name;
            ++pictures;
        }
    }
    // Every floor and the border round the board: 9 x 18 cells, 2 x (9 + 18) sides and 4 corners.
    EXPECT_EQ(pictures, 9 * 18 + 2 * (9 + 18) + 4);
}

TEST_F(WindowTest, ASingleScreenBoardHasNoTourAndNoNextScreen) {
    StageMapData record = Screens(1, 1, {0});
    AddObject(record, {4, 4}, EID::DROP_RELIC1);
    Load(record);
    EXPECT_FALSE(Tiles()->IsMultiMap());
    EXPECT_TRUE(Tiles()->IsMultiCameraWorkEnd());
    Tiles()->GoNextMap();
    EXPECT_EQ(Tiles()->preMapNumber, 0);
    EXPECT_FALSE(Tiles()->CheckRelicMultimap(EID::DROP_RELIC1));
    EXPECT_EQ(Tiles()->preViewMap_leftTopTile_matrix, (MapCell{0, 0}));
}

// The window moves by whole screens and never leaves the board (a 2x2 board).
TEST_F(WindowTest, WindowMovesStayOnTheBoard) {
    Load(Screens(2, 2, {0, 10, 11, 1}));
    struct Step {
        void (TileManager::*move)();
        MapCell expected;
    };
    const Step steps[] = {
        {&TileManager::Up, {0, 0}},    {&TileManager::Left, {0, 0}},  {&TileManager::Down, {0, 9}},
        {&TileManager::Down, {0, 9}},  {&TileManager::Right, {9, 9}}, {&TileManager::Right, {9, 9}},
        {&TileManager::Up, {9, 0}},    {&TileManager::Left, {0, 0}},
    };
    for (const Step& step : steps) {
        (Tiles()->*step.move)();
        EXPECT_EQ(Tiles()->preViewMap_leftTopTile_matrix, step.expected);
    }
}

struct FollowCase {
    const char* name;
    std::vector<int> order;  // two screens; the window stands on the first
    MapCell window;          // the window's left-top cell before the step
    MapCell relic;
    bool reached;
    MapCell after;
};

class RelicFollowTest : public WindowTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(RelicFollowTest, TheWindowFollowsTheRelicsTowardTheNextScreen) {
    const FollowCase& c = GetParam();
    const bool across = c.order.back() >= 10;
    StageMapData record = Screens(across ? 2 : 1, across ? 1 : 2, c.order);
    record.missions = {Mission(EID::DROP_RELIC1, EColor::NONE, 1)};
    AddObject(record, c.relic, EID::DROP_RELIC1);
    Load(record);
    Tiles()->preViewMap_leftTopTile_matrix = c.window;

    EXPECT_EQ(Tiles()->CheckRelicMultimap(EID::DROP_RELIC1), c.reached);
    EXPECT_EQ(Tiles()->preViewMap_leftTopTile_matrix, c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, RelicFollowTest,
    ::testing::Values(
        FollowCase{"DownStaysWhileTheRelicIsHigh", {0, 1}, {0, 0}, {4, 5}, false, {0, 0}},
        FollowCase{"DownStepsSoTheRelicStandsOnRowTwo", {0, 1}, {0, 0}, {4, 6}, false, {0, 4}},
        FollowCase{"DownReachesTheNextScreen", {0, 1}, {0, 4}, {4, 11}, true, {0, 9}},
        FollowCase{"DownStaysWithNoRelicInView", {0, 1}, {0, 0}, {4, 12}, false, {0, 0}},
        FollowCase{"UpGoesOnAtOnceWithNoRelicInView", {1, 0}, {0, 9}, {4, 2}, true, {0, -7}},
        FollowCase{"UpStaysWhileTheRelicIsLow", {1, 0}, {0, 9}, {4, 13}, false, {0, 9}},
        FollowCase{"RightFollowsOnlyTheColumns", {0, 10}, {0, 0}, {7, 4}, false, {5, 0}},
        FollowCase{"RightReachesTheNextScreen", {0, 10}, {5, 0}, {12, 4}, true, {10, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// A relic falling down three screens: each time it reaches the window's lowest three rows the
// window steps down so that the relic stands on its row 2, the window reaches each next screen in
// turn, and the relic is collected on the bottom row, which clears the stage.
TEST(RelicPlay, TheWindowFollowsAFallingRelicDownToItsTargetWhereItIsCollected) {
    StageMapData record = Screens(1, 3, {0, 1, 2});
    record.moveCount = 60;
    record.basicBlocks = {1000000, 1000001, 1000002, 1000003};
    record.missions = {Mission(EID::DROP_RELIC1, EColor::NONE, 1)};
    AddObject(record, {4, 1}, EID::DROP_RELIC1);

    int clears = 0;
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        MultiScreenPlay play;
        play.Start(record, seed);
        std::vector<int> tops{0};
        std::vector<int> relicRows;  // the relic's row in the window after each step
        bool ended = false;
        for (int frame = 0; frame < 60 * 60 * 10 && !ended; ++frame) {
            play.Frame();
            const TileManager* tiles = TileManager::GetInstance();
            const int top = tiles->preViewMap_leftTopTile_matrix.y;
            if (top != tops.back()) {
                tops.push_back(top);
                const std::vector<GameBlock*> relics = BlockManager::GetInstance()->GetBlocksToUseID(EID::DROP_RELIC1);
                if (top % 9 != 0 && !relics.empty() && relics.front()->Tile())
                    relicRows.push_back(relics.front()->Tile()->Matrix().y - top);
            }
            ended = !EditorAutoModeControll::_isChallengeInfo.empty();
        }
        ASSERT_TRUE(ended) << "seed " << seed;
        EXPECT_FALSE(relicRows.empty()) << "seed " << seed << ": the window never stepped with the relic";
        EXPECT_TRUE(std::is_sorted(tops.begin(), tops.end())) << "seed " << seed;
        for (int row : relicRows) EXPECT_EQ(row, 2) << "seed " << seed;
        if (EditorAutoModeControll::_isChallengeInfo.at(0)._isClearCount > 0) {
            ++clears;
            EXPECT_NE(std::find(tops.begin(), tops.end(), 9), tops.end()) << "seed " << seed;
            EXPECT_EQ(tops.back(), 18) << "seed " << seed;
            EXPECT_TRUE(StageManager::GetInstance()->IsMissionClear(EID::DROP_RELIC1)) << "seed " << seed;
        }
    }
    EXPECT_GE(clears, 1);
}

// A relic that comes to rest on a relic target (every END cell, the record naming none) is
// collected by the drop state and counts for its mission, which clears the stage.
TEST_F(WindowTest, ARelicAtRestOnItsTargetIsCollectedAndCounts) {
    StageMapData record = Screens(1, 2, {0, 1});
    record.missions = {Mission(EID::DROP_RELIC1, EColor::NONE, 1)};
    AddObject(record, {4, 17}, EID::DROP_RELIC1);
    Load(record);
    GameTile* target = Tiles()->GetTileOrNull({4, 17});
    ASSERT_TRUE(target && target->IsRelicTarget);
    ASSERT_TRUE(target->NormalBlock() && target->NormalBlock()->ID() == EID::DROP_RELIC1);
    EXPECT_TRUE(Tiles()->CheckRelicDrop());

    Tiles()->RelicRemove();
    EXPECT_FALSE(target->NormalBlock() && target->NormalBlock()->ID() == EID::DROP_RELIC1);
    EXPECT_FALSE(Tiles()->CheckRelicDrop());
    EXPECT_TRUE(StageManager::GetInstance()->IsMissionClear(EID::DROP_RELIC1));
}

}  // namespace
