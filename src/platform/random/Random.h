#pragma once
// The one random source of the game (xorshift128, seeded). Same seed, same draws.
#include <cstdint>

namespace platform::Random {
void InitState(std::uint32_t seed);
std::uint32_t NextUInt();
// A value in [0, 1], both ends included (1 itself can come up).
float value();
// Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
int Range(int minInclusive, int maxExclusive);
// Float in [min, max], both ends included.
float Range(float minInclusive, float maxInclusive);

struct State {
    std::uint32_t x, y, z, w;
};
State GetState();
void SetState(State s);
}  // namespace platform::Random
