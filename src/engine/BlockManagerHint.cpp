// The hint search: one possible move on the settled screen window. Every registered block, in
// registration order, is tried as the centre that gives way, in the directions UP, LEFT, RIGHT,
// DOWN; a special centre may pair with a neighbour into a combination, and any centre may make
// a shape from the arms of one colour around its cell.
//
// The drop and pop answers are the ones the match search reads: the board's flat view
// (BoardFacts) when the board keeps one, else each cell's own (GameTile). The search runs for
// every try of a shuffle (up to a thousand in one frame), so it looks each cell up once per call
// and keeps its candidates in scratch that outlives the call. A cell's blocks are read once for
// its swap answers; colours are compared before any answer that looks past a cell; and once the
// answer can only be a pair, the other centres are not looked at.
#include <algorithm>
#include <cstdint>

#include "board/BoardFacts.h"
#include "board/BoardGrid.h"
#include "board/DropHold.h"
#include "board/GameBlock.h"
#include "board/GameTile.h"
#include "engine/BlockManager.h"

using platform::Ref;

namespace {

// Sides are EDirection values of the four straight directions: UP 0, LEFT 1, RIGHT 2, DOWN 3,
// so the opposite of side s is 3 - s.
EDirection Opposite(EDirection d) { return static_cast<EDirection>(3 - static_cast<int>(d)); }

// Side A of a main direction; side B is its opposite.
constexpr int kSideA[4] = {/* UP */ 1, /* LEFT */ 3, /* RIGHT */ 0, /* DOWN */ 2};

bool PairsAsCentre(EID id) {
    switch (id) {
        case EID::HORIZONTAL:
        case EID::VERTICAL:
        case EID::RHOMBUS:
        case EID::X:
        case EID::COLOR_BOMB:
        case EID::FISH:
            return true;
        default:
            return false;
    }
}

// The place of a bomb kind in the preference after combinations; -1 for a plain match.
int SpecialRank(EItem item) {
    switch (item) {
        case EItem::COLOR_BOMB:
            return 0;
        case EItem::RHOMBUS_BOMB:
            return 1;
        case EItem::X_BOMB:
            return 2;
        case EItem::VERTICAL_BOMB:
            return 3;
        case EItem::HORIZONTAL_BOMB:
            return 4;
        default:
            return -1;
    }
}

// A line bomb lies across the mover's way.
EItem LineBomb(EDirection moverDirection) {
    return moverDirection == EDirection::UP || moverDirection == EDirection::DOWN ? EItem::VERTICAL_BOMB
                                                                                  : EItem::HORIZONTAL_BOMB;
}

// One stamp per search, process-wide, so a cell's slot from another search never counts.
std::uint32_t g_hintStamp = 0;

}  // namespace

// ---------------------------------------------------------------- cell look-ups

namespace {

// Bits of HintCell::rules. The swap answers come from the cell's blocks (DropHold); the pop answer
// from the board's flat view when it holds the cell, else from the cell itself.
constexpr std::uint8_t kLetsSwap = 1u << 0;  // GameTile::IsSwapAble toward a side, barricades aside
constexpr std::uint8_t kSwaps = 1u << 1;     // GameTile::IsSwapAble(NONE)
constexpr std::uint8_t kPops = 1u << 2;      // GameTile::IsPopAble

}  // namespace

int BlockManager::HintSlot(GameTile* cell) {
    if (cell->hintStamp == hintStamp_) {
        const int known = cell->hintSlot;
        if (known >= 0 && static_cast<std::size_t>(known) < hintCells_.size() &&
            hintCells_[static_cast<std::size_t>(known)].cell == cell)
            return known;
    }
    return HintNewSlot(cell);
}

[[gnu::noinline]] int BlockManager::HintNewSlot(GameTile* cell) {
    // A cell of the flat view has its slot at its grid position; any other is added after them.
    if (hintFacts_)
        if (const int grid = hintFacts_->GridOf(*cell); grid >= 0) return HintGridSlot(grid);
    hintCells_.emplace_back();
    const int slot = static_cast<int>(hintCells_.size()) - 1;
    HintRead(slot, cell, -1);
    return slot;
}

