/*
 * Holds the base behaviour of a board piece: its setup, its damage and score, its return to the
 * pool, and its motion from cell to cell. Setup goes through SetProperty, Setting and ApplySprite,
 * and Clear undoes it when the piece leaves the board. Motion is driven by a queue of waypoints:
 * FallOnto, SetStartTile and TunnelPassage add to it, and DropMotionStep uses it up in the fixed
 * step. The flags isMoving and isTunnel hold that step back while a tween or tunnel owns the
 * position. IsDropAbleMaybe decides whether an emptied queue means a landing, and can share its
 * answers between blocks inside a SteadyBoardScope.
 */
#include "board/GameBlock.h"

#include <algorithm>
#include <iterator>

#include "board/BoardGrid.h"
#include "board/BoardPresentation.h"
#include "board/BoardRules.h"
#include "board/GameTile.h"
#include "board/StageManager.h"
#include "common/AnimationManager.h"
#include "common/DynamicObjectPool.h"
#include "platform/log/Log.h"
#include "platform/loop/Clock.h"
#include "platform/render/SpriteTweens.h"
#include "services/SoundManager.h"

using platform::Vector2;
using platform::Vector3;

namespace {

// The tile size scales the offsets at which blocks enter a cell. Without a board it falls back to
// 0.8 by 0.8, so placing a block still works.
Vector2 CellSizeOfBoard() {
    const IBoardGrid* grid = IBoardGrid::Current();
    return grid ? grid->TileSize() : Vector2{0.8f, 0.8f};
}

// The component of type T on a child of the object (not on the object itself), inactive included.
template <class T>
T* FindOnChildren(const platform::GameObject& object) {
    for (const auto& child : object.children())
        if (T* found = child->GetComponentInChildren<T>(true)) return found;
    return nullptr;
}

// Gives an attachment's object back to the pooled store without reuse (that destroys it).
void DropAttachment(platform::Component* attachment) {
    if (!attachment) return;
    platform::GameObject& object = attachment->gameObject();
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    // With no pool, or when the pool does not take the object, it is destroyed here, so an
    // attachment never stays on the block.
    if (!pool || !pool->PoolObject(&object, false)) platform::Destroy(&object);
}

}  // namespace

GameBlock::GameBlock() = default;

Vector3 GameBlock::LocalPosition() const { return transform().localPosition; }
void GameBlock::SetLocalPosition(Vector3 position) { transform().localPosition = position; }

// ---------------------------------------------------------------- virtual operations

void GameBlock::Init() {
    if (!blockRenderer) blockRenderer = GetComponent<platform::SpriteRenderer>();
    property.moveProperty = BlockMoveProperty{};
    property.popProperty = BlockPopProperty{};
}

void GameBlock::Setting(EColor colorValue, EID idValue, int hpValue, int etcValue) {
    // A colour bomb belongs to no colour, so whatever colour the caller passes is replaced by
    // NONE.
    color = idValue == EID::COLOR_BOMB ? EColor::NONE : colorValue;
    id = idValue;
    etc = etcValue;
    // Reads etc, so it must come after the assignment above; otherwise a reused label would show
    // the previous turn count.
    ShowCountdown();
    if (auto* dummy = FindOnChildren<IBlockDummy>(gameObject())) dummy->Clear();
    hp = hpValue;
    IsMatchMark = false;
    IsDropped = false;
    isRainbowActive = false;
    IsCombine = false;
    // Removes a leftover tint, such as the half-transparent colour CarryOnto sets at the start of
    // its fade. The sprite itself is not chosen here; ApplySprite does that from id, colour and
    // hp.
    if (platform::SpriteRenderer* r = blockRenderer.Get()) r->color = platform::Color::White();
}

void GameBlock::FixedUpdate() {
    DropMotionStep(platform::Time::fixedDeltaTime());
    // A block at rest has no fixed step (and no waypoints) until the next one is queued.
    if (!isDropMoving) SetFixedUpdateResting(true);
}

void GameBlock::ShowCountdown() {
    if (auto* timer = FindOnChildren<IBombTimerLabel>(gameObject())) timer->SetTurn(etc);
}

void GameBlock::SetProperty(const std::optional<BlockProperty>& value) {
    property = value ? *value : DefaultBlockProperty();
    // Whether a block can be touched follows from its depth, so the collider is updated together
    // with the property.
    if (platform::BoxCollider2D* c = collider.Get())
        c->SetEnabled(property.depth == EDepth::NORMAL || property.depth == EDepth::TOP);
}

