// Drop and refill: the passes that mark which blocks fall (straight along a chain or sliding
// diagonally past a stuck column), the drop wave that moves them one cell, the refill of the
// START cells from the spawn table, the special START cells and the falling relics, and the
// gravity arrows.
#include <algorithm>
#include <memory>
#include <optional>

#include "board/BoardRules.h"
#include "board/DataContainer.h"
#include "board/DropHold.h"
#include "board/GameBlock.h"
#include "board/GameTile.h"
#include "board/SpecialTileItemList.h"
#include "board/StageManager.h"
#include "board/TileManager.h"
#include "common/DynamicObjectPool.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"

namespace {

constexpr const char* kGravityArrowTemplate = "GravityObj";
constexpr float kGravityWaveSeconds = 0.15f;

// The diagonal a block slides along, by its cell's gravity and the side of the pass.
EDirection SlideDirection(EDirection gravity, EDirection side) {
    const bool left = side == EDirection::LEFT;
    switch (gravity) {
        case EDirection::DOWN:
            return left ? EDirection::DOWN_LEFT : EDirection::DOWN_RIGHT;
        case EDirection::UP:
            return left ? EDirection::UP_RIGHT : EDirection::UP_LEFT;
        case EDirection::LEFT:
            return left ? EDirection::UP_LEFT : EDirection::DOWN_LEFT;
        case EDirection::RIGHT:
            return left ? EDirection::DOWN_RIGHT : EDirection::UP_RIGHT;
        default:
            return left ? EDirection::NONE : EDirection::RIGHT;
    }
}

std::optional<BlockProperty> PropertyOf(EID id) {
    const DataContainer* data = DataContainer::GetInstance();
    return data ? data->GetObstacleDataOrNULL(id) : std::nullopt;
}

// A special START cell's outcome keeps no colour of its own for these kinds; one that names a
// colour keeps it (a colourless line or area bomb would never match, and a colour bomb swapped
// with it would find no colour to turn into bombs); one without a colour takes the fallback
// block's.
EColor OutcomeColour(const BlockInfo& outcome, const std::optional<BlockInfo>& fallback) {
    switch (outcome.ID) {
        case EID::COLOR_BOMB:
        case EID::DROP_RELIC1:
        case EID::DROP_RELIC2:
        case EID::SHIELD:
        case EID::DROP_RELIC3:
            return EColor::NONE;
        default:
            break;
    }
    if (outcome.color != EColor::NONE) return outcome.color;
    return fallback ? fallback->color : EColor::NONE;
}

// The extra chance of a DROP_RELIC3 outcome after moves without one; from five moves on its
// weight is 100 outright.
int RelicThreeWeight(int ownWeight, int movesWithout) {
    switch (movesWithout) {
        case 1:
            return ownWeight + 5;
        case 2:
            return ownWeight + 10;
        case 3:
            return ownWeight + 30;
        case 4:
            return ownWeight + 50;
        default:
            return movesWithout >= 5 ? 100 : ownWeight;
    }
}

// Draws one outcome by percent: r from 0 to 99 loses each weight in list order, the outcome that
// takes it below 0 is drawn; when the weights run out first the outcome is empty.
template <class WeightOf>
BlockInfo DrawOutcome(const std::vector<SpecialItemStatus>& items, WeightOf weightOf) {
    int r = platform::Random::Range(0, 100);
    for (const SpecialItemStatus& item : items) {
        r -= weightOf(item);
        if (r < 0) return item.blockInfo;
    }
    return BlockInfo{EID::NONE, EColor::NONE, 1, 0};
}

}  // namespace

// ---------------------------------------------------------------- flat view of the board

void TileManager::RefreshDropLinks() const {
    const std::size_t cells = static_cast<std::size_t>(columns * rows);
    if (dropLinksVersion_ == linksVersion_ && links_.size() == cells) return;
    dropLinksVersion_ = linksVersion_;
    auto gridOf = [this](const GameTile* cell) { return cell ? GridIndex(cell->Matrix()) : -1; };
    links_.assign(cells, CellLinks{});
    for (const CellRef& ref : tileDictionary) {
        const GameTile* cell = ref.Get();
        const int grid = gridOf(cell);
        if (grid < 0) continue;
        CellLinks& links = links_[static_cast<std::size_t>(grid)];
        for (int d = 0; d < 8; ++d) links.connect[d] = gridOf(cell->GetConnectTileOrNull(static_cast<EDirection>(d)));
        links.next = gridOf(GetNextTileOrNull(*cell));
        links.previous = gridOf(GetPreviousTileOrNull(*cell));
        links.exit = gridOf(cell->ExitTile());
    }
    chainGrids_.resize(endToStartTiles.size());
    for (std::size_t c = 0; c < endToStartTiles.size(); ++c) {
        chainGrids_[c].clear();
        for (const CellRef& ref : endToStartTiles[c]) chainGrids_[c].push_back(gridOf(ref.Get()));
    }
}

