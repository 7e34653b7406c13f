/*
 * Moves blocks round a ring of cells one step a turn, and reverses the ring when its core is
 * tapped. The tile list is kept in turning order, so Moving walks forward whichever way the gear
 * goes. Direction flag, list order and core picture must therefore change together, as they do in
 * Setting and ChangeDirection. Gear and core refer to each other: the gear lights its core, the
 * core passes the tap back.
 */
#include "engine/objects/Gear.h"

#include <algorithm>

#include "board/GameTile.h"
#include "services/SoundManager.h"

void Gear::AddTiles(const std::vector<GameTile*>& ring) { tiles.assign(ring.begin(), ring.end()); }

// AddTiles must run first, with the ring in the order of the flag held then. A new gear is
// clockwise, so a ring a, b, c stays as it is for true and becomes c, b, a for false.
void Gear::Setting(GameBlock* coreBlock, bool clockwiseValue) {
    if (isClockwise != clockwiseValue) std::reverse(tiles.begin(), tiles.end());
    isClockwise = clockwiseValue;
    core = dynamic_cast<GearCore*>(coreBlock);
    if (GearCore* c = core.Get()) {
        directionSprite = c->Renderer();
        c->SettingGear(this);
    } else {
        directionSprite.Reset();
    }
    ApplyGear();
}

void Gear::ApplyGear() {
    if (platform::SpriteRenderer* r = directionSprite.Get()) r->sprite = isClockwise ? clockwise : counterClockwise;
}

void Gear::ChangeDirection() {
    isClockwise = !isClockwise;
    std::reverse(tiles.begin(), tiles.end());
    ApplyGear();
}

void Gear::Carry(GameBlock& block, GameTile& target, bool fall) {
    const bool carried = fall ? block.Drop(&target) : block.Move(&target);
    // Success alone is not enough: the block must also name the target as its tile, or it is put
    // there by hand.
    if (carried && block.Tile() == &target) return;
    block.SetTile(&target);
    target.AddBlock(&block);
    block.SetPosition(&target);
}

void Gear::Moving() {
    if (platform::Animator* a = animator.Get()) a->SetTrigger(isClockwise ? "TurnR" : "TurnL");
    // A ring with a cell gone (a board being torn down) does not turn.
    if (tiles.empty() || std::any_of(tiles.begin(), tiles.end(), [](const auto& t) { return !t.Get(); })) return;

    GameBlock* normal = tiles.front()->NormalBlock();
    GameBlock* top = tiles.front()->GetTopBlockOrNull();
    // The pair in hand goes onto the next cell, whose own pair is picked up first; a null in hand
    // carries a gap on. With eight cells, k = 7 wraps to index 0.
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        GameTile& target = *tiles[(k + 1) % tiles.size()].Get();
        GameBlock* nextNormal = target.NormalBlock();
        GameBlock* nextTop = target.GetTopBlockOrNull();
        target.RemoveBlock(nextNormal);
        if (normal) Carry(*normal, target, true);
        target.RemoveBlock(nextTop);
        if (top) Carry(*top, target, false);
        normal = nextNormal;
        top = nextTop;
    }
}

void Gear::SetHighlight(MapCell position, bool value) {
    const bool onRing = std::any_of(tiles.begin(), tiles.end(), [position](const platform::Ref<GameTile>& t) {
        const GameTile* cell = t.Get();
        return cell && cell->Matrix() == position;
    });
    if (!onRing) return;
    GearCore::Spotlight(gearSprite.Get(), value, kLiftedOrder, kBoardOrder);
    if (GearCore* c = core.Get()) c->SetHighlight(value);
}

void GearCore::OnTouchDown() {
    Gear* g = gear.Get();
    if (!g) return;
    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->GearPush);
    // The trigger is picked from the old direction, so this must come before ChangeDirection: a
    // clockwise gear plays "R_L".
    if (platform::Animator* a = gearCoreAnimator.Get()) a->SetTrigger(g->IsClockwise() ? "R_L" : "L_R");
    g->ChangeDirection();
}

void GearCore::SetHighlight(bool on) { Spotlight(renderer.Get(), on, kLiftedOrder, kBoardOrder); }
