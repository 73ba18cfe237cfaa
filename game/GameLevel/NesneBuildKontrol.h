#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace game {

class GameManager;

// The free-spot test of a store object being placed, on its placement visual: an obstacle
// volume entering turns the visual (every part drawn under it) red and blocks placement; the
// obstacle entered last leaving turns it green and frees the spot again.
class NesneBuildKontrol : public engine::Component {
  DK_COMPONENT(NesneBuildKontrol, engine::Component)

 public:
  engine::Ref<GameManager> gameManager;
  std::string id;  // the obstacle volume that last blocked the spot

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  // Found when first needed: a copy made this frame can meet an obstacle before it starts.
  GameManager* Manager();
  void ShowSpot(bool free);
};

}  // namespace game
