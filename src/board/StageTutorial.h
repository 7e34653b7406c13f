#pragma once
// What the stage progress asks of the stage's guided tutorial, which sits in the presentation. The
// controller's object may be inactive between tutorials, so the scene hands it to the stage
// progress (StageManager::tutorialController) instead of leaving it to a lookup of active
// components; without one every tutorial hook does nothing.
class IStageTutorial {
public:
    virtual ~IStageTutorial() = default;
    // Builds the current stage's chapters; nothing when the stage has none.
    virtual void Init() = 0;
};
