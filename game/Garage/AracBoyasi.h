#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Texture.h"

namespace engine {
class Material;
}

namespace game {

// On a game level vehicle: at start it wears the finish saved in the garage.
class AracBoyasi : public engine::Component {
  DK_COMPONENT(AracBoyasi, engine::Component)

 public:
  std::shared_ptr<engine::Material> boya;      // the body's paintable material
  std::vector<engine::TextureRef> Kaplamalar;  // the garage's wraps, by index

  void Start() override;
};

}  // namespace game
