/*
 * Finds the active board through one lookup shared by every call.
 */
#include "board/BoardGrid.h"

#include "board/InterfaceLookup.h"

IBoardGrid* IBoardGrid::Current() {
    static InterfaceLookup<IBoardGrid> lookup;
    return lookup.Get();
}
