/*
 * Runs one board cell: its look and outline, its links to neighbours, the layered blocks it holds,
 * and the rules by which they swap, fall and get hit. The drop, drop-target and pop questions go
 * through a per-cell memo that is live only while a steady-board stamp is set; otherwise they are
 * worked out afresh. Drop and Swap ask those rules first, then hand the movement to GameBlock.
 * Hits go to one block per cell, the highest, except floor pops, which look for a breakable floor
 * block. Neighbours must be linked with ConnectTile before outlines, falls, swaps or side hits can
 * reach them.
 */
#include "board/GameTile.h"

#include <algorithm>
#include <array>
#include <span>

#include "board/BoardGrid.h"
#include "board/BoardPresentation.h"
#include "board/BoardRules.h"
#include "board/DataContainer.h"
#include "board/DropHold.h"
#include "board/GameBlock.h"
#include "board/StageManager.h"
#include "services/SoundManager.h"

using platform::Ref;

namespace {

bool IsStraight(EDirection d) {
    return d == EDirection::UP || d == EDirection::LEFT || d == EDirection::RIGHT || d == EDirection::DOWN;
}

// Answers a cell keeps while the board stands still.
enum SteadyFact : std::uint8_t { kPopAble = 1, kDropAbleAlongGravity = 2, kDroppedAble = 4 };

// Two bit sets form the memo: steadyFactsKnown says which questions were answered under this
// stamp, steadyFacts holds the answers. With known 5 and facts 4, pop-able is known to be false
// and dropped-able true, while the drop along gravity is still to be computed. A cell changed
// while the stamp stays the same keeps giving its old answers.
template <class Compute>
bool SteadyAnswer(const GameTile& cell, SteadyFact fact, Compute compute) {
    const std::uint32_t stamp = GameBlock::SteadyBoardScope::Stamp();
    // Stamp 0 means no steady scope is open, so nothing is read from or written to the memo.
    if (stamp == 0) return compute();
    if (cell.steadyFactsStamp != stamp) {
        cell.steadyFactsStamp = stamp;
        // Clearing the known bits is enough: a leftover answer bit is not read until its known bit
        // is set again, and that step rewrites it.
        cell.steadyFactsKnown = 0;
    }
    if (cell.steadyFactsKnown & fact) return cell.steadyFacts & fact;
    const bool answer = compute();
    cell.steadyFactsKnown |= fact;
    if (answer) cell.steadyFacts |= fact;
    else cell.steadyFacts &= static_cast<std::uint8_t>(~fact);
    return answer;
}

// With no grid from the scope, no side counts as barred.
bool IsBarred(const GameTile& cell, EDirection direction) {
    const IBoardGrid* grid = GameBlock::SteadyBoardScope::Grid();
    return grid && grid->CheckBarricade(cell.Matrix(), direction);
}

// Steps over a run of LADDER cells along each ladder's own gravity. Level files end every run at
// a cell that is no ladder; a run that leaves the board (or loops) gives null.
GameTile* PastLadders(GameTile* target) {
    // The counter ends a ring of ladders feeding one another, which would otherwise spin for ever.
    // A target that is no ladder comes back unchanged, and null stays null.
    int guard = 0;
    while (target && target->TileKind() == ETileKind::LADDER) {
        if (++guard > 10000) return nullptr;
        target = target->GetConnectTileOrNull(target->DropDirection());
    }
    return target;
}

}  // namespace

// Resets the cell's kind, gravity and turn flags but leaves its blocks and neighbour links alone;
// Clear drops those. The kind and gravity are stored before ApplyImage, which picks the sprite and
// rotation from them.
void GameTile::Setting(MapCell matrix, ETileKind kind, EDirection gravity) {
    IsBombActive = false;
    tile.Setting(matrix, kind, gravity);
    IsBombing = false;
    IsDamagedThisTurn = false;
    IsSideDrop = false;
    IsSwap = false;
    ApplyImage();
    // Relies on opposite straight directions having values that add up to 3. For any other
    // gravity, reverseDirection keeps its former value.
    if (IsStraight(gravity)) reverseDirection = static_cast<EDirection>(3 - static_cast<int>(gravity));
}

