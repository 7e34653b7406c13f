// The end of a pop phase: every block's blast, master and match marks are cleared in one walk.
#include "board/GameBlock.h"
#include "engine/BlockManager.h"

void BlockManager::EndPopPhase() {
    ClearPopList();
    ForEachBlock([](GameBlock* b) {
        b->IsBombed = false;
        b->SetMasterBlockFlag(false);
        b->IsMatchMark = false;
        b->SetPopConditionClear(false);
    });
}
