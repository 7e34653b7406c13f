/*
 * Converts a way through a cell into the two sides it joins, and a side into the adjacent cell.
 * Chained, they find a link's neighbours: RIGHT_TO_DOWN on cell (4, 2) comes from (5, 2) and leads
 * to (4, 3).
 */
#include "board/OneWay.h"

OneWaySides SidesOf(EOneWay direction) {
    using D = EDirection;
    switch (direction) {
        case EOneWay::RIGHT_TO_LEFT:
            return {D::RIGHT, D::LEFT};
        case EOneWay::LEFT_TO_RIGHT:
            return {D::LEFT, D::RIGHT};
        case EOneWay::DOWN_TO_UP:
            return {D::DOWN, D::UP};
        case EOneWay::UP_TO_DOWN:
            return {D::UP, D::DOWN};
        case EOneWay::RIGHT_TO_DOWN:
            return {D::RIGHT, D::DOWN};
        case EOneWay::DOWN_TO_LEFT:
            return {D::DOWN, D::LEFT};
        case EOneWay::DOWN_TO_RIGHT:
            return {D::DOWN, D::RIGHT};
        case EOneWay::LEFT_TO_DOWN:
            return {D::LEFT, D::DOWN};
        case EOneWay::UP_TO_RIGHT:
            return {D::UP, D::RIGHT};
        case EOneWay::LEFT_TO_UP:
            return {D::LEFT, D::UP};
        case EOneWay::RIGHT_TO_UP:
            return {D::RIGHT, D::UP};
        case EOneWay::UP_TO_LEFT:
            return {D::UP, D::LEFT};
        default:
            // Both sides stay NONE, so testing pre alone is enough to tell a bad value, as
            // Rail::Setting does.
            return {};
    }
}

// No board bounds are applied: UP from (0, 0) gives (0, -1), so the result may name no cell.
MapCell NeighbourCell(MapCell cell, EDirection side) {
    switch (side) {
        case EDirection::UP:
            return {cell.x, cell.y - 1};
        case EDirection::DOWN:
            return {cell.x, cell.y + 1};
        case EDirection::LEFT:
            return {cell.x - 1, cell.y};
        case EDirection::RIGHT:
            return {cell.x + 1, cell.y};
        default:
            return cell;
    }
}
