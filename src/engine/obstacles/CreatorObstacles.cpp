/*
 * Runs three obstacles whose hits do more than cost a hit point. The bomb creator loses hit points
 * through the base until one is left; the next hit then starts a routine that sends lightning at
 * random plain blocks and refills it. The lava creator turns each hit into a flag. A faction block
 * takes hits but stays on the board until ActiveAbility plays its end. The bomb creator and the
 * faction hold the game through AnimationManager counters, so each path out of them, Clear
 * included, has to give its count back.
 */
#include "engine/obstacles/CreatorObstacles.h"

#include <algorithm>
#include <array>

#include "board/BoardGrid.h"
#include "board/BoardPresentation.h"
#include "board/BoardRules.h"
#include "board/GameTile.h"
#include "common/AnimationManager.h"
#include "platform/animation/Animator.h"
#include "platform/random/Random.h"

namespace {

IHighlight* HighlightOf(platform::GameObject& object) { return object.GetComponent<IHighlight>(); }

// A plain block in the screen window with nothing over it, drawn uniformly; null without one.
GameBlock* RandomPlainBlock() {
    const IBoardRules* rules = IBoardRules::Current();
    if (!rules) return nullptr;
    const IBoardGrid* grid = IBoardGrid::Current();
    std::vector<GameBlock*> plain = rules->GetBlocksToUseID(EID::NORMAL);
    // Blocks without a cell, under another block or outside the window drop out. Without a grid
    // the window test is skipped.
    std::erase_if(plain, [grid](const GameBlock* b) {
        const GameTile* cell = b->Tile();
        return !cell || cell->GetTopBlockOrNull() || (grid && !grid->IsPreViewTile(*cell));
    });
    if (plain.empty()) return nullptr;
    // The index relies on Range leaving out its upper bound: three blocks give 0, 1 or 2.
    return plain[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(plain.size())))];
}

bool HasState(const platform::Ref<platform::Animator>& animator, const char* state) {
    const platform::Animator* a = animator.Get();
    return a && a->HasState(state);
}

}  // namespace

// ---------------------------------------------------------------- bomb creator

void ObBombCreator::Init() {
    ObstacleBlock::Init();
    if (mainRenderer) blockRenderer = mainRenderer;
    isActive = false;
}

// At 4, 3 or 2 hit points this returns false and the base takes the hit. At 1 it fires and returns
// true, so the hit costs nothing; hp stays at 1 while the ability runs, and further hits end at
// the isActive test.
bool ObBombCreator::FiresInstead() {
    if (hp > 1) return false;
    if (hp == 1 && Tile()) ActiveAbility();
    return true;
}

void ObBombCreator::SidePop(EColor colorValue, EDirection direction) {
    if (!FiresInstead()) ObstacleBlock::SidePop(colorValue, direction);
}

void ObBombCreator::BombPop() {
    if (!FiresInstead()) ObstacleBlock::BombPop();
}

void ObBombCreator::ActiveAbility() {
    // One raise of RainbowCount per run; a second one would have no matching Lower.
    if (isActive) return;
    isActive = true;
    AnimationManager::RainbowCount.Raise();
    StartRoutine(Ability());
}

platform::Routine ObBombCreator::Ability() {
    std::array<platform::Ref<GameBlock>, kLines> drawn{};
    // The draws are independent, so the same block can be drawn more than once.
    for (auto& target : drawn) target = RandomPlainBlock();
    SetAnimTrigger("Active");
    co_await platform::WaitForSeconds(kPause);
    for (const auto& target : drawn) {
        const GameBlock* block = target.Get();
        // A target may have left the board during the pauses since the draw, so it is looked up
        // again here.
        if (!block || !block->Tile()) continue;
        // Counted before its routine starts, so the wait below cannot pass while a line is still
        // due. The base BombPop also ignores blasts while this count is not zero.
        ++RainbowLightningCount;
        StartRoutine(LightningWithoutLine(target, EID::VERTICAL, kLineTime));
        co_await platform::WaitForSeconds(kNextLine);
    }
    co_await platform::WaitUntil([this] { return RainbowLightningCount <= 0; });
    co_await platform::WaitForSeconds(kPause);
    hp = kFullHp;
    ApplySprite();
    isActive = false;
    AnimationManager::RainbowCount.Lower();
}

