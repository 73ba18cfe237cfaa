#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace game {

class GameManager;

// The wholesaler's zone: while the walking player stands in it, orders are placed in person
// (wholesale prices, boxes ready at once) and the wholesaler button is shown.
class ToptanciTrigger : public engine::Component {
  DK_COMPONENT(ToptanciTrigger, engine::Component)

 public:
  engine::Ref<GameManager> gameManager;  // set in the scene

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void Set(const engine::Collider& other, bool inside) const;
};

}  // namespace game
