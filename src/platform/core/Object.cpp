#include "platform/core/Object.h"

#include <vector>

namespace platform {
namespace {
struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};
struct Registry {
    std::vector<Slot> slots;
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
        slot = static_cast<std::uint32_t>(r.slots.size());
        r.slots.push_back({});
    }
    r.slots[slot].object = this;
    id_ = {slot, r.slots[slot].generation};
    ++r.live;
}

Object::~Object() {
    Registry& r = registry();
    Slot& s = r.slots[id_.slot];
    s.object = nullptr;
    ++s.generation;
    r.free.push_back(id_.slot);
    --r.live;
}

Object* Object::Resolve(ObjectId id) {
    Registry& r = registry();
    if (id.slot >= r.slots.size()) return nullptr;
    const Slot& s = r.slots[id.slot];
    return s.generation == id.generation ? s.object : nullptr;
}

std::size_t Object::LiveCount() { return registry().live; }

}  // namespace platform