void ObBombCreator::SetHighlight(bool on) {
    ObstacleBlock::SetHighlight(on);
    if (IHighlight* highlight = HighlightOf(gameObject())) highlight->SetHighlight(on);
}

void ObBombCreator::Clear() {
    // Taken off the board mid-ability: the turn must not wait on it.
    if (isActive) AnimationManager::RainbowCount.Lower();
    isActive = false;
    ObstacleBlock::Clear();
}

// ---------------------------------------------------------------- lava creator

void ObLavaCreator::Init() {
    ObstacleBlock::Init();
    IsDamaged = false;
}

void ObLavaCreator::SetProperty(const std::optional<BlockProperty>& value) {
    ObstacleBlock::SetProperty(value);
    if (IHighlight* highlight = HighlightOf(gameObject())) highlight->Init();
}

// None of the three hits calls the base, so hp, score and the wobble are left alone.
void ObLavaCreator::SidePop(EColor /*colorValue*/, EDirection /*direction*/) { IsDamaged = true; }
void ObLavaCreator::BombPop() { IsDamaged = true; }
void ObLavaCreator::BombSidePop() { IsDamaged = true; }

void ObLavaCreator::SetHighlight(bool on) {
    ObstacleBlock::SetHighlight(on);
    if (IHighlight* highlight = HighlightOf(gameObject())) highlight->SetHighlight(on);
}

// ---------------------------------------------------------------- faction

ObstacleFaction::ObstacleFaction() {
    RegisterAnimationEvent("EndDestroyAnim", [this] { EndDestroyAnim(); });
    for (const char* particle : {"PlayParticle1", "PlayParticle2", "PlayParticle3"}) RegisterAnimationEvent(particle, [] {});
}

void ObstacleFaction::Init() {
    ObstacleBlock::Init();
    if (mainRenderer) blockRenderer = mainRenderer;
    isDestroying = false;
}

void ObstacleFaction::Setting(EColor colorValue, EID idValue, int hpValue, int etcValue) {
    // A group of 3 reaches the base as 2, while the animator below gets the value as passed.
    ObstacleBlock::Setting(colorValue, idValue, hpValue, std::min(kHighestGroup, etcValue));
    if (platform::Animator* a = animator.Get()) {
        a->SetInteger("ETCValue", etcValue);
        a->SetInteger("HPValue", hpValue);
    }
}

void ObstacleFaction::SidePop(EColor colorValue, EDirection direction) {
    ObstacleBlock::SidePop(colorValue, direction);
    SetAnimTrigger("Damage");
}

void ObstacleFaction::BombPop() {
    if (IsBombed) return;
    // Set before the shield test, so a blast that meets a shielded cell still uses up this wave's
    // hit.
    IsBombed = true;
    if (IsShieldedThisPhase() || hp <= 0) return;
    Attacked(1, true);
    ApplySprite();
    SetAnimTrigger("Damage");
}

// This class lowers FactionCount but does not raise it, so a raise has to come before the call.
void ObstacleFaction::ActiveAbility() {
    if (isDestroying) return;
    isDestroying = true;
    if (HasState(animator, "Destroy")) {
        SetAnimTrigger("Destroy");
        return;
    }
    // Without its animation nothing would call the end, and the phase would wait for ever.
    EndDestroyAnim();
}

void ObstacleFaction::EndDestroyAnim() {
    if (!isDestroying) return;
    // Reset before Clear runs below, which would otherwise lower FactionCount a second time.
    isDestroying = false;
    AnimationManager::FactionCount.Lower();
    if (GameTile* cell = Tile()) cell->RemoveBlock(this);
    Remove();
    Clear();
}

void ObstacleFaction::Clear() {
    // Taken off the board before "Destroy" ended: the count goes back here, and a late end event
    // finds the flag down and does nothing.
    if (isDestroying) {
        isDestroying = false;
        AnimationManager::FactionCount.Lower();
    }
    ObstacleBlock::Clear();
}