int BlockManager::HintGridSlot(int grid) {
    if (!hintCells_[static_cast<std::size_t>(grid)].cell)
        HintRead(grid, hintFacts_->facts[static_cast<std::size_t>(grid)].cell, grid);
    return grid;
}

void BlockManager::HintRead(int slot, GameTile* cell, int grid) {
    HintCell& entry = hintCells_[static_cast<std::size_t>(slot)];
    entry.cell = cell;
    entry.grid = grid;
    entry.next.fill(-2);
    const DropHold hold = ReadDropHold(*cell);
    entry.normal = hold.normal;
    if (hold.normal) entry.colorKey = static_cast<int>(hold.normal->Color());
    std::uint8_t rules = (hold.LetsSwap() ? kLetsSwap : 0u) | (hold.Swaps() ? kSwaps : 0u);
    if (grid >= 0) {
        const BoardFacts::CellFacts& f = hintFacts_->facts[static_cast<std::size_t>(grid)];
        entry.inScreen = f.inWindow;
        if (f.popAble) rules |= kPops;
    } else {
        entry.inScreen = !hintGrid_ || hintGrid_->IsPreViewTile(*cell);
        if (cell->IsPopAble()) rules |= kPops;
    }
    entry.rules = rules;
    cell->hintStamp = hintStamp_;
    cell->hintSlot = slot;
}

int BlockManager::HintNext(int slot, int side) {
    const int known = hintCells_[static_cast<std::size_t>(slot)].next[static_cast<std::size_t>(side)];
    return known != -2 ? known : HintNewNext(slot, side);
}

[[gnu::noinline]] int BlockManager::HintNewNext(int slot, int side) {
    int found = -1;
    if (const int grid = hintCells_[static_cast<std::size_t>(slot)].grid; grid >= 0) {
        const int at = hintFacts_->Live(
            hintFacts_->links[static_cast<std::size_t>(grid)].connect[static_cast<std::size_t>(side)]);
        if (at >= 0) found = HintGridSlot(at);
    } else if (GameTile* neighbour = hintCells_[static_cast<std::size_t>(slot)].cell->GetConnectTileOrNull(
                   static_cast<EDirection>(side))) {
        found = HintSlot(neighbour);  // may move hintCells_
    }
    hintCells_[static_cast<std::size_t>(slot)].next[static_cast<std::size_t>(side)] = found;
    return found;
}

bool BlockManager::HintCanLeave(int slot, int side) {
    HintCell& entry = hintCells_[static_cast<std::size_t>(slot)];
    const auto bit = static_cast<std::uint8_t>(1u << side);
    if (!(entry.leaveKnown & bit)) {
        entry.leaveKnown |= bit;
        const auto direction = static_cast<EDirection>(side);
        if ((entry.rules & kLetsSwap) && (entry.grid >= 0 ? !hintFacts_->Barred(entry.grid, direction)
                                                          : entry.cell->IsSwapAbleToUseDirection(direction)))
            entry.leave |= bit;
    }
    return (entry.leave & bit) != 0;
}

bool BlockManager::HintStays(int slot) {
    HintCell& entry = hintCells_[static_cast<std::size_t>(slot)];
    if (entry.staysKnown) return entry.stays;
    // The block falls when it may drop and its cell lets it leave along the cell's gravity.
    const GameBlock& block = *entry.normal;
    bool falls = false;
    if (block.Property().moveProperty.Drop) {
        if (const GameTile* own = block.Tile()) {
            if (own == entry.cell && entry.grid >= 0) {
                falls = hintFacts_->DropAble(entry.grid, hintFacts_->facts[static_cast<std::size_t>(entry.grid)].gravity);
            } else {
                falls = own->IsDropAble(own->DropDirection());
            }
        }
    }
    entry.staysKnown = true;
    entry.stays = !falls;
    return entry.stays;
}

bool BlockManager::HintArmBlock(int slot) {
    const HintCell& entry = hintCells_[static_cast<std::size_t>(slot)];
    return entry.inScreen && entry.normal && (entry.rules & kPops) && HintStays(slot);
}

