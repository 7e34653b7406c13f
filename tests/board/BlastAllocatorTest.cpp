/*
 * Checks how BlastList storage is recycled: a released block is recognised by its address when a
 * later list gets it, and a list too large for the size classes still holds its data and empties
 * on release.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "board/BlastAllocator.h"

namespace {

TEST(BlastAllocatorTest, AListHandedBackLendsItsBlockToTheNextListOfItsSizeClass) {
    BlastList<std::uint32_t> first(100, 7u);  // 400 bytes
    // Kept only for comparing addresses, since the release leaves first without storage.
    const void* block = first.data();
    ReleaseBlastList(first);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(first.capacity(), 0u);

    BlastList<char> small(16, 'a');  // another class keeps its own blocks
    EXPECT_NE(static_cast<const void*>(small.data()), block);

    BlastList<std::uint64_t> next;
    next.reserve(60);  // 480 bytes, the same class
    EXPECT_EQ(static_cast<const void*>(next.data()), block);
    next.assign(60, 9u);
    EXPECT_EQ(next.back(), 9u);
}

TEST(BlastAllocatorTest, ListsBeyondTheLargestClassComeFromTheHeapAndGoBack) {
    BlastList<char> huge(std::size_t{3} << 20, 'x');
    EXPECT_EQ(huge[huge.size() - 1], 'x');
    ReleaseBlastList(huge);
    EXPECT_TRUE(huge.empty());
}

}  // namespace
