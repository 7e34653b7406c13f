/*
 * Reads the stage's skip flag and, when it is set, diverts the turn to the waiting state.
 */
#include "engine/logic/TurnSteps.h"

#include "board/StageManager.h"
#include "engine/logic/WaitUserInputLogic.h"

namespace LogicStates {

bool SkipToWaitUserInput() {
    const StageManager* stage = StageManager::GetInstance();
    if (!stage || !stage->IsSkipOn) return false;
    ChangeTo<WaitUserInputLogic>();
    return true;
}

}  // namespace LogicStates
