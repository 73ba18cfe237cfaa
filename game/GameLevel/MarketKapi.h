#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace game {

class GameManager;

// The store's interior volume: tells the game whether the walking player is inside, and
// cancels a placement the player carries out of the store.
class MarketKapi final : public engine::Component {
  DK_COMPONENT(MarketKapi, engine::Component)

 public:
  engine::Ref<GameManager> gameManager;  // set in the scene

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  // The manager, when the contact is the walking player's.
  GameManager* PlayerManager(const engine::Collider& other) const;
};

}  // namespace game