bool BlockManager::HintCentre(int slot) {
    const HintCell& entry = hintCells_[static_cast<std::size_t>(slot)];
    return entry.inScreen && (entry.rules & kSwaps);
}

int BlockManager::HintStep(int slot, int colorKey) {
    if (slot < 0) return -1;
    return hintCells_[static_cast<std::size_t>(slot)].colorKey == colorKey && HintArmBlock(slot) ? slot : -1;
}

// ---------------------------------------------------------------- candidates

bool BlockManager::HintPlainIsMoot() const {
    // A plain match is the answer only when no pair and no bomb shape is found.
    if (hintPair_.rank >= 0) return true;
    for (const bool found : hintHasSpecial_)
        if (found) return true;
    return false;
}

void BlockManager::HintPairs(GameBlock* center, int centerSlot) {
    const int centerId = static_cast<int>(center->ID());
    if (centerId < 0 || centerId > 6) return;  // the kinds that combine
    for (int i = 0; i < 4; ++i) {
        const int s = HintNext(centerSlot, i);
        if (s < 0) continue;
        const HintCell& entry = hintCells_[static_cast<std::size_t>(s)];
        GameBlock* partner = entry.normal;
        if (!entry.inScreen || !partner) continue;
        const int id = static_cast<int>(partner->ID());
        if (id < 0 || id > 6) continue;
        // The combination of two kinds, looked up in the table once per call.
        std::int8_t& known = hintCombines_[static_cast<std::size_t>(centerId * 7 + id)];
        if (known == kCombineUnknown) {
            const auto it = combines.find(*CombineCode(center->ID()) + *CombineCode(partner->ID()));
            known = it == combines.end() ? kNoCombine : static_cast<std::int8_t>(it->second);
        }
        if (known == kNoCombine) continue;
        const auto pairCombine = static_cast<ECombine>(known);
        // A colour bomb with a plain block is the weakest pair; otherwise the stronger
        // combination wins and the first found keeps a tie. The partner's own answers come
        // last: they only read the board.
        const int rank = pairCombine == ECombine::RAINBOW_NORMAL ? 0 : static_cast<int>(pairCombine);
        if (rank <= hintPair_.rank) continue;
        if (!HintCanLeave(s, 3 - i) || !HintStays(s)) continue;
        hintPair_ = HintPair{center, partner, static_cast<EDirection>(i), pairCombine, rank};
    }
}

void BlockManager::HintRecord(EItem item, GameBlock* center, int centerSlot, const std::array<int, 2>& main,
                              int mainCount, int moverSlot, int moverSide, std::initializer_list<int> extra) {
    const int rank = SpecialRank(item);
    if (rank >= 0 && hintHasSpecial_[static_cast<std::size_t>(rank)]) return;  // the first of a kind stays
    if (rank < 0 && HintPlainIsMoot()) return;
    HintCandidate& candidate =
        rank < 0 ? hintPlain_.emplace_back() : hintSpecial_[static_cast<std::size_t>(rank)];
    if (rank >= 0) hintHasSpecial_[static_cast<std::size_t>(rank)] = true;
    candidate.item = item;
    candidate.center = center;
    candidate.centerSlot = centerSlot;
    candidate.mover = hintCells_[static_cast<std::size_t>(moverSlot)].normal;
    candidate.moverDirection = static_cast<EDirection>(moverSide);
    candidate.count = 0;
    auto add = [this, &candidate](int slot, int countsAt) {
        candidate.blocks[static_cast<std::size_t>(candidate.count)] = hintCells_[static_cast<std::size_t>(slot)].normal;
        candidate.slots[static_cast<std::size_t>(candidate.count)] = countsAt;
        ++candidate.count;
    };
    for (int k = 0; k < mainCount; ++k) add(main[static_cast<std::size_t>(k)], main[static_cast<std::size_t>(k)]);
    // The mover is scored where it lands: on the centre's cell.
    for (const int slot : extra) add(slot, slot == moverSlot ? centerSlot : slot);
}

