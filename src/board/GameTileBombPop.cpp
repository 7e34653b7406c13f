// Blasts on a cell: a special block that goes off lays rays (direction, start cell, length), the
// cell turns them into rings of cells and into a jam list and a hit list per ray, and a routine
// fires the rings one after another. Jam travels along the rays that carry it; an anti-bomb block
// closes the hit list it stands on.
#include <algorithm>

#include "board/BlastRays.h"
#include "board/BoardGrid.h"
#include "board/BombEffects.h"
#include "board/GameBlock.h"
#include "board/GameTile.h"
#include "board/InterfaceLookup.h"
#include "common/AnimationManager.h"
#include "services/SoundManager.h"

using platform::Ref;

IBombEffects* FindBombEffects() {
    static InterfaceLookup<IBombEffects> lookup;
    return lookup.Get();
}

namespace {

bool InWindow(const GameTile& cell) {
    const IBoardGrid* grid = IBoardGrid::Current();
    return !grid || grid->IsPreViewTile(cell);
}

// The ray's start cell and the cells after it in its direction, count cells in all, cut short at
// the board's edge or the window's; empty when the start lies outside the window.
GameTile::CellListRef RayCells(const DirectionTile& ray) {
    auto cells = std::make_shared<GameTile::CellList>();
    GameTile* current = ray.tile.Get();
    if (!current || !InWindow(*current) || ray.count < 1) return cells;
    cells->emplace_back(current);
    for (int i = 1; i < ray.count; ++i) {
        current = current->GetConnectTileOrNull(ray.direction);
        if (!current || !InWindow(*current)) break;
        cells->emplace_back(current);
    }
    return cells;
}

bool Holds(const GameTile::CellList& cells, const GameTile& cell) {
    return std::any_of(cells.begin(), cells.end(), [&cell](const Ref<GameTile>& r) { return r.Get() == &cell; });
}

template <class Entries>
bool HasRay(const Entries& entries, const DirectionTile& ray) {
    return std::any_of(entries.begin(), entries.end(), [&ray](const auto& e) { return e.first == ray; });
}

// One step of a ray front: the cell it reached and the steps it has left.
struct FrontStep {
    EDirection direction;
    GameTile* cell;
    int count;
};

// The next cell of a ray that still has steps left, when it exists and lies in the window.
GameTile* NextInWindow(const GameTile& from, EDirection direction, int count) {
    if (count < 1) return nullptr;
    GameTile* next = from.GetConnectTileOrNull(direction);
    return next && InWindow(*next) ? next : nullptr;
}

}  // namespace

void GameTile::RegisterBombPop(GameBlock* block) {
    if (IsBombing || !block) return;
    IsBombing = true;
    const EID id = block->ID();
    if (IBombEffects* effects = FindBombEffects()) effects->ShowBomb(id, block->Color(), *this);
    RegisterBombStartTile(id);
    StartRoutine(BombPopRoutine());
}

void GameTile::RegisterBombStartTile(EID id) {
    BlastRays r(*this);
    switch (id) {
        case EID::HORIZONTAL:
            r.Pair(EDirection::LEFT, EDirection::RIGHT, this, 99);
            break;
        case EID::VERTICAL:
            r.Pair(EDirection::UP, EDirection::DOWN, this, 99);
            break;
        case EID::RHOMBUS:
            if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->BombCircle);
            r.Straight(this, 4);
            r.Diagonals(this, 2);
            r.AroundNeighbours(3);
            break;
        case EID::X:
            r.Diagonals(this, 99);
            break;
        case EID::FIZZ:
            r.Straight(this, 2);
            r.Diagonals(this, 2);
            break;
        default:
            break;  // colour bombs, fish and every other id lay no rays
    }
    if (r.rays.empty()) return;
    EnterRays(r.rays, IsFreeJam());
    RegisterBombTile(r.rays);
}

void GameTile::EnterRays(const std::vector<DirectionTile>& rays, bool jam) {
    for (const DirectionTile& ray : rays) {
        if (!HasRay(jamTiles, ray)) jamTiles.emplace_back(ray, jam);
        if (!HasRay(shieldDirectionTiles, ray)) shieldDirectionTiles.emplace_back(ray, true);
    }
}