void GameTile::ApplyImage() {
    if (platform::SpriteRenderer* r = _renderer.Get()) {
        const IBoardGrid* grid = IBoardGrid::Current();
        r->sprite = grid ? grid->GetTileSpriteOrNull(TileKind()) : platform::Sprite{};
    }
    const bool turned = TileKind() == ETileKind::LADDER &&
                        (DropDirection() == EDirection::LEFT || DropDirection() == EDirection::RIGHT);
    // Written in both cases, so a cell that stops being a sideways ladder turns back upright.
    transform().localRotationZ = turned ? 90.f : 0.f;
}

void GameTile::LineSetting() { LineSetting(IsLevelEditorPresent()); }

// Shows the border pieces on sides where the board ends. Everything is hidden first, so a repeated
// call starts from a clean state.
void GameTile::LineSetting(bool levelEditorPresent) {
    for (auto& line : lines)
        if (platform::GameObject* o = line.Get()) o->SetActive(false);

    const ETileKind kind = TileKind();
    if (kind != ETileKind::VOID && kind != ETileKind::LADDER) {
        auto open = [this](EDirection d) {
            const GameTile* n = GetConnectTileOrNull(d);
            // A missing neighbour counts as open, just like a VOID or LADDER one, so cells at the
            // board's rim get their border.
            return !n || n->TileKind() == ETileKind::VOID || n->TileKind() == ETileKind::LADDER;
        };
        const bool top = open(EDirection::UP), left = open(EDirection::LEFT), right = open(EDirection::RIGHT),
                   bottom = open(EDirection::DOWN);
        // Slots 0 to 3 are the sides and 4 to 7 the corners, so the order must match the lines
        // array. A corner shows only when both sides meeting there are open: top and left open
        // light slots 0, 1 and 4.
        const bool show[8] = {top, left, right, bottom, top && left, top && right, bottom && left, bottom && right};
        for (int i = 0; i < 8; ++i)
            if (show[i])
                if (platform::GameObject* o = lines[static_cast<std::size_t>(i)].Get()) o->SetActive(true);
    }

    // Outside the editor the hidden pieces are destroyed and their slots emptied, so a later call
    // cannot bring them back. The editor keeps them, as its cells may change kind.
    if (levelEditorPresent) return;
    for (auto& line : lines) {
        platform::GameObject* o = line.Get();
        if (o && !o->activeSelf()) {
            platform::Destroy(o);
            line.Reset();
        }
    }
}

void GameTile::ConnectTile(GameTile* neighbour, EDirection direction) {
    if (!neighbour) return;
    for (const auto& entry : connectTiles)
        if (entry.first == direction) return;  // the first neighbour stays
    connectTiles.emplace_back(direction, neighbour);
    const int d = static_cast<int>(direction);
    // The array gives lookup by index; directions outside 0 to 7 stay only in connectTiles, and
    // GetConnectTileOrNull answers null for them.
    if (d >= 0 && d < 8) connectByDirection[d] = neighbour;
}

GameTile* GameTile::GetConnectTileOrNull(EDirection direction) const {
    const int d = static_cast<int>(direction);
    return d >= 0 && d < 8 ? connectByDirection[d].Get() : nullptr;
}

GameBlock* GameTile::NormalBlock() const { return GetBlockOrNULL(EDepth::NORMAL); }

// If several blocks have TOP depth the last one added wins, whereas GetBlockOrNULL returns the
// first of its depth.
GameBlock* GameTile::GetTopBlockOrNull() const {
    GameBlock* found = nullptr;
    for (const auto& ref : blocks)
        if (GameBlock* b = ref.Get())
            if (b->Property().depth == EDepth::TOP) found = b;
    return found;
}

GameBlock* GameTile::GetBlockOrNULL(EDepth depth) const {
    for (const auto& ref : blocks)
        if (GameBlock* b = ref.Get())
            if (b->Property().depth == depth) return b;
    return nullptr;
}

// Keeps one block per depth by dropping the latest entry of the same depth before appending the
// new one. Only the list entry goes; the replaced block itself is not told or destroyed here.
void GameTile::AddBlock(GameBlock* block) {
    if (!block) return;
    const EDepth depth = block->Property().depth;
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) {
        GameBlock* b = it->Get();
        if (b && b->Property().depth == depth) {
            // Erase needs a forward iterator, and a reverse iterator's base points one past its
            // element, hence the step before base().
            blocks.erase(std::next(it).base());
            break;
        }
    }
    blocks.emplace_back(block);
}

void GameTile::RemoveBlock(GameBlock* block) {
    if (!block) return;
    auto it = std::find_if(blocks.begin(), blocks.end(), [block](const Ref<GameBlock>& r) { return r.Get() == block; });
    if (it != blocks.end()) blocks.erase(it);
}