void BlockManager::HintShapes(GameBlock* center, int centerSlot, int d, const std::array<int, 4>& around, bool onA,
                              bool onB, bool onBack) {
    // The main arm never provides the mover: its first block differs from the centre's colour,
    // its second matches the first. The caller has compared colours: every move below has its
    // mover next to the centre (back, side A or side B) and takes either the main arm's second
    // block or both the side B and the back block.
    const int first = around[static_cast<std::size_t>(d)];
    const int x = hintCells_[static_cast<std::size_t>(first)].colorKey;
    const int back = 3 - d;
    const int sideA = kSideA[d];
    const int sideB = 3 - sideA;
    const int nearA = around[static_cast<std::size_t>(sideA)];
    const int nearB = around[static_cast<std::size_t>(sideB)];
    const int nearBack = around[static_cast<std::size_t>(back)];

    const int second = HintNext(first, d);
    const bool onSecond = second >= 0 && hintCells_[static_cast<std::size_t>(second)].colorKey == x;
    if (!onSecond && !(onB && onBack)) return;

    std::array<int, 2> main{first, -1};
    int mainCount = 1;
    if (onSecond && HintArmBlock(second)) {
        main[1] = second;
        mainCount = 2;
    }
    // Every move needs an arm to take the first block and the centre to give way; both only
    // read the board, so they are asked once a move is found (each move ends the search here).
    auto record = [&](EItem item, int moverSlot, int moverSide, std::initializer_list<int> extra) {
        if (item == EItem::NONE && HintPlainIsMoot()) return;
        if (HintArmBlock(first) && HintCentre(centerSlot))
            HintRecord(item, center, centerSlot, main, mainCount, moverSlot, moverSide, extra);
    };

    // The arms (back, side A, side B) hold up to two blocks of colour x next to the centre; they
    // are walked only as far as the rules look. Their first blocks are the movers: the back one
    // steps along d onto the centre's cell, the side ones across.
    const int a1 = onA ? HintStep(nearA, x) : -1;
    if (mainCount == 1) {
        // A first block on side A does not spoil the move from side B: the row N1, mover, back
        // block still forms (the other side is found from the back direction).
        const int b1 = onB ? HintStep(nearB, x) : -1;
        if (b1 < 0 || !HintCanLeave(b1, sideA)) return;
        const int k1 = onBack ? HintStep(nearBack, x) : -1;
        if (k1 >= 0) record(EItem::NONE, b1, sideA, {b1, k1});
        return;
    }

    const int k1 = onBack ? HintStep(nearBack, x) : -1;
    const int k2 = k1 >= 0 ? HintStep(HintNext(k1, back), x) : -1;
    const int b1 = onB ? HintStep(nearB, x) : -1;
    const int b2 = b1 >= 0 ? HintStep(HintNext(b1, sideB), x) : -1;
    const int backCount = k1 < 0 ? 0 : k2 < 0 ? 1 : 2;
    const int countB = b1 < 0 ? 0 : b2 < 0 ? 1 : 2;
    auto backQualifies = [&] { return k1 >= 0 && HintCanLeave(k1, d); };
    auto aQualifies = [&] { return a1 >= 0 && HintCanLeave(a1, sideB); };
    auto bQualifies = [&] { return b1 >= 0 && HintCanLeave(b1, sideA); };

    enum class Step { S, R, R2, Q, P };
    Step step;
    if (backCount == 2) {
        if (countB == 0) {
            step = Step::P;
        } else if (bQualifies()) {
            record(EItem::COLOR_BOMB, b1, sideA, {k1, k2, b1});
            return;
        } else {
            step = Step::Q;
        }
    } else if (countB == 0) {
        step = Step::R;
    } else if (countB == 2) {
        if (backQualifies()) {
            record(EItem::RHOMBUS_BOMB, k1, d, {b1, b2, k1});
            return;
        }
        step = Step::S;
    } else {
        if (k1 >= 0 && a1 >= 0 && backQualifies()) {
            record(EItem::X_BOMB, k1, d, {b1, a1, k1});
            return;
        }
        step = Step::R;
    }

    if (step == Step::S) {
        if (aQualifies()) {
            record(EItem::RHOMBUS_BOMB, a1, sideB, {b1, b2, a1});
            return;
        }
        if (bQualifies()) {
            record(EItem::NONE, b1, sideA, {b1});
            return;
        }
        step = Step::Q;
    }
    if (step == Step::R) {
        if (k1 < 0) {
            step = Step::Q;
        } else if (bQualifies()) {
            record(LineBomb(static_cast<EDirection>(sideA)), b1, sideA, {k1, b1});
            return;
        } else {
            step = Step::R2;
        }
    }
    if (step == Step::R2) {
        if (aQualifies()) {
            record(LineBomb(static_cast<EDirection>(sideB)), a1, sideB, {k1, a1});
            return;
        }
        step = Step::Q;
    }
    if (step == Step::Q) {
        if (bQualifies()) {
            record(EItem::NONE, b1, sideA, {b1});
            return;
        }
    }
    // Step P.
    if (aQualifies())
        record(EItem::NONE, a1, sideB, {a1});
    else if (backQualifies())
        record(EItem::NONE, k1, d, {k1});
}

