/*
 * Screens NaN out before clamping, since ordinary comparisons cannot order it.
 */
#include "platform/ui/Graphic.h"

#include <cmath>

namespace platform {

void Image::SetFillAmount(float value) { fillAmount_ = std::isnan(value) ? 0.f : Mathf::Clamp01(value); }

}  // namespace platform
