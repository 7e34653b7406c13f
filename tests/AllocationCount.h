#pragma once
// Heap allocations made by this thread so far (every operator new of the test program counts),
// for tests that check a path allocates nothing.
#include <cstdint>

namespace testalloc {

std::uint64_t AllocationsSoFar();

// The allocations made by the thread while the callable runs.
template <class Run>
std::uint64_t AllocationsDuring(Run&& run) {
    const std::uint64_t before = AllocationsSoFar();
    run();
    return AllocationsSoFar() - before;
}

}  // namespace testalloc