void TileManager::ReadDropFacts() const {
    RefreshDropLinks();
    facts_.assign(links_.size(), CellFacts{});
    for (const CellRef& ref : tileDictionary) {
        GameTile* cell = ref.Get();
        const int grid = cell ? GridIndex(cell->Matrix()) : -1;
        if (grid < 0) continue;
        CellFacts& f = facts_[static_cast<std::size_t>(grid)];
        f.cell = cell;
        f.kind = cell->TileKind();
        f.gravity = cell->DropDirection();
        const DropHold hold = ReadDropHold(*cell);
        f.normal = hold.normal;
        f.cover = hold.cover;
        f.releases = hold.Releases();
        f.takesBlocks = hold.everyLetsGo && KindTakesFallingBlocks(f.kind);
        f.normalFalls = f.normal && f.normal->IsDropAble();
    }
    // Barricade bits as CheckBarricade reads them: a horizontal piece lies on its cell's top edge,
    // a vertical one on its left edge.
    auto mark = [this](MapCell at, std::uint8_t bit) {
        const int grid = GridIndex(at);
        if (grid >= 0) facts_[static_cast<std::size_t>(grid)].barred |= bit;
    };
    for (const auto& [at, marker] : barricadesHorizontalObjs) {
        mark(at, 1);                // UP
        mark({at.x, at.y - 1}, 2);  // DOWN of the cell above
    }
    for (const auto& [at, marker] : barricadesVerticalObjs) {
        mark(at, 8);                // LEFT and every other side
        mark({at.x - 1, at.y}, 4);  // RIGHT of the cell on the left
    }
}

int TileManager::Live(int grid) const { return grid >= 0 && facts_[static_cast<std::size_t>(grid)].cell ? grid : -1; }

bool TileManager::Barred(int grid, EDirection direction) const {
    const std::uint8_t bits = facts_[static_cast<std::size_t>(grid)].barred;
    switch (direction) {
        case EDirection::UP:
            return bits & 1;
        case EDirection::DOWN:
            return bits & 2;
        case EDirection::RIGHT:
            return bits & 4;
        default:
            return bits & 8;
    }
}

// GameTile::IsDroppedAble.
bool TileManager::DroppedAble(int grid) const {
    if (grid < 0) return false;
    const CellFacts& f = facts_[static_cast<std::size_t>(grid)];
    return f.cell && f.takesBlocks && (!f.normal || f.normal->IsDropped);
}

int TileManager::PastLaddersAt(int grid) const {
    int guard = 0;
    while (grid >= 0 && facts_[static_cast<std::size_t>(grid)].kind == ETileKind::LADDER) {
        if (++guard > 10000) return -1;
        const CellFacts& f = facts_[static_cast<std::size_t>(grid)];
        grid = f.gravity == EDirection::NONE
                   ? -1
                   : Live(links_[static_cast<std::size_t>(grid)].connect[static_cast<int>(f.gravity)]);
    }
    return grid;
}

// GameTile::IsDropAble.
bool TileManager::DropAble(int grid, EDirection direction) const {
    if (grid < 0) return false;
    const CellFacts& f = facts_[static_cast<std::size_t>(grid)];
    if (!f.cell || !f.releases) return false;
    const CellLinks& links = links_[static_cast<std::size_t>(grid)];
    if (const int exit = Live(links.exit); exit >= 0) return DroppedAble(exit);
    if (direction == EDirection::NONE) return true;
    if (Barred(grid, direction)) return false;
    return DroppedAble(PastLaddersAt(Live(links.connect[static_cast<int>(direction)])));
}

