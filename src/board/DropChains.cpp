/*
 * Works out the paths blocks fall along, as lists of cell indices. FromRecord decodes a level
 * record into a grid, and BuildDropChains makes two passes over it: forward from START cells, then
 * backward from the END cells still unreached. Both passes share one table of cells already on a
 * chain, so the forward pass must come first. CellsOffEveryChain then compares the finished chains
 * with the same grid to find block cells left out.
 */
#include "board/DropChains.h"

#include <algorithm>
#include <cstdio>

namespace {

// Relies on the numbering behind Neighbour's step tables, where opposites add up to 3: 0 (a row
// up) gives 3 (a row down), 1 (a column left) gives 2. Meaningful for straight directions only, so
// callers test IsStraight first.
EDirection Opposite(EDirection d) { return static_cast<EDirection>(3 - static_cast<int>(d)); }

bool IsStraight(EDirection d) { return d >= EDirection::UP && d <= EDirection::DOWN; }

}  // namespace

DropGrid::DropGrid(int c, int r)
    : columns(c),
      rows(r),
      cells(static_cast<std::size_t>(c * r), TileCode{EDirection::DOWN, ETileKind::VOID}),
      tunnelExit(static_cast<std::size_t>(c * r), -1),
      tunnelEntrance(static_cast<std::size_t>(c * r), -1) {}

DropGrid DropGrid::FromRecord(const StageMapData& record) {
    const MapSize size = DecodeMapSize(record.mapSize);
    DropGrid grid(size.Columns(), size.Rows());
    for (std::size_t i = 0; i < grid.cells.size() && i < record.tiles.size(); ++i)
        grid.cells[i] = DecodeTile(record.tiles[i]);
    // As the board applies them: a later entry on the same cell replaces an earlier one.
    for (const PlacedObject& object : ReadPlacedObjects(record)) {
        if (object.id != EID::TUNNEL_ENTRANCE && object.id != EID::TUNNEL_EXIT) continue;
        const MapCell partner = TunnelPartner(object);
        if (!size.Contains(object.cell) || !size.Contains(partner)) continue;
        // Each object fills one direction, on its own cell: an entrance on cell 4 with partner 20
        // sets tunnelExit[4] = 20, and an exit on 20 with partner 4 sets tunnelEntrance[20] = 4.
        // The two tables can therefore disagree when one object is absent or points elsewhere.
        auto& links = object.id == EID::TUNNEL_ENTRANCE ? grid.tunnelExit : grid.tunnelEntrance;
        links[static_cast<std::size_t>(grid.Index(object.cell))] = grid.Index(partner);
    }
    return grid;
}

int DropGrid::Neighbour(int index, EDirection direction) const {
    // Must come before the tables are read, since they have entries for the four straight
    // directions only.
    if (!IsStraight(direction)) return -1;
    static constexpr int kDx[] = {0, -1, 1, 0};
    static constexpr int kDy[] = {-1, 0, 0, 1};
    const MapCell at = CellAt(index);
    const MapCell to{at.x + kDx[static_cast<int>(direction)], at.y + kDy[static_cast<int>(direction)]};
    // Tested on column and row, because a bare index would wrap: with 5 columns, a step right from
    // index 4 would give 5, the first cell of the next row.
    if (to.x < 0 || to.y < 0 || to.x >= columns || to.y >= rows) return -1;
    return Index(to);
}

