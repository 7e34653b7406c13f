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
    if (dropLinksVersion_ == linksVersion_ && flat_.links.size() == cells) return;
    dropLinksVersion_ = linksVersion_;
    auto gridOf = [this](const GameTile* cell) { return cell ? GridIndex(cell->Matrix()) : -1; };
    flat_.columns = columns;
    flat_.links.assign(cells, BoardFacts::CellLinks{});
    for (const CellRef& ref : tileDictionary) {
        const GameTile* cell = ref.Get();
        const int grid = gridOf(cell);
        if (grid < 0) continue;
        BoardFacts::CellLinks& links = flat_.links[static_cast<std::size_t>(grid)];
        for (int d = 0; d < 8; ++d)
            links.connect[static_cast<std::size_t>(d)] = gridOf(cell->GetConnectTileOrNull(static_cast<EDirection>(d)));
        links.next = gridOf(GetNextTileOrNull(*cell));
        links.previous = gridOf(GetPreviousTileOrNull(*cell));
        links.exit = gridOf(cell->ExitTile());
    }
    flat_.chains.resize(endToStartTiles.size());
    for (std::size_t c = 0; c < endToStartTiles.size(); ++c) {
        flat_.chains[c].clear();
        for (const CellRef& ref : endToStartTiles[c]) flat_.chains[c].push_back(gridOf(ref.Get()));
    }
}

// Inline into its two callers here: every read asks it for every cell.
[[gnu::always_inline]] inline void TileManager::ReadCellFacts(GameTile& cell, BoardFacts::CellFacts& f,
                                                          bool withPopFacts) const {
    f.cell = &cell;
    f.kind = cell.TileKind();
    f.gravity = cell.DropDirection();
    const DropHold hold = ReadDropHold(cell);
    f.normal = hold.normal;
    f.cover = hold.cover;
    f.releases = hold.Releases();
    f.takesBlocks = hold.everyLetsGo && KindTakesFallingBlocks(f.kind);
    if (withPopFacts) {
        f.popAble = hold.pops;
        // IsPreViewTile, inline: every cell asks it at every read.
        const MapCell m = cell.Matrix();
        const int dx = m.x - preViewMap_leftTopTile_matrix.x, dy = m.y - preViewMap_leftTopTile_matrix.y;
        f.inWindow = dx >= 0 && dx < kScreenCells && dy >= 0 && dy < kScreenCells;
    }
}

void TileManager::ReadDropFactsUnlessKept(std::uint64_t unchangedSince) const {
    if (unchangedSince == 0 || unchangedSince != factsRead_) ReadDropFacts();
}