int TileManager::StraightTargetAt(int grid) const {
    const CellLinks& links = links_[static_cast<std::size_t>(grid)];
    if (const int exit = Live(links.exit); exit >= 0) return exit;
    const EDirection gravity = facts_[static_cast<std::size_t>(grid)].gravity;
    if (gravity == EDirection::NONE) return grid;  // the cell itself, as a step of no direction
    return PastLaddersAt(Live(links.connect[static_cast<int>(gravity)]));
}

// ---------------------------------------------------------------- marking passes

bool TileManager::DropCheck() {
    ReadDropFacts();
    bool first = MarkSideSlides(EDirection::LEFT);
    if (!first) first = MarkSideSlides(EDirection::RIGHT);
    const bool straight = MarkStraightFalls();
    bool again = MarkSideSlides(EDirection::LEFT);
    if (!again) again = MarkSideSlides(EDirection::RIGHT);
    return again || first || straight;
}

bool TileManager::CheckDrop() {
    ReadDropFacts();
    return MarkStraightFalls();
}

bool TileManager::CheckDirectionDrop(EDirection side) {
    ReadDropFacts();
    return MarkSideSlides(side);
}

bool TileManager::MarkStraightFalls() {
    bool marked = false;
    for (const std::vector<int>& chain : chainGrids_) {
        // The END end (index 0) never falls straight; walking up from it lets every block of a
        // column above a gap count its own cell as free for the block above it.
        for (std::size_t i = 1; i < chain.size(); ++i) {
            const int grid = chain[i];
            if (grid < 0 || !DropAble(grid, facts_[static_cast<std::size_t>(grid)].gravity)) continue;
            if (!DroppedAble(StraightTargetAt(grid))) continue;
            facts_[static_cast<std::size_t>(grid)].normal->IsDropped = true;
            marked = true;
        }
    }
    return marked;
}

bool TileManager::MarkSideSlides(EDirection side) {
    bool marked = false;
    const std::size_t walkBound = tileDictionary.size();
    // Whether the column flows below a cell: the walk down the chain from it meets a cell that
    // takes a block before one that holds its block fast. Each cell's answer is kept while no
    // block is marked (marking is the only change the pass makes), so the pass walks each chain
    // once instead of once per cell above.
    enum : std::uint8_t { kUnknown, kFlows, kStuck };
    std::vector<std::uint8_t>& flowsFrom = flowsFromScratch_;
    flowsFrom.assign(facts_.size(), kUnknown);
    std::vector<int>& walkedCells = walkedCellsScratch_;
    auto next = [this](int grid) { return Live(links_[static_cast<std::size_t>(grid)].next); };
    auto flowsBelow = [&](int start) {
        walkedCells.clear();
        bool flows = false;
        std::size_t steps = 0;
        for (int walked = start; walked >= 0 && steps <= walkBound; walked = next(walked), ++steps) {
            const std::uint8_t known = flowsFrom[static_cast<std::size_t>(walked)];
            if (known != kUnknown) {
                flows = known == kFlows;
                break;
            }
            walkedCells.push_back(walked);
            if (DroppedAble(walked)) {
                flows = true;
                break;
            }
            if (!DropAble(walked, EDirection::NONE)) break;
        }
        for (int grid : walkedCells) flowsFrom[static_cast<std::size_t>(grid)] = flows ? kFlows : kStuck;
        return flows;
    };
    for (const std::vector<int>& chain : chainGrids_) {
        for (const int grid : chain) {
            if (grid < 0 || !DropAble(grid, EDirection::NONE)) continue;
            // Every test here only reads the board, so the cheap one goes first: most blocks
            // have no free cell on their diagonal at all.
            CellFacts& f = facts_[static_cast<std::size_t>(grid)];
            const EDirection slide = SlideDirection(f.gravity, side);
            const int target = slide == EDirection::NONE
                                   ? -1
                                   : Live(links_[static_cast<std::size_t>(grid)].connect[static_cast<int>(slide)]);
            if (!DroppedAble(target)) continue;

            // A block whose column below still flows falls straight instead.
            const int below = next(grid);
            if (DroppedAble(below)) continue;
            if (flowsBelow(below)) continue;
            if (!NotBlockState(target, grid, side)) continue;
            CellFacts& into = facts_[static_cast<std::size_t>(target)];
            if (into.normal && !into.normal->IsDropped) continue;
            f.cell->SideDropDirection = slide;
            f.cell->IsSideDrop = true;
            f.normal->IsDropped = true;
            into.cell->IsDroppedBlock = true;
            marked = true;
            std::fill(flowsFrom.begin(), flowsFrom.end(), kUnknown);
        }
    }
    return marked;
}

