#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace game {

class GameManager;

// Puts the selected vehicle back on its wheels at the nearest vehicle start point, with a
// warning, when it has fallen through the ground or has lain on its side or roof for a while:
// accidents nobody can drive out of. Driving on from there, the chase camera starts behind it.
class VehicleRecovery : public engine::Component {
  DK_COMPONENT(VehicleRecovery, engine::Component)

 public:
  static constexpr const char* kWarning = "Your vehicle was put back on its wheels";

  engine::Ref<GameManager> gameManager;  // the scene's when not set
  float lowestY_m = -5.0f;               // below this it has gone through the ground
  float overturnedFor_s = 2.0f;          // on its side or roof this long

  void Start() override;
  void FixedUpdate() override;
  // Puts it back now; false when there is no vehicle or no start point.
  bool Recover();

 private:
  float overturned_s_ = 0.0f;
};

}  // namespace game
