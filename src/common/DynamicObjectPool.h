#pragma once
// Store of reusable scene objects keyed by template name: board cells, markers, rails, ropes,
// effects and dummies are taken from it and given back instead of being made and destroyed.
#include <cstdint>
#include <string>
#include <vector>

#include "common/Singleton.h"

// The free copies of one template, oldest first: a queue kept in one vector that keeps its room,
// so handing copies out and giving them back allocates nothing once it has grown.
class PooledList {
public:
    using value_type = platform::Ref<platform::GameObject>;
    using const_iterator = std::vector<value_type>::const_iterator;

    bool empty() const { return head_ == items_.size(); }
    std::size_t size() const { return items_.size() - head_; }
    const value_type& front() const { return items_[head_]; }
    const value_type& back() const { return items_.back(); }
    const value_type& operator[](std::size_t i) const { return items_[head_ + i]; }
    const_iterator begin() const { return items_.begin() + static_cast<std::ptrdiff_t>(head_); }
    const_iterator end() const { return items_.end(); }

    void reserve(std::size_t n) { items_.reserve(head_ + n); }
    void clear() {
        items_.clear();
        head_ = 0;
    }
    void pop_front() {
        items_[head_++].Reset();
        if (head_ == items_.size()) {
            items_.clear();
            head_ = 0;
        }
    }
    void push_back(value_type entry) {
        // A full store whose front half is spent moves its entries down instead of growing.
        if (head_ > 0 && items_.size() == items_.capacity() && size() <= items_.capacity() / 2) {
            items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(head_));
            head_ = 0;
        }
        items_.push_back(entry);
    }

private:
    std::vector<value_type> items_;
    std::size_t head_ = 0;  // entries before it were handed out
};

class DynamicObjectPool : public Singleton<DynamicObjectPool> {
public:
    // Scene values, one entry per template, same index. A copy bears exactly its template's
    // name: the name is what maps a copy back to its template.
    std::vector<std::string> _objectTemplates;
    std::vector<platform::Ref<platform::GameObject>> _objectParents;
    // Copies made at Init; a template beyond the end of this list gets _defaultBufferAmount.
    std::vector<int> _amountToBuffer;
    int _defaultBufferAmount = 3;

    // Fills the store with the initial copies of every template.
    void Init();
    // onlyPooled true reuses the copy given back longest ago (or makes one when none is free);
    // false always makes a new copy. Null for an unknown template.
    platform::GameObject* GetObjectForType(const std::string& objectType, bool onlyPooled);
    // True when obj belongs to a template of this store. onlyPooled true deactivates it and
    // lists it for reuse; false destroys it.
    bool PoolObject(platform::GameObject* obj, bool onlyPooled);

    // The free copies of each template, oldest first (entries may read null once destroyed
    // elsewhere; they are skipped when handing out).
    const std::vector<PooledList>& pooledObjects() const { return _pooledObjects; }

private:
    int FindTemplate(const std::string& name) const;
    platform::GameObject* ParentOf(std::size_t index);
    platform::GameObject* MakeCopy(std::size_t index);
    PooledList& ListOf(std::size_t index);
    bool IsListed(platform::ObjectId id) const {
        return id.slot < _listed.size() && _listed[id.slot] == id.generation;
    }
    void SetListed(platform::ObjectId id, bool listed);

    std::vector<PooledList> _pooledObjects;
    // Every copy currently listed (by object slot, the generation of the listed copy; 0 none), so
    // that one given back twice is refused instead of being handed out twice later.
    std::vector<std::uint32_t> _listed;
    bool _missingParentLogged = false;
};
