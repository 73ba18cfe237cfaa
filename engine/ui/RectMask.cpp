/*
 * Makes sure the masked object has a box to clip to.
 */
#include "engine/ui/RectMask.h"

#include "engine/ui/RectTransform.h"

namespace engine {

DK_REFLECT(RectMask) {}

void RectMask::Awake() {
  RectTransform::Require(gameObject());
}

}  // namespace engine
