#pragma once
// The components one frame pass visits, in the order they joined it. A component is in the
// roster only while it can run there (its object active, itself enabled, started, with work in
// that pass), so a pass walks what can run and not the pooled copies that wait switched off.
// Entries come and go while a walk runs: one that comes back ahead of the walk is met in the
// same walk, one that comes back behind it waits for the next, as in a walk over every
// component; what joined after the walk began waits for the next.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class Component;

class ComponentRoster {
public:
    // order: the component's place in the pass (when it joined); kept while it is out.
    void Add(Component* c, std::uint64_t order);
    // Takes the component out; nothing happens when another one holds that place.
    void Remove(const Component* c, std::uint64_t order);

    // Visits every entry whose order is below limit, in order.
    template <class Visit>
    void Walk(std::uint64_t limit, Visit&& visit) {
        if (walks_ == 0) Compact();
        std::size_t at = 0;
        const int slot = walks_++;
        if (slot < kMaxWalks) walkAt_[slot] = &at;
        for (; at < items_.size() && items_[at].order < limit; ++at)
            if (Component* c = items_[at].component) visit(c);
        --walks_;
    }

    std::size_t size() const { return items_.size() - removed_; }

private:
    struct Entry {
        std::uint64_t order;
        Component* component;  // null while out
    };
    std::size_t Find(std::uint64_t order) const;
    void Compact();

    static constexpr int kMaxWalks = 4;  // walks of one roster nested in each other
    std::vector<Entry> items_;
    std::size_t removed_ = 0;
    std::size_t* walkAt_[kMaxWalks] = {};
    int walks_ = 0;
};

}  // namespace platform
