/*
 * Wears a rope link down hit by hit and, at the last hit point, sends a burst along the rope from
 * link to link. Init clears what a pooled link still holds, SettingConnection gives the cell and
 * the two rope sides, the two setters tie the neighbours, and WrapUpConnection comes last. Both
 * kinds of hit end in StartChainBomb, whose mark lets a link burst once until it is reset.
 */
#include "engine/objects/ObConnection.h"

#include "board/BoardPresentation.h"
#include "board/GameTile.h"
#include "services/SoundManager.h"

namespace {
IHighlight* HighlightOf(platform::GameObject& object) { return object.GetComponent<IHighlight>(); }
}  // namespace

void ObConnection::Init() {
    if (connectionRenderer) blockRenderer = connectionRenderer;
    ObstacleBlock::Init();
    isChainBomb = false;
    // A link from the pool starts whole and unlinked.
    nextConnection.Reset();
    preConnection.Reset();
    // SetSprite fills wear pieces but does not blank any, so old wear would stay visible without
    // this.
    for (ConnectionHpSetting& piece : connectionHpSettings)
        if (platform::SpriteRenderer* r = piece.renderer.Get()) r->sprite = {};
    if (IHighlight* highlight = HighlightOf(gameObject())) highlight->Init();
}

void ObConnection::Setting(EColor colorValue, EID idValue, int hpValue, int etcValue) {
    ObstacleBlock::Setting(colorValue, idValue, hpValue, etcValue);
    SetSprite();
}

void ObConnection::SettingConnection(GameTile* cell, const ConnectionOnMatrix& value) {
    tile = cell;
    connectionOnMatrix = value;
    const OneWaySides sides = SidesOf(value.property.direction);
    if (sides.pre == EDirection::NONE) return;  // no orientation: the template's rope pieces stay
    preDirection = sides.pre;
    nextDirection = sides.next;
    // A link with sides LEFT and UP shows those two pieces and hides RIGHT and DOWN, whatever an
    // earlier use left active.
    for (EDirection side : {EDirection::LEFT, EDirection::RIGHT, EDirection::UP, EDirection::DOWN})
        if (platform::GameObject* rope = RopeToward(side))
            rope->SetActive(side == preDirection || side == nextDirection);
}

platform::GameObject* ObConnection::RopeToward(EDirection side) const {
    switch (side) {
        case EDirection::UP:
            return upRope.Get();
        case EDirection::LEFT:
            return leftRope.Get();
        case EDirection::RIGHT:
            return rightRope.Get();
        case EDirection::DOWN:
            return downRope.Get();
        default:
            return nullptr;
    }
}

// A link of another class is stored as null, and WrapUpConnection then treats that side as a rope
// end.
void ObConnection::SetPreConnection(IConnectionLink* link) { preConnection = dynamic_cast<ObConnection*>(link); }
void ObConnection::SetNextConnection(IConnectionLink* link) { nextConnection = dynamic_cast<ObConnection*>(link); }

// Needs both neighbours and both directions set. Run before the setters, it would hide pieces that
// lead to a real neighbour.
void ObConnection::WrapUpConnection() {
    if (!nextConnection)
        if (platform::GameObject* rope = RopeToward(nextDirection)) rope->SetActive(false);
    if (!preConnection)
        if (platform::GameObject* rope = RopeToward(preDirection)) rope->SetActive(false);
}

void ObConnection::SetSprite() {
    for (int i = 1; i <= kDamagePieces; ++i) {
        // Piece i shows once the hit points are at or below i: with hp 3 pieces 3 and 4 are
        // filled, with hp 1 all four, with hp 5 none. Pieces count from 1, the arrays from 0.
        if (i < hp) continue;
        const ConnectionHpSetting& piece = connectionHpSettings[static_cast<std::size_t>(i - 1)];
        platform::SpriteRenderer* r = piece.renderer.Get();
        if (!r) continue;
        r->sprite = piece.hpSprite;
        r->transform().localPosition = kDamagePiecePositions[static_cast<std::size_t>(i - 1)];
    }
}

void ObConnection::PlayDestroySound() const {
    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(destroySound);
}

void ObConnection::SidePop(EColor colorValue, EDirection direction) {
    // The last hit point does not go through the base's hit handling; the link keeps hp 1 while
    // its burst waits. A link without a cell ignores the hit.
    if (hp == 1) {
        if (Tile()) StartChainBomb(true, true);
        return;
    }
    PlayDestroySound();
    ObstacleBlock::SidePop(colorValue, direction);
    SetSprite();
}

void ObConnection::BombPop() {
    if (hp == 1) {
        if (Tile()) StartChainBomb(true, true);
        return;
    }
    PlayDestroySound();
    ObstacleBlock::BombPop();
    SetSprite();
}

void ObConnection::StartChainBomb(bool isNextDirection, bool isPreDirection) {
    if (isChainBomb) return;
    // Set before the delay begins, so a second hit or a neighbour's call during the wait cannot
    // start another burst.
    isChainBomb = true;
    if (gameObject().activeInHierarchy()) StartRoutine(ChainBomb(isNextDirection, isPreDirection));
}

platform::Routine ObConnection::ChainBomb(bool isNextDirection, bool isPreDirection) {
    co_await platform::WaitForSeconds(kChainBombDelay);
    // Neighbours are started before this link leaves the board, while its references still hold.
    // Each passes the burst only away from the hit link: if that one bursts at 0.09 s, its
    // neighbours follow at about 0.18 s and the next ones at 0.27 s.
    if (ObConnection* next = nextConnection.Get(); next && isNextDirection) next->StartChainBomb(true, false);
    if (ObConnection* pre = preConnection.Get(); pre && isPreDirection) pre->StartChainBomb(false, true);
    GameTile* cell = Tile();
    // The cell may have gone during the delay; the neighbours are already started, so the rope
    // still bursts.
    if (!cell) co_return;
    if (IBoardEffects* effects = FindBoardEffects())
        effects->ShowParticle(EID::CONNECTION, EColor::NONE, 1, transform().position());
    // Leaves its cell, counts for the missions and goes back to the pool, which forgets the cell.
    LeaveBoard();
}

void ObConnection::SetHighlight(bool on) {
    ObstacleBlock::SetHighlight(on);
    if (IHighlight* highlight = HighlightOf(gameObject())) highlight->SetHighlight(on);
}
