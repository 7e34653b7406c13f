// The player's swap as the registry sees it: the drag gate, the count of running swap tweens, the
// end of a swap that the waiting state polls for, and the swap back of a pair that did nothing.
#include "board/TileManager.h"
#include "common/AnimationManager.h"
#include "engine/BlockManager.h"
#include "services/SoundManager.h"

void BlockManager::StartBlockSwap() { ++swapCount; }

void BlockManager::EndBlockSwap() {
    --swapCount;
    if (TileManager* board = TileManager::GetInstance()) board->SwapReset();
}

bool BlockManager::IsSwapEnd() const { return swapCount == 0 && firstBlock && secondBlock; }

bool BlockManager::SwapOkay() const {
    if (!isSwapAble || !IsMovingEnd()) return false;
    if (const TileManager* board = TileManager::GetInstance(); board && board->IsBombing()) return false;
    return AnimationManager::AnimCount == 0;
}

void BlockManager::ReverseSwap() {
    GameBlock* dragged = firstBlock.Get();
    GameBlock* partner = secondBlock.Get();
    if (!dragged || !partner) return;
    // After the first swap each block stands on the other's former cell.
    GameTile* cellA = dragged->Tile();
    GameTile* cellB = partner->Tile();
    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->BlockSwap);
    dragged->Swap(cellB);
    partner->Swap(cellA);
    ClearSwapBlock();
}

void BlockManager::ClearSwapBlock() {
    firstBlock.Reset();
    secondBlock.Reset();
}
