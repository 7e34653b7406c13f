#pragma once
// Memory blocks handed back and handed out again by size class, for storage that is made and
// dropped over and over while a stage plays (objects and components with their lists, routine
// frames, a blast's lists): once a few have come and gone, taking one costs no heap allocation.
// Classes are powers of two from 16 bytes to 1 MiB; bigger blocks come from and go back to the
// heap. Each thread keeps its own blocks and gives them back to the heap when it ends; a block
// given back after that goes straight to the heap. Under the address sanitizer a kept block reads
// as freed, so a use after it was handed back is still caught.
#include <cstddef>
#include <new>
#include <vector>

namespace platform {

// A block of at least the bytes; one handed back earlier when one of its class is kept.
void* TakeBlock(std::size_t bytes);
// Hands back a block taken with the same byte count.
void GiveBlock(void* block, std::size_t bytes) noexcept;

// A standard allocator over the kept blocks.
template <class T>
struct KeptAllocator {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "kept blocks have the default alignment");
    using value_type = T;

    KeptAllocator() noexcept = default;
    template <class U>
    KeptAllocator(const KeptAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(TakeBlock(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { GiveBlock(p, n * sizeof(T)); }

    template <class U>
    bool operator==(const KeptAllocator<U>&) const noexcept {
        return true;
    }
};

// A vector whose storage is a kept block.
template <class T>
using KeptVector = std::vector<T, KeptAllocator<T>>;

// Empties the vector and hands its block back for other vectors.
template <class T>
void ReleaseKept(KeptVector<T>& list) noexcept {
    KeptVector<T>().swap(list);
}

}  // namespace platform
