#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Collider;
}

namespace game {

// Which solid colliders of the driven vehicle (the object tagged "Player" they move with) stand
// in a zone. The vehicle's body is made of several boxes, each reporting its own enter, stay
// and leave: a zone that charges, pays or fills must hear the vehicle once, not once a box.
class VehicleContacts {
 public:
  // True for the first of the vehicle's colliders to come in.
  bool Enter(engine::Collider& other);
  // True for one of the colliders inside at each step: the vehicle stays once a step.
  bool Stay(engine::Collider& other);
  // True when the last of them has left.
  bool Exit(engine::Collider& other);
  // The zone was switched off: its contacts ended without a leave, and come in anew.
  void Clear() { inside_.clear(); }
  bool empty() const { return inside_.empty(); }

  // A solid collider moving with the object tagged "Player".
  static bool IsVehicle(const engine::Collider& collider);

 private:
  void DropGone();  // colliders destroyed or switched off inside never report leaving
  std::vector<engine::Ref<engine::Collider>> inside_;
};

}  // namespace game
