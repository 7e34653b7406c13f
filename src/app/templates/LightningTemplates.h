#pragma once
// The colour bomb's lightning templates of the pooled object store: one line per target
// ("Rainbow_LineRenderer"), the bomb's own effect ("RainbowAnim") that ends itself through its
// "End" clip, and the particle a line shows on arrival.
#include <string>
#include <vector>

#include "platform/loop/Engine.h"

namespace templates {

inline constexpr const char* kRainbowLineParticle = "Particle_RainbowLightning";

// The pooled ones; the arrival particle is a plain template that removes itself.
const std::vector<std::string>& LightningTemplateNames();

void RegisterLightningTemplates(platform::Engine& engine);

}  // namespace templates