std::vector<GameBlock*> GameTile::LiveBlocks() const {
    std::vector<GameBlock*> out;
    out.reserve(blocks.size());
    for (const auto& ref : blocks)
        if (GameBlock* b = ref.Get()) out.push_back(b);
    return out;
}

GameBlock* GameTile::HighestBlock() const {
    GameBlock* highest = nullptr;
    // Depths are compared by their enum values, and the strict comparison keeps the earlier block
    // on a tie.
    for (const auto& ref : blocks)
        if (GameBlock* b = ref.Get())
            if (!highest || static_cast<int>(b->Property().depth) > static_cast<int>(highest->Property().depth))
                highest = b;
    return highest;
}

void GameTile::Clear() {
    StopAllRoutines();
    // A stopped blast leaves nothing behind, so no board-wide bombing test waits on this cell.
    ReleaseBlastLists();
    IsBombing = false;
    blocks.clear();
    connectTiles.clear();
    for (auto& neighbour : connectByDirection) neighbour.Reset();
    IsDamagedThisTurn = false;
}

platform::Vector3 GameTile::GetPosition() const { return transform().localPosition; }

// ---------------------------------------------------------------- swap and drop rules

bool GameTile::IsSwapAble(EDirection direction) const {
    // One live block that forbids AnotherSwap vetoes the whole cell, and a cell without live
    // blocks refuses too. NONE then asks for a NORMAL block with Swap set; a real direction asks
    // only about the barricade on that side, so callers need the NONE question as well.
    bool any = false;
    for (const auto& ref : blocks) {
        const GameBlock* b = ref.Get();
        if (!b) continue;
        any = true;
        if (!b->Property().moveProperty.AnotherSwap) return false;
    }
    if (!any) return false;
    if (direction != EDirection::NONE) return IsSwapAbleToUseDirection(direction);
    for (const auto& ref : blocks)
        if (const GameBlock* b = ref.Get())
            if (b->Property().depth == EDepth::NORMAL && b->Property().moveProperty.Swap) return true;
    return false;
}

bool GameTile::IsSwapAbleToUseDirection(EDirection direction) const { return !IsBarred(*this, direction); }

bool GameTile::IsDropAble(EDirection direction) const {
    // The memo has a single bit for this question, so only the answer along gravity is kept; other
    // directions are computed each time.
    if (direction == DropDirection() && direction != EDirection::NONE)
        return SteadyAnswer(*this, kDropAbleAlongGravity, [&] { return DropAbleNow(direction); });
    return DropAbleNow(direction);
}

bool GameTile::DropAbleNow(EDirection direction) const {
    if (!ReadDropHold(*this).Releases()) return false;
    // An exit overrides the direction: neither the barricade nor the neighbour on that side
    // matters.
    if (const GameTile* exit = ExitTile()) return exit->IsDroppedAble();
    // NONE asks only whether the cell lets its block go, not whether there is somewhere to land.
    if (direction == EDirection::NONE) return true;
    if (IsBarred(*this, direction)) return false;
    GameTile* target = PastLadders(GetConnectTileOrNull(direction));
    return target && target->IsDroppedAble();
}

bool GameTile::IsDroppedAble() const {
    return SteadyAnswer(*this, kDroppedAble, [this] { return DroppedAbleNow(); });
}

bool GameTile::DroppedAbleNow() const {
    if (!KindTakesFallingBlocks(TileKind())) return false;
    const DropHold hold = ReadDropHold(*this);
    return hold.everyLetsGo && hold.normalsLeave;
}