// ---------------------------------------------------------------- score of a plain match

void BlockManager::HintScoreFacets(int slot) {
    HintCell& entry = hintCells_[static_cast<std::size_t>(slot)];
    if (entry.scoreKnown) return;
    entry.scoreKnown = true;
    int colours = 0;
    auto side = [&](const GameBlock& block) {
        const BlockPopProperty& pop = block.Property().popProperty;
        if (pop.SidePop || pop.SideColorPop) entry.sideFlat += 10;
        if (pop.SideColorPop) entry.sideColor[static_cast<std::size_t>(colours++)] = block.Color();
    };
    if (const GameBlock* top = entry.cell->GetTopBlockOrNull()) {
        side(*top);
        if (const GameBlock* normal = entry.cell->NormalBlock())
            if (GetBlockKind(normal->ID()) == EBlockKind::OBSTACLE) side(*normal);
    }
    if (const GameBlock* floor = entry.cell->GetBlockOrNULL(EDepth::FLOOR)) {
        if (floor->Property().popProperty.Break) entry.floorBreak = 10;
        entry.jam = floor->ID() == EID::JAM;
    }
    entry.sideColorCount = colours;
}

int BlockManager::HintScore(const HintCandidate& candidate) {
    int score = 0;
    int jam = 0;
    for (int k = 0; k < candidate.count; ++k) {
        const GameBlock* block = candidate.blocks[static_cast<std::size_t>(k)];
        const int slot = candidate.slots[static_cast<std::size_t>(k)];
        // Base value rule: every block that is not a colour bomb counts 5.
        if (block->ID() != EID::COLOR_BOMB) score += 5;
        const EColor colour = block->Color();
        for (int side = 0; side < 4; ++side) {
            const int s = HintNext(slot, side);
            if (s < 0) continue;
            HintScoreFacets(s);
            const HintCell& neighbour = hintCells_[static_cast<std::size_t>(s)];
            score += neighbour.sideFlat;
            for (int c = 0; c < neighbour.sideColorCount; ++c)
                if (neighbour.sideColor[static_cast<std::size_t>(c)] == colour) score += 10;
        }
        HintScoreFacets(slot);
        const HintCell& own = hintCells_[static_cast<std::size_t>(slot)];
        score += own.floorBreak;
        if (own.jam) ++jam;
    }
    if (jam > 0 && jam < candidate.count) score += 10 * (candidate.count - jam);
    return score;
}

// ---------------------------------------------------------------- search and selection

HintInfo BlockManager::HintResult(const HintCandidate& candidate) {
    HintInfo hint;
    hint.eItem = candidate.item;
    hint.combine = ECombine::NONE;
    hint.centerBlock = candidate.center;
    hint.centerBlockDirection = Opposite(candidate.moverDirection);
    hint.moveBlock = candidate.mover;
    hint.moveBlockDirection = candidate.moverDirection;
    static_assert(decltype(hint.blocks)::capacity() >= std::tuple_size_v<decltype(candidate.blocks)>);
    for (int k = 0; k < candidate.count; ++k) hint.blocks.push_back(Ref<GameBlock>(candidate.blocks[static_cast<std::size_t>(k)]));
    return hint;
}