void GameBlock::SetTile(GameTile* cell) {
    // Null leaves the old cell in place. Code that wants the block to let go of its cell calls
    // tile.Reset() itself, as FallOnto and Clear do.
    if (cell) tile = cell;
}

void GameBlock::ApplySprite() {
    platform::SpriteRenderer* r = blockRenderer.Get();
    if (!r) return;
    const IBoardRules* rules = IBoardRules::Current();
    // These kinds get an empty sprite on their own renderer. Without rules there is nothing to ask
    // for a picture, so the sprite is emptied then too.
    const bool noSprite = id == EID::TABLET || (rules && rules->IsBigBlock(id));
    // Assigned from the container's own sprite: the renderer's name keeps its room.
    if (noSprite || !rules) r->sprite = platform::Sprite{};
    else r->sprite = rules->GetBlockSprite(id, color, hp);
    // Also ends the raised order that SetHighlight gives, since both write the same field.
    r->sortingOrder = static_cast<int>(property.depth);
}

void GameBlock::Pop(bool /*isShowParticle*/) {
    GameTile* cell = Tile();
    // A cell already damaged this turn gives no second score and no second side hit. Attacked sets
    // this mark, so calling Pop after Attacked on the same cell does nothing in the base.
    if (cell && cell->IsDamagedThisTurn) return;
    if (StageManager* stage = StageManager::GetInstance()) {
        stage->AddScore(50);
        if (cell) stage->ShowScoreText(50, cell, color);
    }
    // Side hits start from the NORMAL layer alone; a floor or cover piece that pops does not
    // damage the neighbouring cells.
    if (cell && property.depth == EDepth::NORMAL) cell->RegisterSidePop(color);
}

void GameBlock::Attacked(int damage, bool /*isShowParticle*/) {
    if (GameTile* cell = Tile())
        if (id != EID::GOLD && id != EID::TABLET_FLOOR) cell->IsDamagedThisTurn = true;
    // Stops at zero: 1 hit point and 3 damage give 0, not -2.
    hp = std::max(0, hp - damage);
}

void GameBlock::BombPop() {
    if (isMasterBlock) return;
    if (const GameTile* cell = Tile())
        if (cell->IsDamagedThisTurn && property.depth != EDepth::FLOOR) return;
    if (IsBombed) return;
    // Set before Attacked, so a blast that reaches this block again while the damage is being
    // handled ends at the check above. The mark stays until it is cleared, as Clear does for a
    // block going back to the pool.
    IsBombed = true;
    Attacked(1, true);
}

void GameBlock::JamPop() {
    if (GameTile* cell = Tile()) cell->RegisterJamPop();
}

void GameBlock::SidePop(EColor /*colorValue*/, EDirection /*direction*/) {}

void GameBlock::BombSidePop() {}

bool GameBlock::Drop(GameTile* /*target*/) {
    // The base accepts the request without moving anything; it just takes back the mark that the
    // block was scheduled to leave. Kinds that really fall override this.
    IsDropped = false;
    return true;
}

bool GameBlock::Move(GameTile* /*target*/) {
    IsDropped = false;
    return true;
}

void GameBlock::Remove() {
    // Must run before Clear, which sets id to NONE; after that the mission count would no longer
    // know what was collected.
    if (StageManager* stage = StageManager::GetInstance()) stage->CollectMission(id, color, &transform(), 0);
}

