// Combinations set off on a cell. The four colour-bomb kinds that turn blocks of one colour into
// specials go to the colour bomb's lightning; the others lay rays of their own and fire them with
// the cell's ring routine, and two colour bombs flood the whole screen window ring by ring.
#include <span>

#include "board/BoardGrid.h"
#include "board/BlastRays.h"
#include "board/BoardRules.h"
#include "board/BombEffects.h"
#include "board/GameBlock.h"
#include "board/GameTile.h"

namespace {

bool InWindow(const GameTile& cell) {
    const IBoardGrid* grid = IBoardGrid::Current();
    return !grid || grid->IsPreViewTile(cell);
}

bool CombineTookJam() {
    const IBoardRules* rules = IBoardRules::Current();
    return rules && rules->HasJamInCombine();
}

void ShowCombineEffect(ECombine combine, EColor color, GameTile& cell) {
    if (IBombEffects* effects = FindBombEffects()) effects->ShowBomb(combine, color, cell);
}

GameTile* Beyond(GameTile* cell, EDirection direction) {
    return cell ? cell->GetConnectTileOrNull(direction) : nullptr;
}

}  // namespace

void GameTile::RegisterCombinePop(ECombine combine, EColor color) {
    const int value = static_cast<int>(combine);
    if (value < static_cast<int>(ECombine::CROSS) || value > static_cast<int>(ECombine::RAINBOW_RAINBOW)) return;
    const bool jam = CombineTookJam();

    EID target = EID::NONE;
    switch (combine) {
        case ECombine::RAINBOW_NORMAL:
            target = EID::NORMAL;
            break;
        case ECombine::RAINBOW_DIRECTION:
            target = EID::HORIZONTAL;
            break;
        case ECombine::RAINBOW_RHOMBUS:
            target = EID::RHOMBUS;
            break;
        case ECombine::RAINBOW_X:
            target = EID::X;
            break;
        default:
            break;
    }
    if (target != EID::NONE) {
        GameBlock* normal = NormalBlock();
        IBoardRules* rules = IBoardRules::Current();
        if (normal && rules) rules->RegisterRainbow(color, target, normal, jam);
        return;
    }

    IsBombing = true;
    ShowCombineEffect(combine, color, *this);
    RegisterBombStartTile(combine);
    StartRoutine(BombPopRoutine());
}

void GameTile::RegisterBombStartTile(ECombine combine) {
    BlastRays r(*this);
    switch (combine) {
        case ECombine::CROSS:
            r.Straight(this, 99);
            break;
        case ECombine::ASTERISK:
            r.Straight(this, 99);
            r.Diagonals(this, 99);
            break;
        case ECombine::BIG_CROSS:
            r.Straight(this, 99);
            r.Pair(EDirection::UP, EDirection::DOWN, r.left, 99);
            r.Pair(EDirection::UP, EDirection::DOWN, r.right, 99);
            r.Pair(EDirection::RIGHT, EDirection::LEFT, r.down, 99);
            r.Pair(EDirection::LEFT, EDirection::RIGHT, r.up, 99);
            break;
        case ECombine::BIG_X:
            r.Straight(this, 1);
            r.Diagonals(this, 99);
            r.Pair(EDirection::UP_LEFT, EDirection::DOWN_LEFT, r.left, 99);
            r.Pair(EDirection::UP_RIGHT, EDirection::DOWN_RIGHT, r.right, 99);
            r.Pair(EDirection::DOWN_LEFT, EDirection::DOWN_RIGHT, r.down, 99);
            r.Pair(EDirection::UP_LEFT, EDirection::UP_RIGHT, r.up, 99);
            break;
        case ECombine::BIG_RHOMBUS:
            r.Straight(this, 5);
            r.Diagonals(this, 3);
            r.AroundNeighbours(4);
            break;
        case ECombine::X_X:
            r.Straight(this, 99);
            r.Diagonals(this, 99);
            // Count-1 rays hit nothing themselves; their lists, last in order, keep the line going
            // past an anti-bomb or jam-hating block two steps out.
            r.Pair(EDirection::RIGHT, EDirection::LEFT, Beyond(r.up, EDirection::UP), 1);
            r.Pair(EDirection::RIGHT, EDirection::LEFT, Beyond(r.down, EDirection::DOWN), 1);
            r.Pair(EDirection::UP, EDirection::DOWN, Beyond(r.right, EDirection::RIGHT), 1);
            r.Pair(EDirection::UP, EDirection::DOWN, Beyond(r.left, EDirection::LEFT), 1);
            break;
        case ECombine::RAINBOW_RAINBOW: {
            const DirectionTile flood(EDirection::NONE, this, 99);
            if (CombineTookJam()) jamTiles.emplace_back(flood, true);
            shieldDirectionTiles.emplace_back(flood, true);
            RegisterDoubleBombTile(std::span(&flood, 1));
            return;
        }
        default:
            return;
    }
    EnterRays(r.rays, IsFreeJam() || CombineTookJam());
    RegisterBombTile(r.rays);
}

void GameTile::RegisterDoubleBombTile(std::span<const DirectionTile> rays) {
    ShowCombineEffect(ECombine::RAINBOW_RAINBOW, EColor::NONE, *this);
    GameTile* start = rays.empty() ? nullptr : rays.front().tile.Get();
    if (!start) start = this;
    start->IsDoubleRainbow = true;

    // Each cell joins one ring at most (it is marked when it joins), so the flood ends. Nothing
    // else adds rings while they are laid, so each is filled in place.
    BlastList<GameTile*> frontier{start};
    BlastList<GameTile*> next;
    for (;;) {
        CellList& ring = bombPopList.emplace_back();
        next.clear();
        for (GameTile* cell : frontier)
            for (int d = static_cast<int>(EDirection::UP); d <= static_cast<int>(EDirection::DOWN_RIGHT); ++d) {
                GameTile* neighbour = cell->GetConnectTileOrNull(static_cast<EDirection>(d));
                if (!neighbour || neighbour->IsDoubleRainbow || !InWindow(*neighbour)) continue;
                neighbour->IsDoubleRainbow = true;
                ring.emplace_back(neighbour);
                next.push_back(neighbour);
            }
        if (ring.empty()) break;
        frontier.swap(next);
    }
    // The marks only keep a cell in one ring of this flood. Left on, the start cell (which no ring
    // hits) and cells already hit this turn would be skipped by every later flood.
    start->IsDoubleRainbow = false;
    for (const CellList& ring : bombPopList)
        for (const auto& ref : ring)
            if (GameTile* cell = ref.Get()) cell->IsDoubleRainbow = false;
}
