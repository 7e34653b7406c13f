#pragma once
// Storage of the lists a blast builds on its cell (rays, ray cells, rings, jam and hit lists). A
// block handed back is kept by its size class and handed out again to the next list that needs
// one of that size, whatever cell or board it belongs to, so once a few blasts have run their
// lists take nothing from the heap. The board runs on one thread.
#include <cstddef>
#include <new>
#include <vector>

namespace blast_storage {
// A block of at least the bytes; one handed back earlier when there is one of its class.
void* Take(std::size_t bytes);
// Hands back a block taken with the same byte count.
void Give(void* block, std::size_t bytes) noexcept;
}  // namespace blast_storage

template <class T>
struct BlastAllocator {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "blast storage blocks have the default alignment");
    using value_type = T;

    BlastAllocator() noexcept = default;
    template <class U>
    BlastAllocator(const BlastAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(blast_storage::Take(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { blast_storage::Give(p, n * sizeof(T)); }

    template <class U>
    bool operator==(const BlastAllocator<U>&) const noexcept {
        return true;
    }
};

template <class T>
using BlastList = std::vector<T, BlastAllocator<T>>;

// Empties the list and hands its block back for other lists.
template <class T>
void ReleaseBlastList(BlastList<T>& list) noexcept {
    BlastList<T>().swap(list);
}
