// The level editor's scene: strokes of the mouse, pressed, dragged over cells and released
// through the pointer queue, paint the cells of the model, and the missions are counted again
// after every stroke.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/Scenes.h"
#include "app/scenes/SpriteTables.h"
#include "board/DataContainer.h"
#include "board/StageManager.h"
#include "editor/EditorGrid.h"
#include "editor/MapEditor.h"
#include "platform/EngineFixture.h"
#include "platform/device/Application.h"
#include "platform/device/Screen.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"

namespace {

using platform::GameObject;

// The mission panel as the editor sees it: the last count told for each id.
class MissionPanel : public platform::Component, public IEditorPanels {
public:
    void SetMoveCount(int) override {}
    void SetStageBlock(EID, EColor, int, int, int) override {}
    void SetBlockCount(int) override {}
    void SetMission(EID id, EColor, int count) override {
        counts[id] = count;
        ++told;
    }
    void SetMultiMapSetting(int screen, int) override {
        screens.push_back(screen);
        MapEditor::GetInstance()->SetMapSize(screens);
    }
    std::vector<MissionInfo> GetMissions() const override { return {}; }
    int GetMoveCount() const override { return 20; }
    std::vector<StageBlockInfo> GetStageBlock_Debug() const override { return {}; }

    std::map<EID, int> counts;
    int told = 0;
    std::vector<int> screens;
};

// One screen of plain cells falling down, with the rows of the picture over its top rows:
// '.' plain, 'v' empty, 'L' ladder.
StageMapData Screen(const std::vector<std::string>& picture = {}) {
    StageMapData r;
    r.stageNum = -1;
    r.moveCount = 20;
    r.mapSize = 11;
    r.basicBlocks = {250000, 250001, 250002, 250003};
    r.multimapOrder = {0};
    r.tiles.assign(81, 3 * 10);  // DOWN, NORMAL
    for (std::size_t y = 0; y < picture.size(); ++y)
        for (std::size_t x = 0; x < picture[y].size(); ++x)
            if (picture[y][x] != '.') r.tiles[y * 9 + x] = 3 * 10 + (picture[y][x] == 'v' ? 1 : 4);
    return r;
}

constexpr const char* kKinds[] = {"NORMAL", "VOID", "START", "END", "LADDER"};
constexpr const char* kDirections[] = {"UP", "LEFT", "RIGHT", "DOWN", "UP_LEFT", "UP_RIGHT", "DOWN_LEFT", "DOWN_RIGHT"};

// "KIND DIRECTION" and the cell's blocks as their sprite names with their layer.
std::string Describe(const EditTile& tile) {
    std::string out = std::string(kKinds[static_cast<int>(tile.TileKind())]) + " " +
                      kDirections[static_cast<int>(tile.DropDirection())];
    for (const auto& [layer, block] : tile.GetObjectDictionary())
        out += " " + scenes::BlockSpriteName(block->ID, block->color, block->HP) + "@" +
               std::to_string(static_cast<int>(layer));
    return out;
}

class EditorSceneTest : public platform::testing::EngineTest {
protected:
    EditorSceneTest() {
        savedStage_ = StageManager::StageNumber;
        savedW_ = platform::Screen::width();
        savedH_ = platform::Screen::height();
        platform::Screen::SetSize(1280, 800);
        StageManager::StageNumber = -1;  // the editor's own record
        scenes::RegisterScenes(engine);
        EXPECT_TRUE(engine.LoadSceneNow(MapEditor::kSceneName));
        // The strokes are checked against what the editor tells a recording panel, in place of
        // the scene's own palette and panels.
        if (GameObject* panels = GameObject::Find("EditorCanvas")) platform::Destroy(panels);
        panel = GameObject::Create("Palette")->AddComponent<MissionPanel>();
        runner.RunFrame();
        editor = MapEditor::GetInstance();
        grid = platform::FindObjectOfType<EditorGrid>();
    }
    ~EditorSceneTest() override {
        StageManager::StageNumber = savedStage_;
        platform::Screen::SetSize(savedW_, savedH_);
    }

    void Read(const StageMapData& record) {
        DataContainer::GetInstance()->LoadTestMapData(std::make_shared<const StageMapData>(record));
        editor->Init();
        panel->told = 0;
    }

    platform::Vector2 ScreenOf(MapCell cell) const {
        const platform::Vector3 world = grid->CellCentre(cell.y * kScreenCells + cell.x);
        return platform::Camera::main()->WorldToScreenPoint(world, {1280.f, 800.f}).XY();
    }
    // Press on the first cell, drag over the others in turn, release on the last.
    void Stroke(const std::vector<MapCell>& path) {
        platform::Input::PointerDown(ScreenOf(path.front()));
        for (std::size_t i = 1; i < path.size(); ++i) platform::Input::PointerDrag(ScreenOf(path[i]));
        platform::Input::PointerUp(ScreenOf(path.back()));
        runner.RunFrame();
    }
    const EditTile& Model(MapCell cell) const { return *editor->ModelTile(cell); }

