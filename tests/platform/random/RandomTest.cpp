/*
 * Checks the random source: repeatable sequences, the bounds of its ranges, and the separation of
 * the main stream from the presentation stream. The state is shared by the whole program, so each
 * test sets it with InitState or SetState before drawing and does not depend on what ran earlier.
 * With fixed seeds the statistical checks give the same result on every run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>
#include <vector>

#include "platform/random/Random.h"

namespace platform {
namespace {

// Reseeds the shared stream, so a call discards whatever sequence was in progress and leaves the
// stream count draws past the seed.
std::vector<std::uint32_t> Draws(std::uint32_t seed, int count) {
    Random::InitState(seed);
    std::vector<std::uint32_t> out;
    for (int i = 0; i < count; ++i) out.push_back(Random::NextUInt());
    return out;
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
    for (std::uint32_t seed : {0u, 1u, 42u, 0xFFFFFFFFu}) EXPECT_EQ(Draws(seed, 100), Draws(seed, 100)) << seed;
    EXPECT_NE(Draws(1, 100), Draws(2, 100));
}

TEST(Random, TheStateCanBeSavedAndRestored) {
    Random::InitState(7);
    // Moves off the seeded state, so that restoring has to bring back a point within the sequence
    // and not just the seed.
    Random::NextUInt();
    const Random::State saved = Random::GetState();
    const int a = Random::Range(0, 1000);
    Random::SetState(saved);
    EXPECT_EQ(Random::Range(0, 1000), a);
}

TEST(Random, IntegerRangeExcludesTheUpperBoundAndCoversTheRest) {
    Random::InitState(3);
    std::set<int> seen;
    // 1000 draws over four possible values make it practically certain that each one turns up,
    // including both ends of the range, -1 and 2.
    for (int i = 0; i < 1000; ++i) {
        const int v = Random::Range(-1, 3);
        ASSERT_GE(v, -1);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-1, 0, 1, 2}));
    for (int i = 0; i < 100; ++i) {
        // The width of this range is 4294967295, which does not fit in an int. Computing max - min
        // in int would overflow.
        const int wide = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
}

TEST(Random, AnEmptyIntegerRangeReturnsItsMinimum) {
    Random::InitState(3);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // With the bounds reversed the first argument is still the result; they are not swapped. The
    // range from 4 to 5 is not empty but holds a single value, since 5 is excluded.
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(4, 5), 4);
}

TEST(Random, ValueStaysWithinZeroAndOne) {
    Random::InitState(11);
    // Both start at the opposite end, so the first draw replaces them. The final checks then show
    // that the values spread over nearly the whole range.
    float lo = 1.f, hi = 0.f;
    for (int i = 0; i < 10000; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 0.01f);
    EXPECT_GT(hi, 0.99f);
}

TEST(Random, FloatRangeIncludesBothEnds) {
    // States whose next draw is the lowest and the highest value the source can give.
    Random::SetState({0, 0, 0, 0});
    EXPECT_EQ(Random::Range(2.f, 5.f), 2.f);
    Random::SetState({0, 0, 0, 0x7FFFF0u});
    // An exact comparison: the highest draw has to give the upper bound itself, neither just below
    // it nor beyond it through rounding.
    EXPECT_EQ(Random::Range(2.f, 5.f), 5.f);

    Random::InitState(5);
    for (int i = 0; i < 1000; ++i) {
        const float v = Random::Range(-1.5f, 1.5f);
        ASSERT_GE(v, -1.5f);
        ASSERT_LE(v, 1.5f);
    }
    EXPECT_EQ(Random::Range(2.f, 2.f), 2.f);
}

// Camera shake and particles may draw any number of times without changing which blocks fall.
TEST(Random, PresentationDrawsLeaveTheRulesStreamAlone) {
    const std::vector<std::uint32_t> alone = Draws(9, 50);
    Random::InitState(9);
    std::vector<std::uint32_t> beside;
    for (int i = 0; i < 50; ++i) {
        // Puts 0, 1, 2 or 3 presentation draws before each main draw, 73 in all. The uneven
        // pattern would shift the main sequence if the two streams shared any state.
        for (int j = 0; j < i % 4; ++j) Random::Presentation().Range(-1.f, 1.f);
        beside.push_back(Random::NextUInt());
    }
    EXPECT_EQ(beside, alone);
}

TEST(Random, ThePresentationStreamIsSeededFromTheGameSeedApartFromTheRules) {
    // InitState seeds both streams, so the presentation draws repeat for the same seed as well.
    auto presentation = [](std::uint32_t seed) {
        Random::InitState(seed);
        std::vector<std::uint32_t> out;
        for (int i = 0; i < 20; ++i) out.push_back(Random::Presentation().NextUInt());
        return out;
    };
    EXPECT_EQ(presentation(4), presentation(4));
    EXPECT_NE(presentation(4), presentation(5));
    // With the same seed the two streams must still differ, otherwise effects would mirror the
    // main sequence.
    EXPECT_NE(presentation(4), Draws(4, 20));
}

}  // namespace
}  // namespace platform
