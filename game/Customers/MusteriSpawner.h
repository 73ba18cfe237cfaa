#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

namespace game {

class GameManager;

// One per store: creates customers at its spawn points and sends them in through the main
// entrance on a route of display shelves and a register.
class MusteriSpawner : public engine::Component {
  DK_COMPONENT(MusteriSpawner, engine::Component)

 public:
  std::vector<const engine::Template*> Musteriler;  // customer templates
  std::vector<engine::Ref<engine::GameObject>> SpawnKonumlar;
  std::vector<int> secilenKonumlarIndex;  // display shelves already on the route being built
  engine::Ref<engine::GameObject> MainGiris;
  int MusteriAdet = 0;           // generated since the last batch reset; refused above 4
  int UretilenMusteriSayac = 0;  // in the scene now
  engine::Ref<GameManager> gameManager;

  void MusteriUret();
};

}  // namespace game
