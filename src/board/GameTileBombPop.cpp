// Blasts on a cell: a special block that goes off lays rays (direction, start cell, length), the
// cell turns them into rings of cells and into a jam list and a hit list per ray, and a routine
// fires the rings one after another. Jam travels along the rays that carry it; an anti-bomb block
// closes the hit list it stands on.
#include <algorithm>
#include <cstdint>
#include <span>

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

bool InWindow(const IBoardGrid* grid, const GameTile& cell) {
    return !grid || grid->IsPreViewTile(cell);
}

// Appends the ray's start cell and the cells after it in its direction, count cells in all, cut
// short at the board's edge or the window's, and answers their stretch; empty when the start lies
// outside the window.
GameTile::CellRange RayCells(const IBoardGrid* grid, const DirectionTile& ray, GameTile::CellList& cells) {
    const auto begin = static_cast<std::uint32_t>(cells.size());
    GameTile* current = ray.tile.Get();
    if (current && InWindow(grid, *current) && ray.count >= 1) {
        cells.emplace_back(current);
        for (int i = 1; i < ray.count; ++i) {
            current = current->GetConnectTileOrNull(ray.direction);
            if (!current || !InWindow(grid, *current)) break;
            cells.emplace_back(current);
        }
    }
    return {begin, static_cast<std::uint32_t>(cells.size())};
}

// The cells of a ray, laid once per ray: the jam list and the hit list of one ray hold the same
// cells, and no list changes once laid.
GameTile::CellRange RayCellsOnce(const IBoardGrid* grid, const DirectionTile& ray, GameTile::CellList& cells,
                                 std::vector<std::pair<const DirectionTile*, GameTile::CellRange>>& made) {
    for (const auto& [known, range] : made)
        if (*known == ray) return range;
    made.emplace_back(&ray, RayCells(grid, ray, cells));
    return made.back().second;
}

std::uint64_t HandleKey(platform::ObjectId id) {
    return (static_cast<std::uint64_t>(id.slot) << 32) | id.generation;
}

