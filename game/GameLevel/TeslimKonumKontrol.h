#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace game {

class GameManager;

// A pick-up point's zone: the walking player who comes to boxes waiting there is offered the
// collect button, which goes when the player leaves. Boxes that appear while the player stands
// inside offer nothing until the player comes again.
class TeslimKonumKontrol : public engine::Component {
  DK_COMPONENT(TeslimKonumKontrol, engine::Component)

 public:
  engine::Ref<GameManager> gameManager;    // set in the scene
  engine::Ref<engine::GameObject> TKonum;  // the point the boxes lie under

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  bool BoxesWaiting() const;
};

}  // namespace game
