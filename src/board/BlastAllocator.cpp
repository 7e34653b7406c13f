#include "board/BlastAllocator.h"

#include <algorithm>
#include <bit>

#if defined(__SANITIZE_ADDRESS__)
#define FIZZLE_BLAST_POISON 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FIZZLE_BLAST_POISON 1
#endif
#endif
#ifdef FIZZLE_BLAST_POISON
#include <sanitizer/asan_interface.h>
#endif

namespace blast_storage {
namespace {

// Classes of 16 bytes up to 1 MiB by powers of two; larger blocks go straight to the heap.
constexpr int kMinClass = 4;
constexpr int kClasses = 21;

struct KeptBlock {
    KeptBlock* next;
};

constinit KeptBlock* kept[kClasses] = {};

int ClassOf(std::size_t bytes) { return std::bit_width(std::max<std::size_t>(bytes, std::size_t{1} << kMinClass) - 1); }

}  // namespace

void* Take(std::size_t bytes) {
    const int c = ClassOf(bytes);
    if (c >= kClasses) return ::operator new(bytes);
    KeptBlock* block = kept[c];
    if (!block) return ::operator new(std::size_t{1} << c);
#ifdef FIZZLE_BLAST_POISON
    ASAN_UNPOISON_MEMORY_REGION(block, std::size_t{1} << c);
#endif
    kept[c] = block->next;
    return block;
}

void Give(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    const int c = ClassOf(bytes);
    if (c >= kClasses) {
        ::operator delete(block);
        return;
    }
    auto* keptBlock = static_cast<KeptBlock*>(block);
    keptBlock->next = kept[c];
    kept[c] = keptBlock;
#ifdef FIZZLE_BLAST_POISON
    // A kept block reads as freed, all but its link: the leak check follows only links it may read.
    ASAN_POISON_MEMORY_REGION(keptBlock + 1, (std::size_t{1} << c) - sizeof(KeptBlock));
#endif
}

}  // namespace blast_storage
