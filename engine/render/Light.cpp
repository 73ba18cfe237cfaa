#include "engine/render/Light.h"

namespace engine {

DK_REFLECT(Light) {
  DK_FIELD(lightType);
  DK_FIELD(intensity);
  DK_FIELD(range);
  DK_FIELD(castShadows);
}

}  // namespace engine
