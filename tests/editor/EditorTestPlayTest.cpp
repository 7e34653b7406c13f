// Test play in the editor: the edited board played with the game's turn engine in the editor
// scene, its result panels, and the way back to editing with the level as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/TileManager.h"
#include "editor/EditorAutoModeControll.h"
#include "editor/EditorLevelFixture.h"
#include "editor/EditorTestPlay.h"
#include "editor/EditorToggleManager.h"
#include "engine/logic/LogicManager.h"
#include "platform/device/Application.h"
#include "platform/input/InputSystem.h"
#include "platform/random/Random.h"

namespace {

// One screen falling down from a START row into an END row, four colours, with an oak, an ice
// and a barricade; moves and red blocks to collect as given.
StageMapData Level(int stage, int moves, int redToCollect) {
    StageMapData r;
    r.stageNum = stage;
    r.moveCount = moves;
    r.mapSize = 11;
    r.basicBlocks = {250000, 250001, 250002, 250003};
    r.multimapOrder = {0};
    r.tiles.assign(81, 30);
    for (int x = 0; x < 9; ++x) {
        r.tiles[static_cast<std::size_t>(x)] = 32;
        r.tiles[static_cast<std::size_t>(72 + x)] = 33;
    }
    r.missions = {redToCollect * 10000};
    r.object_XY = {404, 505, 303};
    r.object_EtcID = {static_cast<int>(EID::OAK), static_cast<int>(EID::ICE), static_cast<int>(EID::BARRICADE)};
    r.object_ColorHp = {601, 601, 601};
    return r;
}

// The whole model as text: every cell's kind, direction and blocks, then the lists.
std::string Describe(const MapEditor& editor) {
    std::string out;
    for (const EditTile& tile : editor.Tiles()) {
        out +=
            std::to_string(static_cast<int>(tile.TileKind())) + std::to_string(static_cast<int>(tile.DropDirection()));
        for (const auto& [layer, block] : tile.GetObjectDictionary())
            out += "[" + std::to_string(static_cast<int>(block->ID)) + "/" + std::to_string(block->HP) + "]";
        out += ' ';
    }
    for (MapCell c : editor.BarricadesHorizontal()) out += " h" + CellText(c);
    for (MapCell c : editor.BarricadesVertical()) out += " v" + CellText(c);
    for (const auto& t : editor.TunnelEntrances()) out += " in" + CellText(t->Matrix());
    for (const auto& t : editor.TunnelExits()) out += " out" + CellText(t->Matrix());
    for (const auto& r : editor.Rails()) out += " rail" + CellText(r.matrix);
    return out + " " + platform::WriteJsonRecord(editor.PreMapData());
}

class EditorTestPlayTest : public EditorLevelTest {
protected:
    EditorTestPlayTest() : savedAuto_(EditorAutoModeControll::_isAutoMode) {}
    ~EditorTestPlayTest() override { EditorAutoModeControll::_isAutoMode = savedAuto_; }