// Moves at most one NORMAL block out of the cell per call. If no candidate is accepted, the cell's
// list stays as it was.
void GameTile::Drop() {
    if (!IsDropAble(EDirection::NONE) || !NormalBlock()) return;

    EDirection direction;
    // A side drop is taken as already decided: its direction is not tested again, and the flag is
    // used up even if no block moves afterwards.
    if (IsSideDrop) {
        direction = SideDropDirection;
        IsSideDrop = false;
    } else {
        direction = DropDirection();
        if (!IsDropAble(direction)) return;
    }

    // The moves below change this cell's list, so walk a copy; on the stack, since a cell holds
    // only a few blocks and the drop wave asks every cell.
    std::array<GameBlock*, 8> held{};
    // Both buffers live outside the branch because candidates only points into whichever one is
    // filled.
    std::vector<GameBlock*> spilled;
    std::span<GameBlock* const> candidates;
    if (blocks.size() <= held.size()) {
        std::size_t count = 0;
        for (const auto& ref : blocks)
            if (GameBlock* b = ref.Get()) held[count++] = b;
        candidates = {held.data(), count};
    } else {
        spilled = LiveBlocks();
        candidates = spilled;
    }
    if (GameTile* exit = ExitTile()) {
        for (GameBlock* b : candidates) {
            if (b->Property().depth != EDepth::NORMAL || !b->IsDropAble()) continue;
            if (b->EnterTunnel(exit, EDirection::NONE, EDirection::NONE)) {
                RemoveBlock(b);
                return;
            }
        }
        // A cell with an exit never falls to its neighbour, even when the exit took nothing.
        return;
    }

    GameTile* target = GetConnectTileOrNull(direction);
    if (!target || target->TileKind() == ETileKind::VOID) return;
    // Noted before target is replaced. With two ladders below, target becomes the third cell down
    // and the block enters it by EnterTunnel; with none, it makes a plain Drop.
    const bool passedLadder = target->TileKind() == ETileKind::LADDER;
    target = PastLadders(target);
    if (!target) return;

    for (GameBlock* b : candidates) {
        if (b->Property().depth != EDepth::NORMAL || !b->IsDropAble()) continue;
        const bool accepted =
            passedLadder ? b->EnterTunnel(target, EDirection::NONE, EDirection::NONE) : b->Drop(target);
        if (accepted) {
            // Removal follows acceptance, so a refused block stays listed. RemoveBlock does
            // nothing if the block has already left the list.
            RemoveBlock(b);
            return;
        }
    }
}

// True for an empty cell. A NORMAL block refuses a new one, and so do the listed kinds at any
// depth; other covers and floors do not.
bool GameTile::IsCreateBlock() const {
    for (const auto& ref : blocks) {
        const GameBlock* b = ref.Get();
        if (!b) continue;
        if (b->Property().depth == EDepth::NORMAL) return false;
        switch (b->ID()) {
            case EID::BANDAGE:
            case EID::ICE:
            case EID::JAIL:
            case EID::RELIC_IN_INVISIBLE_BOX:
            case EID::INVISIBLE_BOX:
                return false;
            default:
                break;
        }
    }
    return true;
}

namespace {

// The guided tutorial admits only the swap its chapter names.
bool TutorialAdmitsSwap(MapCell cell, EDirection direction) {
    const StageManager* stage = StageManager::GetInstance();
    return !stage || stage->IsSwapAbleInTuto(cell, direction);
}

}  // namespace

// Each test returns before anything has changed, so a refused swap leaves no trace. The barricade
// on the chosen side is not asked here; GameBlock::OnDrag asks it before calling.
void GameTile::Swap(EDirection direction) {
    if (!IsSwapAble(EDirection::NONE)) return;
    IBoardRules* rules = IBoardRules::Current();
    if (!rules || !rules->IsSwapAble()) return;
    if (IsSwap) return;
    if (!TutorialAdmitsSwap(Matrix(), direction)) return;
    const StageManager* stage = StageManager::GetInstance();
    if (!stage || stage->PreMoveCount < 1) return;
    GameTile* neighbour = GetConnectTileOrNull(direction);
    if (!neighbour || !neighbour->IsSwapAble(EDirection::NONE)) return;
    if (const IBoardGrid* grid = IBoardGrid::Current(); grid && !grid->IsPreViewTile(*neighbour)) return;

    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->BlockSwap);
    // Both blocks travel by tweens; the cells' layer lists change when the moves end.
    GameBlock* mine = NormalBlock();
    // Neither pointer can be null: both cells passed IsSwapAble with NONE, which requires a live
    // NORMAL block.
    GameBlock* theirs = neighbour->NormalBlock();
    // Each block's Swap calls StartBlockSwap, and EndBlockSwap when its tween ends, so one
    // exchange makes two of each call.
    theirs->Swap(this);
    mine->Swap(neighbour);
    // While set, the flag turns away another Swap started from that cell; Setting clears it.
    IsSwap = true;
    neighbour->IsSwap = true;
    rules->InputSwapBlock(mine, theirs);
}

bool GameTile::IsPopAble() const {
    return SteadyAnswer(*this, kPopAble, [this] { return PopAbleNow(); });
}

