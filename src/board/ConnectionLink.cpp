/*
 * Joins the rope links of one group by the cells they lie on and puts the group's list in order.
 * ConnectConnections gathers the links' records, has LinkRope work out neighbour indexes and turns
 * those into pointers between the links. A link left without a previous one makes the rope open,
 * otherwise it is a closed loop, and each case has its own ordering. Links must be added first,
 * since only those already in the list are joined.
 */
#include "board/ConnectionLink.h"

#include <algorithm>
#include <map>
#include <string>

#include "board/GameBlock.h"
#include "platform/log/Log.h"


std::vector<RopeLinkIndex> LinkRope(std::span<const ConnectionOnMatrix> group) {
    // By cell, the later link of a cell overwriting the earlier one; a level file may hold many.
    std::map<std::pair<int, int>, int> byCell;
    for (std::size_t j = 0; j < group.size(); ++j) byCell[{group[j].matrix.x, group[j].matrix.y}] = static_cast<int>(j);
    auto linkOn = [&byCell](MapCell cell) {
        const auto found = byCell.find({cell.x, cell.y});
        return found == byCell.end() ? -1 : found->second;
    };
    std::vector<RopeLinkIndex> out(group.size());
    for (std::size_t i = 0; i < group.size(); ++i) {
        const OneWaySides sides = SidesOf(group[i].property.direction);
        // Testing pre alone is enough to leave both indexes at -1 for a link without an
        // orientation.
        if (sides.pre == EDirection::NONE) continue;
        out[i].pre = linkOn(NeighbourCell(group[i].matrix, sides.pre));
        out[i].next = linkOn(NeighbourCell(group[i].matrix, sides.next));
    }
    return out;
}

IConnectionLink* ConnectionOf(GameBlock* block) { return dynamic_cast<IConnectionLink*>(block); }

void ObConnectionUnion::AddConnection(GameBlock* link) {
    // dynamic_cast turns null into null, so a null pointer is ignored just like a block that is no
    // rope link.
    if (ConnectionOf(link)) connections.emplace_back(link);
}

void ObConnectionUnion::ConnectConnections() {
    std::vector<GameBlock*> blocks;
    std::vector<IConnectionLink*> links;
    std::vector<ConnectionOnMatrix> values;
    for (const platform::Ref<GameBlock>& ref : connections)
        if (IConnectionLink* link = ConnectionOf(ref.Get())) {
            // The three vectors grow together, so one index means the same link in blocks, links
            // and values, and in LinkRope's result.
            blocks.push_back(ref.Get());
            links.push_back(link);
            values.push_back(link->ConnectionProperty());
        }

    const std::vector<RopeLinkIndex> joined = LinkRope(values);
    for (std::size_t i = 0; i < links.size(); ++i) {
        if (joined[i].pre >= 0) links[i]->SetPreConnection(links[static_cast<std::size_t>(joined[i].pre)]);
        if (joined[i].next >= 0) links[i]->SetNextConnection(links[static_cast<std::size_t>(joined[i].next)]);
    }

    int head = -1;
    for (std::size_t i = 0; i < links.size(); ++i)
        if (!links[i]->PreConnection()) {
            isCircle = false;
            // With several links lacking a previous one, the last wins: if 0 and 2 lack it, head
            // is 2, and links not reached from 2 drop out of the list.
            head = static_cast<int>(i);
        }

    if (isCircle) {
        std::vector<std::size_t> order(links.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            const MapCell ca = values[a].matrix, cb = values[b].matrix;
            // Cells (3,0), (5,2), (5,1) come out as (5,1), (5,2), (3,0).
            return ca.x != cb.x ? ca.x > cb.x : ca.y < cb.y;
        });
        connections.clear();
        for (std::size_t i : order) connections.emplace_back(blocks[i]);
        return;
    }

    // The head and its next links; a walk that comes round to a link it has passed stops there.
    connections.clear();
    std::vector<IConnectionLink*> walked;
    for (IConnectionLink* link = links[static_cast<std::size_t>(head)]; link; link = link->NextConnection()) {
        // Two links may name the same next link, so a walk can run A, B, C, B; without this test
        // it would never end.
        if (std::find(walked.begin(), walked.end(), link) != walked.end()) {
            platform::Log::Error(
                "rope " + std::to_string(order_) +
                ": its links lead from its head round into a loop; the rope ends where the loop closes");
            break;
        }
        walked.push_back(link);
        const auto at = std::find(links.begin(), links.end(), link);
        if (at != links.end()) connections.emplace_back(blocks[static_cast<std::size_t>(at - links.begin())]);
    }
}
