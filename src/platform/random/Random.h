#pragma once
// The game's random sources (xorshift128, seeded). Same seed, same draws.
// Two streams, both seeded from the game's seed: the rules draw from the free functions below,
// presentation (camera shake, particles, effect timings, any purely visual draw) from
// `Presentation()`, so an effect can change without changing which blocks fall.
#include <cstdint>

namespace platform::Random {

struct State {
    std::uint32_t x, y, z, w;
};

class Stream {
public:
    void Seed(std::uint64_t seed);
    std::uint32_t NextUInt();
    // A value in [0, 1], both ends included (1 itself can come up).
    float value();
    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Float in [min, max], both ends included.
    float Range(float minInclusive, float maxInclusive);

    State GetState() const { return state_; }
    void SetState(State s) { state_ = s; }

private:
    State state_{123456789u, 362436069u, 521288629u, 88675123u};
};

// Seeds both streams from the game's seed.
void InitState(std::uint32_t seed);

// The rules' stream.
std::uint32_t NextUInt();
float value();
int Range(int minInclusive, int maxExclusive);
float Range(float minInclusive, float maxInclusive);
State GetState();
void SetState(State s);

// The presentation's stream.
Stream& Presentation();
}  // namespace platform::Random