bool GameTile::PopAbleNow() const { return ReadDropHold(*this).pops; }

// ---------------------------------------------------------------- cell hits

namespace {

// The side hits of a pop go to the four neighbours in this order.
constexpr EDirection kSideHitOrder[] = {EDirection::DOWN, EDirection::LEFT, EDirection::RIGHT, EDirection::UP};

bool IsJamHater(const GameBlock& block) {
    const IBoardRules* rules = IBoardRules::Current();
    return rules && rules->IsJamHater(block.ID());
}

}  // namespace

// Only the highest block feels the hit, so it shields the layers beneath. The direction is the one
// travelled from the popped cell: its left neighbour receives LEFT.
void GameTile::SidePop(EColor color, EDirection direction) {
    if (IsDamagedThisTurn) return;
    if (GameBlock* highest = HighestBlock()) highest->SidePop(color, direction);
}

void GameTile::BombSidePop() {
    if (IsDamagedThisTurn) return;
    if (GameBlock* highest = HighestBlock()) highest->BombSidePop();
}

void GameTile::BombPop() {
    if (IsDamagedThisTurn) return;
    // Reset only once the damage test has passed, so a cell already damaged this turn keeps the
    // flag.
    IsDoubleRainbow = false;
    if (GameBlock* highest = HighestBlock()) {
        highest->BombPop();
        return;
    }
    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->BlockDestroy);
}

// The neighbours are hit at once, within this call, rather than queued.
void GameTile::RegisterSidePop(EColor color) {
    for (EDirection side : kSideHitOrder)
        if (GameTile* neighbour = GetConnectTileOrNull(side)) neighbour->SidePop(color, side);
}

void GameTile::RegisterBombSidePop() {
    for (EDirection side : kSideHitOrder)
        if (GameTile* neighbour = GetConnectTileOrNull(side)) neighbour->BombSidePop();
}

void GameTile::RegisterFloorPop() {
    // The damage mark is not consulted: the floor block's own blast rule lets it through.
    GameBlock* floor = nullptr;
    for (const auto& ref : blocks)
        if (GameBlock* b = ref.Get(); b && b->Property().depth == EDepth::FLOOR && b->Property().popProperty.Break)
            floor = b;
    // Popped after the loop, so a pop that changes the cell's list cannot upset the walk over it.
    if (floor) floor->BombPop();
}

// Spreads jam onto the cell unless it is VOID or LADDER, already has jam, or holds a block the
// rules call a jam hater. When the rules supply no jam block, nothing is changed and no mission
// progress is reported.
void GameTile::RegisterJamPop() {
    if (TileKind() == ETileKind::VOID || TileKind() == ETileKind::LADDER) return;
    for (const auto& ref : blocks)
        if (const GameBlock* b = ref.Get(); b && (b->ID() == EID::JAM || IsJamHater(*b))) return;

    IBoardRules* rules = IBoardRules::Current();
    GameBlock* jam = rules ? rules->GetGameBlockOrNull(EID::JAM) : nullptr;
    if (!jam) return;
    jam->Init();
    jam->Setting(EColor::NONE, EID::JAM, 1, 0);
    const DataContainer* data = DataContainer::GetInstance();
    // Depth is part of the property and cells file blocks by depth, so this comes before the block
    // is given its cell.
    jam->SetProperty(data ? data->GetObstacleDataOrNULL(EID::JAM) : std::nullopt);
    jam->ApplySprite();
    jam->SetTile(this);
    jam->SetPosition(this);

    if (StageManager* stage = StageManager::GetInstance())
        stage->CollectMission(EID::JAM, EColor::NONE, &transform(), 0);
    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->Jam);
}

// A jam hater anywhere in the cell outweighs the jam, whichever comes first in the list.
bool GameTile::IsFreeJam() const {
    bool jam = false;
    for (const auto& ref : blocks) {
        const GameBlock* b = ref.Get();
        if (!b) continue;
        if (IsJamHater(*b)) return false;
        if (b->ID() == EID::JAM) jam = true;
    }
    return jam;
}

bool GameTile::IsJamHateBlock() const {
    for (const auto& ref : blocks)
        if (const GameBlock* b = ref.Get(); b && IsJamHater(*b)) return true;
    return false;
}

bool GameTile::IsAntiBomb() const {
    for (const auto& ref : blocks)
        if (const GameBlock* b = ref.Get(); b && b->Property().popProperty.AntiBomb) return true;
    return false;
}
