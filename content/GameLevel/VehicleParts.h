#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace engine {
class GameObject;
class Scene;
class Material;
class Text;
class Transform;
}  // namespace engine

namespace game {
class GameManager;
}

// The four drivable vehicles, built from primitives. Vehicle space: the origin on the ground
// in the middle of the wheelbase, +z forward, +x to the right; the driver sits on the left.
namespace content::vehicles {

enum class Shape { Hatchback, Sedan, Pickup, Van };

struct VehicleModel {
  Shape shape;
  engine::Color paint;
  float length_m, width_m, height_m;  // the body
  float wheelbase_m;
  float wheelRadius_m;
  float mass_kg;
  float peakTorque_Nm;
  float topSpeed_kmh;
  float chaseDistance_m, chaseHeight_m;  // where the camera follows it from
};

// Araclar 0..3: a hatchback, a saloon, a pickup and the van, each bigger than the last.
std::span<const VehicleModel> Models();

// The suspension distance the garage first sets (settings "FSusp", "RSusp").
inline constexpr float kFirstSuspension_m = 0.2f;
// The spring's length with no load for a suspension distance (see vehicle::VehicleWheel).
float SpringRest(float suspensionDistance_m);
// The springs' top above the ground: with the garage's first suspension distance the body
// then rests with its origin on the ground.
float MountHeight(const VehicleModel& model);
// The height of the body's underside.
float FloorHeight(const VehicleModel& model);

// What a vehicle's look gives the rules: its number plates and company name labels.
struct Labels {
  std::vector<engine::Text*> plates;
  std::vector<engine::Text*> companyNames;
  std::shared_ptr<engine::Material> paint;  // the body's own, for the garage to paint
};

// The body, windows, lights, bumpers, plates and the company name of `model` under `root`, and
// the solid boxes its rigid body is made of. The wheels are not part of it.
Labels BuildBody(engine::GameObject& root, const VehicleModel& model);
// A wheel's tyre, rim and a spoke (so its turning shows) under `hub`, turned to roll along z.
void BuildWheelLook(engine::GameObject& hub, const VehicleModel& model);

// The vehicle's look with its wheels as it stands, and nothing that drives it: for pictures.
void BuildStandingLook(engine::GameObject& root, const VehicleModel& model);

// Vehicle `index` (Araclar) standing frozen at `at`: its look, rigid body, raycast physics,
// controller with its engine sound, and wheels; its labels and paint in `labels`.
engine::GameObject& BuildDrivable(engine::Scene& scene, int index, const engine::Transform& at,
                                  Labels& labels);

// The four vehicles (Araclar), parked and frozen at store 0's start point until the game
// prepares the chosen one; the vehicle camera (AracAktif[0]); the minimap's icons and the
// parked vehicle's icon; the vehicle recovery.
void BuildVehicles(engine::Scene& scene, game::GameManager& manager);

}  // namespace content::vehicles
