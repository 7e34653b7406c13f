/*
 * Handles how a block is placed, hit, popped, blasted and moved on the board. A Pop deals one
 * damage through Attacked and, once hp is used up, takes the block off through LeaveBoard; BombPop
 * has its own removal path, which also registers a side pop. Both do nothing when the cell is
 * already marked as damaged this turn. Special blocks register their own blast with the cell
 * before they are removed.
 */
#include "engine/NormalBlock.h"

#include "board/BoardPresentation.h"
#include "board/GameTile.h"
#include "board/StageManager.h"
#include "engine/BlockManager.h"
#include "services/SoundManager.h"

// The base call comes first, since Tile() is read back to find the cell that must list this block.
void NormalBlock::SetTile(GameTile* cell) {
    GameBlock::SetTile(cell);
    if (GameTile* current = Tile()) current->AddBlock(this);
}

void NormalBlock::Attacked(int damage, bool isShowParticle) {
    if (const GameTile* cell = Tile())
        if (cell->IsDamagedThisTurn) return;
    GameBlock::Attacked(damage, isShowParticle);
    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->BlockDestroy);
    if (isShowParticle)
        if (IBoardEffects* effects = FindBoardEffects()) effects->ShowParticle(id, color, hp, transform().position());
}

void NormalBlock::Pop(bool isShowParticle) {
    GameTile* cell = Tile();
    if (cell && cell->IsDamagedThisTurn) return;
    // The master of a match turns into the new special block instead of taking damage; one that
    // already is special goes off where it stands.
    if (isMasterBlock) {
        if (id != EID::NORMAL && cell) cell->RegisterBombPop(this);
        return;
    }
    GameBlock::Pop(isShowParticle);
    if (cell) {
        GameBlock* top = cell->GetTopBlockOrNull();
        // A jail on top takes the hit instead, and the block beneath keeps its hp and its place.
        if (top && top->ID() == EID::JAIL) {
            top->Pop(true);
            return;
        }
    }
    Attacked(1, isShowParticle);
    if (hp > 0) return;
    // Registered before LeaveBoard, which ends by clearing the block.
    if (id != EID::NORMAL && cell) cell->RegisterBombPop(this);
    if (cell) LeaveBoard(cell);
}

void NormalBlock::BombPop() {
    GameTile* cell = Tile();
    // A running rainbow lightning or a master mark also shields the block from blasts.
    if ((cell && cell->IsDamagedThisTurn) || RainbowLightningCount != 0 || isMasterBlock) return;
    GameBlock::BombPop();
    if (hp > 0) return;
    if (StageManager* stage = StageManager::GetInstance()) {
        stage->AddScore(25);
        if (cell) stage->ShowScoreText(25, cell, color);
    }
    if (id == EID::COLOR_BOMB) {
        // The colour bomb stays on its cell until its lightning has run.
        if (BlockManager* manager = BlockManager::GetInstance())
            manager->RegisterRainbow(EColor::NONE, EID::NORMAL, this, cell && cell->IsFreeJam());
        return;
    }
    if (id != EID::NORMAL && cell) cell->RegisterBombPop(this);
    if (!cell) return;
    cell->RegisterFloorPop();
    cell->RegisterBombSidePop();
    cell->RemoveBlock(this);
    tile.Reset();
    Remove();
    Clear();
}

bool NormalBlock::Drop(GameTile* target) {
    GameBlock::Drop(target);
    return FallOnto(target);
}

bool NormalBlock::Move(GameTile* target) {
    GameBlock::Move(target);
    return CarryOnto(target);
}

// The cell is told first, while the block is still intact; Clear comes last.
void NormalBlock::LeaveBoard(GameTile* cell) {
    cell->RegisterFloorPop();
    cell->RemoveBlock(this);
    Remove();
    Clear();
}
