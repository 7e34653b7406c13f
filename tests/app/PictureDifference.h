/*
 * Reduces two pictures to one number from 0 (alike) to 1; b must be at least as large as a, which
 * must not be empty.
 */
#pragma once
// Comparing painted pictures.
#include <cmath>

#include "platform/render/SpriteArt.h"

namespace painttest {

// Share of pixels whose premultiplied colour differs noticeably.
inline float Difference(const platform::Picture& a, const platform::Picture& b) {
    int differ = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            // Multiplying by alpha makes fully clear pixels equal whatever colour they store.
            const platform::Color p = a.At(x, y), q = b.At(x, y);
            const float d = std::abs(p.r * p.a - q.r * q.a) + std::abs(p.g * p.a - q.g * q.a) +
                            std::abs(p.b * p.a - q.b * q.a) + std::abs(p.a - q.a);
            differ += d > 0.2f ? 1 : 0;
        }
    return static_cast<float>(differ) / static_cast<float>(a.width * a.height);
}

}  // namespace painttest
