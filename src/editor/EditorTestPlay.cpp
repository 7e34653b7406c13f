/*
 * Switches the editor between editing a level and playing it. ClickGameTest serves both ways, with
 * isTestStart choosing the half: starting applies the edits, checks the record and runs the turn
 * engine, and stopping clears the managers and brings the editing objects back. EditorTestPanels
 * follows with its buttons, its status line and the camera. In full auto mode, a stop also starts
 * a routine that goes on to another stage or tests the same one again.
 */
#include "editor/EditorTestPlay.h"

#include <climits>
#include <vector>

#include "board/DataContainer.h"
#include "board/StageManager.h"
#include "board/TileManager.h"
#include "common/AnimationManager.h"
#include "editor/EditorAutoModeControll.h"
#include "editor/MapEditor.h"
#include "engine/BlockManager.h"
#include "engine/logic/LogicManager.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/render/Camera.h"

namespace {

// The panel objects are optional, so a reference that is not set is passed over.
void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (platform::GameObject* o = object.Get()) o->SetActive(shown);
}

constexpr float kCameraZ = -10.f;
const platform::Color kMessageInk{0.85f, 0.95f, 0.85f, 1.f};
const platform::Color kErrorInk{1.f, 0.45f, 0.4f, 1.f};

}  // namespace

// ---------------------------------------------------------------- the display

void EditorTestPanels::ShowVictoryPopup() { SetShown(victoryPopup, true); }

void EditorTestPanels::ShowFailPopUp() { SetShown(failPopup, true); }

// Both popups are closed without asking which one the game opened.
void EditorTestPanels::GameEnd() {
    SetShown(victoryPopup, false);
    SetShown(failPopup, false);
}

void EditorTestPanels::SetTesting(bool testing) {
    testing_ = testing;
    // LateUpdate moves the camera during play, so leaving the test has to bring it back to the
    // origin, where the editor's view is.
    if (platform::Camera* camera = platform::Camera::main(); camera && !testing)
        camera->transform().localPosition = {0.f, 0.f, kCameraZ};
    SetShown(_saveButtonObject, !testing);
    SetShown(_editorButonObject, testing);
    SetShown(_testStatusObject, testing);
    SetShown(_testButtonObject, !testing);
    // Marks nothing as shown yet, so a new test writes its status line even when its counts equal
    // those of the last one.
    shownMoves_ = shownScore_ = -1;
}

void EditorTestPanels::ShowMessage(const std::string& text, bool isError) {
    platform::Text* label = messageText.Get();
    if (!label) return;
    label->text = text;
    label->color = isError ? kErrorInk : kMessageInk;
}

void EditorTestPanels::LateUpdate() {
    if (!testing_) return;
    // The camera looks at the middle of the board's screen in play, where the grid stood.
    const TileManager* tiles = TileManager::GetInstance();
    if (platform::Camera* camera = platform::Camera::main(); camera && tiles) {
        const MapCell leftTop = tiles->preViewMap_leftTopTile_matrix;
        // Half the distance between the first and last cell centres: for 9 cells this is 4, the
        // middle one.
        constexpr float kMiddle = (kScreenCells - 1) * 0.5f;
        // Rows count downwards while world y grows upwards, hence the minus. With 9 cells to a
        // screen, a left-top column of 9 puts the camera over column 13.
        camera->transform().localPosition = {
            tiles->tileStartPosition.x + tiles->tileSize.x * (static_cast<float>(leftTop.x) + kMiddle),
            tiles->tileStartPosition.y - tiles->tileSize.y * (static_cast<float>(leftTop.y) + kMiddle), kCameraZ};
    }
    platform::Text* label = testStatusText.Get();
    const StageManager* stage = StageManager::GetInstance();
    if (!label || !stage) return;
    // The label's text is rebuilt only when a number has changed, not on each frame.
    if (stage->PreMoveCount == shownMoves_ && stage->PreScore == shownScore_) return;
    shownMoves_ = stage->PreMoveCount;
    shownScore_ = stage->PreScore;
    label->text = "TEST PLAY   MOVES " + std::to_string(shownMoves_) + "   SCORE " + std::to_string(shownScore_);
}