bool TileManager::CheckNotBlockState(const GameTile& target, const GameTile& source, EDirection side) const {
    // Asked on its own, outside a check: the facts are taken fresh.
    ReadDropFacts();
    const int targetGrid = GridIndex(target.Matrix()), sourceGrid = GridIndex(source.Matrix());
    return targetGrid >= 0 && sourceGrid >= 0 && NotBlockState(targetGrid, sourceGrid, side);
}

bool TileManager::NotBlockState(int target, int source, EDirection side) const {
    const CellFacts& targetFacts = facts_[static_cast<std::size_t>(target)];
    if (!DroppedAble(target) || targetFacts.kind == ETileKind::START) return false;
    auto previous = [this](int grid) { return Live(links_[static_cast<std::size_t>(grid)].previous); };
    const int feeder = previous(target);
    if (feeder < 0) return true;
    auto gravityOf = [this](int grid) { return facts_[static_cast<std::size_t>(grid)].gravity; };

    // Pairs of barricade pieces around the corner the two cells share close the diagonal. The side
    // is a screen direction here (a vertical piece on the source's left or right edge).
    if (const int below = Live(links_[static_cast<std::size_t>(source)].next); below >= 0) {
        if (Barred(source, side) && Barred(below, side)) return false;
        if (Barred(feeder, gravityOf(feeder)) && Barred(below, side)) return false;
    }
    if (facts_[static_cast<std::size_t>(feeder)].kind == ETileKind::VOID) return true;
    if (Barred(source, gravityOf(source)) && Barred(feeder, gravityOf(feeder))) return false;
    if (Barred(source, gravityOf(source)) && Barred(source, side)) return false;

    // Upstream of the target: a block that can still come down to it refuses the slide, a stuck
    // one lets it through.
    int upstream = feeder;
    for (std::size_t steps = 0; upstream >= 0 && steps <= tileDictionary.size(); ++steps) {
        const CellFacts& up = facts_[static_cast<std::size_t>(upstream)];
        if (up.kind == ETileKind::START) {
            if (up.normal && (!up.normalFalls || !DropAble(upstream, EDirection::NONE))) return true;
            return up.cover && !up.cover->Property().moveProperty.AnotherDrop;
        }
        if (DropAble(upstream, up.gravity)) return false;
        if (up.normal) return true;
        upstream = previous(upstream);
    }
    return true;
}

// ---------------------------------------------------------------- drop wave

const std::vector<GameTile*>& TileManager::DropWaveStarts() const {
    std::vector<GameTile*>& starts = dropWaveStarts_;
    starts.clear();
    for (const CellRef& ref : endTiles)
        if (GameTile* end = ref.Get()) starts.push_back(end);
    // A chain that stops short of an END cell (it ran into another chain, a VOID cell or the
    // edge) would otherwise never move its blocks while the passes keep marking them, and the
    // cascade would never settle. Its END end starts a wave too, unless an earlier chain holds it.
    for (std::size_t c = 0; c < endToStartTiles.size(); ++c) {
        const Chain& chain = endToStartTiles[c];
        GameTile* last = chain.empty() ? nullptr : chain.front().Get();
        if (!last || last->TileKind() == ETileKind::END || !IsExistEndToStartTile(last)) continue;
        const ChainPos pos = chainOfCell[static_cast<std::size_t>(GridIndex(last->Matrix()))];
        if (pos.chain == static_cast<int>(c) && pos.index == 0) starts.push_back(last);
    }
    return starts;
}

void TileManager::Drop() {
    // Both waves are kept scratch: the drop runs every other frame of a cascade.
    std::vector<CellRef>& wave = dropWave_;
    std::vector<CellRef>& next = dropWaveNext_;
    wave.clear();
    for (GameTile* start : DropWaveStarts()) wave.emplace_back(start);
    // Each wave steps one cell toward the START ends; more waves than cells would mean a cycle.
    for (std::size_t waves = 0; !wave.empty(); ++waves) {
        if (waves > tileDictionary.size()) {
            platform::Log::Error("TileManager: the drop wave ran past as many steps as the board has cells; it stops");
            return;
        }
        next.clear();
        for (const CellRef& ref : wave) {
            GameTile* cell = ref.Get();
            if (!cell) continue;
            cell->Drop();
            if (GameTile* upstream = GetPreviousTileOrNull(*cell)) next.emplace_back(upstream);
        }
        wave.swap(next);
    }
}

