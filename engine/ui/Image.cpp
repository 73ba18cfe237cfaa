/*
 * Keeps fillAmount_ within 0..1 by clamping it in the setter; NaN is tested first because
 * std::clamp would let it through.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

DK_REFLECT(Image) {
  DK_FIELD(imageType);
  DK_FIELD(fillMethod);
  DK_FIELD(fillOrigin);
  DK_FIELD(fillClockwise);
  DK_OP(fillAmount);
  DK_OP(SetFillAmount);
}

void Image::SetFillAmount(float amount) {
  fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace engine
