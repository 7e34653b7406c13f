// The automatic play switches of the editor's palette: the toggle, the batch button, and what
// the palette does with the results when the editor scene starts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TempPath.h"
#include "app/scenes/Scenes.h"
#include "board/StageManager.h"
#include "editor/EditorAutoModeControll.h"
#include "editor/EditorToggleManager.h"
#include "editor/MapEditor.h"
#include "editor/TextFrame.h"
#include "platform/EngineFixture.h"
#include "platform/device/Screen.h"

namespace {

// The report goes to the current folder: each test works in a folder of its own.
class EditorAutoModeTest : public platform::testing::EngineTest {
protected:
    // The old stage number and folder are saved before anything is changed, as the destructor
    // restores them. The base fixture's engine already exists at this point, so the scenes can be
    // registered on it.
    EditorAutoModeTest() {
        savedStage_ = StageManager::StageNumber;
        savedFolder_ = std::filesystem::current_path();
        folder_ = testpath::Temp("editor_auto");
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        std::filesystem::current_path(folder_);
        platform::Screen::SetSize(1920, 1080);
        StageManager::StageNumber = 12;
        scenes::RegisterScenes(engine);
    }
    ~EditorAutoModeTest() override {
        EditorAutoModeControll::_isAutoMode = false;
        EditorAutoModeControll::_isAutoFull = false;
        EditorAutoModeControll::_isChallengeInfo.clear();
        EditorAutoModeControll::_isStartStage = 0;
        StageManager::StageNumber = savedStage_;
        // The process has to leave the folder before it is removed, or later tests would start in
        // a current folder that no longer exists.
        std::filesystem::current_path(savedFolder_);
        std::filesystem::remove_all(folder_);
    }

    // Runs one frame after the load so that the scene's start work is done before the palette is
    // used. The result can be null, so callers assert it. Each call loads the scene anew, so a
    // pointer from an earlier call must not be used afterwards.
    EditorToggleManager* OpenEditor() {
        EXPECT_TRUE(engine.LoadSceneNow(MapEditor::kSceneName));
        runner.RunFrame();
        return platform::FindObjectOfType<EditorToggleManager>();
    }
    // The path is relative, so the answer holds only while the test's own folder is the current
    // one.
    static bool ReportExists(int stage) {
        return std::filesystem::exists("TestStage " + std::to_string(stage) + ".json");
    }

