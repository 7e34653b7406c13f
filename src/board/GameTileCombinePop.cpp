// Combinations set off on a cell. The four colour-bomb kinds that turn blocks of one colour into
// specials go to the colour bomb's lightning; the others lay rays of their own and fire them with
// the cell's ring routine, and two colour bombs flood the whole screen window ring by ring.
#include "board/BoardGrid.h"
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
    GameTile* left = GetConnectTileOrNull(EDirection::LEFT);
    GameTile* right = GetConnectTileOrNull(EDirection::RIGHT);
    GameTile* down = GetConnectTileOrNull(EDirection::DOWN);
    GameTile* up = GetConnectTileOrNull(EDirection::UP);
    std::vector<DirectionTile> rays;
    auto ray = [&rays](EDirection direction, GameTile* start, int count) {
        if (start) rays.emplace_back(direction, start, count);
    };
    auto cross = [&] {
        for (EDirection d : {EDirection::UP, EDirection::DOWN, EDirection::LEFT, EDirection::RIGHT}) ray(d, this, 99);
    };
    auto diagonals = [&](GameTile* start, int count) {
        for (EDirection d : {EDirection::UP_LEFT, EDirection::UP_RIGHT, EDirection::DOWN_LEFT, EDirection::DOWN_RIGHT})
            ray(d, start, count);
    };

    switch (combine) {
        case ECombine::CROSS:
            cross();
            break;
        case ECombine::ASTERISK:
            cross();
            diagonals(this, 99);
            break;
        case ECombine::BIG_CROSS:
            cross();
            ray(EDirection::UP, left, 99);
            ray(EDirection::DOWN, left, 99);
            ray(EDirection::UP, right, 99);
            ray(EDirection::DOWN, right, 99);
            ray(EDirection::RIGHT, down, 99);
            ray(EDirection::LEFT, down, 99);
            ray(EDirection::LEFT, up, 99);
            ray(EDirection::RIGHT, up, 99);
            break;
        case ECombine::BIG_X:
            for (EDirection d : {EDirection::UP, EDirection::DOWN, EDirection::LEFT, EDirection::RIGHT})
                ray(d, this, 1);
            diagonals(this, 99);
            ray(EDirection::UP_LEFT, left, 99);
            ray(EDirection::DOWN_LEFT, left, 99);
            ray(EDirection::UP_RIGHT, right, 99);
            ray(EDirection::DOWN_RIGHT, right, 99);
            ray(EDirection::DOWN_LEFT, down, 99);
            ray(EDirection::DOWN_RIGHT, down, 99);
            ray(EDirection::UP_LEFT, up, 99);
            ray(EDirection::UP_RIGHT, up, 99);
            break;
        case ECombine::BIG_RHOMBUS:
            for (EDirection d : {EDirection::UP, EDirection::DOWN, EDirection::LEFT, EDirection::RIGHT})
                ray(d, this, 5);
            diagonals(this, 3);
            ray(EDirection::UP, left, 4);
            ray(EDirection::DOWN, left, 4);
            ray(EDirection::UP, right, 4);
            ray(EDirection::DOWN, right, 4);
            ray(EDirection::LEFT, down, 4);
            ray(EDirection::RIGHT, down, 4);
            ray(EDirection::LEFT, up, 4);
            ray(EDirection::RIGHT, up, 4);
            break;
        case ECombine::X_X:
            cross();
            diagonals(this, 99);
            // Count-1 rays hit nothing themselves; their lists, last in order, keep the line going
            // past an anti-bomb or jam-hating block two steps out.
            ray(EDirection::RIGHT, Beyond(up, EDirection::UP), 1);
            ray(EDirection::LEFT, Beyond(up, EDirection::UP), 1);
            ray(EDirection::RIGHT, Beyond(down, EDirection::DOWN), 1);
            ray(EDirection::LEFT, Beyond(down, EDirection::DOWN), 1);
            ray(EDirection::UP, Beyond(right, EDirection::RIGHT), 1);
            ray(EDirection::DOWN, Beyond(right, EDirection::RIGHT), 1);
            ray(EDirection::UP, Beyond(left, EDirection::LEFT), 1);
            ray(EDirection::DOWN, Beyond(left, EDirection::LEFT), 1);
            break;
        case ECombine::RAINBOW_RAINBOW: {
            const DirectionTile flood(EDirection::NONE, this, 99);
            if (CombineTookJam()) jamTiles.emplace_back(flood, true);
            shieldDirectionTiles.emplace_back(flood, true);
            RegisterDoubleBombTile({flood});
            return;
        }
        default:
            return;
    }
    EnterRays(rays, IsFreeJam() || CombineTookJam());
    RegisterBombTile(rays);
}

void GameTile::RegisterDoubleBombTile(const std::vector<DirectionTile>& rays) {
    ShowCombineEffect(ECombine::RAINBOW_RAINBOW, EColor::NONE, *this);
    GameTile* start = rays.empty() ? nullptr : rays.front().tile.Get();
    if (!start) start = this;
    start->IsDoubleRainbow = true;

    // Each cell joins one ring at most (it is marked when it joins), so the flood ends.
    std::vector<GameTile*> frontier{start};
    for (;;) {
        CellList ring;
        std::vector<GameTile*> next;
        for (GameTile* cell : frontier)
            for (int d = static_cast<int>(EDirection::UP); d <= static_cast<int>(EDirection::DOWN_RIGHT); ++d) {
                GameTile* neighbour = cell->GetConnectTileOrNull(static_cast<EDirection>(d));
                if (!neighbour || neighbour->IsDoubleRainbow || !InWindow(*neighbour)) continue;
                neighbour->IsDoubleRainbow = true;
                ring.emplace_back(neighbour);
                next.push_back(neighbour);
            }
        const bool empty = ring.empty();
        bombPopList.push_back(std::move(ring));
        if (empty) break;
        frontier = std::move(next);
    }
}
