#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace engine {
class Collider;
}

namespace game {

class GameManager;

// The trigger zone at a vehicle's driver door: the walking character standing in it is shown
// the get-in control, and anything in it blocks getting out. A collider destroyed or switched
// off in the zone never reports leaving it; it is taken to have left at the next step, or the
// driver could never get out again.
class AracKapiManager : public engine::Component {
  DK_COMPONENT(AracKapiManager, engine::Component)

 public:
  engine::Ref<GameManager> gameManager;

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  struct Occupant {
    engine::Ref<engine::Collider> collider;
    bool walker = false;  // tagged "PlayerHuman"
  };
  void Door(bool walker, bool entering);

  std::vector<Occupant> inside_;
};

}  // namespace game
