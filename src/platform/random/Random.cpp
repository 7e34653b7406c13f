/*
 * Runs two independent xorshift generators, one behind the free functions and one handed out by
 * Presentation(). InitState expands a single seed into both states, after which each draw advances
 * only its own stream, so GetState and SetState save and restore the rules' sequence alone.
 */
#include "platform/random/Random.h"

namespace platform::Random {
namespace {
Stream g_rules;
Stream g_presentation;

// Advances s on each call, so repeated calls yield different words; the result is bits 16 to 47 of
// the mixed value.
std::uint32_t splitmix(std::uint64_t& s) {
    std::uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 16);
}

// Seeds above 32 bits never come from the game's seed, so this one never repeats the rules' stream.
constexpr std::uint64_t kPresentationSalt = 0x5EED0000000000ull;
}  // namespace

void Stream::Seed(std::uint64_t seed) {
    std::uint64_t s = seed;
    // Braced initializers are evaluated left to right, so x takes the first word and w the last.
    state_ = {splitmix(s), splitmix(s), splitmix(s), splitmix(s)};
    // From an all-zero state xorshift would return zero forever.
    if ((state_.x | state_.y | state_.z | state_.w) == 0) state_.w = 1;
}

std::uint32_t Stream::NextUInt() {
    std::uint32_t t = state_.x ^ (state_.x << 11);
    state_.x = state_.y;
    state_.y = state_.z;
    state_.z = state_.w;
    state_.w = state_.w ^ (state_.w >> 19) ^ (t ^ (t >> 8));
    return state_.w;
}

float Stream::value() {
    // 23 bits over 2^23 - 1 steps, so both 0 and 1 are reachable.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

int Stream::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits because the span of two ints can exceed int. For Range(3, 7) the span is
    // 4, and a draw of 10 gives 3 + 2 = 5.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(NextUInt() % span));
}

float Stream::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

void InitState(std::uint32_t seed) {
    g_rules.Seed(seed);
    g_presentation.Seed(kPresentationSalt ^ seed);
}

std::uint32_t NextUInt() { return g_rules.NextUInt(); }
float value() { return g_rules.value(); }
int Range(int minInclusive, int maxExclusive) { return g_rules.Range(minInclusive, maxExclusive); }
float Range(float minInclusive, float maxInclusive) { return g_rules.Range(minInclusive, maxInclusive); }
State GetState() { return g_rules.GetState(); }
void SetState(State s) { g_rules.SetState(s); }

Stream& Presentation() { return g_presentation; }
}  // namespace platform::Random
