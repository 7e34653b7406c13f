#pragma once
// Small steps the turn states share: changing the state through the stage's turn loop, and
// the skip test of the victory ceremony.
#include "engine/logic/LogicManager.h"

namespace LogicStates {

// Changes to the state of the kind through the stage's turn loop; nothing happens in a scene
// without one.
template <class State>
void ChangeTo() {
    if (LogicManager* logic = LogicManager::GetInstance()) logic->ChangeLogicState<State>();
}

// When the victory ceremony was skipped, changes to the waiting state and returns true: the
// caller then does nothing else in that call.
bool SkipToWaitUserInput();

}  // namespace LogicStates
