#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Color.h"
#include "engine/render/TextTexture.h"

namespace engine {
class MeshRenderer;
}

namespace content {

// The sign over a store's door: the company name the player entered in the garage over the
// store's own name, painted on the sign's face when the level starts (the store's name alone
// while the company has none).
class StoreSign : public engine::Component {
  DK_COMPONENT(StoreSign, engine::Component)

 public:
  std::string storeName;
  engine::Color plate = engine::Color::white;  // the face's colour behind the letters
  engine::Ref<engine::MeshRenderer> face;      // its own material takes the painted face
  std::string companyName;                     // as read at start

  void Start() override;
};

// The lines of a sign's face, light or dark letters as suit the plate.
std::vector<engine::TextLine> SignLines(std::string_view storeName, std::string_view companyName,
                                        engine::Color plate);

}  // namespace content
