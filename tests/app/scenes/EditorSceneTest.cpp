// The level editor's scene: strokes of the mouse, pressed, dragged over cells and released
// through the pointer queue, paint the cells of the model, and the missions are counted again
// after every stroke.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/SpritePainter.h"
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
#include "platform/render/TextMesh.h"
#include "platform/sdl/Png.h"
#include "platform/sdl/SceneDrawer.h"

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
    EXPECT_FALSE(editor->HasUnsavedEdits()) << "nothing changed";
    Stroke({{2, 2}});
    EXPECT_TRUE(editor->HasUnsavedEdits());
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

// The linked markers on view as "cell:picture@x,y/turn" (positions in editor units, 80 a cell),
// tunnel ends with their label after a '#', rails with their opacity after a '~'.
std::vector<std::string> LinkedMarkers(const EditorGrid& grid) {
    std::vector<std::string> out;
    for (const auto& marker : grid.LinkedMarkers()) {
        if (!marker) continue;
        const EditImageTile* cell = marker->gameObject().parent()->GetComponent<EditImageTile>();
        const platform::Vector3 at = marker->transform().localPosition / (EditorGrid::kPitch / 80.f);
        std::string line = std::to_string(cell ? cell->index : -1) + ":" + marker->sprite.name + "@" +
                           std::to_string(static_cast<int>(std::lround(at.x))) + "," +
                           std::to_string(static_cast<int>(std::lround(at.y))) + "/" +
                           std::to_string(static_cast<int>(marker->transform().localRotationZ));
        if (const auto* label = marker->gameObject().GetComponentInChildren<platform::TextMesh>())
            line += "#" + label->text;
        if (marker->sprite.name.rfind("RAIL", 0) == 0) line += "~" + std::to_string(marker->color.a).substr(0, 3);
        out.push_back(line);
    }
    return out;
}

int K(MapCell cell) { return cell.y * kScreenCells + cell.x; }

TEST_F(EditorSceneTest, ABarricadeStrokeTogglesTheEdgeOnTheChosenSideOfEachCell) {
    Read(Screen());
    auto side = [&](int s) { editor->SetObjectMode(EID::BARRICADE, static_cast<EColor>(s), 1, 0); };
    side(2);  // right
    Stroke({{3, 3}, {3, 4}});
    EXPECT_EQ(editor->BarricadesVertical(), (std::vector<MapCell>{{4, 3}, {4, 4}}));
    EXPECT_EQ(LinkedMarkers(*grid), (std::vector<std::string>{"30:BARRICADE_NONE_1@40,0/0", "39:BARRICADE_NONE_1@40,0/0"}));
    side(1);  // the left side of the next cell is the same edge: it goes
    Stroke({{4, 3}});
    EXPECT_EQ(editor->BarricadesVertical(), (std::vector<MapCell>{{4, 4}}));
    side(0);  // up
    Stroke({{2, 2}});
    side(3);  // down, on the cell above: the same edge again
    Stroke({{2, 1}});
    side(3);
    Stroke({{6, 6}});
    EXPECT_EQ(editor->BarricadesHorizontal(), (std::vector<MapCell>{{6, 7}}));
    side(5);  // not a side: nothing
    Stroke({{0, 0}});
    EXPECT_EQ(editor->BarricadesHorizontal().size() + editor->BarricadesVertical().size(), 2u);
    EXPECT_EQ(LinkedMarkers(*grid),
              (std::vector<std::string>{"39:BARRICADE_NONE_1@40,0/0", "60:BARRICADE_NONE_1@0,-40/90"}));

    // Shown afresh, each marker hangs from the cell its edge is keyed to, the top edge a little
    // higher.
    editor->ChangePreMap(0);
    EXPECT_EQ(LinkedMarkers(*grid),
              (std::vector<std::string>{"40:BARRICADE_NONE_1@-40,0/0", "69:BARRICADE_NONE_1@0,45/90"}));
    // Strokes are kept in the model: an empty cell keeps the barricades on its edges.
    editor->ChangeTileKind(ETileKind::VOID);
    Stroke({{4, 4}});
    EXPECT_EQ(editor->BarricadesVertical(), (std::vector<MapCell>{{4, 4}}));
}

