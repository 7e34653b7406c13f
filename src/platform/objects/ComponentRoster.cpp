/*
 * Keeps entries sorted by order, so a place is found by binary search. Removal only empties an
 * entry, which keeps positions steady for a running walk; the empties are dropped later, when a
 * walk starts with no other active.
 */
#include "platform/objects/ComponentRoster.h"

#include <algorithm>

namespace platform {

std::size_t ComponentRoster::Find(std::uint64_t order) const {
    const auto it = std::lower_bound(items_.begin(), items_.end(), order,
                                     [](const Entry& e, std::uint64_t o) { return e.order < o; });
    // Equals size() when every stored order is lower, so callers check the bound before reading.
    return static_cast<std::size_t>(it - items_.begin());
}

void ComponentRoster::Add(Component* c, std::uint64_t order) {
    const std::size_t at = Find(order);
    if (at < items_.size() && items_[at].order == order) {
        // Back at the place it left: nothing moves.
        if (!items_[at].component) --removed_;
        items_[at].component = c;
        return;
    }
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), Entry{order, c});
    // Walks at or past the new place stay on the entry they were at.
    for (int w = 0; w < std::min(walks_, kMaxWalks); ++w)
        if (at <= *walkAt_[w]) ++*walkAt_[w];
}

void ComponentRoster::Remove(const Component* c, std::uint64_t order) {
    const std::size_t at = Find(order);
    if (at >= items_.size() || items_[at].order != order || items_[at].component != c || !c) return;
    items_[at].component = nullptr;
    ++removed_;
}

void ComponentRoster::Compact() {
    // Erases only when more than 32 entries are empty and they exceed a quarter of the list: 40 of
    // 100 qualifies, 40 of 200 does not.
    if (removed_ <= 32 || removed_ * 4 <= items_.size()) return;
    items_.erase(std::remove_if(items_.begin(), items_.end(), [](const Entry& e) { return !e.component; }),
                 items_.end());
    removed_ = 0;
}

}  // namespace platform
