/*
 * Holds the shared hit rules of the obstacles. Pop, SidePop, BombPop and BombSidePop each check
 * whether this kind of hit counts, take the damage, and then either redraw the block or score it
 * and take it off through LeaveBoard. Parts of big objects pass side hits and blasts to
 * TileManager, which handles the object as a whole. A cell already damaged in this phase shields
 * its blocks, with floor blocks exempt in most of these paths. Subclasses override single steps
 * and fall back on these.
 */
#include "engine/obstacles/ObstacleBlock.h"

#include "board/BoardPresentation.h"
#include "board/BoardGrid.h"
#include "board/GameTile.h"
#include "board/StageManager.h"
#include "board/TileManager.h"
#include "engine/BlockManager.h"
#include "platform/random/Random.h"
#include "services/SoundManager.h"

namespace {

// The damage sound of a kind; kinds not listed play nothing when hit.
SoundManager::Clip DamageClip(const SoundManager& sound, EID id) {
    switch (id) {
        case EID::BOX:
            return sound.Box;
        case EID::GOLD:
            return sound.GoldMine;
        case EID::ICE:
            return sound.Ice;
        case EID::BOX_COLOR:
            return sound.ColorBox;
        case EID::GLASS_COLOR:
        case EID::METAL_OAK:
            return sound.ColorCup;
        case EID::LAVA:
            return sound.Lava;
        case EID::JAIL:
            return sound.Prison;
        case EID::BANDAGE:
            return sound.Band;
        case EID::GIFTBOX:
            return sound.GiftBox;
        case EID::TABLET_FLOOR:
            return sound.Sand;
        case EID::SHIELD:
            return sound.Shield;
        case EID::RELIC_IN_INVISIBLE_BOX:
        case EID::INVISIBLE_BOX:
            return sound.poolHit;
        case EID::ACTINIARIA:
            return sound.Lamp;
        case EID::METAL_BOX:
            return sound.MetalDestroy;
        case EID::TURN_BOX:
            return sound.TurnDestroy;
        default:
            return nullptr;
    }
}

bool IsBigObjectPart(EID id) {
    const IBoardRules* rules = IBoardRules::Current();
    return rules && rules->IsBigBlock(id);
}

// A line, rhombus or X carried by the object goes off on its cell.
bool CarriesBlast(EID id) {
    return id == EID::HORIZONTAL || id == EID::VERTICAL || id == EID::RHOMBUS || id == EID::X;
}

// Without a grid, every cell counts as inside the window.
bool InScreenWindow(const GameTile& cell) {
    const IBoardGrid* grid = IBoardGrid::Current();
    return !grid || grid->IsPreViewTile(cell);
}

}  // namespace

void ObstacleBlock::SetTile(GameTile* cell) {
    GameBlock::SetTile(cell);
    // The cell is read back after the base call; with no cell there is nothing to join.
    if (GameTile* current = Tile()) current->AddBlock(this);
}

bool ObstacleBlock::Drop(GameTile* target) {
    GameBlock::Drop(target);
    return FallOnto(target);
}

bool ObstacleBlock::Move(GameTile* target) {
    GameBlock::Move(target);
    return CarryOnto(target);
}

bool ObstacleBlock::IsShieldedThisPhase() const {
    const GameTile* cell = Tile();
    // Floor blocks are exempt, so they can be hit in the same phase as what lies on them.
    return cell && cell->IsDamagedThisTurn && property.depth != EDepth::FLOOR;
}

void ObstacleBlock::Attacked(int damage, bool isShowParticle) {
    if (IsShieldedThisPhase()) return;
    if (isShowParticle)
        if (IBoardEffects* effects = FindBoardEffects()) {
            const platform::Vector3 at = transform().position();
            // The particle gets the hit points left after a one-point hit, so this runs before the
            // base changes hp: at 3 it passes 2.
            effects->ShowParticle(id, color, hp - 1, at);
            if (id == EID::RELIC_IN_INVISIBLE_BOX && hp == 1) effects->ShowParticle(id, EColor::RED, 0, at);
        }
    GameBlock::Attacked(damage, isShowParticle);
    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(DamageClip(*sound, id));
}

// True means the block stays and the caller stops: 2 points become 1, or a shielded block keeps
// what it had. False means no points are left, and the caller goes on to scoring and removal.
bool ObstacleBlock::TakeHit() {
    Attacked(1, true);
    if (hp <= 0) return false;
    ApplySprite();
    return true;
}

void ObstacleBlock::BreakScore(bool withText) {
    StageManager* stage = StageManager::GetInstance();
    if (!stage) return;
    stage->AddScore(kBreakScore);
    // The text needs the block's cell, so callers score before LeaveBoard.
    if (GameTile* cell = Tile(); cell && withText) stage->ShowScoreText(kBreakScore, cell, color);
}

void ObstacleBlock::HitTrigger(bool blast) {
    if (id == EID::OAK) {
        SetAnimTrigger("Dice");
        return;
    }
    // The relic has no wobble at all; a rhombus or colour bomb wobbles for a blast but not for a
    // side hit.
    if (id == EID::RELIC_IN_INVISIBLE_BOX || (!blast && (id == EID::RHOMBUS || id == EID::COLOR_BOMB))) return;
    SetAnimTrigger("Around");
}

