#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace engine {
class BoxCollider;
class Rigidbody;
}  // namespace engine

namespace vehicle {

// A trigger box round the vehicle's body (the BoxCollider on this object, a child of the
// vehicle) that keeps walkers out from under it: anyone whose object carries one of `pushTags`
// and overlaps the box is moved, at each physics step, out to the nearer side, quickly the
// faster the vehicle goes, and carried along while in front of it. Walkers are set down at
// their own height and never thrown; the vehicle loses a little speed for each it pushes.
class VehicleBumper : public engine::Component {
  DK_COMPONENT(VehicleBumper, engine::Component)

 public:
  std::vector<std::string> pushTags;
  float sideStepSpeed_mps = 3.0f;  // the least a walker steps aside at
  float clearance_m = 0.45f;       // how far beside the box a walker is set down
  float slowingPerPush = 0.005f;   // share of its speed the vehicle loses per walker per step

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override { Push(other); }
  void OnTriggerStay(engine::Collider& other) override { Push(other); }

 private:
  void Push(engine::Collider& other);

  engine::Ref<engine::BoxCollider> box_;
  engine::Ref<engine::Rigidbody> body_;
};

}  // namespace vehicle
