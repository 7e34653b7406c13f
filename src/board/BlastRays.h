#pragma once
// The rays a blast lays around its cell, in the order they are laid. A ray that would start on a
// missing neighbour is left out.
#include "board/BlastLists.h"
#include "board/GameTile.h"
#include "board/Tile.h"

class BlastRays {
public:
    explicit BlastRays(GameTile& cell)
        : cell(&cell),
          left(cell.GetConnectTileOrNull(EDirection::LEFT)),
          right(cell.GetConnectTileOrNull(EDirection::RIGHT)),
          down(cell.GetConnectTileOrNull(EDirection::DOWN)),
          up(cell.GetConnectTileOrNull(EDirection::UP)) {
        rays.reserve(kMostRays);
    }

    // The most rays any blast lays (the big combinations and the rhombus).
    static constexpr std::size_t kMostRays = 16;

    void Add(EDirection direction, GameTile* start, int count) {
        if (start) rays.emplace_back(direction, start, count);
    }
    // Two rays from one start, a then b.
    void Pair(EDirection a, EDirection b, GameTile* start, int count) {
        Add(a, start, count);
        Add(b, start, count);
    }
    // UP, DOWN, LEFT, RIGHT from the start.
    void Straight(GameTile* start, int count) {
        Pair(EDirection::UP, EDirection::DOWN, start, count);
        Pair(EDirection::LEFT, EDirection::RIGHT, start, count);
    }
    // UP_LEFT, UP_RIGHT, DOWN_LEFT, DOWN_RIGHT from the start.
    void Diagonals(GameTile* start, int count) {
        Pair(EDirection::UP_LEFT, EDirection::UP_RIGHT, start, count);
        Pair(EDirection::DOWN_LEFT, EDirection::DOWN_RIGHT, start, count);
    }
    // The rhombus outline: up and down from the left and right neighbours, left and right from the
    // down and up neighbours.
    void AroundNeighbours(int count) {
        Pair(EDirection::UP, EDirection::DOWN, left, count);
        Pair(EDirection::UP, EDirection::DOWN, right, count);
        Pair(EDirection::LEFT, EDirection::RIGHT, down, count);
        Pair(EDirection::LEFT, EDirection::RIGHT, up, count);
    }

    GameTile* cell;
    GameTile* left;
    GameTile* right;
    GameTile* down;
    GameTile* up;
    BlastList<DirectionTile> rays;
};
