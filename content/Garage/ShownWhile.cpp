/*
 * Toggles the object only when the condition's result differs from its state; an unset condition
 * hides it.
 */
#include "content/Garage/ShownWhile.h"

#include "engine/core/GameObject.h"

namespace content {

DK_REFLECT(ShownWhile) {}

void ShownWhile::LateUpdate() {
  const bool holds = when && when();
  if (shown && shown->activeSelf() != holds) shown->SetActive(holds);
}

}  // namespace content
