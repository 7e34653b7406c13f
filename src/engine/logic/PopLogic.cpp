#include "engine/logic/PopLogic.h"

#include <cstdint>

#include "board/StageManager.h"
#include "board/TileManager.h"
#include "common/AnimationManager.h"
#include "engine/BlockManager.h"
#include "engine/logic/DropLogic.h"
#include "engine/logic/ItemCreateLogic.h"
#include "engine/logic/ObstacleLogic.h"
#include "engine/logic/TurnSteps.h"
#include "services/SoundManager.h"

namespace LogicStates {

namespace {

// From the third pop visit of a combo on, every one that pops plays the combo sound.
constexpr int kComboSoundFrom = 3;

}  // namespace

void PopLogic::Enter() {
    if (SkipToWaitUserInput()) return;
    StateTime = 0.f;
    STATE_NAME = "POP";
    BlockManager* blocks = BlockManager::GetInstance();
    TileManager* tiles = TileManager::GetInstance();
    if (!blocks || !tiles) {
        // Nothing can pop or fall on a scene without its board: the turn settles.
        isGoWaitUserInputLogic = true;
        return;
    }

    // Straight after the end of a drop the board is as its read left it, but for marks.
    const LogicManager* logic = LogicManager::GetInstance();
    const LogicState* from = logic ? logic->GetStateMachine().EnteredFrom() : nullptr;
    const std::uint64_t handedOn = dynamic_cast<const DropLogic*>(from) ? blocks->EndDropRead() : 0;
    blocks->ClearPopCondition();
    const std::uint64_t readBefore = tiles->FactsRead();
    if (blocks->PopCheck(false, handedOn)) {
        if (StageManager* stage = StageManager::GetInstance())
            if (++stage->ComboCount >= kComboSoundFrom)
                if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->ComboMatch);
        blocks->Pop();
        return;
    }

    // A search that found nothing only marked blocks (and the marks are cleared again), so the
    // drop check works on the cells the search read, when it read this board.
    const std::uint64_t after = tiles->FactsRead();
    const std::uint64_t searchRead = after == readBefore + 1 || (handedOn != 0 && after == handedOn) ? after : 0;
    blocks->ClearPopCondition();
    if (tiles->DropCheck(searchRead) || tiles->IsAbleToCreateBlock() || blocks->IsDropMoving())
        isGoDropLogic = true;
    else
        isGoWaitUserInputLogic = true;
}

void PopLogic::Update() {
    if (SkipToWaitUserInput()) return;
    BlockManager* blocks = BlockManager::GetInstance();
    TileManager* tiles = TileManager::GetInstance();
    // Gift boxes join here with their own blocks; queued special blocks appear as soon as their
    // cells allow.
    if (blocks) {
        blocks->CreateGiftBlock();
        blocks->CreateSpecialBlock();
    }
    if (tiles && tiles->IsBombing()) return;

    if (isGoDropLogic) {
        ChangeTo<DropLogic>();
        return;
    }
    if (!isGoWaitUserInputLogic) {
        // Groups were popped in Enter.
        ChangeTo<ItemCreateLogic>();
        return;
    }

    // Settling: animations first, then anything left to fall or create, then a new look.
    if (AnimationManager::RainbowCount != 0 || AnimationManager::AnimCount != 0) {
        ChangeTo<ItemCreateLogic>();
        return;
    }
    // A big object's damage animation holds the settle too.
    if (tiles && (tiles->DropCheck() || tiles->IsAbleToCreateBlock() || !tiles->CheckEndBigAnim())) {
        ChangeTo<DropLogic>();
        return;
    }
    if (blocks) {
        blocks->ClearPopCondition();
        if (blocks->IsDropMoving() || !blocks->IsMovingEnd() || (tiles && tiles->IsAbleToCreateBlock()) ||
            blocks->PopCheck(false)) {
            ChangeTo<PopLogic>();
            return;
        }
        blocks->ClearPopCondition();
    }
    ChangeTo<ObstacleLogic>();
}

// The marks are plain flags no one reads in between, so each registry clears all of its own in
// one walk.
void PopLogic::Exit() {
    StateTime = 0.f;
    if (TileManager* tiles = TileManager::GetInstance()) tiles->EndPopPhaseMarks();
    if (BlockManager* blocks = BlockManager::GetInstance()) blocks->EndPopPhase();
}

}  // namespace LogicStates
