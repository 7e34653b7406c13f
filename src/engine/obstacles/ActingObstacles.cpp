/*
 * Obstacles that change their own state when ActiveAbility is called: a chameleon takes another
 * colour, a turn box flips between taking and refusing hits, and a double block regains its hit
 * points. The chameleon's change is animated and counted in the shared AnimCount, so each raise
 * needs one lowering, from ChameleonAnimEnd or from Clear. The turn box keeps its state in its
 * colour, the double block in its hit points and a damage mark.
 */
#include "engine/obstacles/ActingObstacles.h"

#include <array>

#include "board/BoardPresentation.h"
#include "board/BoardRules.h"
#include "board/GameTile.h"
#include "common/AnimationManager.h"
#include "platform/animation/Animator.h"
#include "platform/random/Random.h"
#include "services/SoundManager.h"

namespace {

IHighlight* HighlightOf(platform::GameObject& object) { return object.GetComponent<IHighlight>(); }

// Relies on the order of the EID values: an id added between these two counts as special.
bool IsSpecialId(EID id) { return id >= EID::HORIZONTAL && id <= EID::COLOR_BOMB; }

void SetAlpha(platform::SpriteRenderer* r, float alpha) {
    if (r) r->color = platform::Color{1.f, 1.f, 1.f, alpha};
}

// The five colours a chameleon takes.
constexpr int kChameleonColours = 5;

}  // namespace

// ---------------------------------------------------------------- chameleon

platform::Sprite ChameleonBlock::ColourSprite(EColor c) const {
    const IBoardRules* rules = IBoardRules::Current();
    return rules ? rules->GetBlockSprite(EID::CHAMELEON, c, 1) : platform::Sprite{};
}

void ChameleonBlock::Setting(EColor colorValue, EID idValue, int hpValue, int etcValue) {
    ObstacleBlock::Setting(colorValue, idValue, hpValue, etcValue);
    ChameleonAnimInit();
}

void ChameleonBlock::ChameleonAnimInit() {
    // At rest the current colour is opaque and the next one transparent; any tint on the two
    // renderers is reset to white.
    SetAlpha(ChangeColorSprite.Get(), 1.f);
    SetAlpha(nextColorSprite.Get(), 0.f);
}

void ChameleonBlock::ApplySprite() {
    platform::SpriteRenderer* shown = ChangeColorSprite.Get();
    // The id can change to a special block's. The base then draws the block, and the colour layer
    // is switched off so that it does not cover the picture.
    if (id == EID::CHAMELEON) {
        if (platform::SpriteRenderer* body = baseRenderer.Get()) body->sprite = chameleonBaseSprite;
        if (shown) {
            shown->SetEnabled(true);
            shown->sprite = ColourSprite(color);
        }
        return;
    }
    ObstacleBlock::ApplySprite();
    if (shown) shown->SetEnabled(false);
}

// True means the block has gone and the caller must stop. The pops are registered while the block
// still stands on its cell.
bool ChameleonBlock::GoesOffAsSpecial() {
    if (!IsSpecialId(id)) return false;
    if (GameTile* cell = Tile()) {
        cell->RegisterBombPop(this);
        cell->RegisterFloorPop();
        cell->RemoveBlock(this);
    }
    Remove();
    Clear();
    return true;
}

void ChameleonBlock::Pop(bool isShowParticle) {
    GameTile* cell = Tile();
    if (cell)
        if (GameBlock* top = cell->GetTopBlockOrNull(); top && top->ID() == EID::JAIL) {
            top->Pop(true);
            return;
        }
    if (GoesOffAsSpecial()) return;
    // Comes after the special case, which registers its own floor pop; placed earlier, the floor
    // would be registered twice.
    if (cell) cell->RegisterFloorPop();
    ObstacleBlock::Pop(isShowParticle);
}

void ChameleonBlock::BombPop() {
    if (GoesOffAsSpecial()) return;
    ObstacleBlock::BombPop();
}