TEST_F(EditorSceneTest, TunnelEndsPairInPlacingOrderAndGoTogether) {
    Read(Screen());
    auto entrance = [&] { editor->SetObjectMode(EID::TUNNEL_ENTRANCE, EColor::RED, 1, 0); };
    auto exit = [&] { editor->SetObjectMode(EID::TUNNEL_EXIT, EColor::NONE, 1, 0); };
    exit();
    Stroke({{7, 7}});  // no entrance waits: refused
    EXPECT_TRUE(editor->TunnelExits().empty());
    entrance();
    Stroke({{0, 0}, {1, 0}});  // A, B
    exit();
    Stroke({{5, 5}});  // X pairs with A
    ASSERT_EQ(editor->TunnelExits().size(), 1u);
    EXPECT_EQ(editor->TunnelExits()[0]->OppenentTunnel()->Matrix(), (MapCell{0, 0}));
    EXPECT_EQ(LinkedMarkers(*grid), (std::vector<std::string>{"0:TUNNEL_ENTRANCE_NONE_1@0,-15/0#0",
                                                              "1:TUNNEL_ENTRANCE_NONE_1@0,-15/0#1",
                                                              "50:TUNNEL_EXIT_NONE_1@0,15/0#0"}));
    entrance();
    Stroke({{0, 0}});  // A goes, and X with it
    EXPECT_TRUE(editor->TunnelExits().empty());
    // The entrance entry's other colour lays exits: this one pairs with B.
    editor->SetObjectMode(EID::TUNNEL_ENTRANCE, EColor::YELLOW, 1, 0);
    Stroke({{6, 6}});
    ASSERT_EQ(editor->TunnelExits().size(), 1u);
    EXPECT_EQ(editor->TunnelExits()[0]->OppenentTunnel()->Matrix(), (MapCell{1, 0}));
    EXPECT_EQ(LinkedMarkers(*grid), (std::vector<std::string>{"1:TUNNEL_ENTRANCE_NONE_1@0,-15/0#0",
                                                              "60:TUNNEL_EXIT_NONE_1@0,15/0#0"}))
        << "the labels close up";
    exit();
    Stroke({{6, 6}});  // taking the exit away takes its entrance too
    EXPECT_TRUE(editor->TunnelEntrances().empty());
    EXPECT_TRUE(LinkedMarkers(*grid).empty());

    // An emptied cell takes its tunnel end's partner with it.
    editor->SetObjectMode(EID::TUNNEL_ENTRANCE, EColor::NONE, 1, 0);  // as the palette hands it
    Stroke({{2, 2}});
    ASSERT_EQ(editor->TunnelEntrances().size(), 1u);
    exit();
    Stroke({{3, 3}});
    editor->ChangeTileKind(ETileKind::VOID);
    Stroke({{3, 3}});
    EXPECT_TRUE(editor->TunnelEntrances().empty());
    EXPECT_TRUE(editor->TunnelExits().empty());
}

