#pragma once
// What the stage progress asks of the stage's guided tutorial, which sits in the presentation. The
// controller's object may be inactive between tutorials, so the scene hands it to the stage
// progress (StageManager::tutorialController) instead of leaving it to a lookup of active
// components; without one every tutorial hook does nothing.
#include "board/StageMapData.h"
#include "common/Enums.h"
#include "common/Records.h"

// What ends a chapter of a guided tutorial.
enum class ETutorialCondition : int { NONE = 0, SWAP = 1, TOUCH = 2 };

class IStageTutorial {
public:
    virtual ~IStageTutorial() = default;
    // Builds the current stage's chapters; nothing when the stage has none.
    virtual void Init() = 0;
    // Shows the tutorial and enters its first chapter; a tutorial without chapters never starts.
    virtual void TutorialStart() = 0;
    // A report of the turn engine: SWAP when the board has settled, TOUCH when a block is dragged.
    virtual void ConditionClear(ETutorialCondition condition) = 0;
    // Leaves the current chapter, then ends the whole tutorial (the back key).
    virtual void Exit() = 0;
    virtual void EndTutorial() = 0;
    // A move starts: the hand, the dark layer, the text and the spotlight go away until the board
    // settles again.
    virtual void HideHand() = 0;
    virtual void CloseHighlight() = 0;
    // The pause popup hides the hand and shows it again when the chapter has one.
    virtual void SetHandStatusExternal(bool show) = 0;

    // The current chapter's condition and admitted swap.
    virtual ETutorialCondition Condition() const = 0;
    virtual EDirection SwapDirection() const = 0;
    virtual MapCell SwapPosition() const = 0;
};
