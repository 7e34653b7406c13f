#pragma once
// The drop chains of a board, worked out from its cells' kinds and gravities and its tunnels alone:
// the board builds its chains with it, and a level record is checked with it before any cell
// exists.
//
// A chain starts at each START cell and follows the cells' gravity (through a tunnel from its
// entrance to its exit, over LADDER cells, which are never stored) until it reaches an END cell,
// a VOID cell, a cell already on a chain or the edge. Each END cell that no chain reaches gets a
// chain of its own, built backward while the cell upstream falls into it, with the same stops: a
// VOID cell or a cell already on a chain ends it. So no two chains share a cell, except that a
// START cell lying on an earlier chain starts a chain of its own.
#include <string>
#include <vector>

#include "board/StageMapData.h"

struct DropGrid {
    int columns = 0;
    int rows = 0;
    std::vector<TileCode> cells;       // row by row
    std::vector<int> tunnelExit;       // per cell: the cell this entrance leads to, or -1
    std::vector<int> tunnelEntrance;   // per cell: the entrance that leads to this exit, or -1

    DropGrid(int columns, int rows);
    // The record's cells and tunnels; the record's size and tiles must be sound.
    static DropGrid FromRecord(const StageMapData& record);

    int Index(MapCell cell) const { return cell.y * columns + cell.x; }
    MapCell CellAt(int index) const { return {index % columns, index / columns}; }
    ETileKind Kind(int index) const { return cells[static_cast<std::size_t>(index)].tileKind; }
    EDirection Gravity(int index) const { return cells[static_cast<std::size_t>(index)].dropDirection; }
    // The cell one step away in a straight direction; -1 off the board or for any other direction.
    int Neighbour(int index, EDirection direction) const;
};

struct DropChains {
    std::vector<std::vector<int>> chains;  // cell indices, each chain stored END end first
    std::vector<std::string> problems;     // ladders or tunnels that lead round in a circle
};

inline constexpr int kBackwardChainCells = 1000;  // a longer backward chain runs round in a circle

DropChains BuildDropChains(const DropGrid& grid);

// Cells that can hold a block (not VOID, not LADDER) but lie on no chain: no block ever moves
// into or out of them, and the cascade can wait on them for ever.
std::vector<MapCell> CellsOffEveryChain(const DropGrid& grid, const DropChains& chains);