// ---------------------------------------------------------------- refill

bool TileManager::IsAbleToCreateBlock() const {
    bool able = false;
    for (const CellRef& ref : startTiles)
        if (const GameTile* start = ref.Get())
            if (start->IsCreateBlock()) able = true;
    return able;
}

void TileManager::PrepareNewBlock(GameBlock& block, GameTile& start, EColor colour, EID id, int hp, int etc) const {
    block.Init();
    block.Setting(colour, id, hp, etc);
    block.SetProperty(PropertyOf(id));
    block.SetStartTile(&start);
    block.ApplySprite();
}

EID TileManager::DueRelic() const {
    const StageManager* stage = StageManager::GetInstance();
    const IBoardRules* rules = IBoardRules::Current();
    if (!stage || !rules) return EID::NONE;
    auto due = [&](EID relic) {
        return stage->IsMissionBeing(relic) && !stage->IsMissionClear(relic) && rules->GetRelicCoolTime(relic) < 1;
    };
    if (due(EID::DROP_RELIC2)) return EID::DROP_RELIC2;
    if (due(EID::DROP_RELIC1)) return EID::DROP_RELIC1;
    return EID::NONE;
}

void TileManager::CreateBlock() {
    IBoardRules* rules = IBoardRules::Current();
    if (!rules) return;

    // A due relic takes one free plain START cell; when none is free it waits for a later pass.
    if (const EID relic = DueRelic(); relic != EID::NONE) {
        std::vector<GameTile*> free;
        for (const CellRef& ref : startTiles)
            if (GameTile* start = ref.Get())
                if (start->IsCreateBlock() && !start->IsSpecialTile) free.push_back(start);
        if (!free.empty()) {
            GameTile* cell = free[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(free.size())))];
            if (GameBlock* block = rules->GetGameBlockOrNull(relic)) {
                PrepareNewBlock(*block, *cell, EColor::NONE, relic, 1, 0);
                rules->SetRelicCoolTime(relic, 2);
            }
        }
    }

    for (const CellRef& ref : startTiles) {
        GameTile* cell = ref.Get();
        if (!cell || !cell->IsCreateBlock()) continue;
        if (cell->IsSpecialTile)
            CreateSpecialStartBlock(*cell);
        else
            CreatePlainStartBlock(*cell);
    }
}

void TileManager::CreatePlainStartBlock(GameTile& cell) {
    IBoardRules* rules = IBoardRules::Current();
    const StageManager* stage = StageManager::GetInstance();
    const StageInfo* info = stage ? stage->stageInfo.get() : nullptr;
    const std::optional<BlockInfo> entry = info ? info->GetRandomBlock() : std::nullopt;
    if (!entry || !rules) return;
    GameBlock* block = rules->GetGameBlockOrNull(entry->ID);
    if (!block) return;
    // Only the stage's own colours: a stage of blue and purple must not refill with red.
    const EColor colour = info->HasColor(entry->color) ? entry->color : info->GetRandomColor();
    PrepareNewBlock(*block, cell, colour, entry->ID, 1, entry->ETC);
}

