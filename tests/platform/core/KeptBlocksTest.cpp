#include <gtest/gtest.h>

#include <cstdint>
#include <thread>

#include "platform/core/KeptBlocks.h"

namespace {

using platform::KeptVector;

TEST(KeptBlocksTest, AVectorHandedBackLendsItsBlockToTheNextVectorOfItsSizeClass) {
    KeptVector<std::uint32_t> first(100, 7u);  // 400 bytes
    const void* block = first.data();
    platform::ReleaseKept(first);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(first.capacity(), 0u);

    KeptVector<char> small(16, 'a');  // another class keeps its own blocks
    EXPECT_NE(static_cast<const void*>(small.data()), block);

    KeptVector<std::uint64_t> next;
    next.reserve(60);  // 480 bytes, the same class
    EXPECT_EQ(static_cast<const void*>(next.data()), block);
    next.assign(60, 9u);
    EXPECT_EQ(next.back(), 9u);
}

TEST(KeptBlocksTest, BlocksBeyondTheLargestClassComeFromTheHeapAndGoBack) {
    KeptVector<char> huge(std::size_t{3} << 20, 'x');
    EXPECT_EQ(huge[huge.size() - 1], 'x');
    platform::ReleaseKept(huge);
    EXPECT_TRUE(huge.empty());
}

// A thread's kept blocks go back to the heap when it ends (the leak check of the sanitizer build
// sees any left behind), and the other threads keep theirs.
TEST(KeptBlocksTest, AThreadsKeptBlocksGoBackToTheHeapWhenItEnds) {
    KeptVector<int> mine(50, 1);
    const void* block = mine.data();
    platform::ReleaseKept(mine);
    std::thread worker([] {
        for (int i = 0; i < 3; ++i) {
            KeptVector<int> list(40 * (i + 1), i);
            platform::ReleaseKept(list);
        }
    });
    worker.join();
    KeptVector<int> again;
    again.reserve(50);
    EXPECT_EQ(static_cast<const void*>(again.data()), block);
}

}  // namespace