void TileManager::ReadDropFacts(bool withPopFacts) const {
    RefreshDropLinks();
    ++factsRead_;
    flat_.BeginRead();
    flat_.read = factsRead_;
    flat_.withPopFacts = withPopFacts;
    for (const CellRef& ref : tileDictionary) {
        GameTile* cell = ref.Get();
        if (!cell) continue;
        const int grid = flat_.GridOf(cell->Matrix());
        if (grid < 0) continue;
        ReadCellFacts(*cell, flat_.facts[static_cast<std::size_t>(grid)], withPopFacts);
    }
    // Barricade bits as CheckBarricade reads them: a horizontal piece lies on its cell's top edge,
    // a vertical one on its left edge.
    auto mark = [this](MapCell at, std::uint8_t bit) {
        const int grid = GridIndex(at);
        if (grid >= 0) flat_.facts[static_cast<std::size_t>(grid)].barred |= bit;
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

const BoardFacts* TileManager::ReadBoardFacts(bool withPopFacts, std::uint64_t unchangedSince) const {
    if (unchangedSince != 0 && unchangedSince == factsRead_ && (flat_.withPopFacts || !withPopFacts)) {
        flat_.ForgetWalks();
        return &flat_;
    }
    ReadDropFacts(withPopFacts);
    return &flat_;
}

// ---------------------------------------------------------------- marking passes

bool TileManager::DropCheck(std::uint64_t unchangedSince) {
    ReadDropFactsUnlessKept(unchangedSince);
    // Every mark needs a cell that takes a falling block, and only a mark opens another: a board
    // with none open has nothing to mark.
    if (!flat_.AnyOpen()) return false;
    bool first = MarkSideSlides(EDirection::LEFT);
    if (!first) first = MarkSideSlides(EDirection::RIGHT);
    const bool straight = MarkStraightFalls();
    // With no mark set since, the passes would see what the first ones saw.
    if (!first && !straight) return false;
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
    for (const std::vector<int>& chain : flat_.chains) {
        // The END end (index 0) never falls straight; walking up from it lets every block of a
        // column above a gap count its own cell as free for the block above it.
        for (std::size_t i = 1; i < chain.size(); ++i) {
            const int grid = chain[i];
            if (grid < 0 || !flat_.DropAble(grid, flat_.facts[static_cast<std::size_t>(grid)].gravity)) continue;
            if (!flat_.DroppedAble(flat_.StraightTargetAt(grid))) continue;
            flat_.facts[static_cast<std::size_t>(grid)].normal->IsDropped = true;
            marked = true;
        }
    }
    return marked;
}

const std::vector<TileManager::SlideCandidate>& TileManager::SlideCandidates(EDirection side) {
    // What can change during a check is only the marks, so the cells that could ever slide (a
    // block that is free to leave, a live cell on the diagonal that takes blocks) are the same
    // for every pass of the check; only the marks are tested pass by pass. Both sides are found
    // in one walk.
    const int which = side == EDirection::LEFT ? 0 : 1;
    if (slideCandidatesRead_ == factsRead_) return slideCandidates_[which];
    slideCandidatesRead_ = factsRead_;
    slideCandidates_[0].clear();
    slideCandidates_[1].clear();
    for (const std::vector<int>& chain : flat_.chains) {
        for (const int grid : chain) {
            if (grid < 0) continue;
            const BoardFacts::CellFacts& f = flat_.facts[static_cast<std::size_t>(grid)];
            if (!f.cell || !f.releases) continue;
            const BoardFacts::CellLinks& links = flat_.links[static_cast<std::size_t>(grid)];
            for (int k = 0; k < 2; ++k) {
                const EDirection slide = SlideDirection(f.gravity, k == 0 ? EDirection::LEFT : EDirection::RIGHT);
                if (slide == EDirection::NONE) continue;
                const int target = flat_.Live(links.connect[static_cast<std::size_t>(slide)]);
                if (target < 0 || !flat_.facts[static_cast<std::size_t>(target)].takesBlocks) continue;
                slideCandidates_[k].push_back({grid, target, flat_.Live(links.exit), slide});
            }
        }
    }
    return slideCandidates_[which];
}

bool TileManager::MarkSideSlides(EDirection side) {
    bool marked = false;
    const std::size_t walkBound = tileDictionary.size();
    // Whether the column flows below a cell: the walk down the chain from it meets a cell that
    // takes a block before one that holds its block fast. Each cell's answer is kept while no
    // block is marked (marking is the only change the pass makes), so the pass walks each chain
    // once instead of once per cell above. An answer counts only under the current stamp.
    std::vector<std::uint32_t>& flowsStamp = flowsStampScratch_;
    std::vector<std::uint8_t>& flowsFrom = flowsFromScratch_;
    if (flowsStamp.size() != flat_.facts.size()) {
        flowsStamp.assign(flat_.facts.size(), 0);
        flowsFrom.assign(flat_.facts.size(), 0);
    }
    auto newStamp = [&] {
        if (++flowsStamp_ == 0) {
            std::fill(flowsStamp.begin(), flowsStamp.end(), 0);
            flowsStamp_ = 1;
        }
    };
    newStamp();
    std::vector<int>& walkedCells = walkedCellsScratch_;
    auto next = [this](int grid) { return flat_.Live(flat_.links[static_cast<std::size_t>(grid)].next); };
    auto flowsBelow = [&](int start) {
        walkedCells.clear();
        bool flows = false;
        std::size_t steps = 0;
        for (int walked = start; walked >= 0 && steps <= walkBound; walked = next(walked), ++steps) {
            if (flowsStamp[static_cast<std::size_t>(walked)] == flowsStamp_) {
                flows = flowsFrom[static_cast<std::size_t>(walked)] != 0;
                break;
            }
            walkedCells.push_back(walked);
            if (flat_.DroppedAble(walked)) {
                flows = true;
                break;
            }
            if (!flat_.DropAble(walked, EDirection::NONE)) break;
        }
        for (int grid : walkedCells) {
            flowsStamp[static_cast<std::size_t>(grid)] = flowsStamp_;
            flowsFrom[static_cast<std::size_t>(grid)] = flows ? 1 : 0;
        }
        return flows;
    };
    for (const SlideCandidate& c : SlideCandidates(side)) {
        // The marks part of DropAble(grid, NONE) and DroppedAble(target).
        if (c.exit >= 0 && !flat_.DroppedAble(c.exit)) continue;
        BoardFacts::CellFacts& into = flat_.facts[static_cast<std::size_t>(c.target)];
        if (into.normal && !into.normal->IsDropped) continue;

        // A block whose column below still flows falls straight instead.
        const int below = next(c.grid);
        if (flat_.DroppedAble(below)) continue;
        if (flowsBelow(below)) continue;
        if (!NotBlockState(c.target, c.grid, side)) continue;
        BoardFacts::CellFacts& f = flat_.facts[static_cast<std::size_t>(c.grid)];
        f.cell->SideDropDirection = c.slide;
        f.cell->IsSideDrop = true;
        f.normal->IsDropped = true;
        into.cell->IsDroppedBlock = true;
        marked = true;
        newStamp();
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
    const BoardFacts::CellFacts& targetFacts = flat_.facts[static_cast<std::size_t>(target)];
    if (!flat_.DroppedAble(target) || targetFacts.kind == ETileKind::START) return false;
    auto previous = [this](int grid) { return flat_.Live(flat_.links[static_cast<std::size_t>(grid)].previous); };
    const int feeder = previous(target);
    if (feeder < 0) return true;
    auto gravityOf = [this](int grid) { return flat_.facts[static_cast<std::size_t>(grid)].gravity; };

    // Pairs of barricade pieces around the corner the two cells share close the diagonal. The side
    // is a screen direction here (a vertical piece on the source's left or right edge).
    if (const int below = flat_.Live(flat_.links[static_cast<std::size_t>(source)].next); below >= 0) {
        if (flat_.Barred(source, side) && flat_.Barred(below, side)) return false;
        if (flat_.Barred(feeder, gravityOf(feeder)) && flat_.Barred(below, side)) return false;
    }
    if (flat_.facts[static_cast<std::size_t>(feeder)].kind == ETileKind::VOID) return true;
    if (flat_.Barred(source, gravityOf(source)) && flat_.Barred(feeder, gravityOf(feeder))) return false;
    if (flat_.Barred(source, gravityOf(source)) && flat_.Barred(source, side)) return false;

    // Upstream of the target: a block that can still come down to it refuses the slide, a stuck
    // one lets it through.
    int upstream = feeder;
    for (std::size_t steps = 0; upstream >= 0 && steps <= tileDictionary.size(); ++steps) {
        const BoardFacts::CellFacts& up = flat_.facts[static_cast<std::size_t>(upstream)];
        if (up.kind == ETileKind::START) {
            if (up.normal && (!up.normal->IsDropAble() || !flat_.DropAble(upstream, EDirection::NONE))) return true;
            return up.cover && !up.cover->Property().moveProperty.AnotherDrop;
        }
        if (flat_.DropAble(upstream, up.gravity)) return false;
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

void TileManager::Drop(std::uint64_t unchangedSince) {
    // The cells' facts are read once for the whole drop: a cell whose block cannot leave along
    // its gravity is passed over without asking it, and the cells a drop changes (the cell, where
    // its block went, a tunnel's exit) are read again at once.
    ReadDropFactsUnlessKept(unchangedSince);
    // Both waves are kept scratch: the drop runs every other frame of a cascade.
    std::vector<int>& wave = dropWave_;
    std::vector<int>& next = dropWaveNext_;
    wave.clear();
    for (GameTile* start : DropWaveStarts()) wave.push_back(GridIndex(start->Matrix()));
    // Each wave steps one cell toward the START ends; more waves than cells would mean a cycle.
    for (std::size_t waves = 0; !wave.empty(); ++waves) {
        if (waves > tileDictionary.size()) {
            platform::Log::Error("TileManager: the drop wave ran past as many steps as the board has cells; it stops");
            break;
        }
        next.clear();
        for (const int grid : wave) {
            if (flat_.Live(grid) < 0) continue;
            DropCell(grid);
            if (const int upstream = flat_.Live(flat_.links[static_cast<std::size_t>(grid)].previous); upstream >= 0)
                next.push_back(upstream);
        }
        wave.swap(next);
    }
    // The blocks have moved: no read from before the drop holds any more.
    ++factsRead_;
}

void TileManager::DropCell(int grid) {
    BoardFacts::CellFacts& f = flat_.facts[static_cast<std::size_t>(grid)];
    GameTile& cell = *f.cell;
    const BoardFacts::CellLinks& links = flat_.links[static_cast<std::size_t>(grid)];
    const bool side = cell.IsSideDrop;
    const int exit = flat_.Live(links.exit);
    // GameTile::Drop leaves such a cell as it is.
    if (!side && exit < 0 && f.gravity != EDirection::NONE && !flat_.DropAble(grid, f.gravity)) return;
    const EDirection direction = side ? cell.SideDropDirection : f.gravity;
    const int target = direction == EDirection::NONE
                           ? -1
                           : flat_.Live(links.connect[static_cast<std::size_t>(direction)]);
    cell.Drop();
    auto reread = [this](int at) {
        if (flat_.Live(at) < 0) return;
        BoardFacts::CellFacts& again = flat_.facts[static_cast<std::size_t>(at)];
        ReadCellFacts(*again.cell, again, false);
    };
    reread(grid);
    reread(target);
    reread(flat_.PastLaddersAt(target));
    reread(exit);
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

std::vector<TileManager::CellRef> TileManager::TakeGravityList() {
    if (gravityLists_.empty()) return {};
    std::vector<CellRef> list = std::move(gravityLists_.back());
    gravityLists_.pop_back();
    return list;
}

void TileManager::GiveGravityList(std::vector<CellRef>&& list) {
    list.clear();
    gravityLists_.push_back(std::move(list));
}

platform::Routine TileManager::GravityArrows() {
    // Two kept lists, given back when the arrows are done (arrows shown again before then take
    // lists of their own).
    std::vector<CellRef> wave = TakeGravityList();
    std::vector<CellRef> next = TakeGravityList();
    wave.assign(startTiles.begin(), startTiles.end());
    // Chains are finite, but VOID cells are stepped over along their own gravity, which a broken
    // board could lead round in a circle.
    const std::size_t bound = tileDictionary.size() + 1;
    for (std::size_t waves = 0; !wave.empty() && waves <= bound; ++waves) {
        next.clear();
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
        wave.swap(next);
    }
    GiveGravityList(std::move(wave));
    GiveGravityList(std::move(next));
}

// ---------------------------------------------------------------- single steps

void TileManager::DropTest() {
    if (CheckDrop()) Drop();
}

void TileManager::CreateBlockTest() {
    if (IsAbleToCreateBlock()) CreateBlock();
}