void TileManager::CreateSpecialStartBlock(GameTile& cell) {
    IBoardRules* rules = IBoardRules::Current();
    if (!rules) return;
    const StageManager* stage = StageManager::GetInstance();
    const StageInfo* info = stage ? stage->stageInfo.get() : nullptr;
    const SpecialTileItemList* table = SpecialTileItemList::GetInstance();
    const std::unique_ptr<std::vector<SpecialItemStatus>> items =
        table ? table->GetSpecialItems(cell.SpecialTileValue) : nullptr;

    const std::optional<BlockInfo> fallback = info ? info->GetRandomBlock() : std::nullopt;
    const bool stageClear = stage && stage->IsStageClear();
    const bool relicSpawner = cell.SpecialTileValue == 1 || cell.SpecialTileValue == 2;
    auto coloured = [&fallback](BlockInfo outcome) {
        outcome.color = OutcomeColour(outcome, fallback);
        return outcome;
    };

    std::optional<BlockInfo> chosen;
    if (!relicSpawner) {
        chosen = fallback;
        if (items) {
            const BlockInfo outcome =
                coloured(DrawOutcome(*items, [](const SpecialItemStatus& item) { return item.persent; }));
            if (outcome.ID != EID::NONE && !stageClear) chosen = outcome;
        }
    } else if (!items) {
        if (fallback) chosen = BlockInfo{fallback->ID, fallback->color, 1, 0};
    } else {
        const int movesWithout = _dropReclicCount;
        const BlockInfo outcome = coloured(DrawOutcome(*items, [movesWithout](const SpecialItemStatus& item) {
            return item.blockInfo.ID == EID::DROP_RELIC3 ? RelicThreeWeight(item.persent, movesWithout) : item.persent;
        }));
        bool useFallback = outcome.ID == EID::NONE || stageClear || (stage && stage->IsMissionClear(EID::DROP_RELIC3));
        if (stage && stage->IsMissionBeing(EID::DROP_RELIC3)) {
            int left = 0;
            for (const auto& mission : stage->preMissions)
                if (mission && mission->ID == EID::DROP_RELIC3) left = mission->count;
            const std::size_t enough = static_cast<std::size_t>(std::max(left / 2, 1));
            if (rules->GetBlocksToUseID(EID::DROP_RELIC3).size() >= enough) {
                _dropReclicCount = 0;
                if (outcome.ID == EID::DROP_RELIC3) useFallback = true;
            }
        } else if (outcome.ID == EID::DROP_RELIC3) {
            useFallback = true;
        }
        chosen = useFallback ? fallback : std::optional<BlockInfo>(outcome);
        if (chosen && chosen->ID == EID::DROP_RELIC3) _dropReclicCount = 0;
    }

    if (!chosen) return;
    GameBlock* block = rules->GetGameBlockOrNull(chosen->ID);
    if (!block) return;
    PrepareNewBlock(*block, cell, chosen->color, chosen->ID, chosen->HP, chosen->ETC);
    if (!relicSpawner) block->AttachBombDummy();
}

// ---------------------------------------------------------------- gravity arrows

void TileManager::ShowGravity() { StartRoutine(GravityArrows()); }

platform::Routine TileManager::GravityArrows() {
    std::vector<CellRef> wave = startTiles;
    // Chains are finite, but VOID cells are stepped over along their own gravity, which a broken
    // board could lead round in a circle.
    const std::size_t bound = tileDictionary.size() + 1;
    for (std::size_t waves = 0; !wave.empty() && waves <= bound; ++waves) {
        std::vector<CellRef> next;
        DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
        for (const CellRef& ref : wave) {
            GameTile* cell = ref.Get();
            if (!cell) continue;
            // The arrow returns itself to the pool; the scene may give no arrow at all.
            if (platform::GameObject* arrow = pool ? pool->GetObjectForType(kGravityArrowTemplate, true) : nullptr) {
                arrow->transform().SetPosition(cell->transform().position());
                switch (cell->DropDirection()) {
                    case EDirection::DOWN:
                        arrow->transform().SetRotationZ(0.f);
                        break;
                    case EDirection::RIGHT:
                        arrow->transform().SetRotationZ(90.f);
                        break;
                    case EDirection::UP:
                        arrow->transform().SetRotationZ(180.f);
                        break;
                    case EDirection::LEFT:
                        arrow->transform().SetRotationZ(270.f);
                        break;
                    default:
                        break;
                }
            }
            GameTile* following = GetNextTileOrNull(*cell);
            for (std::size_t steps = 0; following && following->TileKind() == ETileKind::VOID; ++steps)
                following = steps < bound ? following->GetConnectTileOrNull(following->DropDirection()) : nullptr;
            if (following) next.emplace_back(following);
        }
        co_await platform::WaitForSeconds(kGravityWaveSeconds);
        wave = std::move(next);
    }
}

// ---------------------------------------------------------------- single steps

void TileManager::DropTest() {
    if (CheckDrop()) Drop();
}

void TileManager::CreateBlockTest() {
    if (IsAbleToCreateBlock()) CreateBlock();
}
