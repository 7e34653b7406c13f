#pragma once
// A list of at most N values kept in place: for the small lists of the board's checks (an arm of
// a match group, the blocks of a hint), which must not allocate. A value beyond N is not added;
// each user sizes N for its largest case.
#include <array>
#include <cstddef>
#include <initializer_list>

template <class T, std::size_t N>
class FixedList {
public:
    FixedList() = default;
    FixedList(std::initializer_list<T> values) {
        for (const T& v : values) push_back(v);
    }

    void push_back(const T& value) {
        if (count_ < N) items_[count_++] = value;
    }
    void clear() { count_ = 0; }

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    static constexpr std::size_t capacity() { return N; }

    T& operator[](std::size_t i) { return items_[i]; }
    const T& operator[](std::size_t i) const { return items_[i]; }
    T* begin() { return items_.data(); }
    T* end() { return items_.data() + count_; }
    const T* begin() const { return items_.data(); }
    const T* end() const { return items_.data() + count_; }

private:
    std::array<T, N> items_{};
    std::size_t count_ = 0;
};
