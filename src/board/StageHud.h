#pragma once
// The in-stage HUD as the stage progress sees it: a passive view that shows the numbers the stage
// progress holds and through which it opens the in-stage popups. The presentation implements it;
// the stage progress looks it up (FindObjectOfType) and does nothing without one.
#include <string>

#include "platform/objects/GameObject.h"
#include "platform/render/Sprite.h"

class IStageHud {
public:
    virtual ~IStageHud() = default;

    // --- display ---
    virtual void SetStageNumber(int number) = 0;
    virtual void SetScore(int score) = 0;
    virtual void SetMoveCount(int moves) = 0;
    // Mission slots by the mission's place in the stage's mission list.
    virtual void SetMissionImage(int index, const platform::Sprite& sprite) = 0;
    virtual void SetMissionCount(int index, int count) = 0;
    virtual void SetItemCount(int hammer, int cross, int bomb, int color) = 0;
    // Booster outlines by index 0 hammer, 1 cross, 2 bomb, 3 colour.
    virtual void OnItemOutline(int n) = 0;
    virtual void OffItemOutline() = 0;
    virtual void SetScoreBar(float fill) = 0;
    virtual void StarOn(int i) = 0;
    virtual void ShowFiveCountAnim() = 0;
    virtual void SetSkipText(bool on) = 0;
    // Hides the HUD objects that fade out when the stage is won.
    virtual void GameClear() = 0;
    // Hides the moves, the score and the mission slots (teardown of an editor test).
    virtual void SetActiceFalse() = 0;
    // The landing point of mission-item flights (null for a slot the HUD does not have), and the
    // start of the remaining-move missiles.
    virtual platform::Transform* GetMissionTransform(int n) = 0;
    virtual platform::Transform* GetMoveCountTransform() = 0;
    virtual void ShowReward_PlayAdButton() = 0;
    virtual void ShowFiveCountPopup() = 0;

    // --- popups, through the scene's popup hub ---
    virtual void ShowVictoryPopup() = 0;
    virtual void ShowFailPopup(int count) = 0;
    // False when no added-moves popup could open (its moves will not come).
    virtual bool ShowAddMoveCountPopup(int type) = 0;
    virtual void ShowItemPopup(int n) = 0;
    virtual void ClickBuyItem(int n) = 0;
    virtual void ShowClearPopup(int stars) = 0;
    virtual void ShowMissionFail() = 0;
    virtual void ShowComboPopup(int combo) = 0;
    virtual void ShowShufflePopup() = 0;
    virtual void CallLoadingTutorialPop(const std::string& sceneName, int sceneImage) = 0;
    virtual void CancelItem() = 0;
};

// The level editor's result panels, shown in place of the game's popups while the editor
// test-plays its board (the editor implements it; the stage progress finds it in editor mode).
class IEditorTestResults {
public:
    virtual ~IEditorTestResults() = default;
    virtual void ShowVictoryPopup() = 0;
    // The moves ran out, or no shuffle could deal a possible move.
    virtual void ShowFailPopup() = 0;
};
