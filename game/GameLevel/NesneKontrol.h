#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace game {

class GameManager;

// On the walking player: walking up to a placed store object's selection volume selects the
// object and offers the edit prompt; walking away drops the selection. Ignored while an
// object is being placed.
class NesneKontrol : public engine::Component {
  DK_COMPONENT(NesneKontrol, engine::Component)

 public:
  engine::Ref<GameManager> gameManager;  // set in the scene

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  // The manager, when the contact is with a selection volume outside placement mode.
  GameManager* SelectingManager(const engine::Collider& other) const;
};

}  // namespace game
