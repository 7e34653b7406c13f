#pragma once
// The lists a blast builds on its cell (rays, ray cells, rings, jam and hit lists) live in kept
// blocks: a list handed back lends its block to the next list of its size, whatever cell or board
// it belongs to, so once a few blasts have run their lists take nothing from the heap.
#include "platform/core/KeptBlocks.h"

template <class T>
using BlastList = platform::KeptVector<T>;

// Empties the list and hands its block back for other lists.
template <class T>
void ReleaseBlastList(BlastList<T>& list) noexcept {
    platform::ReleaseKept(list);
}
