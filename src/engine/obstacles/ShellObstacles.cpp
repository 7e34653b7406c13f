/*
 * Lets the base handle a side pop or blast first and calls AfterHit second, so the clam and the
 * teacup choose their answer from the hit points left afterwards.
 */
#include "engine/obstacles/ShellObstacles.h"

#include "services/SoundManager.h"

void AnsweringObstacle::SidePop(EColor colorValue, EDirection direction) {
    ObstacleBlock::SidePop(colorValue, direction);
    AfterHit();
}

void AnsweringObstacle::BombPop() {
    ObstacleBlock::BombPop();
    AfterHit();
}

void Clam::Init() {
    ObstacleBlock::Init();
    // Comes after the base Init so that the leaf stays the block's renderer; without a leaf the
    // previous one is kept.
    if (leafRender) blockRenderer = leafRender;
    if (platform::SpriteRenderer* shell = clamRender.Get()) shell->sortingOrder = kShellOrder;
}

void Clam::AfterHit() {
    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->clamOpen);
    if (hp == 1) SetAnimTrigger("Damage");
}

void Clam::SetHighlight(bool on) {
    ObstacleBlock::SetHighlight(on);
    // Lifting both by 1000 keeps the shell over the leaf: 1401 over 1400.
    Spotlight(clamRender.Get(), on, kShellOrder + 1000, kShellOrder);
    Spotlight(leafRender.Get(), on, kLeafOrder + 1000, kLeafOrder);
}

void Teacup::Init() {
    ObstacleBlock::Init();
    if (teaRender) blockRenderer = teaRender;
}

void Teacup::AfterHit() {
    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(hp == 2 ? liquidSound : porcelainSound);
}

void Teacup::SetHighlight(bool on) {
    ObstacleBlock::SetHighlight(on);
    Spotlight(teaRender.Get(), on, 1400, 401);
}
