#pragma once

#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "packages/vehicle/DriveInput.h"
#include "packages/vehicle/Gearbox.h"
#include "packages/vehicle/VehicleWheel.h"

namespace engine {
class AudioSource;
class RaycastVehicle;
class Rigidbody;
}  // namespace engine

namespace vehicle {

class MobileControls;

// The drivable vehicle: an engine that is started and stopped (with its sound), an automatic
// gearbox, throttle, brake and reverse on two pedals, steering that narrows with speed and a
// hand brake, over the four wheels of the RaycastVehicle and the Rigidbody on its object.
//
// While the engine runs it reads the driver's controls at every physics step: the keyboard and
// the scene's MobileControls. The forward pedal drives, or brakes while rolling backwards; the
// back pedal brakes, or reverses once the vehicle has stopped. With neither held it stands
// still on its brakes. With the engine off it rolls freely and slows by itself.
class VehicleController final : public engine::Component {
  DK_COMPONENT(VehicleController, engine::Component)

 public:
  // Front left, front right, rear left, rear right (Corner order).
  std::array<engine::Ref<VehicleWheel>, 4> wheels;
  engine::Ref<MobileControls> controls;  // the scene's when not set
  engine::Ref<engine::AudioSource> engineSound;
  engine::AudioClip engineClip;  // looped while the engine runs, its pitch following the revs
  engine::AudioClip startClip;   // once as the engine starts

  float peakTorque_Nm = 130.0f;
  Gearbox::Ratios gearRatios;
  float topSpeed_kmh = 110.0f;
  float reverseTopSpeed_kmh = 20.0f;
  // Brakes for a tonne: nine tenths of its weight at a full pedal, seven tenths on the hand brake.
  float brakeForce_N = 2200.0f;      // per wheel at a full pedal
  float handBrakeForce_N = 3400.0f;  // per rear wheel
  float holdBrakeForce_N = 1500.0f;  // per wheel, standing with no pedal held
  float maxSteer_deg = 32.0f;        // at walking pace
  float highSpeedSteer_deg = 6.0f;   // at narrowSteerSpeed_kmh and above
  float narrowSteerSpeed_kmh = 110.0f;
  float steerRate_degps = 120.0f;    // how fast the front wheels turn to the steer asked for
  float antiRoll_Npm = 9000.0f;      // per metre of spring one side of an axle is pressed more
  float drag_Ns2pm2 = 0.42f;         // air: newtons per (m/s)²
  float rollingResistance = 0.015f;  // newtons per newton of weight
  // Where a chase camera sits behind and above it; bigger vehicles want it further and higher.
  float chaseDistance_m = 6.5f;
  float chaseHeight_m = 2.3f;

  void StartEngine();
  void StopEngine();
  bool engineRunning() const { return running_; }
  // km/h over the ground, however it moves.
  float speed() const;
  // km/h along its forward, negative while going backwards.
  float forwardSpeed() const;
  int gear() const { return gearbox_.gear(); }
  float rpm() const { return rpm_; }
  // The most the front wheels may steer at `speed_kmh`, in degrees.
  float SteerLimit(float speed_kmh) const;
  float steering() const { return steer_deg_; }
  // What it drove with at the last step.
  const DriveInput& input() const { return input_; }
  // Lying on its side or its roof.
  bool IsOverturned() const;
  VehicleWheel* wheel(Corner corner) const;

  void Start() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  DriveInput ReadInput() const;
  float WheelRadius() const;
  engine::Vec3 GroundVelocity() const;
  // The pedals as drive (positive forwards) and brake, choosing reverse where asked.
  void Pedals(const DriveInput& in, float speed_mps, float& drive, float& brake);
  float DriveForce(float drive, float speed_mps) const;
  void Steer(float steer, float speed_kmh, float dt);
  void ApplyWheels(float driveForce_N, float brake, bool handBrake, bool holding);
  void ResistMotion(float speed_mps);
  void HoldLevel();  // the anti-roll bars

  engine::RaycastVehicle* physics_ = nullptr;
  engine::Rigidbody* body_ = nullptr;
  Gearbox gearbox_;
  DriveInput input_;
  float steer_deg_ = 0.0f;
  float rpm_ = Gearbox::kIdleRpm;
  bool running_ = false;
  bool reversing_ = false;
};

}  // namespace vehicle