    std::filesystem::path savedFolder_, folder_;
    int savedStage_ = 0;
};

TEST_F(EditorAutoModeTest, SwitchingAutomaticModeOffWritesTheResultsOnlyWhenThereAreAny) {
    EditorToggleManager* hub = OpenEditor();
    ASSERT_TRUE(hub && hub->_toggle_Auto);
    // Switched on first so that switching off is a real change; the report belongs to that change.
    hub->_toggle_Auto->SetIsOn(true);
    EXPECT_TRUE(EditorAutoModeControll::_isAutoMode);
    hub->_toggle_Auto->SetIsOn(false);
    EXPECT_FALSE(EditorAutoModeControll::_isAutoMode);
    EXPECT_TRUE(std::filesystem::is_empty(".")) << "no results, no report";

    EditorAutoModeControll::_isStartStage = 7;
    // Two stages are booked but one file is expected, named after the start stage 7.
    EditorAutoModeControll::_isChallengeInfo = {{7, 9, 9, {1, 1, 1, 1, 1, 1, 1, 1, 1}}, {8, 2, 0, {}}};
    hub->_toggle_Auto->SetIsOn(true);
    hub->_toggle_Auto->SetIsOn(false);
    EXPECT_TRUE(ReportExists(7));
    EXPECT_TRUE(EditorAutoModeControll::_isChallengeInfo.empty());
}

TEST_F(EditorAutoModeTest, TheBatchButtonFlipsTheBatchAndLeavesAutomaticModeAlone) {
    EditorToggleManager* hub = OpenEditor();
    ASSERT_TRUE(hub);
    hub->AutoFullSet();
    EXPECT_TRUE(EditorAutoModeControll::_isAutoFull);
    EXPECT_FALSE(EditorAutoModeControll::_isAutoMode);
    hub->AutoFullSet();
    EXPECT_FALSE(EditorAutoModeControll::_isAutoFull);
}

// The batch reloads the editor scene on the next stage number: the palette writes the finished
// stage's report then; a reload on the same stage writes nothing.
TEST_F(EditorAutoModeTest, EnteringTheEditorDuringTheBatchReportsTheStageOnlyWhenItHasMovedOn) {
    // The batch's state has to be in place before the editor opens, because the palette looks at
    // it when its scene starts.
    EditorAutoModeControll::_isAutoFull = true;
    EditorAutoModeControll::_isStartStage = 12;
    EditorAutoModeControll::_isChallengeInfo = {{12, 3, 1, {2}}};
    EditorToggleManager* hub = OpenEditor();
    ASSERT_TRUE(hub && hub->_toggle_Auto);
    // Only the batch switch was set above: starting the palette during a batch turns automatic
    // mode on by itself, and the toggle has to show it.
    EXPECT_TRUE(EditorAutoModeControll::_isAutoMode);
    EXPECT_TRUE(hub->_toggle_Auto->isOn());
    // The fixture's stage number 12 equals the start stage, so the stage is still being tried and
    // its results stay booked.
    EXPECT_FALSE(ReportExists(12));
    EXPECT_EQ(EditorAutoModeControll::_isChallengeInfo.size(), 1u);

    // Now 13 differs from the start stage 12, so the next opening writes the file for 12 and
    // empties the results.
    StageManager::StageNumber = 13;
    OpenEditor();
    EXPECT_TRUE(ReportExists(12));
    EXPECT_TRUE(EditorAutoModeControll::_isChallengeInfo.empty());
    EXPECT_TRUE(EditorAutoModeControll::_isAutoMode);
}

class TextFrameTest : public platform::testing::EngineTest {};

TEST_F(TextFrameTest, TheLabelShowsTheLastFramesRateInTheColourOfItsBand) {
    auto* frames = platform::GameObject::Create("FrameRate")->AddComponent<TextFrame>();
    // No scene connects the label here, so the test gives the component its text by hand before
    // Show uses it.
    frames->_frameText = frames->gameObject().AddComponent<platform::Text>();
    struct Case {
        float seconds;
        int shown;
        platform::Color colour;
    };
    // The cases sit on the edges of the bands: 29 is red, exactly 30 yellow, 45 blue, and 50 is
    // already green like 59. The rate is cut, not rounded: 29.5 shows as 29 and so stays red.
    const Case cases[] = {{1.f / 45.f, 45, {0.f, 0.f, 1.f, 1.f}},
                          {1.f / 59.f, 59, {0.f, 1.f, 0.f, 1.f}},
                          {1.f / 29.5f, 29, {1.f, 0.f, 0.f, 1.f}},
                          {1.f / 30.f, 30, {1.f, 1.f, 0.f, 1.f}},
                          {1.f / 50.f, 50, {0.f, 1.f, 0.f, 1.f}}};
    for (const Case& c : cases) {
        frames->Show(c.seconds);
        EXPECT_EQ(frames->_nowFrame, c.shown) << c.seconds;
        EXPECT_EQ(frames->_frameText->text, std::to_string(c.shown));
        // Only red, green and blue are compared; the alpha value is left out.
        const platform::Color colour = frames->_frameText->color;
        EXPECT_TRUE(colour.r == c.colour.r && colour.g == c.colour.g && colour.b == c.colour.b) << c.shown;
    }
    // On the simulated clock every frame lasts 1/60 s: the routine shows 60 within 0.1 s.
    frames->_frameText->text.clear();
    // Eight frames last 8/60 s, about 0.133 s, which is just past the 0.1 s within which the label
    // must be filled again.
    for (int i = 0; i < 8; ++i) runner.RunFrame();
    EXPECT_EQ(frames->_frameText->text, "60");
}

}  // namespace
