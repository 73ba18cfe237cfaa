#include "packages/vehicle/VehicleBumper.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Clock.h"

namespace vehicle {

DK_REFLECT(VehicleBumper) {
  DK_FIELD(pushTags);
  DK_FIELD(sideStepSpeed_mps);
  DK_FIELD(clearance_m);
}

namespace {

// At speed a walker gets out of the way this many times as fast as the vehicle comes on.
constexpr float kSideStepPerSpeed = 1.5f;

}  // namespace

void VehicleBumper::Start() {
  box_ = engine::Ref<engine::BoxCollider>(gameObject().GetComponent<engine::BoxCollider>());
  engine::Rigidbody* body = nullptr;
  for (engine::Transform* t = &transform(); t && !body; t = t->parent()) {
    body = t->gameObject().GetComponent<engine::Rigidbody>();
  }
  body_ = engine::Ref<engine::Rigidbody>(body);
}

void VehicleBumper::Push(engine::Collider& other) {
  engine::GameObject& walker = other.gameObject();
  const bool pushed =
      std::any_of(pushTags.begin(), pushTags.end(),
                  [&walker](const std::string& tag) { return walker.CompareTag(tag); });
  const engine::BoxCollider* box = box_.get();
  if (!pushed || !box) return;
  const engine::Transform& zone = transform();
  engine::Transform& person = walker.transform();
  const engine::Vec3 local = zone.InverseTransformPoint(person.position()) - box->center();
  const engine::Vec3 half = box->size() * 0.5f;
  const float outside = half.x + clearance_m;
  if (std::abs(local.x) >= outside || std::abs(local.z) >= half.z + clearance_m) return;

  const engine::Vec3 velocity = body_ ? body_->velocity() : engine::Vec3(0.0f);
  const float along = glm::dot(velocity, zone.forward());
  const float dt = time().fixedDeltaTime();
  const float sideStep = std::max(sideStepSpeed_mps, kSideStepPerSpeed * std::abs(along)) * dt;
  // Out to the side it stands on (the kerb's, right, when dead ahead).
  const float side = local.x < 0.0f ? -1.0f : 1.0f;
  engine::Vec3 moved = local;
  moved.x = side * std::min(outside, std::abs(local.x) + sideStep);
  // In front of the vehicle coming on, or behind it reversing, it is carried along meanwhile.
  if (local.z * along > 0.0f) moved.z += along * dt;
  engine::Vec3 world = zone.TransformPoint(moved + box->center());
  world.y = person.position().y;
  person.SetPosition(world);
  if (body_ && slowingPerPush > 0.0f) {
    body_->SetVelocity(velocity * (1.0f - std::clamp(slowingPerPush, 0.0f, 1.0f)));
  }
}

}  // namespace vehicle