DropChains BuildDropChains(const DropGrid& grid) {
    DropChains out;
    const int cellCount = grid.columns * grid.rows;
    std::vector<char> onChain(static_cast<std::size_t>(cellCount), 0);
    auto visited = [&onChain](int i) { return onChain[static_cast<std::size_t>(i)] != 0; };

    // The next cell a block falls into: a tunnel's exit, else the gravity neighbour past ladders.
    auto forward = [&](int current) {
        if (const int exit = grid.tunnelExit[static_cast<std::size_t>(current)]; exit >= 0) return exit;
        int next = grid.Neighbour(current, grid.Gravity(current));
        for (int steps = 0; next >= 0 && grid.Kind(next) == ETileKind::LADDER; ++steps) {
            // Following more ladders than the board has cells means one came up twice, so the walk
            // would never leave them.
            if (steps >= cellCount) {
                out.problems.push_back("the ladder cells after " + CellText(grid.CellAt(current)) +
                                       " lead round in a circle; the drop chain ends there");
                return -1;
            }
            // Each ladder passes the block on by its own gravity, so a run of ladders can turn
            // corners.
            next = grid.Neighbour(next, grid.Gravity(next));
        }
        return next;
    };

    for (int start = 0; start < cellCount; ++start) {
        if (grid.Kind(start) != ETileKind::START) continue;
        std::vector<int> chain;
        for (int current = start;;) {
            chain.push_back(current);
            // Marked before the next cell is chosen, so a path that falls back into itself also
            // stops at the visited test.
            onChain[static_cast<std::size_t>(current)] = 1;
            if (grid.Kind(current) == ETileKind::END) break;
            const int next = forward(current);
            if (next < 0 || grid.Kind(next) == ETileKind::VOID || visited(next)) break;
            current = next;
        }
        // Walked from the START end but stored END first: 3, 8, 13 becomes 13, 8, 3.
        std::reverse(chain.begin(), chain.end());
        out.chains.push_back(std::move(chain));
    }

    // Backward from an END cell: the cell upstream is the tunnel entrance that leads here, or the
    // neighbour against gravity when it falls into this cell.
    auto upstream = [&grid](int current) {
        // A tunnel counts only when both tables agree; if the entrance leads elsewhere, the chain
        // ends here and the neighbour above is not tried.
        if (const int entrance = grid.tunnelEntrance[static_cast<std::size_t>(current)]; entrance >= 0)
            return grid.tunnelExit[static_cast<std::size_t>(entrance)] == current ? entrance : -1;
        const EDirection gravity = grid.Gravity(current);
        const int above = IsStraight(gravity) ? grid.Neighbour(current, Opposite(gravity)) : -1;
        // With 5 columns and gravity down, cell 12 looks at cell 7. If 7 falls down it lands on 12
        // and joins; if it falls right it lands on 8, and the chain ends at 12.
        return above >= 0 && grid.Neighbour(above, grid.Gravity(above)) == current ? above : -1;
    };
    for (int end = 0; end < cellCount; ++end) {
        if (grid.Kind(end) != ETileKind::END || visited(end)) continue;
        std::vector<int> chain;
        int current = end;
        while (current >= 0 && static_cast<int>(chain.size()) < kBackwardChainCells) {
            chain.push_back(current);
            onChain[static_cast<std::size_t>(current)] = 1;
            const int next = upstream(current);
            current = next >= 0 && grid.Kind(next) != ETileKind::VOID && !visited(next) ? next : -1;
        }
        if (current >= 0)
            out.problems.push_back("the drop chain built back from END cell " + CellText(grid.CellAt(end)) +
                                   " passes " + std::to_string(kBackwardChainCells) +
                                   " cells (its tunnels lead round in a circle); it is cut there");
        // Grown from the END cell, so it is already in stored order and needs no reversing. A
        // chain that was cut is kept too.
        out.chains.push_back(std::move(chain));
    }
    return out;
}

std::vector<MapCell> CellsOffEveryChain(const DropGrid& grid, const DropChains& chains) {
    // The marks are rebuilt from the chains themselves, whose indices must come from this same
    // grid.
    std::vector<char> onChain(grid.cells.size(), 0);
    for (const auto& chain : chains.chains)
        for (int i : chain) onChain[static_cast<std::size_t>(i)] = 1;
    std::vector<MapCell> off;
    for (std::size_t i = 0; i < grid.cells.size(); ++i) {
        const ETileKind kind = grid.cells[i].tileKind;
        if (!onChain[i] && kind != ETileKind::VOID && kind != ETileKind::LADDER)
            off.push_back(grid.CellAt(static_cast<int>(i)));
    }
    return off;
}