void GameBlock::Clear() {
    platform::Tweens::Pause(&gameObject());
    // The bounce and the routines both write position and flags, so they are stopped before the
    // state below is reset. Otherwise they could go on moving a block that is already back in the
    // pool.
    KillDropSequence();
    StopAllRoutines();

    IsBombed = false;
    isMoving = false;
    IsMatchMark = false;
    isMasterBlock = false;
    isRainbowActive = false;
    isDropMoving = false;
    IsCombine = false;
    id = EID::NONE;
    directionMatchCounts.fill(0);
    serventBlocks.clear();
    destination.clear();
    tile.Reset();
    myMasterBlock.Reset();

    if (auto* timer = FindOnChildren<IBombTimerLabel>(gameObject())) {
        timer->Clear();
        // The label is found through its interface, so the cast gets to the component behind it.
        // If it is not a component the cast gives null and DropAttachment returns at once.
        DropAttachment(dynamic_cast<platform::Component*>(timer));
    }
    // Labels and dummies come off before the block is pooled; otherwise its next use, perhaps as
    // another kind, would still carry them.
    if (auto* dummy = FindOnChildren<IBlockDummy>(gameObject())) {
        dummy->Clear();
        DropAttachment(dynamic_cast<platform::Component*>(dummy));
    }

    if (IBoardRules* rules = IBoardRules::Current()) rules->RemoveBlockFromList(this);
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    // With no pool, or when the pool does not take the block, it is switched off rather than
    // destroyed.
    if (!pool || !pool->PoolObject(&gameObject(), true)) gameObject().SetActive(false);
}

void GameBlock::ActiveAbility() {}

void GameBlock::SetHighlight(bool on) {
    platform::SpriteRenderer* r = blockRenderer.Get();
    // These two kinds show their picture on a dummy child, so changing the block's own renderer is
    // not enough and the dummy has to be told as well.
    IBlockDummy* dummy =
        (id == EID::RHOMBUS || id == EID::COLOR_BOMB) ? FindOnChildren<IBlockDummy>(gameObject()) : nullptr;
    if (on) {
        if (r) {
            // The offset lifts the block over normal drawing orders while keeping layers in order
            // among highlighted blocks: depth 5 becomes 1005, and switching off restores 5.
            // Masking is turned off too, so the board's mask cannot cut the block.
            r->sortingOrder = static_cast<int>(property.depth) + 1000;
            r->maskInteraction = platform::SpriteMaskInteraction::None;
        }
        Vector3 p = LocalPosition();
        p.z = 0.f;
        SetLocalPosition(p);
    } else if (r) {
        r->sortingOrder = static_cast<int>(property.depth);
        r->maskInteraction = platform::SpriteMaskInteraction::VisibleInsideMask;
    }
    if (dummy) dummy->SetHighlight(on);
}

// ---------------------------------------------------------------- match groups

// ItemCreateCheck and the servant flights live in GameBlockItemCreate.cpp.

void GameBlock::SetMasterBlock(EItem item) {
    switch (item) {
        case EItem::HORIZONTAL_BOMB:
            masterID = EID::HORIZONTAL;
            break;
        case EItem::VERTICAL_BOMB:
            masterID = EID::VERTICAL;
            break;
        case EItem::RHOMBUS_BOMB:
            masterID = EID::RHOMBUS;
            break;
        case EItem::X_BOMB:
            masterID = EID::X;
            break;
        case EItem::COLOR_BOMB:
            masterID = EID::COLOR_BOMB;
            break;
        case EItem::FISH:
            masterID = EID::FISH;
            break;
        default:
            break;
    }
    // From here BombPop leaves the block alone, so a blast cannot destroy the special block being
    // made. The kind is stored first because ItemInfo is built from this block just below.
    isMasterBlock = true;
    if (Tile())
        if (IBoardRules* rules = IBoardRules::Current()) rules->AddCreateItem(ItemInfo(*this));
}

// ---------------------------------------------------------------- placing and falling

void GameBlock::SetPosition(GameTile* cell) {
    // The given cell wins over the block's own; with neither, the position stays as it is.
    if (!cell) cell = Tile();
    if (cell) SetLocalPosition(cell->GetPosition());
}

void GameBlock::SetTilePosition() {
    if (GameTile* cell = Tile()) SetPosition(cell);
}

void GameBlock::QueueWaypoint(Vector3 waypoint) {
    destination.push_back(waypoint);
    // Start speed is set only when a fall begins. A block already falling keeps the speed it has
    // gained, so a drop over several cells looks like one motion.
    if (!isDropMoving) {
        isDropMoving = true;
        speed = AnimationManager::Tuning().dropStartSpeed;
        // FixedUpdate puts itself to rest after a landing; without this wake-up the queued
        // waypoint would never be walked to.
        SetFixedUpdateResting(false);
    }
}

