#pragma once
// Entries kept in reused slots and found by an id made of the slot and the slot's generation: an
// id of an entry that has ended (its slot's generation moved on) finds nothing, even after the
// slot is reused. The entry type has the fields id and generation.
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// A free slot's entry (a new slot when none is free), with its id set.
template <class Entry>
Entry& TakeSlot(std::vector<std::unique_ptr<Entry>>& slots, std::vector<std::uint32_t>& freeSlots) {
    std::uint32_t slot;
    if (!freeSlots.empty()) {
        slot = freeSlots.back();
        freeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots.size());
        slots.push_back(std::make_unique<Entry>());
    }
    Entry& entry = *slots[slot];
    entry.id = (std::uint64_t{entry.generation} << 32) | slot;
    return entry;
}

}  // namespace platform
