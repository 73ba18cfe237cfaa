#pragma once

#include <cstddef>
#include <memory>

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

namespace engine {

class BodyProxy;
class BulletScene;
class RaycastVehicle;

// The simulation's record of one registered RaycastVehicle: Bullet's raycast vehicle on the
// Bullet body of the vehicle's Rigidbody, built while that body is dynamic and in the world.
class VehicleProxy {
 public:
  VehicleProxy(RaycastVehicle& vehicle, BulletScene& scene);
  ~VehicleProxy();
  VehicleProxy(const VehicleProxy&) = delete;
  VehicleProxy& operator=(const VehicleProxy&) = delete;

  RaycastVehicle& vehicle;
  std::size_t index = 0;  // in the world's list

  BodyProxy* body() const { return body_; }
  // Builds Bullet's vehicle on `body`, or takes it down when `body` is null.
  void AttachTo(BodyProxy* body);
  // Before a step of `dt` seconds: the wheels' settings, steering, drive and brakes.
  void Push(float dt);
  // After the step: what each wheel found.
  void Pull();

 private:
  class Raycaster;

  void Build();
  void Detach();

  BulletScene& scene_;
  BodyProxy* body_ = nullptr;
  std::unique_ptr<Raycaster> raycaster_;
  std::unique_ptr<btRaycastVehicle> bullet_;
  bool pulled_ = false;  // a step has been read since Bullet's vehicle was built
  // Out of the world's actions while its body is frozen (parked): nothing it casts could move
  // the body, and four rays a step for each parked vehicle add up.
  bool resting_ = false;
};

}  // namespace engine
