#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace game {

class GameManager;

// The trigger zone at a vehicle's driver door: the walking character standing in it is shown
// the get-in control, and anything in it blocks getting out.
class AracKapiManager : public engine::Component {
  DK_COMPONENT(AracKapiManager, engine::Component)

 public:
  engine::Ref<GameManager> gameManager;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void Door(engine::Collider& other, bool entering);
};

}  // namespace game
