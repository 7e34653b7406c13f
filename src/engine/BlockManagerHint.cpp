// The hint search: one possible move on the settled screen window. Every registered block, in
// registration order, is tried as the centre that gives way, in the directions UP, LEFT, RIGHT,
// DOWN; a special centre may pair with a neighbour into a combination, and any centre may make
// a shape from the arms of one colour around its cell.
//
// The search runs for every try of a shuffle (up to a thousand in one frame), so it looks each
// cell up once per call and keeps its candidates in scratch that outlives the call.
#include <algorithm>
#include <cstdint>

#include "board/BoardGrid.h"
#include "board/GameBlock.h"
#include "board/GameTile.h"
#include "engine/BlockManager.h"

using platform::Ref;

namespace {

constexpr EDirection kMainDirections[] = {EDirection::UP, EDirection::LEFT, EDirection::RIGHT, EDirection::DOWN};

int Index(EDirection d) { return static_cast<int>(d); }
EDirection Opposite(EDirection d) { return static_cast<EDirection>(3 - static_cast<int>(d)); }

// Side A of a main direction; side B is its opposite.
EDirection SideA(EDirection d) {
    switch (d) {
        case EDirection::UP:
            return EDirection::LEFT;
        case EDirection::LEFT:
            return EDirection::DOWN;
        case EDirection::RIGHT:
            return EDirection::UP;
        default:
            return EDirection::RIGHT;
    }
}

bool ReadyToFall(const GameBlock& block) {
    const GameTile* cell = block.Tile();
    return block.IsDropAble() && cell && cell->IsDropAble(cell->DropDirection());
}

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

int BlockManager::HintSlot(GameTile* cell) {
    if (cell->hintStamp == hintStamp_ && cell->hintSlot >= 0 &&
        static_cast<std::size_t>(cell->hintSlot) < hintCells_.size() &&
        hintCells_[static_cast<std::size_t>(cell->hintSlot)].cell == cell)
        return cell->hintSlot;

    HintCell entry;
    entry.cell = cell;
    entry.next.fill(-2);
    entry.inScreen = !hintGrid_ || hintGrid_->IsPreViewTile(*cell);
    if (entry.inScreen) {
        GameBlock* block = cell->NormalBlock();
        if (block && !ReadyToFall(*block)) {
            entry.pairBlock = block;
            if (cell->IsPopAble()) {
                entry.armBlock = block;
                entry.armColor = block->Color();
            }
        }
        entry.centre = cell->IsSwapAble(EDirection::NONE);
    }
    hintCells_.push_back(entry);
    cell->hintStamp = hintStamp_;
    cell->hintSlot = static_cast<int>(hintCells_.size()) - 1;
    return cell->hintSlot;
}

int BlockManager::HintNext(int slot, EDirection direction) {
    const int known = hintCells_[static_cast<std::size_t>(slot)].next[static_cast<std::size_t>(Index(direction))];
    if (known != -2) return known;
    GameTile* neighbour = hintCells_[static_cast<std::size_t>(slot)].cell->GetConnectTileOrNull(direction);
    const int found = neighbour ? HintSlot(neighbour) : -1;  // may move hintCells_
    hintCells_[static_cast<std::size_t>(slot)].next[static_cast<std::size_t>(Index(direction))] = found;
    return found;
}

bool BlockManager::HintCanLeave(int slot, EDirection direction) {
    HintCell& entry = hintCells_[static_cast<std::size_t>(slot)];
    const auto bit = static_cast<std::uint8_t>(1u << Index(direction));
    if (!(entry.leaveKnown & bit)) {
        entry.leaveKnown |= bit;
        if (entry.cell->IsSwapAble(direction)) entry.leaveMask |= bit;
    }
    return (entry.leaveMask & bit) != 0;
}

int BlockManager::HintStep(int fromSlot, EDirection direction, EColor color) {
    const int s = HintNext(fromSlot, direction);
    if (s < 0) return -1;
    const HintCell& entry = hintCells_[static_cast<std::size_t>(s)];
    return entry.armBlock && entry.armColor == color ? s : -1;
}

// ---------------------------------------------------------------- candidates

void BlockManager::HintPairs(GameBlock* center, int centerSlot) {
    const std::optional<int> centerCode = CombineCode(center->ID());
    if (!centerCode) return;
    for (EDirection i : kMainDirections) {
        const int s = HintNext(centerSlot, i);
        if (s < 0 || !hintCells_[static_cast<std::size_t>(s)].inScreen) continue;
        if (!HintCanLeave(s, Opposite(i))) continue;
        GameBlock* partner = hintCells_[static_cast<std::size_t>(s)].pairBlock;
        if (!partner) continue;
        const int id = static_cast<int>(partner->ID());
        if (id < 0 || id > 6) continue;
        const auto it = combines.find(*centerCode + *CombineCode(partner->ID()));
        if (it == combines.end()) continue;
        // A colour bomb with a plain block is the weakest pair; otherwise the stronger
        // combination wins and the first found keeps a tie.
        const int rank = it->second == ECombine::RAINBOW_NORMAL ? 0 : static_cast<int>(it->second);
        if (rank > hintPair_.rank) hintPair_ = HintPair{center, partner, i, it->second, rank};
    }
}

void BlockManager::HintRecord(HintCandidate& candidate, EItem item, GameBlock* center, int centerSlot,
                              const HintArm& main, GameBlock* mover, int moverSlot, EDirection moverDirection,
                              std::initializer_list<std::pair<GameBlock*, int>> extra) {
    candidate.item = item;
    candidate.center = center;
    candidate.centerSlot = centerSlot;
    candidate.mover = mover;
    candidate.moverDirection = moverDirection;
    candidate.count = 0;
    auto add = [&candidate](GameBlock* block, int slot) {
        candidate.blocks[static_cast<std::size_t>(candidate.count)] = block;
        candidate.slots[static_cast<std::size_t>(candidate.count)] = slot;
        ++candidate.count;
    };
    for (int k = 0; k < main.count; ++k)
        add(main.blocks[static_cast<std::size_t>(k)], main.slots[static_cast<std::size_t>(k)]);
    // The mover is scored where it lands: on the centre's cell.
    for (const auto& [block, slot] : extra) add(block, block == mover && slot == moverSlot ? centerSlot : slot);
}

void BlockManager::HintShapes(GameBlock* center, int centerSlot, EDirection d) {
    // The main arm never provides the mover: its first block differs from the centre's colour,
    // its second matches the first.
    HintArm main;
    const int first = HintNext(centerSlot, d);
    if (first < 0) return;
    {
        const HintCell& entry = hintCells_[static_cast<std::size_t>(first)];
        if (!entry.armBlock || entry.armColor == center->Color()) return;
        main.blocks[0] = entry.armBlock;
        main.slots[0] = first;
        main.count = 1;
    }
    const EColor x = hintCells_[static_cast<std::size_t>(first)].armColor;
    if (const int second = HintNext(first, d); second >= 0) {
        const HintCell& entry = hintCells_[static_cast<std::size_t>(second)];
        if (entry.armBlock && entry.armColor == x) {
            main.blocks[1] = entry.armBlock;
            main.slots[1] = second;
            main.count = 2;
        }
    }

    const EDirection back = Opposite(d);
    const EDirection sideA = SideA(d);
    const EDirection sideB = Opposite(sideA);
    auto blockAt = [this](int slot) { return hintCells_[static_cast<std::size_t>(slot)].armBlock; };

    // Made only when a candidate is recorded: most (centre, direction) pairs record none.
    auto record = [&](EItem item, int moverSlot, EDirection moverDirection,
                      std::initializer_list<std::pair<GameBlock*, int>> extra) {
        HintCandidate candidate;
        HintRecord(candidate, item, center, centerSlot, main, blockAt(moverSlot), moverSlot, moverDirection, extra);
        const int rank = SpecialRank(item);
        if (rank < 0) {
            hintPlain_.push_back(candidate);
        } else if (!hintHasSpecial_[static_cast<std::size_t>(rank)]) {
            hintHasSpecial_[static_cast<std::size_t>(rank)] = true;
            hintSpecial_[static_cast<std::size_t>(rank)] = candidate;
        }
    };
    auto entry = [&](int slot) { return std::pair<GameBlock*, int>{blockAt(slot), slot}; };

    // The arms (back, side A, side B) hold up to two blocks of colour x next to the centre; they
    // are walked only as far as the rules look. Their first blocks are the movers: the back one
    // steps along d onto the centre's cell, the side ones across.
    const int a1 = HintStep(centerSlot, sideA, x);
    if (main.count == 1) {
        // A first block on side A does not spoil the move from side B: the row N1, mover, back
        // block still forms (the other side is found from the back direction).
        const int b1 = HintStep(centerSlot, sideB, x);
        if (b1 < 0 || !HintCanLeave(b1, sideA)) return;
        const int k1 = HintStep(centerSlot, back, x);
        if (k1 >= 0) record(EItem::NONE, b1, sideA, {entry(b1), entry(k1)});
        return;
    }

    const int k1 = HintStep(centerSlot, back, x);
    const int k2 = k1 >= 0 ? HintStep(k1, back, x) : -1;
    const int b1 = HintStep(centerSlot, sideB, x);
    const int b2 = b1 >= 0 ? HintStep(b1, sideB, x) : -1;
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
            record(EItem::COLOR_BOMB, b1, sideA, {entry(k1), entry(k2), entry(b1)});
            return;
        } else {
            step = Step::Q;
        }
    } else if (countB == 0) {
        step = Step::R;
    } else if (countB == 2) {
        if (backQualifies()) {
            record(EItem::RHOMBUS_BOMB, k1, d, {entry(b1), entry(b2), entry(k1)});
            return;
        }
        step = Step::S;
    } else {
        if (k1 >= 0 && a1 >= 0 && backQualifies()) {
            record(EItem::X_BOMB, k1, d, {entry(b1), entry(a1), entry(k1)});
            return;
        }
        step = Step::R;
    }

    if (step == Step::S) {
        if (aQualifies()) {
            record(EItem::RHOMBUS_BOMB, a1, sideB, {entry(b1), entry(b2), entry(a1)});
            return;
        }
        if (bQualifies()) {
            record(EItem::NONE, b1, sideA, {entry(b1)});
            return;
        }
        step = Step::Q;
    }
    if (step == Step::R) {
        if (k1 < 0) {
            step = Step::Q;
        } else if (bQualifies()) {
            record(LineBomb(sideA), b1, sideA, {entry(k1), entry(b1)});
            return;
        } else {
            step = Step::R2;
        }
    }
    if (step == Step::R2) {
        if (aQualifies()) {
            record(LineBomb(sideB), a1, sideB, {entry(k1), entry(a1)});
            return;
        }
        step = Step::Q;
    }
    if (step == Step::Q) {
        if (bQualifies()) {
            record(EItem::NONE, b1, sideA, {entry(b1)});
            return;
        }
    }
    // Step P.
    if (aQualifies())
        record(EItem::NONE, a1, sideB, {entry(a1)});
    else if (backQualifies())
        record(EItem::NONE, k1, d, {entry(k1)});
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
        for (EDirection side : kMainDirections) {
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
    hint.blocks.reserve(static_cast<std::size_t>(candidate.count));
    for (int k = 0; k < candidate.count; ++k) hint.blocks.emplace_back(candidate.blocks[static_cast<std::size_t>(k)]);
    return hint;
}

std::optional<HintInfo> BlockManager::HintCheck() {
    // The search only reads the board: the cells keep their drop and pop answers for the call.
    const GameBlock::SteadyBoardScope steady;
    hintGrid_ = GameBlock::SteadyBoardScope::Grid();
    hintCells_.clear();
    if (++g_hintStamp == 0) ++g_hintStamp;
    hintStamp_ = g_hintStamp;
    hintPlain_.clear();
    hintHasSpecial_.fill(false);
    hintPair_ = HintPair{};

    for (const Ref<GameBlock>& ref : blockList) {
        GameBlock* center = ref.Get();
        if (!center) continue;
        GameTile* cell = center->Tile();
        if (!cell) continue;
        const int slot = HintSlot(cell);
        if (!hintCells_[static_cast<std::size_t>(slot)].centre) continue;
        // A pair does not depend on the main direction, and a repeat never replaces the best.
        if (PairsAsCentre(center->ID())) HintPairs(center, slot);
        for (EDirection d : kMainDirections) HintShapes(center, slot, d);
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