TEST_F(EditorSceneTest, TheRailToolLaysLiftsAndErasesRailsByTrack) {
    Read(Screen());
    auto rail = [&](int order, int kind) {
        editor->SetObjectMode(EID::RAIL, EColor::NONE, 1, 0);
        editor->SetRailProperty({2, false, order, kind});
    };
    rail(1, 2);
    Stroke({{2, 2}, {3, 2}});
    rail(2, 3);
    Stroke({{2, 2}});  // another track on the same cell: both stand
    ASSERT_EQ(editor->Rails().size(), 3u);
    EXPECT_EQ(editor->Rails()[2], (RailOnMatrix{{2, 2}, {2, false, 2, 3}}));
    EXPECT_EQ(LinkedMarkers(*grid), (std::vector<std::string>{"20:RAIL_NONE_2@0,0/0~0.5", "21:RAIL_NONE_2@0,0/0~0.5",
                                                              "20:RAIL_NONE_3@0,0/0~0.5"}));
    // Choosing a track brings its rails out.
    editor->ChangeRailOrder(2);
    EXPECT_EQ(LinkedMarkers(*grid)[2], "20:RAIL_NONE_3@0,0/0~1.0");
    EXPECT_EQ(LinkedMarkers(*grid)[0], "20:RAIL_NONE_2@0,0/0~0.5");
    // The arrows: a rail of kind 3 takes blocks in from below and hands them on upward.
    const auto& marker = grid->LinkedMarkers()[2];
    std::vector<std::string> arrows;
    for (const char* name : {"NextDirection", "PreDirection"})
        for (std::size_t i = 0; i < marker->gameObject().childCount(); ++i) {
            const GameObject& child = *marker->gameObject().GetChild(i);
            if (child.name == name)
                arrows.push_back(std::string(name) + (child.transform().localPosition.y > 0.f ? " top" : " bottom"));
        }
    EXPECT_EQ(arrows, (std::vector<std::string>{"NextDirection top", "PreDirection bottom"}));

    rail(2, 5);
    Stroke({{2, 2}});  // the same track again: only its rail is lifted
    ASSERT_EQ(editor->Rails().size(), 2u);
    EXPECT_EQ(editor->Rails()[0].property.order, 1);

    // A floor block and a rail never share a cell, whichever comes first.
    editor->SetObjectMode(EID::GOLD, EColor::NONE, 1, 0);
    Stroke({{2, 2}, {5, 5}});
    EXPECT_FALSE(Model({2, 2}).IsExistBlock(EDepth::FLOOR));
    rail(1, 2);
    Stroke({{5, 5}});
    EXPECT_FALSE(editor->CheckRailExist({5, 5}, -1));
    rail(-1, 2);  // no track: nothing
    Stroke({{6, 6}});
    EXPECT_EQ(editor->Rails().size(), 2u);
    rail(1, 0);  // the eraser
    Stroke({{2, 2}, {3, 2}});
    EXPECT_TRUE(editor->Rails().empty());
    EXPECT_TRUE(LinkedMarkers(*grid).empty());
}

// With FIZZLE_SCREEN_DIR set, a painted screen of every linked thing is drawn there.
TEST_F(EditorSceneTest, PaintedBarricadesTunnelsAndRailsAreDrawnOnTheGrid) {
    Read(Screen());
    editor->SetObjectMode(EID::OAK, EColor::NONE, 2, 0);
    Stroke({{1, 1}, {2, 1}});
    for (int s = 0; s < 4; ++s) {
        editor->SetObjectMode(EID::BARRICADE, static_cast<EColor>(s), 1, 0);
        Stroke({{4, 4}});
    }
    editor->SetObjectMode(EID::TUNNEL_ENTRANCE, EColor::RED, 1, 0);
    Stroke({{1, 6}, {2, 6}});
    editor->SetObjectMode(EID::TUNNEL_EXIT, EColor::NONE, 1, 0);
    Stroke({{6, 6}, {7, 6}});
    editor->SetObjectMode(EID::RAIL, EColor::NONE, 1, 0);
    editor->SetRailProperty({1, false, 1, 2});
    Stroke({{1, 8}, {2, 8}, {3, 8}});
    editor->SetRailProperty({1, false, 3, 4});
    Stroke({{7, 1}, {7, 2}, {7, 3}});
    editor->ChangeRailOrder(3);
    EXPECT_EQ(grid->LinkedMarkers().size(), 4u + 4u + 6u);
    if (const char* dir = std::getenv("FIZZLE_SCREEN_DIR")) {
        art::InstallSpritePainter();
        platform::sdl::SceneDrawer drawer;
        platform::sdl::Framebuffer picture;
        picture.Resize(1280, 800);
        runner.RunFrame();
        drawer.Draw(picture);
        std::string error;
        EXPECT_TRUE(platform::sdl::WritePng(std::string(dir) + "/editor_linked.png", picture, &error)) << error;
        platform::SetSpritePainter(nullptr);
    }
}

