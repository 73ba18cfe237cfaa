/*
 * Turns the driver's input into forces on a raycast vehicle's wheels and body. Start looks up the
 * physics, then each FixedUpdate reads the input, lets Pedals choose direction, drive and brake,
 * updates the gearbox, and sends steering, engine and brake forces to the wheels before adding
 * resistance and anti-roll forces to the body. The order matters, since reversing_, the gear and
 * input_ set early in the step are read by the later calls. Update only shapes the engine sound
 * from the revs and throttle the last step left behind.
 */
#include "packages/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/physics/RaycastVehicle.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Clock.h"
#include "packages/vehicle/MobileControls.h"

namespace vehicle {

DK_REFLECT(VehicleController) {
  DK_FIELD(wheels);
  DK_FIELD(controls);
  DK_FIELD(peakTorque_Nm);
  DK_FIELD(topSpeed_kmh);
  DK_FIELD(reverseTopSpeed_kmh);
  DK_FIELD(brakeForce_N);
  DK_FIELD(handBrakeForce_N);
  DK_FIELD(maxSteer_deg);
  DK_FIELD(highSpeedSteer_deg);
  DK_FIELD(engineRunning);
  DK_FIELD(speed);
  DK_FIELD(forwardSpeed);
  DK_FIELD(gear);
  DK_FIELD(steering);
  DK_OP(StartEngine);
  DK_OP(StopEngine);
  DK_OP(rpm);
  DK_OP(SteerLimit);
  DK_OP(IsOverturned);
}

namespace {

constexpr float kKmhPerMps = 3.6f;
constexpr float kGravity = 9.81f;
// Slower than this (m/s) counts as standing: the back pedal then reverses, and with no pedal
// the brakes hold the vehicle.
constexpr float kStanding = 0.5f;
// The limiter closes the throttle over this many km/h below the top speed.
constexpr float kLimiterBand_kmh = 5.0f;
// Above this the torque falls away, to 60% at the red line.
constexpr float kTorquePeakEndRpm = 4000.0f;
constexpr float kTorqueAtRedline = 0.6f;
// Closed throttle in gear holds the vehicle back by this much, newtons.
constexpr float kEngineBraking_N = 700.0f;
// Revs the engine sound rises to with the pedal down while the clutch still slips.
constexpr float kClutchSlipRpm = 1800.0f;
constexpr float kSlipBelow_mps = 3.0f;
// The sound plays at its recorded pitch at this many revs; 3000 rpm asks for 1.5.
constexpr float kSoundRpmPerPitch = 2000.0f;
constexpr float kUprightMostTilt = 0.3f;  // the body's up at most this high: overturned

// Share of the peak torque left at `rpm`: full up to kTorquePeakEndRpm, then a straight line down,
// 0.8 halfway to the red line, and nothing from the red line on.
float TorqueShare(float rpm) {
  if (rpm >= Gearbox::kRedlineRpm) return 0.0f;
  if (rpm <= kTorquePeakEndRpm) return 1.0f;
  const float past = (rpm - kTorquePeakEndRpm) / (Gearbox::kRedlineRpm - kTorquePeakEndRpm);
  return 1.0f - (1.0f - kTorqueAtRedline) * past;
}

}  // namespace

void VehicleController::Start() {
  physics_ = gameObject().GetComponent<engine::RaycastVehicle>();
  body_ = gameObject().GetComponent<engine::Rigidbody>();
  if (!controls) controls = scene().FindObjectOfType<MobileControls>(true);
  // Built last because WheelRadius reads physics_; before that is set it would return the default
  // wheel's radius.
  gearbox_ = Gearbox(gearRatios, WheelRadius());
}

// The front left wheel stands for all four. When it is not set, or its index is out of range, the
// default WheelDef's radius is used, so the gearbox and DriveForce still have one to work with.
float VehicleController::WheelRadius() const {
  const VehicleWheel* any = wheels[0].get();
  if (physics_ && any && any->index >= 0 && any->index < physics_->wheelCount()) {
    return physics_->wheel(any->index).radius_m;
  }
  return engine::WheelDef().radius_m;
}

void VehicleController::StartEngine() {
  // A repeated call must not play the start clip again or restart the loop. The engine counts as
  // running even when there is no sound to play.
  if (running_) return;
  running_ = true;
  engine::AudioSource* sound = engineSound.get();
  if (!sound) return;
  if (!startClip.empty()) sound->PlayOneShot(startClip);
  sound->clip = engineClip;
  sound->loop = true;
  sound->pitch = 1.0f;
  if (!engineClip.empty()) sound->Play();
}

void VehicleController::StopEngine() {
  if (!running_) return;
  running_ = false;
  // Cleared here so that input() does not go on reporting pedals held until the next physics step.
  input_ = DriveInput{};
  rpm_ = Gearbox::kIdleRpm;
  if (engine::AudioSource* sound = engineSound.get()) sound->Stop();
}

engine::Vec3 VehicleController::GroundVelocity() const {
  // Level only: after each step the springs' push for the next one shows in the body's
  // velocity as a rise of gravity times the step (0.2 m/s), standing or not.
  const engine::Vec3 velocity = body_ ? body_->velocity() : engine::Vec3(0.0f);
  return {velocity.x, 0.0f, velocity.z};
}

float VehicleController::speed() const {
  return glm::length(GroundVelocity()) * kKmhPerMps;
}

float VehicleController::forwardSpeed() const {
  return glm::dot(GroundVelocity(), transform().forward()) * kKmhPerMps;
}

// Blends from maxSteer_deg at rest to highSpeedSteer_deg at narrowSteerSpeed_kmh: with the default
// values, 55 km/h is halfway, so 32 and 6 give 19 degrees. The sign of the speed does not matter,
// and a speed that is not finite gets the wide limit.
float VehicleController::SteerLimit(float speed_kmh) const {
  const float t = narrowSteerSpeed_kmh > 0.0f
                      ? std::clamp(std::abs(speed_kmh) / narrowSteerSpeed_kmh, 0.0f, 1.0f)
                      : 1.0f;
  return std::isfinite(t) ? glm::mix(maxSteer_deg, highSpeedSteer_deg, t) : maxSteer_deg;
}

bool VehicleController::IsOverturned() const {
  // The up vector's height is the cosine of the tilt, so 0.3 is reached at about 73 degrees from
  // upright.
  return transform().up().y < kUprightMostTilt;
}

VehicleWheel* VehicleController::wheel(Corner corner) const {
  return wheels[static_cast<std::size_t>(corner)].get();
}

DriveInput VehicleController::ReadInput() const {
  DriveInput in;
  if (const engine::Input* keys = services().input) in = KeyboardDriveInput(*keys);
  if (const MobileControls* touch = controls.get()) in = in.CombinedWith(touch->Read());
  return in;
}

void VehicleController::FixedUpdate() {
  if (!physics_ || !body_) return;
  const float dt = time().fixedDeltaTime();
  const float along = forwardSpeed() / kKmhPerMps;
  // With the engine off the controls are not read at all, so neither the pedals nor the hand brake
  // act and the steering returns to the middle.
  input_ = running_ ? ReadInput() : DriveInput{};
  float drive = 0.0f;
  float brake = 0.0f;
  // Must come before the gearbox update and DriveForce, which both depend on the reversing_ it
  // settles.
  Pedals(input_, along, drive, brake);
  gearbox_.Update(along, reversing_);
  // Below kSlipBelow_mps the pedal alone raises the revs, half a pedal by 900 over idle. The
  // larger of this and the gearbox's figure is taken, so the wheels take over once they turn fast
  // enough.
  const float slip = std::abs(along) < kSlipBelow_mps ? std::abs(drive) * kClutchSlipRpm : 0.0f;
  rpm_ = running_ ? std::max(gearbox_.Rpm(along), Gearbox::kIdleRpm + slip) : 0.0f;
  const bool holding = running_ && drive == 0.0f && std::abs(along) < kStanding;
  Steer(input_.steer, along * kKmhPerMps, dt);
  ApplyWheels(input_.handBrake ? 0.0f : DriveForce(drive, along), brake, input_.handBrake, holding);
  ResistMotion(along);
  HoldLevel();
}

// Direction changes only near standstill. While reversing at 2 m/s, pressing the throttle leaves
// reversing_ set, so it acts as the brake until the speed is within kStanding; then it selects
// forwards and drives. If both pedals are down the back one cannot select reverse, and when
// neither test holds the last direction stays.
void VehicleController::Pedals(const DriveInput& in, float speed_mps, float& drive, float& brake) {
  if (in.throttle > 0.0f && speed_mps > -kStanding) {
    reversing_ = false;
  } else if (in.brake > 0.0f && in.throttle == 0.0f && speed_mps < kStanding) {
    reversing_ = true;
  }
  if (reversing_) {
    drive = -in.brake;
    brake = speed_mps < -kStanding ? in.throttle : 0.0f;
  } else {
    drive = in.throttle;
    brake = speed_mps > kStanding ? in.brake : 0.0f;
  }
}

float VehicleController::DriveForce(float drive, float speed_mps) const {
  if (drive == 0.0f || !running_) return 0.0f;
  const float top = reversing_ ? reverseTopSpeed_kmh : topSpeed_kmh;
  // Fades the force out instead of cutting it: with a top speed of 110, half is left at 107.5 km/h
  // and none from 110 up.
  const float limiter =
      std::clamp((top - std::abs(speed_mps) * kKmhPerMps) / kLimiterBand_kmh, 0.0f, 1.0f);
  const float torque = peakTorque_Nm * TorqueShare(gearbox_.Rpm(speed_mps));
  // Torque at the wheels over their radius gives newtons at the ground, for all driven wheels
  // together; ApplyWheels shares it out.
  return drive * limiter * torque * gearbox_.DriveRatio() / WheelRadius();
}

void VehicleController::Steer(float steer, float speed_kmh, float dt) {
  const float target = std::clamp(steer, -1.0f, 1.0f) * SteerLimit(speed_kmh);
  // Limits the change per step, not the angle: at 120 degrees a second a step of 0.02 s moves the
  // wheels 2.4 degrees at most, however suddenly the input jumps.
  const float most = steerRate_degps * dt;
  steer_deg_ += std::clamp(target - steer_deg_, -most, most);
}

// Sets steering, engine force and brake on each usable wheel at every step, zeros included, so
// nothing from the step before lingers.
void VehicleController::ApplyWheels(float driveForce_N, float brake, bool handBrake, bool holding) {
  int driven = 0;
  for (const auto& wheel : wheels) driven += wheel && wheel->drives ? 1 : 0;
  for (const auto& ref : wheels) {
    const VehicleWheel* wheel = ref.get();
    if (!wheel || wheel->index < 0 || wheel->index >= physics_->wheelCount()) continue;
    const int i = wheel->index;
    physics_->SetSteering(i, wheel->steers ? steer_deg_ : 0.0f);
    const float force =
        wheel->drives && driven > 0 ? driveForce_N / static_cast<float>(driven) : 0.0f;
    physics_->SetEngineForce(i, force);
    float held = brake * brakeForce_N;
    // The brakes do not add up: the strongest one asked for wins, so a rear wheel with full pedal
    // and hand brake gets 3400 N by default, not 5600.
    if (handBrake && !wheel->front()) held = std::max(held, handBrakeForce_N);
    if (holding) held = std::max(held, holdBrakeForce_N);
    // A wheel being driven has its brake released, while undriven wheels keep theirs.
    physics_->SetBrake(i, force != 0.0f ? 0.0f : held);
  }
}

void VehicleController::ResistMotion(float speed_mps) {
  const float moving = std::abs(speed_mps);
  // Practically standing: there is no direction worth opposing.
  if (moving < 1e-3f) return;
  const float weight = body_->mass * kGravity;
  float resistance = drag_Ns2pm2 * moving * moving + rollingResistance * weight;
  // Engine braking needs both pedals up. It comes on top of drag, which at 20 m/s is 0.42 * 400 =
  // 168 N with the default value.
  if (running_ && input_.throttle == 0.0f && input_.brake == 0.0f) resistance += kEngineBraking_N;
  // Never more than stops it within the step: it slows, it does not turn round.
  const float stopping = body_->mass * moving / time().fixedDeltaTime();
  resistance = std::min(resistance, stopping);
  body_->AddForce(transform().forward() * (speed_mps > 0.0f ? -resistance : resistance));
}

void VehicleController::HoldLevel() {
  const engine::Vec3 up = transform().up();
  const std::array<std::array<Corner, 2>, 2> axles{
      {{Corner::FrontLeft, Corner::FrontRight}, {Corner::RearLeft, Corner::RearRight}}};
  for (const auto& axle : axles) {
    const VehicleWheel* left = wheel(axle[0]);
    const VehicleWheel* right = wheel(axle[1]);
    if (!left || !right) continue;
    const engine::WheelContact& l = physics_->contact(left->index);
    const engine::WheelContact& r = physics_->contact(right->index);
    if (!l.grounded || !r.grounded) continue;
    // The side pressed in more is pushed back up, the other pulled down.
    const float force = (l.suspension_m - r.suspension_m) * antiRoll_Npm;
    // Equal and opposite forces roll the body without lifting it. With springs at 0.30 m on the
    // left and 0.25 m on the right, 0.05 * 9000 = 450 N presses down on the left and up on the
    // right.
    body_->AddForceAtPosition(-up * force, l.point);
    body_->AddForceAtPosition(up * force, r.point);
  }
}

void VehicleController::Update() {
  engine::AudioSource* sound = engineSound.get();
  if (!running_ || !sound) return;
  sound->pitch = std::clamp(rpm_ / kSoundRpmPerPitch, 0.4f, engine::AudioSystem::kMaxPitch);
  // Follows the forward pedal alone, from 0.55 with it up to 1.0 with it fully down.
  sound->volume = 0.55f + 0.45f * input_.throttle;
}

}  // namespace vehicle
