// The stage progress as the gate between the board and the stage's guided tutorial.
#include "board/DataContainer.h"
#include "board/StageManager.h"

// The level tables answer -1 for a stage without a tutorial. Missing tables count as having one,
// and TutorialStart leans the same way: it gives up only on a definite -1.
bool StageManager::TutorialCheck() const {
    const DataContainer* data = DataContainer::GetInstance();
    return !data || data->GetTutorialNumber(StageNumber) != -1;
}

void StageManager::TutorialStart() {
    const DataContainer* data = DataContainer::GetInstance();
    if (data && data->GetTutorialNumber(StageNumber) == -1) return;
    if (IStageTutorial* tutorial = Tutorial()) tutorial->TutorialStart();
}

void StageManager::TutorialConditionClear(ETutorialCondition condition) {
    if (IStageTutorial* tutorial = Tutorial()) tutorial->ConditionClear(condition);
}

// Goes by the controller's object in the scene, so an unset reference and an object that is
// inactive, itself or through a parent, both mean that no tutorial runs.
bool StageManager::IsTutorialActive() const {
    const platform::Component* tutorial = tutorialController.Get();
    return tutorial && tutorial->gameObject().activeInHierarchy();
}

void StageManager::TutorialEnd() {
    if (IStageTutorial* tutorial = Tutorial()) {
        tutorial->Exit();
        tutorial->EndTutorial();
    }
}

void StageManager::HideHand() {
    if (IStageTutorial* tutorial = Tutorial()) {
        tutorial->HideHand();
        tutorial->CloseHighlight();
    }
}

void StageManager::SetHandStatusExternal(bool show) {
    if (!IsTutorialActive()) return;
    if (IStageTutorial* tutorial = Tutorial()) tutorial->SetHandStatusExternal(show);
}

// With no tutorial running a swap passes. While one runs, cell and direction must both match, so
// the same swap begun from the neighbouring cell in the opposite direction is refused.
bool StageManager::IsSwapAbleInTuto(MapCell cell, EDirection direction) const {
    if (!IsTutorialActive()) return true;
    const IStageTutorial* tutorial = Tutorial();
    if (!tutorial) return true;
    return tutorial->Condition() == ETutorialCondition::SWAP && tutorial->SwapPosition() == cell &&
           tutorial->SwapDirection() == direction;
}