void GameBlock::SetStartTile(GameTile* cell) {
    SetTile(cell);
    isMoving = false;
    if (!cell) return;
    const Vector2 size = CellSizeOfBoard();
    Vector3 start = cell->GetPosition();
    // Upstream is opposite to the drop direction. With a tile height of 0.8 and DOWN, a cell at y
    // = 2 gives a start at y = 2.64, and the waypoint queued below brings the block down to 2.
    switch (cell->DropDirection()) {
        case EDirection::UP:
            start.y -= 0.8f * size.y;
            break;
        case EDirection::LEFT:
            start.x += 0.8f * size.x;
            break;
        case EDirection::RIGHT:
            start.x -= 0.8f * size.x;
            break;
        case EDirection::DOWN:
            start.y += 0.8f * size.y;
            break;
        default:
            break;
    }
    SetLocalPosition(start);
    QueueWaypoint(cell->GetPosition());
}

void GameBlock::DropMotionStep(float step) {
    // Most blocks stand still; they only drop stale waypoints (and skip the tuning look-up).
    if (!isDropMoving) {
        destination.clear();
        return;
    }
    const MotionTuning& tuning = AnimationManager::Tuning();
    // While a tween or tunnel owns the position, the waypoints stay queued and the speed does not
    // grow. At most one waypoint is reached per step.
    if (isDropMoving && !destination.empty() && !isMoving && !isTunnel) {
        // The speed grows first and the distance uses the new value. With speed 3, acceleration 20
        // and a step of 0.02, the speed becomes 3.4 and the block moves 0.068.
        speed = std::min(speed + tuning.dropAcc * step, tuning.dropMaxSpeed);
        const Vector3 waypoint = destination.front();
        const Vector3 here = LocalPosition();
        const Vector3 flat =
            Vector3::MoveTowards(Vector3{here.x, here.y, 0.f}, Vector3{waypoint.x, waypoint.y, 0.f}, step * speed);
        Vector3 next{flat.x, flat.y, 0.f};
        // Squared distance against the range itself: a block within about 0.316 arrives.
        if ((waypoint - next).SqrMagnitude() < tuning.movingRange) {
            // Takes the exact waypoint, so the small remaining distance does not add up from cell
            // to cell.
            next = waypoint;
            destination.erase(destination.begin());
        }
        SetLocalPosition(next);
    }

    // An empty queue is not yet a landing. If the chain below can still take the block, it stays
    // in the falling state with its speed and no bounce, waiting for the next waypoint.
    if (isDropMoving && destination.empty() && !IsDropAbleMaybe()) {
        if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->BlockDrop);
        isDropMoving = false;
        SetAnimTrigger("DropEnd");
        if (const GameTile* cell = Tile()) {
            // The bounce goes against the fall: after a DOWN fall the block rises by bounceValue,
            // 0.2 by default, and comes back. With no cell or no direction the previous
            // bounceVector is kept.
            switch (cell->DropDirection()) {
                case EDirection::UP:
                    bounceVector = Vector3{0.f, -bounceValue, 0.f};
                    break;
                case EDirection::LEFT:
                    bounceVector = Vector3{bounceValue, 0.f, 0.f};
                    break;
                case EDirection::RIGHT:
                    bounceVector = Vector3{-bounceValue, 0.f, 0.f};
                    break;
                case EDirection::DOWN:
                    bounceVector = Vector3{0.f, bounceValue, 0.f};
                    break;
                default:
                    break;
            }
        }
        // A handle whose sequence already ended counts as none: appending to it would do nothing.
        if (!dropSequence || !dropSequence->IsActive()) dropSequence = platform::Tweens::NewSequence(&gameObject());
        const Vector3 landing = LocalPosition();
        dropSequence->Append(platform::Tweens::LocalMove(transform(), landing + bounceVector, 0.3f));
        // Ends exactly on the landing position, so the bounce leaves no offset behind.
        dropSequence->Append(platform::Tweens::LocalMove(transform(), landing, 0.2f));
        dropSequence->SetEase(platform::Ease::OutQuart);
        speed = 0.f;
    }

    if (!isDropMoving) destination.clear();
}

namespace {
// The stamp of the steady-board scope in force (0: none); each new outermost scope takes a new one,
// so answers kept on cells by an earlier scope never count.
int g_steadyDepth = 0;
std::uint32_t g_steadyStamp = 0;
std::uint32_t g_lastStamp = 0;
// The board looked up once for the whole scope: the checks inside ask it many times per cell.
const IBoardGrid* g_steadyGrid = nullptr;
}  // namespace

