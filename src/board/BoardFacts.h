#pragma once
// The board read into flat arrays by grid position, for the checks that ask every cell many times
// a frame (the drop passes, the match search, the end of a drop). The links (neighbours, the next
// and previous cell on the drop chain, tunnel exits) change only when the board is built; what the
// cells hold is read once at the start of each check, and the drop marks (IsDropped) the passes
// set are read live. Each answer here is the cell's own (GameTile::IsDropAble, IsDroppedAble,
// IsPopAble, GameBlock::IsDropAbleMaybe) for a board with one NORMAL block per cell.
#include <array>
#include <cstdint>
#include <vector>

#include "board/GameBlock.h"
#include "board/GameTile.h"
#include "board/StageMapData.h"
#include "common/Enums.h"

class BoardFacts {
public:
    struct CellLinks {
        std::array<int, 8> connect{-1, -1, -1, -1, -1, -1, -1, -1};  // by EDirection
        int next = -1;
        int previous = -1;
        int exit = -1;
    };
    struct CellFacts {
        GameTile* cell = nullptr;  // null where there is no live cell
        GameBlock* normal = nullptr;
        GameBlock* cover = nullptr;  // the last TOP block
        ETileKind kind = ETileKind::VOID;
        EDirection gravity = EDirection::NONE;
        bool releases = false;     // the block part of GameTile::IsDropAble
        bool takesBlocks = false;  // GameTile::IsDroppedAble without its NORMAL block's mark
        bool popAble = false;      // GameTile::IsPopAble (read only when asked for)
        bool inWindow = false;     // the cell lies in the screen window in play
        std::uint8_t barred = 0;   // barricade bits: UP, DOWN, RIGHT, any other side
    };

    std::vector<CellLinks> links;
    std::vector<CellFacts> facts;
    std::vector<std::vector<int>> chains;  // the drop chains by grid position, END end first
    int columns = 0;
    std::uint64_t read = 0;     // the number of the read these facts come from
    bool withPopFacts = false;  // the read took what the match search asks too

    // The grid position of a board position, -1 off the board.
    int GridOf(MapCell at) const {
        return at.x >= 0 && at.y >= 0 && at.x < columns && static_cast<std::size_t>(at.y * columns + at.x) < facts.size()
                   ? at.y * columns + at.x
                   : -1;
    }
    // The grid position of the cell when the view holds it there, else -1.
    int GridOf(const GameTile& cell) const;
    // The grid position when a live cell is there, else -1.
    int Live(int grid) const { return grid >= 0 && facts[static_cast<std::size_t>(grid)].cell ? grid : -1; }
    bool Barred(int grid, EDirection direction) const;
    // GameTile::IsDroppedAble.
    bool DroppedAble(int grid) const;
    // GameTile::IsDropAble.
    bool DropAble(int grid, EDirection direction) const;
    // Steps over a run of LADDER cells along each ladder's own gravity; -1 when the run leaves the
    // board or loops.
    int PastLaddersAt(int grid) const;
    // The cell a straight fall from the cell lands in (tunnel exit or gravity neighbour, ladders
    // passed over), or -1.
    int StraightTargetAt(int grid) const;
    // GameBlock::IsDropAbleMaybe of a block standing on the cell: the walk down its chain meets a
    // cell that takes a block before one that holds its block fast. Kept per read, so only while
    // the board stands still.
    bool StillFalls(int grid) const;

    // Some cell would take a falling block (DroppedAble).
    bool AnyOpen() const {
        for (std::size_t grid = 0; grid < facts.size(); ++grid)
            if (DroppedAble(static_cast<int>(grid))) return true;
        return false;
    }
    // Sizes the arrays for a new read and forgets the walk answers.
    void BeginRead();
    // Forgets the walk answers, for a check that takes over an earlier read.
    void ForgetWalks() { fallsFrom_.assign(facts.size(), kUnknown); }

private:
    bool WalkFalls(int grid) const;
    enum : std::uint8_t { kUnknown, kFalls, kStays };
    mutable std::vector<std::uint8_t> fallsFrom_;
    mutable std::vector<int> walked_;
};

// Inline: the drop passes ask these for every cell several times a check.
inline bool BoardFacts::StillFalls(int grid) const {
    std::uint8_t& known = fallsFrom_[static_cast<std::size_t>(grid)];
    if (known != kUnknown) return known == kFalls;
    // Most walks end at their first step: a block held fast, or a free cell right below.
    const int next = Live(links[static_cast<std::size_t>(grid)].next);
    if (next < 0 || !DropAble(grid, facts[static_cast<std::size_t>(grid)].gravity)) {
        known = kStays;
        return false;
    }
    if (DroppedAble(next)) {
        known = kFalls;
        return true;
    }
    return WalkFalls(grid);
}

inline int BoardFacts::GridOf(const GameTile& cell) const {
    const int grid = GridOf(cell.Matrix());
    return grid >= 0 && facts[static_cast<std::size_t>(grid)].cell == &cell ? grid : -1;
}

inline bool BoardFacts::Barred(int grid, EDirection direction) const {
    const std::uint8_t bits = facts[static_cast<std::size_t>(grid)].barred;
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

inline bool BoardFacts::DroppedAble(int grid) const {
    if (grid < 0) return false;
    const CellFacts& f = facts[static_cast<std::size_t>(grid)];
    return f.cell && f.takesBlocks && (!f.normal || f.normal->IsDropped);
}

inline int BoardFacts::PastLaddersAt(int grid) const {
    int guard = 0;
    while (grid >= 0 && facts[static_cast<std::size_t>(grid)].kind == ETileKind::LADDER) {
        if (++guard > 10000) return -1;
        const CellFacts& f = facts[static_cast<std::size_t>(grid)];
        grid = f.gravity == EDirection::NONE
                   ? -1
                   : Live(links[static_cast<std::size_t>(grid)].connect[static_cast<std::size_t>(f.gravity)]);
    }
    return grid;
}

inline bool BoardFacts::DropAble(int grid, EDirection direction) const {
    if (grid < 0) return false;
    const CellFacts& f = facts[static_cast<std::size_t>(grid)];
    if (!f.cell || !f.releases) return false;
    const CellLinks& l = links[static_cast<std::size_t>(grid)];
    if (const int exit = Live(l.exit); exit >= 0) return DroppedAble(exit);
    if (direction == EDirection::NONE) return true;
    if (Barred(grid, direction)) return false;
    return DroppedAble(PastLaddersAt(Live(l.connect[static_cast<std::size_t>(direction)])));
}

inline int BoardFacts::StraightTargetAt(int grid) const {
    const CellLinks& l = links[static_cast<std::size_t>(grid)];
    if (const int exit = Live(l.exit); exit >= 0) return exit;
    const EDirection gravity = facts[static_cast<std::size_t>(grid)].gravity;
    if (gravity == EDirection::NONE) return grid;  // the cell itself, as a step of no direction
    return PastLaddersAt(Live(l.connect[static_cast<std::size_t>(gravity)]));
}
