/*
 * Finishes the chain walks that StillFalls cannot settle at the first step, and resets the facts
 * and the walk answers together.
 */
#include "board/BoardFacts.h"

#include "board/GameBlock.h"
#include "board/GameTile.h"

bool BoardFacts::WalkFalls(int grid) const {
    // Every cell the walk passes gives the same answer as the cell it started from.
    walked_.clear();
    bool falls = false;
    // The size bound ends a looping chain, which then counts as staying.
    for (int at = grid; at >= 0 && walked_.size() <= facts.size();) {
        const std::uint8_t known = fallsFrom_[static_cast<std::size_t>(at)];
        if (known != kUnknown) {
            falls = known == kFalls;
            break;
        }
        walked_.push_back(at);
        const int next = Live(links[static_cast<std::size_t>(at)].next);
        if (next < 0) break;
        if (!DropAble(at, facts[static_cast<std::size_t>(at)].gravity)) break;
        if (DroppedAble(next)) {
            falls = true;
            break;
        }
        at = next;
    }
    // With 5, 6, 7 chained and only 7 open, asking 5 also settles 6.
    for (const int at : walked_) fallsFrom_[static_cast<std::size_t>(at)] = falls ? kFalls : kStays;
    return falls;
}

void BoardFacts::BeginRead() {
    facts.assign(links.size(), CellFacts{});
    // Sized by facts, so it must follow the assign.
    ForgetWalks();
}
