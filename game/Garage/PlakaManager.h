#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace engine {
class Text;
}

namespace game {

// The number plate: the plate field's placeholder and the plates on the showroom's vehicles
// show the saved text; typing a new one saves it for the game level's vehicle.
class PlakaManager : public engine::Component {
  DK_COMPONENT(PlakaManager, engine::Component)

 public:
  engine::Ref<engine::Text> PlaceHolderText;
  std::vector<engine::Ref<engine::Text>> Plaka;

  void Start() override;
  void PlakaDegistir(std::string plakaText);
  void PlakaYazdir();
  void plakaTutucuEsitle(engine::Text* Tutucu);
};

}  // namespace game
