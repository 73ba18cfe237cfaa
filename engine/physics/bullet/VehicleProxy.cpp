#include "engine/physics/bullet/VehicleProxy.h"

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include "engine/physics/RaycastVehicle.h"
#include "engine/physics/bullet/BodyProxy.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/BulletScene.h"
#include "engine/physics/bullet/ColliderProxy.h"

namespace engine {

namespace {

constexpr float kGravity = 9.81f;
// A spring carries at most this many times the whole body's weight: enough to catch a hard
// landing, too little for a kerb taken fast to throw the body up.
constexpr float kMostLoadPerWeight = 1.5f;
constexpr float kCentimetresPerMetre = 100.0f;

}  // namespace

// The wheels' rays: the first solid collider that is not the vehicle's own. What they land on
// is pushed back when it is a dynamic body; fixtures, characters and kinematic bodies do not
// give way, and Bullet's fixed body stands in for them.
class VehicleProxy::Raycaster : public btVehicleRaycaster {
 public:
  Raycaster(const BulletScene& scene, const BodyProxy& self) : scene_(scene), self_(self) {}

  void* castRay(const btVector3& from, const btVector3& to,
                btVehicleRaycasterResult& result) override {
    const auto hit = scene_.CastRay(FromBullet(from), FromBullet(to), {false, &self_});
    if (!hit) return nullptr;
    result.m_hitPointInWorld = ToBullet(hit->point);
    result.m_hitNormalInWorld = ToBullet(hit->normal);
    result.m_distFraction = hit->fraction;
    BodyProxy* ground = hit->proxy->body;
    if (ground && !ground->kinematic()) return &ground->body();
    return &btTypedConstraint::getFixedBody();
  }

 private:
  const BulletScene& scene_;
  const BodyProxy& self_;
};

VehicleProxy::VehicleProxy(RaycastVehicle& v, BulletScene& scene) : vehicle(v), scene_(scene) {}

VehicleProxy::~VehicleProxy() {
  Detach();
}

void VehicleProxy::AttachTo(BodyProxy* body) {
  const bool built = bullet_ != nullptr;
  if (body == body_ && built && bullet_->getNumWheels() == vehicle.wheelCount()) return;
  Detach();
  body_ = body;
  if (body_) {
    Build();
    return;
  }
  // Not simulated: the wheels hang free.
  for (RaycastVehicle::Wheel& wheel : vehicle.wheels_) {
    wheel.contact = WheelContact{};
    wheel.contact.suspension_m = wheel.def.suspensionRest_m;
    wheel.lastSuspension_m = wheel.def.suspensionRest_m;
  }
}

void VehicleProxy::Build() {
  raycaster_ = std::make_unique<Raycaster>(scene_, *body_);
  btRaycastVehicle::btVehicleTuning tuning;
  bullet_ = std::make_unique<btRaycastVehicle>(tuning, &body_->body(), raycaster_.get());
  bullet_->setCoordinateSystem(0, 1, 2);  // x right, y up, z forward, as the engine's
  for (const RaycastVehicle::Wheel& wheel : vehicle.wheels_) {
    // Every setting is written before each step (Push); only the directions stay as built.
    // Bullet drives along the ground normal crossed with the axle: -x makes that +z.
    bullet_->addWheel(ToBullet(wheel.def.mount_m), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                      wheel.def.suspensionRest_m, wheel.def.radius_m, tuning,
                      wheel.def.mount_m.z > 0.0f);
  }
  scene_.AddAction(*bullet_);
  // Bullet would put the body to sleep below 0.8 m/s, stopping a car on its springs mid-bounce,
  // and the springs' push after each step always looks like motion: it stays awake instead.
  body_->body().forceActivationState(DISABLE_DEACTIVATION);
  pulled_ = false;
}

void VehicleProxy::Detach() {
  if (bullet_) {
    if (!resting_) scene_.RemoveAction(*bullet_);
    resting_ = false;
    if (!body_->kinematic()) body_->body().forceActivationState(ACTIVE_TAG);
  }
  bullet_.reset();
  raycaster_.reset();
  body_ = nullptr;
}

void VehicleProxy::Push(float dt) {
  if (!bullet_) return;
  if (body_->frozen() != resting_) {
    resting_ = !resting_;
    if (resting_) {
      scene_.RemoveAction(*bullet_);
      // Asleep it costs the solver nothing; a push wakes it, and it falls asleep again.
      body_->body().forceActivationState(ISLAND_SLEEPING);
    } else {
      scene_.AddAction(*bullet_);
      body_->body().forceActivationState(DISABLE_DEACTIVATION);
      body_->body().activate(true);
    }
  }
  if (resting_) return;
  const Vec3 centerOfMass = body_->centerOfMass();
  const float inverseMass = body_->body().getInvMass();
  const float mass = inverseMass > 0.0f ? 1.0f / inverseMass : 0.0f;
  for (int i = 0; i < bullet_->getNumWheels(); ++i) {
    const RaycastVehicle::Wheel& wheel = vehicle.wheels_[static_cast<std::size_t>(i)];
    const WheelDef& def = wheel.def;
    btWheelInfo& info = bullet_->getWheelInfo(i);
    // Bullet places the wheels about the centre of mass.
    info.m_chassisConnectionPointCS = ToBullet(def.mount_m - centerOfMass);
    info.m_suspensionRestLength1 = def.suspensionRest_m;
    info.m_maxSuspensionTravelCm = def.suspensionTravel_m * kCentimetresPerMetre;
    info.m_wheelsRadius = def.radius_m;
    info.m_suspensionStiffness = def.stiffness;
    info.m_wheelsDampingCompression = def.dampingCompression;
    info.m_wheelsDampingRelaxation = def.dampingRelaxation;
    info.m_frictionSlip = def.friction;
    info.m_rollInfluence = def.rollInfluence;
    info.m_maxSuspensionForce = mass * kGravity * kMostLoadPerWeight;
    bullet_->setSteeringValue(glm::radians(wheel.steering_deg), i);
    bullet_->applyEngineForce(wheel.engine_N, i);
    // Bullet's brake is the most impulse a step may take off the wheel's roll.
    bullet_->setBrake(wheel.brake_N * dt, i);
  }
}

void VehicleProxy::Pull() {
  if (!bullet_ || resting_) return;  // the wheels stay as they last stood
  for (int i = 0; i < bullet_->getNumWheels(); ++i) {
    RaycastVehicle::Wheel& wheel = vehicle.wheels_[static_cast<std::size_t>(i)];
    const btWheelInfo& info = bullet_->getWheelInfo(i);
    WheelContact& contact = wheel.contact;
    wheel.lastSuspension_m = contact.suspension_m;
    wheel.lastSpin_deg = contact.spin_deg;
    contact.grounded = info.m_raycastInfo.m_isInContact;
    contact.suspension_m = info.m_raycastInfo.m_suspensionLength;
    contact.load_N = contact.grounded ? info.m_wheelsSuspensionForce : 0.0f;
    contact.grip = contact.grounded ? info.m_skidInfo : 1.0f;
    contact.spin_deg = glm::degrees(info.m_rotation);
    contact.point = FromBullet(info.m_raycastInfo.m_contactPointWS);
    contact.normal = FromBullet(info.m_raycastInfo.m_contactNormalWS);
    if (!pulled_) {
      // Nothing to draw from yet: the first step is drawn as it is.
      wheel.lastSuspension_m = contact.suspension_m;
      wheel.lastSpin_deg = contact.spin_deg;
    }
  }
  pulled_ = true;
}

}  // namespace engine