void ObstacleBlock::LeaveBoard() {
    GameTile* cell = Tile();
    if (!cell) return;
    cell->RemoveBlock(this);
    Remove();
    Clear();
}

void ObstacleBlock::Pop(bool /*isShowParticle*/) {
    if (IsShieldedThisPhase()) return;
    if (IsBigObjectPart(id) || !property.popProperty.ColorPop) return;
    GameTile* cell = Tile();
    // A jail takes the colour pop meant for the block it holds.
    if (cell && id != EID::JAIL)
        if (GameBlock* top = cell->GetTopBlockOrNull(); top && top->ID() == EID::JAIL) {
            top->Pop(true);
            return;
        }
    if (isMasterBlock) return;
    GameBlock::Pop(true);
    if (TakeHit()) return;
    // Registered while the block is still on its cell, before LeaveBoard takes it off.
    if (CarriesBlast(id) && cell) cell->RegisterBombPop(this);
    if (!cell || !property.popProperty.Break) return;
    // A time bomb that breaks also pops the floor of its cell.
    if (id == EID::TIMEBOMB_ICE || id == EID::TIMEBOMB_LAVA) cell->RegisterFloorPop();
    LeaveBoard();
}

void ObstacleBlock::SidePop(EColor colorValue, EDirection direction) {
    // The wobble plays even when the hit does nothing.
    HitTrigger(false);
    GameTile* cell = Tile();
    // Unlike IsShieldedThisPhase, this test makes no exception for floor blocks.
    if (cell && (cell->IsDamagedThisTurn || !InScreenWindow(*cell))) return;
    // A big object takes the side hits of its cells as one object.
    if (IsBigObjectPart(id)) {
        if (TileManager* tiles = TileManager::GetInstance()) tiles->BigSidePop(this, colorValue, direction);
        return;
    }
    const BlockPopProperty& pop = property.popProperty;
    // SidePop accepts a neighbour of any colour, SideColorPop just one of the block's own colour.
    if (!pop.SidePop && !(pop.SideColorPop && colorValue == color)) return;
    if (TakeHit()) return;
    BreakScore(false);
    // A kind without Break scores here but stays on the board.
    if (cell && pop.Break) LeaveBoard();
}

void ObstacleBlock::BombPop() {
    // While rainbow lightning is still running on this block, blasts pass it by.
    if (IsShieldedThisPhase() || RainbowLightningCount != 0) return;
    if (IsBigObjectPart(id)) {
        if (TileManager* tiles = TileManager::GetInstance()) tiles->BigBombPop(this);
        return;
    }
    if (isMasterBlock || !property.popProperty.BombPop) return;
    GameBlock::BombPop();
    GameTile* cell = Tile();
    if (CarriesBlast(id) && cell) cell->RegisterBombPop(this);
    if (id == EID::COLOR_BOMB) {
        if (BlockManager* manager = BlockManager::GetInstance())
            manager->RegisterRainbow(EColor::NONE, EID::NORMAL, this, cell && cell->IsFreeJam());
        // The rainbow takes over from here, so a colour bomb gets no wobble, break score or
        // removal in this method.
        return;
    }
    HitTrigger(true);
    if (hp > 0) {
        ApplySprite();
        return;
    }
    BreakScore(true);
    LeaveBoard();
}

void ObstacleBlock::BombSidePop() {
    // No big-object or window test here: the property alone decides, and the shield acts inside
    // TakeHit.
    if (!property.popProperty.SideBombPop) return;
    if (TakeHit()) return;
    BreakScore(true);
    if (Tile() && property.popProperty.Break) LeaveBoard();
}

void ObstacleBlock::Remove() {
    GameBlock::Remove();
    // The countdown label of a time bomb goes with the block's Clear, which follows at once.
    if (id == EID::GIFTBOX)
        if (GameTile* cell = Tile())
            if (BlockManager* manager = BlockManager::GetInstance()) manager->AddOpenBox(cell, DrawGiftBlock());
}

void ObstacleBlock::SetHighlight(bool on) {
    GameBlock::SetHighlight(on);
    if (id == EID::TIMEBOMB_ICE)
        if (auto* label = gameObject().GetComponentInChildren<IBombTimerLabel>(true)) label->SetHighlight(on);
}

// Lifted, the renderer draws outside the mask as well; back on the board it shows inside the mask
// again.
void ObstacleBlock::Spotlight(platform::SpriteRenderer* renderer, bool on, int lifted, int board) {
    if (!renderer) return;
    renderer->sortingOrder = on ? lifted : board;
    renderer->maskInteraction =
        on ? platform::SpriteMaskInteraction::None : platform::SpriteMaskInteraction::VisibleInsideMask;
}

BlockInfo ObstacleBlock::DrawGiftBlock() {
    const auto colour = static_cast<EColor>(platform::Random::Range(0, 5));
    const int d = platform::Random::Range(0, 100);
    // The thresholds are tested from the top down, so 85 fails 96, passes 81 and gives a rhombus.
    // With d from 0 to 99 that makes 4 in 100 colour bombs, 15 rhombuses, 40 horizontal and 41
    // vertical.
    const EID kind = d >= 96 ? EID::COLOR_BOMB : d >= 81 ? EID::RHOMBUS : d >= 41 ? EID::HORIZONTAL : EID::VERTICAL;
    return BlockInfo(kind, colour, 1, 0);
}
