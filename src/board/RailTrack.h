#pragma once
// The shape of a rail track worked out from its rails' cells and kinds alone, so that the level
// check and the board's tracks link rails the same way. A rail of kind X_TO_Y takes blocks in
// from side X and hands them on by side Y; it is linked to the rails of its track that stand on
// those neighbour cells (by the cell alone, the neighbour's own kind is not consulted).
#include <string>
#include <vector>

#include "board/OneWay.h"
#include "board/StageMapData.h"
#include "common/Enums.h"

// The sides of a rail kind (1 to 12, numbered like EOneWay): pre is the side of the previous
// rail, next that of the next one; NONE for any other kind.
using RailSides = OneWaySides;
inline RailSides RailSidesOf(int railKind) {
    return railKind < 1 || railKind > 12 ? RailSides{} : SidesOf(static_cast<EOneWay>(railKind));
}

struct RailTrackLinks {
    std::vector<int> pre;   // per rail: the index of its previous rail, -1 for none
    std::vector<int> next;  // per rail: the index of its next rail, -1 for none
    bool isCircle = true;   // every rail has a previous rail
    int head = -1;          // the last rail in list order without a previous rail
    // Track order: an open line from its head along the next rails; a loop by column, highest
    // first, then by row, lowest first.
    std::vector<int> order;
    // Empty when the track is one open line through all its rails or one closed loop; else why not.
    std::string problem;
};

// Links the rails of one track (cells and kinds in list order). A rail links to every rail of
// the track on its neighbour cell, the last one in list order winning.
RailTrackLinks LinkRailTrack(const std::vector<MapCell>& cells, const std::vector<int>& kinds);
