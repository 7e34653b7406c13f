/*
 * Links rails through a map from cell to rail index, then checks that the links form a single
 * track. A rail without a previous rail makes the track an open line, whose order comes from
 * walking it; otherwise it is handled as a loop, ordered by position and walked only as a check.
 * Links and order are filled in even when a problem is found, so callers have to look at problem
 * before relying on them.
 */
#include "board/RailTrack.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

RailTrackLinks LinkRailTrack(const std::vector<MapCell>& cells, const std::vector<int>& kinds) {
    const int n = static_cast<int>(std::min(cells.size(), kinds.size()));
    RailTrackLinks t;
    t.pre.assign(static_cast<std::size_t>(n), -1);
    t.next.assign(static_cast<std::size_t>(n), -1);
    auto at = [](const std::vector<int>& v, int i) -> int { return v[static_cast<std::size_t>(i)]; };
    auto cell = [&cells](int i) { return cells[static_cast<std::size_t>(i)]; };
    // Keeps the first problem only; later checks still run but cannot replace it.
    auto note = [&t](std::string what) {
        if (t.problem.empty()) t.problem = std::move(what);
    };

    // The last rail in list order on each cell, so that linking is one look-up per side.
    std::unordered_map<std::uint64_t, int> railOn;
    // Each coordinate gets 32 bits. Going through uint32 keeps a negative y, as in the cell above
    // row 0, from sign-extending over the bits of x.
    auto key = [](MapCell c) {
        return (std::uint64_t{static_cast<std::uint32_t>(c.x)} << 32) | static_cast<std::uint32_t>(c.y);
    };
    for (int i = 0; i < n; ++i)
        if (!railOn.insert_or_assign(key(cell(i)), i).second)
            note("two rails of the track lie on cell " + CellText(cell(i)));
    auto railAt = [&](MapCell c) {
        const auto it = railOn.find(key(c));
        return it == railOn.end() ? -1 : it->second;
    };
    for (int i = 0; i < n; ++i) {
        const RailSides sides = RailSidesOf(kinds[static_cast<std::size_t>(i)]);
        // With sides NONE, NeighbourCell returns the rail's own cell, so such a rail links to
        // itself, or to the last rail listed on that cell, and is not counted as a head.
        if (sides.pre == EDirection::NONE)
            note("the rail on " + CellText(cell(i)) + " has kind " +
                 std::to_string(kinds[static_cast<std::size_t>(i)]) + ", which is no rail direction (1 to 12)");
        // For LEFT_TO_RIGHT rails on (1, 0), (2, 0) and (3, 0), pre becomes -1, 0, 1 and next
        // becomes 1, 2, -1, which makes rail 0 the head.
        t.pre[static_cast<std::size_t>(i)] = railAt(NeighbourCell(cell(i), sides.pre));
        t.next[static_cast<std::size_t>(i)] = railAt(NeighbourCell(cell(i), sides.next));
    }

    int heads = 0;
    for (int i = 0; i < n; ++i)
        if (at(t.pre, i) < 0) {
            t.isCircle = false;
            t.head = i;
            ++heads;
        }

    std::vector<char> seen(static_cast<std::size_t>(n), 0);
    if (t.isCircle) {
        for (int i = 0; i < n; ++i) t.order.push_back(i);
        std::stable_sort(t.order.begin(), t.order.end(), [&cell](int a, int b) {
            // Cells (3, 2), (4, 5) and (4, 1) sort to (4, 1), (4, 5), (3, 2), whichever way the
            // loop runs.
            return cell(a).x != cell(b).x ? cell(a).x > cell(b).x : cell(a).y < cell(b).y;
        });
        // Following the next rails from the first one must visit every rail and come back.
        const int first = n ? t.order.front() : -1;
        int current = first;
        for (int step = 0; step < n && current >= 0; ++step) {
            if (seen[static_cast<std::size_t>(current)]) break;
            seen[static_cast<std::size_t>(current)] = 1;
            current = at(t.next, current);
        }
        const int visited = static_cast<int>(std::count(seen.begin(), seen.end(), 1));
        // Both tests are needed: with two separate loops of four the walk returns to first but
        // visits 4 of 8, while another walk may visit every rail and end elsewhere. An empty track
        // passes.
        if (n && (current != first || visited != n))
            note("the loop from " + CellText(cell(first)) + " does not close: following its rails visits " +
                 std::to_string(visited) + " of its " + std::to_string(n) + " rails" +
                 (current < 0 ? " and runs off the track" : ""));
        return t;
    }

    if (heads > 1)
        note("the open track has " + std::to_string(heads) + " rails without a previous rail (one on " +
             CellText(cell(t.head)) + "); an open track has exactly one");
    // The walk stops at a rail it has seen: a line that runs into a loop would never end.
    for (int current = t.head; current >= 0 && !seen[static_cast<std::size_t>(current)];
         current = at(t.next, current)) {
        seen[static_cast<std::size_t>(current)] = 1;
        t.order.push_back(current);
        const int next = at(t.next, current);
        if (next >= 0 && seen[static_cast<std::size_t>(next)])
            note("the line from " + CellText(cell(t.head)) + " runs back into itself on " + CellText(cell(next)));
    }
    // An open track has at least one head and the walk starts there, so order is not empty and
    // back() is valid.
    if (static_cast<int>(t.order.size()) < n)
        note("the line from " + CellText(cell(t.head)) + " ends on " + CellText(cell(t.order.back())) + " after " +
             std::to_string(t.order.size()) + " of its " + std::to_string(n) + " rails");
    return t;
}
