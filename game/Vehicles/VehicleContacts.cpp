/*
 * Reduces the separate contacts of a vehicle's colliders to one arrival, one stay per step and one
 * departure, using a list in order of entry.
 */
#include "game/Vehicles/VehicleContacts.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Common/Tags.h"

namespace game {

bool VehicleContacts::IsVehicle(const engine::Collider& collider) {
  if (collider.isTrigger()) return false;
  const engine::Rigidbody* body = collider.attachedRigidbody();
  // The tag is read from the rigidbody's object when there is one, as the boxes may sit on
  // untagged children.
  const engine::GameObject& owner = body ? body->gameObject() : collider.gameObject();
  return owner.CompareTag(tags::Player);
}

void VehicleContacts::DropGone() {
  std::erase_if(inside_, [](const engine::Ref<engine::Collider>& collider) {
    return !collider || !collider->isActiveAndEnabled();
  });
}

bool VehicleContacts::Enter(engine::Collider& other) {
  if (!IsVehicle(other)) return false;
  // A dead entry left in the list would make the size 2 below and hide a new arrival.
  DropGone();
  const engine::Ref<engine::Collider> entering(other);
  if (std::find(inside_.begin(), inside_.end(), entering) != inside_.end()) return false;
  inside_.push_back(entering);
  return inside_.size() == 1;
}

bool VehicleContacts::Stay(engine::Collider& other) {
  if (!IsVehicle(other)) return false;
  DropGone();
  // The oldest contact speaks for the vehicle; when it goes, the next one takes over.
  return !inside_.empty() && inside_.front() == engine::Ref<engine::Collider>(other);
}

bool VehicleContacts::Exit(engine::Collider& other) {
  const engine::Ref<engine::Collider> leaving(other);
  const auto found = std::find(inside_.begin(), inside_.end(), leaving);
  if (found == inside_.end()) return false;
  inside_.erase(found);
  // Otherwise a box destroyed inside would keep the zone occupied after the last live one left.
  DropGone();
  return inside_.empty();
}

}  // namespace game
