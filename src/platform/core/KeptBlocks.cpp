#include "platform/core/KeptBlocks.h"

#include <algorithm>
#include <bit>

#if defined(__SANITIZE_ADDRESS__)
#define FIZZLE_KEPT_POISON 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FIZZLE_KEPT_POISON 1
#endif
#endif
#ifdef FIZZLE_KEPT_POISON
#include <sanitizer/asan_interface.h>
#endif

namespace platform {
namespace {

constexpr int kMinClass = 4;  // 16 bytes
constexpr int kClasses = 21;  // up to 1 MiB

struct KeptBlock {
    KeptBlock* next;
};

std::size_t ClassBytes(int c) { return std::size_t{1} << c; }

int ClassOf(std::size_t bytes) {
    return std::bit_width(std::max<std::size_t>(bytes, ClassBytes(kMinClass)) - 1);
}

// The thread's kept blocks per class. Plain values, so they stay readable to the thread's last
// moment: a block given back after the store was closed goes straight to the heap.
constinit thread_local KeptBlock* t_kept[kClasses] = {};
constinit thread_local bool t_closed = false;

// Gives the thread's kept blocks back to the heap when the thread ends.
struct StoreCloser {
    bool armed = false;
    ~StoreCloser() {
        t_closed = true;
        for (int c = 0; c < kClasses; ++c)
            while (KeptBlock* block = t_kept[c]) {
#ifdef FIZZLE_KEPT_POISON
                ASAN_UNPOISON_MEMORY_REGION(block, ClassBytes(c));
#endif
                t_kept[c] = block->next;
                ::operator delete(block);
            }
    }
};
thread_local StoreCloser t_closer;

}  // namespace

void* TakeBlock(std::size_t bytes) {
    const int c = ClassOf(bytes);
    if (c >= kClasses) return ::operator new(bytes);
    KeptBlock* block = t_kept[c];
    if (!block) return ::operator new(ClassBytes(c));
#ifdef FIZZLE_KEPT_POISON
    ASAN_UNPOISON_MEMORY_REGION(block, ClassBytes(c));
#endif
    t_kept[c] = block->next;
    return block;
}

void GiveBlock(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    const int c = ClassOf(bytes);
    if (c >= kClasses || t_closed) {
        ::operator delete(block);
        return;
    }
    t_closer.armed = true;  // the first block kept on a thread sets up its closing
    auto* kept = static_cast<KeptBlock*>(block);
    kept->next = t_kept[c];
    t_kept[c] = kept;
#ifdef FIZZLE_KEPT_POISON
    // All but the link reads as freed: the leak check follows the links.
    ASAN_POISON_MEMORY_REGION(kept + 1, ClassBytes(c) - sizeof(KeptBlock));
#endif
}

}  // namespace platform
