/*
 * Asks for the object's RectTransform on Awake and again on each access, storing no pointer.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace engine {

DK_REFLECT(Graphic) {
  DK_FIELD(raycastTarget);
}

RectTransform& Graphic::rectTransform() {
  return RectTransform::Require(gameObject());
}

void Graphic::Awake() {
  RectTransform::Require(gameObject());
}

}  // namespace engine