TEST_F(EditorSceneTest, MovingAmongTheScreensOfAThreeByThreeLevelKeepsEveryScreensStrokes) {
    StageMapData r = Screen();
    r.mapSize = 33;
    r.tiles.assign(81 * 9, 3 * 10);
    r.multimapOrder.clear();
    for (int sy = 0; sy < 3; ++sy)
        for (int sx = 0; sx < 3; ++sx) r.multimapOrder.push_back(sx * 10 + sy);
    Read(r);
    // Screen (sx, sy) gets a GOLD at (sx, sy) within it, a ladder at (sx, sy + 3) and an entrance
    // at (sx, sy + 6).
    auto each = [&](auto&& f) {
        for (int sy = 0; sy < 3; ++sy)
            for (int sx = 0; sx < 3; ++sx) {
                editor->ChangePreMap(sx * 10 + sy);
                f(sx, sy);
            }
    };
    each([&](int sx, int sy) {
        editor->SetObjectMode(EID::GOLD, EColor::NONE, 1, 0);
        Stroke({{sx, sy}});
        editor->ChangeTileKind(ETileKind::LADDER);
        Stroke({{sx, sy + 3}});
        editor->SetObjectMode(EID::TUNNEL_ENTRANCE, EColor::RED, 1, 0);
        Stroke({{sx, sy + 6}});
    });
    EXPECT_EQ(panel->counts[EID::GOLD], 9);
    each([&](int sx, int sy) {
        const MapCell first{9 * sx, 9 * sy};
        EXPECT_EQ(Describe(editor->ViewTile(K({sx, sy}))), "NORMAL DOWN GOLD_NONE_1@200") << sx << sy;
        EXPECT_EQ(Describe(Model({first.x + sx, first.y + sy})), "NORMAL DOWN GOLD_NONE_1@200");
        EXPECT_EQ(editor->ViewTile(K({sx, sy + 3})).TileKind(), ETileKind::LADDER);
        EXPECT_EQ(grid->Cell(K({sx, sy}))->MarkedBlocks().size(), 1u);
        const std::vector<std::string> markers = LinkedMarkers(*grid);
        ASSERT_EQ(markers.size(), 1u) << "only this screen's entrance is on view";
        EXPECT_EQ(markers[0], std::to_string(K({sx, sy + 6})) + ":TUNNEL_ENTRANCE_NONE_1@0,-15/0#" +
                                  std::to_string(sy * 3 + sx));
    });
}

TEST_F(EditorSceneTest, TheBackKeyClosesTheEditor) {
    platform::Input::PressBackKey();
    runner.RunFrame();
    EXPECT_TRUE(platform::Application::IsQuitRequested());
}

TEST_F(EditorSceneTest, WithUnsavedEditsTheBackKeyAsksFirstAndAgainStays) {
    Read(Screen());
    editor->SetObjectMode(EID::GOLD, EColor::NONE, 1, 0);
    Stroke({{1, 1}});
    ASSERT_TRUE(editor->HasUnsavedEdits());
    platform::Input::PressBackKey();
    runner.RunFrame();
    EXPECT_FALSE(platform::Application::IsQuitRequested());
    EXPECT_TRUE(editor->IsLeaveAsked());
    Stroke({{2, 1}});  // the grid waits for the answer
    EXPECT_FALSE(Model({2, 1}).IsExistBlock(EDepth::FLOOR));
    platform::Input::PressBackKey();
    runner.RunFrame();
    EXPECT_FALSE(editor->IsLeaveAsked());
    EXPECT_FALSE(platform::Application::IsQuitRequested());
    EXPECT_TRUE(Model({1, 1}).IsExistBlock(EDepth::FLOOR)) << "the edits are kept";
}

}  // namespace