std::optional<HintInfo> BlockManager::HintCheck() {
    // The search only reads the board: the cells keep their drop and pop answers for the call.
    const GameBlock::SteadyBoardScope steady;
    // The board and its view hold for this call only.
    struct ForgetBoard {
        BlockManager& manager;
        ~ForgetBoard() {
            manager.hintGrid_ = nullptr;
            manager.hintFacts_ = nullptr;
        }
    } forget{*this};
    hintGrid_ = GameBlock::SteadyBoardScope::Grid();
    hintFacts_ = hintGrid_ ? hintGrid_->ReadBoardFacts(true) : nullptr;
    hintCells_.clear();
    hintCells_.reserve(256);  // once: a full window and its border
    if (hintFacts_) hintCells_.resize(hintFacts_->facts.size());
    if (++g_hintStamp == 0) ++g_hintStamp;
    hintStamp_ = g_hintStamp;
    hintPlain_.clear();
    hintHasSpecial_.fill(false);
    hintPair_ = HintPair{};
    hintCombines_.fill(kCombineUnknown);

    for (const Ref<GameBlock>& ref : blockList) {
        GameBlock* center = ref.Get();
        if (!center) continue;
        // Past a combination or a colour bomb shape no shape changes the answer; only a
        // stronger pair does.
        const bool shapesCount = hintPair_.rank <= 0 && !hintHasSpecial_[0];
        const bool pairs = PairsAsCentre(center->ID());
        if (!shapesCount && !pairs) continue;
        GameTile* cell = center->Tile();
        if (!cell) continue;
        const int slot = HintSlot(cell);
        if (!hintCells_[static_cast<std::size_t>(slot)].inScreen) continue;
        // A pair does not depend on the main direction, and a repeat never replaces the best.
        if (pairs) {
            if (!HintCentre(slot)) continue;
            HintPairs(center, slot);
        }
        if (hintPair_.rank > 0 || hintHasSpecial_[0]) continue;
        // Colours first, since they cost nothing: a shape toward d needs a first block of
        // another colour than the centre's and a neighbour of that colour to move in.
        std::array<int, 4> around{};
        std::array<int, 4> colours{};
        for (int side = 0; side < 4; ++side) {
            const int s = HintNext(slot, side);
            around[static_cast<std::size_t>(side)] = s;
            colours[static_cast<std::size_t>(side)] = s < 0 ? -1 : hintCells_[static_cast<std::size_t>(s)].colorKey;
        }
        const int own = static_cast<int>(center->Color());
        for (int d = 0; d < 4; ++d) {
            const int x = colours[static_cast<std::size_t>(d)];
            if (x < 0 || x == own) continue;
            const int sideA = kSideA[d];
            const bool onA = colours[static_cast<std::size_t>(sideA)] == x;
            const bool onB = colours[static_cast<std::size_t>(3 - sideA)] == x;
            const bool onBack = colours[static_cast<std::size_t>(3 - d)] == x;
            if (onA || onB || onBack) HintShapes(center, slot, d, around, onA, onB, onBack);
        }
    }

    auto pairResult = [this] {
        HintInfo hint;
        hint.combine = hintPair_.combine;
        hint.centerBlock = hintPair_.center;
        hint.centerBlockDirection = hintPair_.direction;
        hint.moveBlock = hintPair_.partner;
        hint.moveBlockDirection = Opposite(hintPair_.direction);
        hint.blocks = {Ref<GameBlock>(hintPair_.center), Ref<GameBlock>(hintPair_.partner)};
        return hint;
    };
    if (hintPair_.rank > 0) return pairResult();
    for (std::size_t k = 0; k < hintSpecial_.size(); ++k)
        if (hintHasSpecial_[k]) return HintResult(hintSpecial_[k]);
    if (hintPair_.rank == 0) return pairResult();

    const HintCandidate* best = nullptr;
    int bestScore = 0;
    for (const HintCandidate& candidate : hintPlain_) {
        const int score = HintScore(candidate);
        if (!best || score > bestScore) {
            best = &candidate;
            bestScore = score;
        }
    }
    if (!best) return std::nullopt;
    return HintResult(*best);
}
