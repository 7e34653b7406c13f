#include "platform/random/Random.h"

namespace platform::Random {
namespace {
State g_state{123456789u, 362436069u, 521288629u, 88675123u};

std::uint32_t splitmix(std::uint64_t& s) {
    std::uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 16);
}
}  // namespace

void InitState(std::uint32_t seed) {
    std::uint64_t s = seed;
    g_state = {splitmix(s), splitmix(s), splitmix(s), splitmix(s)};
    if ((g_state.x | g_state.y | g_state.z | g_state.w) == 0) g_state.w = 1;
}

std::uint32_t NextUInt() {
    std::uint32_t t = g_state.x ^ (g_state.x << 11);
    g_state.x = g_state.y;
    g_state.y = g_state.z;
    g_state.z = g_state.w;
    g_state.w = g_state.w ^ (g_state.w >> 19) ^ (t ^ (t >> 8));
    return g_state.w;
}

float value() {
    // 23 bits over 2^23 - 1 steps, so both 0 and 1 are reachable.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

int Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(NextUInt() % span));
}

float Range(float minInclusive, float maxInclusive) { return minInclusive + (maxInclusive - minInclusive) * value(); }

State GetState() { return g_state; }
void SetState(State s) { g_state = s; }
}  // namespace platform::Random