    MissionPanel* panel = nullptr;
    MapEditor* editor = nullptr;
    EditorGrid* grid = nullptr;
    int savedStage_ = 0, savedW_ = 0, savedH_ = 0;
};

TEST_F(EditorSceneTest, TheSceneShowsTheStagesFirstScreenOnItsCells) {
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(grid, nullptr);
    Read(Screen({"v.L"}));
    for (int k = 0; k < MapEditor::kViewCells; ++k) {
        const EditImageTile* cell = grid->Cell(k);
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(cell->tileImage);
        const char* expected = k == 0 ? "EDIT_TILE_EMPTY" : k == 2 ? "EDIT_TILE_LADDER" : "EDIT_TILE_NORMAL";
        EXPECT_EQ(cell->tileImage->sprite.name, expected) << k;
        EXPECT_EQ(grid->CellAt(grid->CellCentre(k)), k);
    }
}

struct StrokeCase {
    const char* name;
    std::vector<std::string> picture;
    std::function<void(MapEditor&)> choose;  // the palette's choice, set on the editor directly
    std::vector<std::vector<MapCell>> strokes;
    std::vector<std::pair<MapCell, std::string>> cells;  // model cells after the strokes
    std::map<EID, int> missions;           // counts told after the last stroke
};

void Kind(MapEditor& e, ETileKind kind) { e.ChangeTileKind(kind); }

const StrokeCase kStrokes[] = {
    {"PlainCellsAlongARow", {"vvv"}, [](MapEditor& e) { Kind(e, ETileKind::NORMAL); }, {{{0, 0}, {1, 0}, {2, 0}}},
     {{{0, 0}, "NORMAL DOWN"}, {{1, 0}, "NORMAL DOWN"}, {{2, 0}, "NORMAL DOWN"}, {{3, 0}, "NORMAL DOWN"}},
     {{EID::JAM, 0}}},
    {"EmptyCellsLoseTheirBlocks", {}, [](MapEditor& e) { Kind(e, ETileKind::VOID); }, {{{0, 0}, {1, 0}}},
     {{{0, 0}, "VOID DOWN"}, {{1, 0}, "VOID DOWN"}, {{2, 0}, "NORMAL DOWN"}},
     {}},
    {"StartCellsDownAColumn", {}, [](MapEditor& e) { Kind(e, ETileKind::START); }, {{{4, 0}, {4, 1}}},
     {{{4, 0}, "START DOWN"}, {{4, 1}, "START DOWN"}, {{4, 2}, "NORMAL DOWN"}},
     {}},
    {"EndCells", {}, [](MapEditor& e) { Kind(e, ETileKind::END); }, {{{8, 8}, {7, 8}}},
     {{{8, 8}, "END DOWN"}, {{7, 8}, "END DOWN"}},
     {}},
    {"LadderCells", {}, [](MapEditor& e) { Kind(e, ETileKind::LADDER); }, {{{0, 8}, {1, 7}}},
     {{{0, 8}, "LADDER DOWN"}, {{1, 7}, "LADDER DOWN"}, {{1, 8}, "NORMAL DOWN"}},
     {}},
    {"AGravityArrowLeftAlongARow", {}, [](MapEditor& e) { e.SetGravityMode(EDirection::LEFT); },
     {{{2, 3}, {3, 3}, {4, 3}}},
     {{{2, 3}, "NORMAL LEFT"}, {{3, 3}, "NORMAL LEFT"}, {{4, 3}, "NORMAL LEFT"}, {{5, 3}, "NORMAL DOWN"}},
     {}},
    // 81 playable cells, two of them jammed: 79 to clear.
    {"JamBlocksCountTheCellsLeftToJam", {}, [](MapEditor& e) { e.SetObjectMode(EID::JAM, EColor::NONE, 1, 0); },
     {{{0, 0}, {1, 0}}},
     {{{0, 0}, "NORMAL DOWN JAM_NONE_1@200"}, {{1, 0}, "NORMAL DOWN JAM_NONE_1@200"}},
     {{EID::JAM, 79}}},
    {"AnObstacleWithColourAndHitPoints", {}, [](MapEditor& e) { e.SetObjectMode(EID::ICE, EColor::RED, 2, 0); },
     {{{3, 3}}},
     {{{3, 3}, "NORMAL DOWN ICE_RED_2@600"}},
     {}},
    // The same id and hit points take it away, whatever the colour; other hit points replace it.
    {"PaintingAnObjectOverItselfTakesItAway", {},
     [](MapEditor& e) { e.SetObjectMode(EID::GOLD, EColor::NONE, 1, 0); },
     {{{1, 1}, {2, 1}}, {{1, 1}}},
     {{{1, 1}, "NORMAL DOWN"}, {{2, 1}, "NORMAL DOWN GOLD_NONE_1@200"}},
     {{EID::GOLD, 1}}},
    // Leaving a cell and coming back in the same stroke paints it again.
    {"ComingBackOverACellPaintsItAgain", {},
     [](MapEditor& e) { e.SetObjectMode(EID::GOLD, EColor::NONE, 1, 0); },
     {{{1, 1}, {2, 1}, {1, 1}}},
     {{{1, 1}, "NORMAL DOWN"}, {{2, 1}, "NORMAL DOWN GOLD_NONE_1@200"}},
     {{EID::GOLD, 1}}},
    {"ObjectsSkipEmptyAndLadderCells", {"vL."},
     [](MapEditor& e) { e.SetObjectMode(EID::GOLD, EColor::NONE, 1, 0); },
     {{{0, 0}, {1, 0}, {2, 0}}},
     {{{0, 0}, "VOID DOWN"}, {{1, 0}, "LADDER DOWN"}, {{2, 0}, "NORMAL DOWN GOLD_NONE_1@200"}},
     {{EID::GOLD, 1}}},
    // A 2x2 object is placed by the press; the drag only moves its preview.
    {"ABigObjectAcrossFourCells", {},
     [](MapEditor& e) { e.SetObjectMode(EID::BIG_SIDE_COLOR, EColor::BLUE, 1, 0); },
     {{{2, 2}, {3, 2}, {5, 5}}},
     {{{2, 2}, "NORMAL DOWN"}, {{3, 3}, "NORMAL DOWN"}},
     {{EID::BIG_SIDE_COLOR, 5}, {EID::BIG_SIDE, 0}}},
};

class EditorStrokeTest : public EditorSceneTest, public ::testing::WithParamInterface<StrokeCase> {};

TEST_P(EditorStrokeTest, StrokesPaintTheModelAndTheMissionsAreCountedAgain) {
    const StrokeCase& c = GetParam();
    Read(Screen(c.picture));
    c.choose(*editor);
    for (const auto& stroke : c.strokes) Stroke(stroke);
    for (const auto& [cell, expected] : c.cells) {
        EXPECT_EQ(Describe(Model(cell)), expected) << cell.x << "," << cell.y;
        // What the view cell shows is what the model holds.
        const int k = editor->ViewIndexOf(cell);
        EXPECT_EQ(Describe(editor->ViewTile(k)), expected);
        EXPECT_EQ(grid->Cell(k)->MarkedBlocks().size(), Model(cell).GetObjectDictionary().size());
    }
    EXPECT_GT(panel->told, 0);
    for (const auto& [id, count] : c.missions) EXPECT_EQ(panel->counts[id], count) << ToString(id);
    EXPECT_FALSE(editor->IsMouseDown());
}

INSTANTIATE_TEST_SUITE_P(Strokes, EditorStrokeTest, ::testing::ValuesIn(kStrokes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorSceneTest, TheCellsShowTheirKindsArrowsAndMarkers) {
    Read(Screen());
    editor->ChangeTileKind(ETileKind::START);
    Stroke({{0, 0}});
    editor->SetGravityMode(EDirection::UP);
    Stroke({{1, 0}});
    editor->SetGravityMode(EDirection::UP_LEFT);  // a diagonal keeps the arrow it had
    Stroke({{2, 0}});
    editor->SetObjectMode(EID::ICE, EColor::RED, 2, 0);
    Stroke({{3, 0}});

    const EditImageTile* start = grid->Cell(0);
    EXPECT_EQ(start->tileImage->sprite.name, "EDIT_TILE_START");
    EXPECT_FLOAT_EQ(start->tileImage->sprite.size.y, 1.25f) << "start cells stand a quarter taller";
    EXPECT_FLOAT_EQ(grid->Cell(1)->gravityRenderer->transform().localRotationZ, 180.f);
    EXPECT_FLOAT_EQ(grid->Cell(1)->gravityRenderer->color.b, 4.f / 255.f) << "yellow";
    EXPECT_FLOAT_EQ(grid->Cell(2)->gravityRenderer->transform().localRotationZ, 0.f);
    EXPECT_EQ(Model({2, 0}).DropDirection(), EDirection::UP_LEFT);
    ASSERT_EQ(grid->Cell(3)->MarkedBlocks().size(), 1u);
    EXPECT_EQ(grid->Cell(3)->MarkedBlocks()[0], Model({3, 0}).GetObjectOrNull(EDepth::TOP)) << "the model's own block";
}

TEST_F(EditorSceneTest, BigObjectsFitOnlyOnViewAndFreeOfTheirOwnLayer) {
    Read(Screen());
    editor->SetObjectMode(EID::BIG_SIDE, EColor::NONE, 1, 0);
    Stroke({{8, 0}});  // would cross the screen's edge
    EXPECT_TRUE(editor->BigObjects().empty());
    Stroke({{2, 2}});
    Stroke({{3, 3}});  // overlaps the first 2x2: takes it away
    EXPECT_TRUE(editor->BigObjects().empty());
    Stroke({{2, 2}});
    editor->SetObjectMode(EID::GEAR, EColor::NONE, 1, 0);
    Stroke({{1, 1}});  // another layer: both stand
    ASSERT_EQ(editor->BigObjects().size(), 2u);
    EXPECT_EQ(grid->BigMarkers(), (std::vector<std::pair<int, EID>>{{2 * 9 + 2, EID::BIG_SIDE}, {1 * 9 + 1, EID::GEAR}}));
    EXPECT_EQ(panel->counts[EID::BIG_SIDE], 1);

    // The preview follows the pointer: red where a 2x2 does not fit, green where it does.
    editor->SetObjectMode(EID::BIG_SIDE, EColor::NONE, 1, 0);
    editor->TileMouseEnter(3 * 9 + 3);
    EXPECT_FALSE(editor->PreviewFits());
    editor->TileMouseEnter(6 * 9 + 6);
    EXPECT_TRUE(editor->PreviewFits());
    EXPECT_EQ(editor->PreviewCells(), (std::vector<int>{60, 61, 69, 70}));

    // A 2x3 tablet given a quarter turn lies 3 wide and 2 high, in its own layer.
    editor->SetObjectMode(EID::TABLET, EColor::NONE, 3, 1);
    editor->TileMouseEnter(6 * 9 + 6);
    EXPECT_EQ(editor->PreviewCells(), (std::vector<int>{60, 61, 62, 69, 70, 71}));
    editor->TileMouseEnter(7 * 9 + 7);
    EXPECT_EQ(editor->PreviewCells().size(), 6u) << "off the screen's edge: the last preview stays";
    Stroke({{5, 1}});
    ASSERT_EQ(editor->BigObjects().size(), 3u);
    EXPECT_EQ(editor->BigObjectSize(*editor->BigObjects()[2].second), (CellSize{3, 2}));
    EXPECT_EQ(panel->counts[EID::TABLET], 1);
}

TEST_F(EditorSceneTest, AfterTheReleaseNothingIsPaintedAndARefusedStrokeCountsNothing) {
    Read(Screen({"v"}));
    editor->SetObjectMode(EID::GOLD, EColor::NONE, 1, 0);
    Stroke({{0, 0}});  // an empty cell refuses objects
    EXPECT_EQ(panel->told, 0);
    platform::Input::PointerDrag(ScreenOf({1, 0}));  // no press: nothing
    runner.RunFrame();
    EXPECT_TRUE(Model({1, 0}).GetObjectDictionary().empty());
    EXPECT_EQ(panel->told, 0);
}

TEST_F(EditorSceneTest, AnEmptiedCellLosesItsBlocksTunnelEndsAndRailsButNotBarricadesOrBigObjects) {
    StageMapData r = Screen();
    auto place = [&](MapCell c, EID id, int etc, int colorHp) {
        r.object_XY.push_back(c.x * 100 + c.y);
        r.object_EtcID.push_back(etc * 1000 + static_cast<int>(id));
        r.object_ColorHp.push_back(colorHp);
    };
    place({2, 2}, EID::BIG_SIDE, 0, 1);
    place({3, 3}, EID::BARRICADE, 0, 0);
    place({4, 4}, EID::TUNNEL_ENTRANCE, 0, 0);
    place({5, 5}, EID::RAIL, 21, 205);
    place({5, 5}, EID::OAK, 0, 2);
    Read(r);
    editor->ChangeTileKind(ETileKind::VOID);
    Stroke({{3, 3}, {4, 4}, {5, 5}});
    EXPECT_EQ(Describe(Model({5, 5})), "VOID DOWN");
    EXPECT_TRUE(editor->TunnelEntrances().empty());
    EXPECT_TRUE(editor->Rails().empty());
    EXPECT_EQ(editor->BarricadesHorizontal(), (std::vector<MapCell>{{3, 3}}));
    EXPECT_EQ(editor->BigObjects().size(), 1u) << "the 2x2 object over (3, 3) stays";
    EXPECT_EQ(grid->Cell(5 * 9 + 5)->MarkedBlocks().size(), 0u);
}

TEST_F(EditorSceneTest, TheBackKeyClosesTheEditor) {
    platform::Input::PressBackKey();
    runner.RunFrame();
    EXPECT_TRUE(platform::Application::IsQuitRequested());
}

}  // namespace
