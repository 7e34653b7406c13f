#pragma once
// The free copies of one template of the pooled object store, oldest first.
#include <cstddef>
#include <vector>

#include "platform/core/Object.h"

namespace platform {
class GameObject;
}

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
