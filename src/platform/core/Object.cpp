/*
 * Constructing an object claims a slot in the table, and destroying it frees the slot for the next
 * one, so the table grows only when no slot is free.
 */
#include "platform/core/Object.h"

#include <vector>

namespace platform {
namespace {
// Free slots and the live count; the slot table itself is Object::slots_.
struct Registry {
    std::vector<std::uint32_t> free;
    std::size_t live = 0;
};
Registry& registry() {
    static Registry r;
    return r;
}
}  // namespace

Object::Object() {
    Registry& r = registry();
    std::uint32_t slot;
    if (!r.free.empty()) {
        slot = r.free.back();
        r.free.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
    }
    slots_[slot].object = this;
    id_ = {slot, slots_[slot].generation};
    ++r.live;
}

Object::~Object() {
    Registry& r = registry();
    Slot& s = slots_[id_.slot];
    s.object = nullptr;
    // Ends every handle to this object: one holding slot 5, generation 1 no longer matches once
    // the slot reads 2.
    ++s.generation;
    r.free.push_back(id_.slot);
    --r.live;
}

std::size_t Object::LiveCount() { return registry().live; }

}  // namespace platform