    static bool Shown(const platform::Ref<platform::GameObject>& object) {
        return object && object->activeInHierarchy();
    }
    static int Cells() { return static_cast<int>(TileManager::GetInstance()->TileDictionary().size()); }

private:
    bool savedAuto_;
};

TEST_F(EditorTestPlayTest, AStartedAndStoppedTestReturnsToTheEditedLevelAsItWas) {
    WriteLevel(101, Level(101, 20, 10));
    MapEditor& editor = Open(101);
    EditorTestPanels& ui = *editor.testPanels;
    editor.AddBarricadeData({6, 6}, true);  // an edit not saved
    editor.AddTunnelInfo({1, 1}, true);
    editor.AddTunnelInfo({7, 7}, false);
    editor.SetObjectMode(EID::OAK, EColor::NONE, 2, 0);
    editor.ApplyData();
    const std::string before = Describe(editor);

    editor.ClickGameTest();
    ASSERT_TRUE(editor.IsTestStart());
    RunFrames(180);
    EXPECT_EQ(LogicManager::GetInstance()->GetStateName().value_or(""), "WAITUSERINPUT");
    EXPECT_EQ(Cells(), 81);
    for (const auto& object : editor.editUseObjects) EXPECT_FALSE(Shown(object)) << object->name;
    EXPECT_TRUE(Shown(ui._editorButonObject));
    EXPECT_FALSE(Shown(ui._testButtonObject));
    EXPECT_NE(ui.testStatusText->text.find("MOVES 20"), std::string::npos) << ui.testStatusText->text;

    editor.ClickGameTest();
    RunFrames(2);
    EXPECT_FALSE(editor.IsTestStart());
    EXPECT_EQ(Describe(editor), before);
    EXPECT_EQ(Cells(), 0);
    EXPECT_FALSE(LogicManager::GetInstance()->GetStateName().has_value());
    EXPECT_EQ(editor.PreID(), EID::NONE);  // nothing chosen any more
    for (const auto& object : editor.editUseObjects) EXPECT_TRUE(Shown(object)) << object->name;
    EXPECT_TRUE(Shown(ui._testButtonObject));
    EXPECT_FALSE(Shown(ui._editorButonObject) || Shown(ui._testStatusObject));

    // A second test plays the same board again; the back key ends it.
    editor.ClickGameTest();
    RunFrames(180);
    EXPECT_EQ(Cells(), 81);
    platform::Input::PressBackKey();
    RunFrames(2);
    EXPECT_FALSE(editor.IsTestStart());
    EXPECT_FALSE(platform::Application::IsQuitRequested());
    EXPECT_EQ(Describe(editor), before);
}

struct ResultCase {
    const char* name;
    int moves;
    int redToCollect;
    bool victory;
};

class EditorTestResultTest : public EditorTestPlayTest, public ::testing::WithParamInterface<ResultCase> {};

// Played by the hint's moves to its end: the editor's own panel shows the result and stays until
// the test stops; the game's popups never open.
TEST_P(EditorTestResultTest, APlayedTestEndsOnTheEditorsResultPanel) {
    const ResultCase& c = GetParam();
    EditorAutoModeControll::_isAutoMode = true;
    platform::Random::InitState(7);
    WriteLevel(101, Level(101, c.moves, c.redToCollect));
    MapEditor& editor = Open(101);
    EditorTestPanels& ui = *editor.testPanels;
    editor.ClickGameTest();
    int frames = 0;
    while (!Shown(ui.victoryPopup) && !Shown(ui.failPopup) && frames < 60 * 120) {
        runner.RunFrame();
        ++frames;
    }
    EXPECT_EQ(Shown(ui.victoryPopup), c.victory) << frames << " frames";
    EXPECT_EQ(Shown(ui.failPopup), !c.victory) << frames << " frames";
    RunFrames(120);
    EXPECT_EQ(Shown(ui.victoryPopup), c.victory);
    editor.ClickGameTest();
    EXPECT_FALSE(Shown(ui.victoryPopup) || Shown(ui.failPopup));
}

const ResultCase kResults[] = {
    {"MissionsDone", 30, 3, true},
    {"MovesRanOut", 2, 99, false},
};
INSTANTIATE_TEST_SUITE_P(Results, EditorTestResultTest, ::testing::ValuesIn(kResults),
                         [](const auto& info) { return std::string(info.param.name); });

// When even a shuffle finds no move, the stage is lost at once: in the editor on its fail panel.
TEST_F(EditorTestPlayTest, AShuffleThatGivesUpShowsTheEditorsFailPanel) {
    WriteLevel(101, Level(101, 20, 10));
    MapEditor& editor = Open(101);
    editor.ClickGameTest();
    RunFrames(60);
    StageManager::GetInstance()->GameOver();
    EXPECT_TRUE(Shown(editor.testPanels->failPopup));
    EXPECT_FALSE(Shown(editor.testPanels->victoryPopup));
}

// A board the turn engine cannot play (here: one colour, every row a match) is not started.
TEST_F(EditorTestPlayTest, ATestOfALevelTheGameWouldRefuseDoesNotStartAndSaysWhy) {
    ExpectErrors();
    WriteLevel(101, Level(101, 20, 10));
    MapEditor& editor = Open(101);
    auto* panels = platform::FindObjectOfType<EditorToggleManager>();
    panels->SetBlockCount(1);
    editor.ClickGameTest();
    EXPECT_FALSE(editor.IsTestStart());
    EXPECT_EQ(Cells(), 0);
    EXPECT_NE(editor.testPanels->messageText->text.find("Cannot test: "), std::string::npos);
    EXPECT_NE(editor.testPanels->messageText->text.find("basicBlocks"), std::string::npos);
    for (const auto& object : editor.editUseObjects) EXPECT_TRUE(Shown(object));
}

}  // namespace