void GameTile::RegisterBombTile(const std::vector<DirectionTile>& rays) {
    for (const auto& [ray, jam] : jamTiles)
        if (ray.direction != EDirection::NONE) rocketJamTiles.emplace_back(RayCells(ray), jam);
    for (const auto& [ray, hits] : shieldDirectionTiles)
        if (ray.direction != EDirection::NONE) shieldTileLists.emplace_back(RayCells(ray), hits);

    // Ring 0 and ring 1 both hold the first step of every ray; ring k (k of 1 or more) the k-th.
    CellList ring;
    std::vector<FrontStep> front;
    for (const DirectionTile& ray : rays) {
        const GameTile* start = ray.tile.Get();
        if (!start) continue;
        if (GameTile* next = NextInWindow(*start, ray.direction, ray.count)) {
            ring.emplace_back(next);
            front.push_back({ray.direction, next, ray.count - 1});
        }
    }
    bombPopList.push_back(std::move(ring));
    // Every step spends one of a ray's count, so the rings end after at most the longest count.
    for (;;) {
        CellList nextRing;
        std::vector<FrontStep> nextFront;
        for (const FrontStep& step : front) {
            nextRing.emplace_back(step.cell);
            if (GameTile* next = NextInWindow(*step.cell, step.direction, step.count))
                nextFront.push_back({step.direction, next, step.count - 1});
        }
        bombPopList.push_back(std::move(nextRing));
        if (nextFront.empty()) break;
        front = std::move(nextFront);
    }
}

platform::Routine GameTile::BombPopRoutine() {
    co_await platform::WaitUntil([] { return AnimationManager::AnimCount.Value() == 0; });
    RegisterFloorPop();
    // Hits set off chains whose blasts run inside this loop, so the ring is copied and the
    // fields are read by index: nothing a nested call does can invalidate the walk.
    for (std::size_t r = 0; r < bombPopList.size(); ++r) {
        const CellList ring = bombPopList[r];
        for (const Ref<GameTile>& ref : ring)
            if (GameTile* target = ref.Get()) FireRingCell(*target);
        co_await platform::WaitForSeconds(kRingInterval);
    }
    bombPopList.clear();
    rocketJamTiles.clear();
    shieldDirectionTiles.clear();
    shieldTileLists.clear();
    jamTiles.clear();
    IsBombing = false;
}

void GameTile::FireRingCell(GameTile& target) {
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // Jam: a carrying ray lays jam and stops at a jam-hater; a ray without jam starts carrying at
    // free jam. The last list that answered is the one whose flag changes.
    std::size_t jamList = kNone;
    bool jamStop = false;
    bool jamStart = false;
    for (std::size_t i = 0; i < rocketJamTiles.size(); ++i) {
        const auto [cells, carries] = rocketJamTiles[i];
        if (!cells || !Holds(*cells, target)) continue;
        if (carries) {
            target.RegisterJamPop();
            if (target.IsJamHateBlock()) {
                jamStop = true;
                jamList = i;
            }
        } else if (target.IsFreeJam()) {
            jamStart = true;
            jamList = i;
        }
    }
    // The double colour-bomb flood with jam lays it on every cell it reaches.
    if (jamTiles.size() == 1 && jamTiles.front().first.direction == EDirection::NONE) target.RegisterJamPop();

    const bool antiBomb = target.IsAntiBomb();

    std::size_t hitList = kNone;
    if (shieldDirectionTiles.size() == 1) {
        target.BombPop();
    } else {
        for (std::size_t i = 0; i < shieldTileLists.size(); ++i) {
            const auto [cells, hits] = shieldTileLists[i];
            if (!cells || !Holds(*cells, target)) continue;
            hitList = i;
            if (hits) target.BombPop();  // repeated hits on one cell land once
        }
    }

    if (jamList < rocketJamTiles.size()) {
        if (jamStop) rocketJamTiles[jamList].second = false;
        if (jamStart) rocketJamTiles[jamList].second = true;
    }
    if (antiBomb && hitList < shieldTileLists.size()) shieldTileLists[hitList].second = false;
}
