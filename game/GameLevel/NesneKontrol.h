#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class GameManager;

// On the walking player: the placed store object whose selection volume the player touches
// and faces within reach is selected and offered by the edit prompt; turning or walking away
// drops it, so brushing past a fixture offers nothing. Left alone while an object is being
// placed or arranged.
class NesneKontrol : public engine::Component {
  DK_COMPONENT(NesneKontrol, engine::Component)

 public:
  engine::Ref<GameManager> gameManager;  // set in the scene

  // The contacts are gathered afresh at every physics step: a volume switched off leaves
  // without an exit.
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void Update() override;

 private:
  void Touch(engine::Collider& volume);
  // The root of the touched store object the player looks at, the nearest if several.
  engine::GameObject* Faced() const;

  std::vector<engine::Ref<engine::Collider>> touching_;  // selection volumes at the last step
  engine::Ref<engine::GameObject> offered_;              // what the prompt was last set for
  bool afresh_ = false;  // placing or arranging has ended: set the selection whatever it was
};

}  // namespace game