GameBlock::SteadyBoardScope::SteadyBoardScope() {
    // Only the outermost scope takes a stamp and looks up the board. If it gets 7, scopes nested
    // in it also use 7, and the next outermost one gets 8.
    if (g_steadyDepth++ == 0) {
        // Zero means no scope, so the counter skips it when it wraps around.
        if (++g_lastStamp == 0) ++g_lastStamp;
        g_steadyStamp = g_lastStamp;
        g_steadyGrid = IBoardGrid::Current();
    }
}

GameBlock::SteadyBoardScope::~SteadyBoardScope() {
    if (--g_steadyDepth == 0) {
        g_steadyStamp = 0;
        g_steadyGrid = nullptr;
    }
}

std::uint32_t GameBlock::SteadyBoardScope::Stamp() { return g_steadyStamp; }

// A scope that began without a board reports none until it ends, even if one appears meanwhile.
const IBoardGrid* GameBlock::SteadyBoardScope::Grid() { return g_steadyDepth > 0 ? g_steadyGrid : IBoardGrid::Current(); }

bool GameBlock::IsDropAbleMaybe() const {
    // Checked before the kept answer, because that answer belongs to the cell and its chain, while
    // this flag belongs to the block.
    if (!property.moveProperty.Drop) return false;
    const GameTile* current = Tile();
    if (!current) return false;
    // Only cells with a next cell keep an answer, and only while the board found at the scope's
    // start is there, so a kept one is the walk's answer.
    if (g_steadyStamp != 0 && current->steadyWalkStamp == g_steadyStamp) return current->steadyWalkFalls;
    const IBoardGrid* grid = SteadyBoardScope::Grid();
    if (!grid) return false;
    // Every cell the walk passes gives the same answer as the cell it started from.
    const GameTile* walked[16];
    std::size_t walkedCount = 0;
    auto answer = [&](bool result) {
        // Outside a scope nothing was collected, so this loop does not run and the cells stay
        // unmarked.
        for (std::size_t i = 0; i < walkedCount; ++i) {
            walked[i]->steadyWalkStamp = g_steadyStamp;
            walked[i]->steadyWalkFalls = result;
        }
        return result;
    };
    const GameTile* next = grid->GetNextTileOrNull(*current);
    while (next) {
        if (g_steadyStamp != 0) {
            // Joining a chain that was walked earlier in this scope ends the walk, and the cells
            // passed so far take over its answer.
            if (current->steadyWalkStamp == g_steadyStamp) return answer(current->steadyWalkFalls);
            if (walkedCount < std::size(walked)) walked[walkedCount++] = current;
        }
        // Cells A, B and C in a row, with B full and C free: A lets go, B takes nothing, the walk
        // moves on, B lets go and C can take a block, so A and B both answer true. Had B been
        // unable to let go, both would answer false.
        if (!current->IsDropAble(current->DropDirection())) return answer(false);
        if (next->IsDroppedAble()) return answer(true);
        current = next;
        next = grid->GetNextTileOrNull(*current);
    }
    return answer(false);
}

void GameBlock::KillDropSequence() {
    if (dropSequence) dropSequence->Kill();
    dropSequence.reset();
}

bool GameBlock::FallOnto(GameTile* target) {
    if (!target || target->NormalBlock() || isMoving || isTunnel) return false;
    platform::Tweens::Pause(&gameObject());
    // The landing bounce writes the same position as the fall step, so it has to go before the new
    // waypoint is queued.
    KillDropSequence();
    tile.Reset();
    SetTile(target);
    QueueWaypoint(target->GetPosition());
    return true;
}

bool GameBlock::CarryOnto(GameTile* target) {
    if (isMoving || !target) return false;
    tile.Reset();
    // Makes FallOnto and a second CarryOnto refuse the block, and DropMotionStep leave its
    // position alone, until the move completes.
    isMoving = true;
    SetTile(target);

    platform::Sequence move = platform::Tweens::NewSequence(&gameObject());
    move.Append(platform::Tweens::LocalMove(transform(), target->GetPosition(), 0.09f).SetEase(platform::Ease::Linear));
    if (platform::SpriteRenderer* r = blockRenderer.Get()) {
        platform::Color faded = r->color;
        faded.a = 0.5f;
        r->color = faded;
        platform::Color opaque = faded;
        opaque.a = 1.f;
        move.Join(platform::Tweens::SpriteColor(*r, opaque, 0.02f));
    }
    move.OnComplete([this] { isMoving = false; });
    return true;
}

