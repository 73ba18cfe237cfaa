/*
 * Adds the light to RenderRegistry's notice when enabled or disabled, and lists the fields given
 * to reflection.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderRegistry.h"

namespace engine {

DK_REFLECT(Light) {
  DK_FIELD(lightType);
  DK_FIELD(intensity);
  DK_FIELD(range);
  DK_FIELD(castShadows);
}

void Light::OnEnable() {
  RenderRegistry::Enabled(*this);
}

void Light::OnDisable() {
  RenderRegistry::Disabled(*this);
}

}  // namespace engine