// ---------------------------------------------------------------- the editor's test play

void MapEditor::ShowEditUseObjects(bool shown) {
    for (const platform::Ref<platform::GameObject>& object : editUseObjects) SetShown(object, shown);
}

void MapEditor::ClickGameTest() {
    EditorTestPanels* ui = testPanels.Get();
    LogicManager* logic = LogicManager::GetInstance();
    if (!isTestStart) {
        // The edits go in before the check, which reads preMapdata.
        ApplyData();
        // The turn engine relies on a sound record: a board without two colours or without a
        // plain block to spawn would refill for ever.
        const std::vector<std::string> problems = ValidateStageMapData(preMapdata, "the edited level");
        // A missing engine is reported ahead of faults in the level, and of those only the first
        // is shown.
        std::string refused = !logic              ? "Cannot test: the editor scene has no turn engine"
                              : !problems.empty() ? "Cannot test: " + problems.front()
                                                  : std::string();
        if (!refused.empty()) {
            platform::Log::Error(refused);
            if (ui) ui->ShowMessage(refused, true);
            // isTestStart is still false here, so the editor stays as it was and the next press
            // tries again.
            return;
        }
        isTestStart = true;
        if (ui) {
            ui->SetTesting(true);
            // Takes away the message of an earlier refusal.
            ui->ShowMessage("", false);
        }
        ShowEditUseObjects(false);
        // The engine starts last, once the panels are in test mode and the editing objects are
        // hidden.
        logic->Init();
        return;
    }

    isTestStart = false;
    if (ui) ui->SetTesting(false);
    if (StageManager* stage = StageManager::GetInstance()) stage->Clear();
    if (BlockManager* blocks = BlockManager::GetInstance()) blocks->Clear();
    if (TileManager* tiles = TileManager::GetInstance()) tiles->Clear();
    if (logic) logic->Clear();
    AnimationManager::Clear();
    // A finished game may have left its popup open.
    if (ui) ui->GameEnd();
    SetObjectMode(EID::NONE, EColor::RED, 0, 0);
    ShowEditUseObjects(true);
    if (EditorAutoModeControll::_isAutoMode && EditorAutoModeControll::_isAutoFull) AutoModeTestChange();
}

void MapEditor::ShowVictoryPopup() {
    if (EditorTestPanels* ui = testPanels.Get()) ui->ShowVictoryPopup();
}

void MapEditor::ShowFailPopup() {
    if (EditorTestPanels* ui = testPanels.Get()) ui->ShowFailPopUp();
}

void MapEditor::AutoModeTestChange() { StartRoutine(AutoModeTestRoutine()); }

platform::Routine MapEditor::AutoModeTestRoutine() {
    co_await platform::WaitForSeconds(1.f);
    bool moved = false;
    // The stage counts as done when a result carries both its number and the present test count.
    for (const StageChallengeInfo& result : EditorAutoModeControll::_isChallengeInfo)
        if (result._isStage == StageManager::StageNumber &&
            result._isChallenge_Count == EditorAutoModeControll::TestCount) {
            // The guard keeps the number from overflowing; at the limit it stays, and the scene is
            // loaded again with the same stage.
            if (StageManager::StageNumber < INT_MAX) ++StageManager::StageNumber;
            moved = true;
        }
    // The new scene's palette starts its first test; this editor goes with the old scene.
    if (moved) {
        LoadEditorScene();
        // Ends the routine here, so the old editor does not start a test as well.
        co_return;
    }
    co_await platform::WaitForSeconds(1.f);
    // The stop has set isTestStart to false, so this call takes the starting half and plays the
    // same stage again.
    ClickGameTest();
}
