#include "engine/obstacles/Fizz.h"

#include "board/BoardPresentation.h"
#include "board/GameTile.h"
#include "common/AnimationManager.h"

Fizz::Fizz() { RegisterAnimationEvent("ActiveBomb", [this] { ActiveBomb(); }); }

void Fizz::Init() {
    ObstacleBlock::Init();
    if (fizzRender) blockRenderer = fizzRender;
    isBomb = false;
}

bool Fizz::StartExplosion() {
    if (hp != 1 || !Tile()) return hp > 1;
    isBomb = true;
    AnimationManager::AnimCount.Raise();
    if (IBoardEffects* effects = FindBoardEffects()) effects->ShowParticle(id, color, 1, transform().position());
    const platform::Animator* a = animator.Get();
    if (a && a->HasState("Destroy")) {
        SetAnimTrigger("Destroy");
        return false;
    }
    // Without its animation nothing would ever call the event, and the turn would wait for ever.
    ActiveBomb();
    return false;
}

void Fizz::SidePop(EColor colorValue, EDirection direction) {
    if (isBomb) return;
    if (StartExplosion()) ObstacleBlock::SidePop(colorValue, direction);
}

void Fizz::BombPop() {
    if (isBomb) return;
    if (StartExplosion()) ObstacleBlock::BombPop();
}

void Fizz::ActiveBomb() {
    if (!isBomb) return;
    GameTile* cell = Tile();
    if (cell) cell->RegisterBombPop(this);
    ObstacleBlock::BombPop();
    // The base hit stays away from a cell damaged in this phase; an exploding fizz must still go,
    // or it would stand at its last hit point for the rest of the stage.
    if (isBomb && Tile()) {
        hp = 0;
        BreakScore(true);
        LeaveBoard();
    }
    if (isBomb) {
        isBomb = false;
        AnimationManager::AnimCount.Lower();
    }
}

void Fizz::Clear() {
    if (isBomb) {
        isBomb = false;
        AnimationManager::AnimCount.Lower();
    }
    ObstacleBlock::Clear();
}