bool GameBlock::EnterTunnel(GameTile* target, EDirection startDirection, EDirection endDirection) {
    IsDropped = false;
    if (!target || target->NormalBlock()) return false;
    // With no start direction, a block that still has waypoints to reach is turned away and can
    // try again once the queue is empty.
    if (startDirection == EDirection::NONE && !destination.empty()) return false;
    KillDropSequence();
    isMoving = false;
    // Set before the routine starts, so the fixed step cannot pull the block across the board
    // toward the exit cell.
    isTunnel = true;
    StartRoutine(TunnelPassage(target, endDirection));
    return true;
}

platform::Routine GameBlock::TunnelPassage(platform::Ref<GameTile> target, EDirection endDirection) {
    GameTile* cell = target.Get();
    if (!cell) {
        isTunnel = false;
        co_return;
    }
    Vector3 entry = cell->GetPosition();
    // SetTile replaces the block's cell, so the old one is remembered here to be cleared at the
    // end. The reference may have become empty by then, which is why it is checked again.
    platform::Ref<GameTile> oldCell = tile;
    tile.Reset();
    SetTile(cell);

    const Vector2 size = CellSizeOfBoard();
    // An explicit end direction wins; otherwise the exit cell's own drop direction is used. With
    // DOWN, a tile height of 0.8 and a cell at y = 2, the block enters at y = 2.4.
    const EDirection travel = endDirection != EDirection::NONE ? endDirection : cell->DropDirection();
    switch (travel) {
        case EDirection::UP:
            entry.y -= 0.5f * size.y;
            break;
        case EDirection::LEFT:
            entry.x += 0.5f * size.x;
            break;
        case EDirection::RIGHT:
            entry.x -= 0.5f * size.x;
            break;
        case EDirection::DOWN:
            entry.y += 0.5f * size.y;
            break;
        default:
            break;
    }
    // Queued while isTunnel is still true, so the fall is ready but held back.
    QueueWaypoint(cell->GetPosition());

    platform::Tweens::NewSequence(this).AppendCallback([this] { isTunnel = false; });
    co_await platform::WaitWhile([this] { return isTunnel; });

    // The jump to the entry point comes after the wait; from there the waypoint queued above draws
    // the block into the cell.
    SetLocalPosition(entry);
    co_await platform::WaitForSeconds(0.02f);

    platform::Tweens::NewSequence(this).AppendCallback([this] { isMoving = false; });
    // A one-rail open track sends the block through the tunnel back onto its own cell.
    if (GameTile* old = oldCell.Get(); old && old != cell) old->RemoveBlock(this);
}

void GameBlock::AttachBombDummy() {
    if (id != EID::RHOMBUS && id != EID::COLOR_BOMB) return;
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    const char* name = id == EID::RHOMBUS ? "CircleBombDummy" : "RainbowDummy";
    platform::GameObject* dummy = pool ? pool->GetObjectForType(name, false) : nullptr;
    if (!dummy) {
        platform::Log::Error(std::string("GameBlock: the pooled store has no \"") + name +
                             "\" template; the bomb keeps its own picture");
        // Leaving before the block's own sprite is emptied keeps the bomb visible.
        return;
    }
    dummy->SetParent(&gameObject(), false);
    dummy->transform().localPosition = Vector3::Zero();
    platform::SpriteRenderer* own = blockRenderer.Get();
    if (id == EID::RHOMBUS)
        if (auto* shown = dummy->GetComponent<platform::SpriteRenderer>())
            if (own) shown->sprite = own->sprite;
    // Must follow the copy above, or the rhombus dummy would receive an empty sprite. It also
    // means ApplySprite has to run before this method, not after it, or the block's own picture
    // would show again.
    if (own) own->sprite = platform::Sprite{};
}

void GameBlock::SetAnimTrigger(const std::string& name) {
    // A block without an animation controller (headless board tests) has nothing to trigger.
    if (platform::Animator* a = animator.Get())
        if (a->controller()) a->SetTrigger(name);
}

void GameBlock::SetAnimBool(const std::string& name, bool value) {
    if (platform::Animator* a = animator.Get())
        if (a->controller()) a->SetBool(name, value);
}