bool Holds(std::span<const Ref<GameTile>> cells, const GameTile& cell) {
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
GameTile* NextInWindow(const IBoardGrid* grid, const GameTile& from, EDirection direction, int count) {
    if (count < 1) return nullptr;
    GameTile* next = from.GetConnectTileOrNull(direction);
    return next && InWindow(grid, *next) ? next : nullptr;
}

// Scratch of the ring and list building, kept between blasts (a blast never builds inside
// another's building).
struct BuildScratch {
    std::vector<FrontStep> front;
    std::vector<FrontStep> nextFront;
    std::vector<std::pair<const DirectionTile*, GameTile::CellRange>> made;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> entries;  // cell key, list bit (hit lists above 64)
};

BuildScratch& Scratch() {
    static BuildScratch scratch;
    return scratch;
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

void GameTile::EnterRays(std::span<const DirectionTile> rays, bool jam) {
    for (const DirectionTile& ray : rays) {
        if (!HasRay(jamTiles, ray)) jamTiles.emplace_back(ray, jam);
        if (!HasRay(shieldDirectionTiles, ray)) shieldDirectionTiles.emplace_back(ray, true);
    }
}

void GameTile::RegisterBombTile(std::span<const DirectionTile> rays) {
    const IBoardGrid* grid = IBoardGrid::Current();
    BuildScratch& scratch = Scratch();
    scratch.made.clear();
    for (const auto& [ray, jam] : jamTiles)
        if (ray.direction != EDirection::NONE)
            rocketJamTiles.emplace_back(RayCellsOnce(grid, ray, rayCells, scratch.made), jam);
    for (const auto& [ray, hits] : shieldDirectionTiles)
        if (ray.direction != EDirection::NONE)
            shieldTileLists.emplace_back(RayCellsOnce(grid, ray, rayCells, scratch.made), hits);
    scratch.made.clear();
    IndexBlastLists();

    // Ring 0 and ring 1 both hold the first step of every ray; ring k (k of 1 or more) the k-th.
    // Nothing else adds rings while they are laid, so each is filled in place.
    std::vector<FrontStep>& front = scratch.front;
    std::vector<FrontStep>& nextFront = scratch.nextFront;
    front.clear();
    CellList& ring = bombPopList.emplace_back();
    ring.reserve(rays.size());
    for (const DirectionTile& ray : rays) {
        const GameTile* start = ray.tile.Get();
        if (!start) continue;
        if (GameTile* next = NextInWindow(grid, *start, ray.direction, ray.count)) {
            ring.emplace_back(next);
            front.push_back({ray.direction, next, ray.count - 1});
        }
    }
    // Every step spends one of a ray's count, so the rings end after at most the longest count.
    for (;;) {
        CellList& nextRing = bombPopList.emplace_back();
        nextRing.reserve(front.size());
        nextFront.clear();
        for (const FrontStep& step : front) {
            nextRing.emplace_back(step.cell);
            if (GameTile* next = NextInWindow(grid, *step.cell, step.direction, step.count))
                nextFront.push_back({step.direction, next, step.count - 1});
        }
        if (nextFront.empty()) break;
        front.swap(nextFront);
    }
}

void GameTile::IndexBlastLists() {
    blastListsOfCell.clear();
    indexedJamLists = 0;
    indexedHitLists = 0;
    constexpr std::size_t kBits = 64;
    if (rocketJamTiles.size() > kBits || shieldTileLists.size() > kBits) return;  // asked list by list

    auto& entries = Scratch().entries;
    entries.clear();
    for (std::size_t i = 0; i < rocketJamTiles.size(); ++i)
        for (const platform::Ref<GameTile>& ref : ListCells(rocketJamTiles[i].first))
            entries.emplace_back(HandleKey(ref.Id()), i);
    for (std::size_t i = 0; i < shieldTileLists.size(); ++i)
        for (const platform::Ref<GameTile>& ref : ListCells(shieldTileLists[i].first))
            entries.emplace_back(HandleKey(ref.Id()), kBits + i);
    std::sort(entries.begin(), entries.end());
    for (const auto& [key, list] : entries) {
        if (blastListsOfCell.empty() || blastListsOfCell.back().cell != key) blastListsOfCell.push_back({key, 0, 0});
        BlastListsOfCell& lists = blastListsOfCell.back();
        if (list < kBits)
            lists.jamLists |= std::uint64_t{1} << list;
        else
            lists.hitLists |= std::uint64_t{1} << (list - kBits);
    }
    indexedJamLists = rocketJamTiles.size();
    indexedHitLists = shieldTileLists.size();
}

platform::Routine GameTile::BombPopRoutine() {
    co_await platform::WaitUntil([] { return AnimationManager::AnimCount.Value() == 0; });
    RegisterFloorPop();
    // Hits set off chains whose blasts run inside this loop, so the fields are read by index:
    // nothing a nested call does (it may only add rings after this one) can invalidate the walk.
    for (std::size_t r = 0; r < bombPopList.size(); ++r) {
        for (std::size_t c = 0; r < bombPopList.size() && c < bombPopList[r].size(); ++c) {
            const platform::Ref<GameTile> ref = bombPopList[r][c];
            if (GameTile* target = ref.Get()) FireRingCell(*target);
        }
        co_await platform::WaitForSeconds(kRingInterval);
    }
    ReleaseBlastLists();
    IsBombing = false;
}

void GameTile::ReleaseBlastLists() {
    ReleaseBlastList(bombPopList);
    ReleaseBlastList(jamTiles);
    ReleaseBlastList(rocketJamTiles);
    ReleaseBlastList(shieldDirectionTiles);
    ReleaseBlastList(shieldTileLists);
    ReleaseBlastList(rayCells);
    ReleaseBlastList(blastListsOfCell);
    indexedJamLists = 0;
    indexedHitLists = 0;
}

void GameTile::FireRingCell(GameTile& target) {
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // The lists that hold the target, from the index while it answers for them; lists it does not
    // know are searched.
    std::uint64_t jamMask = 0;
    std::uint64_t hitMask = 0;
    const std::size_t jamKnown = indexedJamLists <= rocketJamTiles.size() ? indexedJamLists : 0;
    const std::size_t hitKnown = indexedHitLists <= shieldTileLists.size() ? indexedHitLists : 0;
    if (jamKnown != 0 || hitKnown != 0) {
        const std::uint64_t key = HandleKey(target.Id());
        auto it = std::lower_bound(blastListsOfCell.begin(), blastListsOfCell.end(), key,
                                   [](const BlastListsOfCell& e, std::uint64_t k) { return e.cell < k; });
        if (it != blastListsOfCell.end() && it->cell == key) {
            jamMask = it->jamLists;
            hitMask = it->hitLists;
        }
    }
    const auto jamHolds = [&](std::size_t i) {
        if (i < jamKnown) return ((jamMask >> i) & 1u) != 0;
        return Holds(ListCells(rocketJamTiles[i].first), target);
    };
    const auto hitHolds = [&](std::size_t i) {
        if (i < hitKnown) return ((hitMask >> i) & 1u) != 0;
        return Holds(ListCells(shieldTileLists[i].first), target);
    };

    // Jam: a carrying ray lays jam and stops at a jam-hater; a ray without jam starts carrying at
    // free jam. The last list that answered is the one whose flag changes.
    std::size_t jamList = kNone;
    bool jamStop = false;
    bool jamStart = false;
    for (std::size_t i = 0; i < rocketJamTiles.size(); ++i) {
        if (!jamHolds(i)) continue;
        if (rocketJamTiles[i].second) {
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
            if (!hitHolds(i)) continue;
            hitList = i;
            if (shieldTileLists[i].second) target.BombPop();  // repeated hits on one cell land once
        }
    }

    if (jamList < rocketJamTiles.size()) {
        if (jamStop) rocketJamTiles[jamList].second = false;
        if (jamStart) rocketJamTiles[jamList].second = true;
    }
    if (antiBomb && hitList < shieldTileLists.size()) shieldTileLists[hitList].second = false;
}