void ChameleonBlock::ActiveAbility() {
    if (id != EID::CHAMELEON) return;
    // One draw among the colours other than the current one: the same odds as drawing again
    // until it differs, and always done in one step.
    const int current = static_cast<int>(color);
    const bool currentIsOne = current >= 0 && current < kChameleonColours;
    int next = platform::Random::Range(0, currentIsOne ? kChameleonColours - 1 : kChameleonColours);
    // Skips over the current colour: with current 2, draws 0 and 1 stand while 2 and 3 become 3
    // and 4. A colour outside the five has nothing to skip and draws from them all.
    if (currentIsOne && next >= current) ++next;
    const EColor old = color;
    color = static_cast<EColor>(next);

    // A second change before the first has ended must not raise the count again, as only one
    // lowering follows.
    if (!isChanging) {
        isChanging = true;
        AnimationManager::AnimCount.Raise();
    }
    // The block already holds the new colour here; only the picture still starts from the old one.
    if (platform::SpriteRenderer* shown = ChangeColorSprite.Get()) shown->sprite = ColourSprite(old);
    if (platform::SpriteRenderer* upcoming = nextColorSprite.Get()) upcoming->sprite = ColourSprite(color);
    if (IBoardEffects* effects = FindBoardEffects()) effects->ShowParticle(EID::CHAMELEON, EColor::NONE, 0, transform().position());
    const platform::Animator* a = animator.Get();
    if (a && a->HasState("Chameleon")) {
        SetAnimTrigger("Chameleon");
        return;
    }
    // Without its animation nothing would end the change, and the turn would wait for ever.
    ChameleonAnimEnd();
}

void ChameleonBlock::ChameleonAnimEnd() {
    if (!isChanging) return;
    isChanging = false;
    AnimationManager::AnimCount.Lower();
    platform::SpriteRenderer* shown = ChangeColorSprite.Get();
    const platform::SpriteRenderer* upcoming = nextColorSprite.Get();
    // The new picture moves to the visible layer before the alphas are reset, otherwise the old
    // colour would reappear.
    if (shown) shown->sprite = upcoming ? upcoming->sprite : ColourSprite(color);
    ChameleonAnimInit();
}

void ChameleonBlock::SetHighlight(bool on) {
    ObstacleBlock::SetHighlight(on);
    // The colour layers stay one order above the body, 1401 over 1400 when lifted and 401 over 400
    // on the board.
    Spotlight(ChangeColorSprite.Get(), on, 1401, 401);
    Spotlight(nextColorSprite.Get(), on, 1401, 401);
    Spotlight(baseRenderer.Get(), on, 1400, 400);
}

void ChameleonBlock::Clear() {
    // A block cleared in mid-change gives its count back here, and a late ChameleonAnimEnd then
    // finds nothing to lower.
    if (isChanging) {
        isChanging = false;
        AnimationManager::AnimCount.Lower();
    }
    // The countdown label and bomb dummy steps of the base find nothing on a chameleon.
    ObstacleBlock::Clear();
}

// ---------------------------------------------------------------- turn box

void TurnBox::SetProperty(const std::optional<BlockProperty>& value) {
    ObstacleBlock::SetProperty(value);
    // RED takes side and bomb pops, NONE refuses both, overriding the flags in the given value.
    // Other colours keep the flags they were given.
    if (color == EColor::NONE || color == EColor::RED) {
        const bool open = color == EColor::RED;
        property.popProperty.BombPop = open;
        property.popProperty.SidePop = open;
        SetAnimBool("Turn", open);
        // Our block animations cannot swap pictures: the face of the new state is its sprite.
        ApplySprite();
    }
    if (IHighlight* highlight = HighlightOf(gameObject())) highlight->Init();
}

void TurnBox::ActiveAbility() {
    if (color != EColor::RED && color != EColor::NONE) return;
    // The colour must change first, because SetProperty derives the pop flags and the "Turn" state
    // from it.
    Setting(color == EColor::RED ? EColor::NONE : EColor::RED, id, hp, etc);
    const BlockProperty own = property;
    SetProperty(own);
}

void TurnBox::SetHighlight(bool on) {
    ObstacleBlock::SetHighlight(on);
    if (IHighlight* highlight = HighlightOf(gameObject())) highlight->SetHighlight(on);
}

// ---------------------------------------------------------------- double block

void DoubleBlock::Init() {
    ObstacleBlock::Init();
    if (doubleRenderer) blockRenderer = doubleRenderer;
    isDamage = false;
    if (IHighlight* highlight = HighlightOf(gameObject())) highlight->Init();
}

void DoubleBlock::Attacked(int damage, bool isShowParticle) {
    // Tested before the base handles the hit, so it goes by the hit points the block had when
    // struck.
    if (hp == 1 || hp == 2)
        if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(doubleSound);
    ObstacleBlock::Attacked(damage, isShowParticle);
    SetAnimTrigger("Damage");
    isDamage = true;
}

void DoubleBlock::ActiveAbility() {
    // A hit delays recovery by one call: a block brought down to hp 1 only loses its mark at the
    // next call and returns to kFullHp at the one after, unless hit again in between.
    if (isDamage) {
        isDamage = false;
        return;
    }
    if (hp != 1) return;
    hp = kFullHp;
    SetAnimTrigger("Recovery");
}

void DoubleBlock::SetHighlight(bool on) {
    ObstacleBlock::SetHighlight(on);
    if (IHighlight* highlight = HighlightOf(gameObject())) highlight->SetHighlight(on);
}
