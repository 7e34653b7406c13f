#pragma once
// The editor's test-play display: the test and back-to-editing buttons, the test status (moves
// left and score of the running test), the victory and fail panels of a finished test, and the
// line that tells the designer how the last save went. The editor drives it (MapEditor's test
// play and SaveStage); the scene's template builds it.
#include <string>

#include "platform/objects/GameObject.h"
#include "platform/ui/Graphic.h"

class EditorTestPanels : public platform::Component {
public:
    // ---- scene values; each may be unset ----
    platform::Ref<platform::GameObject> victoryPopup, failPopup;
    platform::Ref<platform::GameObject> _testButtonObject, _editorButonObject, _testStatusObject, _saveButtonObject;
    platform::Ref<platform::Text> testStatusText;
    platform::Ref<platform::Text> messageText;

    // The result panels, shown until the test stops.
    void ShowVictoryPopup();
    void ShowFailPopUp();
    // Hides both result panels.
    void GameEnd();
    // While testing: the back-to-editing button and the test status instead of the test and save
    // buttons; the main camera follows the board's screen in play, and goes back to the grid after.
    void SetTesting(bool testing);
    // The outcome of a save or a refused test, in red for an error.
    void ShowMessage(const std::string& text, bool isError);

    // The test status follows the stage progress; its text is made anew only when a number changes.
    void LateUpdate() override;

private:
    bool testing_ = false;
    int shownMoves_ = -1;
    int shownScore_ = -1;
};
