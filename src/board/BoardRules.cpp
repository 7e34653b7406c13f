/*
 * Fills a special-block queue entry from its source block and finds the active rules.
 */
#include "board/BoardRules.h"

#include "board/GameBlock.h"
#include "board/GameTile.h"
#include "board/InterfaceLookup.h"

ItemInfo::ItemInfo(GameBlock& fromBlock) : color(fromBlock.Color()), ID(fromBlock.MasterItemKind()), block(&fromBlock) {
    // A block on no cell leaves matrix at its default.
    if (const GameTile* cell = fromBlock.Tile()) matrix = cell->Matrix();
}

IBoardRules* IBoardRules::Current() {
    static InterfaceLookup<IBoardRules> lookup;
    return lookup.Get();
}
