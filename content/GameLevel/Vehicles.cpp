// The four drivable vehicles with their physics, controls and sounds, the driving camera, and
// what the rules of boarding need around them: door zones, the parked vehicle's minimap icon,
// the recovery of a vehicle that came to grief.

#include <array>
#include <string>

#include "content/GameLevel/StoreParts.h"
#include "content/GameLevel/TownParts.h"
#include "content/GameLevel/VehicleParts.h"
#include "content/Garage/GarageWraps.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RaycastVehicle.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/Common/Tags.h"
#include "game/GameLevel/GameManager.h"
#include "game/Garage/AracBoyasi.h"
#include "game/Vehicles/AracKapiManager.h"
#include "game/Vehicles/VehicleRecovery.h"
#include "packages/vehicle/VehicleBumper.h"
#include "packages/vehicle/VehicleCamera.h"
#include "packages/vehicle/VehicleController.h"

namespace content::vehicles {

namespace {

using engine::GameObject;
using engine::Vec3;
using vehicle::Corner;

constexpr engine::Color kSky{0.55f, 0.75f, 0.95f, 1.0f};
// The driver's door zone reaches this far out from the body's left side, above the kerb and
// the ground (which would otherwise always stand in it).
constexpr float kDoorReach_m = 1.1f;
constexpr float kDoorBottom_m = 0.45f;
constexpr float kDoorTop_m = 1.9f;
constexpr float kDoorLength_m = 1.2f;
// The bumper zone stands this far round the body.
constexpr float kBumperMargin_m = 0.15f;
// The mass sits this far above the axles: low, so the vehicle leans in a turn, never rolls.
constexpr float kCenterOfMassAboveAxle_m = 0.1f;

// Built on the first call and then kept, so the clip is synthesised once however many vehicles
// take it.
const engine::AudioClip& EngineClip() {
  // A buzz cut short: looped, its fades beat like an idling engine, quicker as it revs.
  static const engine::AudioClip clip = engine::ClipSynth::Beep("Engine", 48.0f, 0.09f, 0.22f);
  return clip;
}

const engine::AudioClip& StartClip() {
  static const engine::AudioClip clip =
      engine::ClipSynth::NoiseBurst("Engine start", 0.5f, 7, 0.4f);
  return clip;
}

// AddWheels and BuildStandingLook both take their wheel positions from here, so the drivable
// vehicle and its picture agree. The mount is 9 cm in from the body's side and half a wheelbase
// from the middle: for the hatchback x is 0.85 - 0.09 = 0.76 and z is 1.225, with the signs chosen
// by the corner.
engine::WheelDef WheelFor(const VehicleModel& model, Corner corner) {
  const bool left = corner == Corner::FrontLeft || corner == Corner::RearLeft;
  const bool front = corner == Corner::FrontLeft || corner == Corner::FrontRight;
  engine::WheelDef wheel;
  wheel.mount_m = {(left ? -1.0f : 1.0f) * (model.width_m * 0.5f - 0.09f), MountHeight(model),
                   (front ? 0.5f : -0.5f) * model.wheelbase_m};
  wheel.radius_m = model.wheelRadius_m;
  wheel.suspensionRest_m = SpringRest(kFirstSuspension_m);
  wheel.suspensionTravel_m = 0.2f;
  return wheel;
}

// Where a wheel's hub hangs with its spring at rest.
Vec3 HubAt(const engine::WheelDef& def) {
  // The spring's rest length is part of MountHeight too, so it cancels out here. What remains is
  // the wheel radius less the sag under load, 9.81 / (4 * 35) = 0.07 m: the hatchback's hubs hang
  // at about 0.23 m.
  return def.mount_m - Vec3(0.0f, def.suspensionRest_m, 0.0f);
}

// Gives each corner its physics wheel, its visible hub and its VehicleWheel, and ties the three
// together by index. Both `physics` and `controller` must already be on the root.
void AddWheels(GameObject& root, const VehicleModel& model, engine::RaycastVehicle& physics,
               vehicle::VehicleController& controller) {
  // Read by the same i that is cast to Corner, so the names must stay in the order of Corner's
  // values.
  static constexpr std::array<const char*, 4> kNames{"FrontLeftWheel", "FrontRightWheel",
                                                     "RearLeftWheel", "RearRightWheel"};
  for (int i = 0; i < 4; ++i) {
    const auto corner = static_cast<Corner>(i);
    const engine::WheelDef def = WheelFor(model, corner);
    const int index = physics.AddWheel(def);
    GameObject& hub =
        root.scene().CreateObject(kNames[static_cast<std::size_t>(i)], &root.transform());
    // The position has to be set before BuildWheelLook, which reads the sign of the hub's x to put
    // the rim and spoke on the outer face. At x = 0 a left wheel would get them on its inner side.
    hub.transform().SetLocalPosition(HubAt(def));
    BuildWheelLook(hub, model);
    physics.SetWheelObject(index, &hub);
    auto& wheel = hub.AddComponent<vehicle::VehicleWheel>();
    wheel.corner = corner;
    // Front wheels steer and rear wheels drive, on all four models.
    wheel.steers = wheel.front();
    wheel.drives = !wheel.front();
    wheel.physics = engine::Ref<engine::RaycastVehicle>(physics);
    wheel.index = index;
    controller.wheels[static_cast<std::size_t>(i)] = engine::Ref<vehicle::VehicleWheel>(wheel);
  }
}

// The zone at the driver's door: anything solid in it keeps the driver in.
void AddDoorZone(GameObject& root, const VehicleModel& model) {
  const float side = -model.width_m * 0.5f;
  // The long-bodied models measure the door back from the nose: 2.65 - 1.6 = 1.05 for the van, 0.9
  // for the pickup. The other two place it just ahead of the middle of the wheelbase, 0.29 for the
  // hatchback.
  const float doorZ = model.shape == Shape::Van || model.shape == Shape::Pickup
                          ? model.length_m * 0.5f - 1.6f
                          : model.wheelbase_m * 0.12f;
  // The zone stops 5 cm short of the body's side, so the vehicle's own solid box does not stand in
  // it. For the hatchback it spans x from -1.95 to -0.90.
  GameObject& zone =
      AddZone(root, "AracKapi", {side - kDoorReach_m, kDoorBottom_m, doorZ - kDoorLength_m / 2},
              {side - 0.05f, kDoorTop_m, doorZ + kDoorLength_m / 2});
  zone.GetComponent<engine::BoxCollider>()->SetMeetsSolidsOnly(true);
  zone.AddComponent<game::AracKapiManager>();
}

void AddBumper(GameObject& root, const VehicleModel& model) {
  // The body's solid box reaches 6 cm past each end, so this zone still stands 9 cm ahead of it
  // there and 15 cm out at the sides.
  GameObject& zone = AddZone(
      root, "Bumper",
      {-model.width_m * 0.5f - kBumperMargin_m, 0.1f, -model.length_m * 0.5f - kBumperMargin_m},
      {model.width_m * 0.5f + kBumperMargin_m, model.height_m,
       model.length_m * 0.5f + kBumperMargin_m});
  zone.GetComponent<engine::BoxCollider>()->SetMeetsTriggersOnly(true);  // walkers' balls
  zone.AddComponent<vehicle::VehicleBumper>().pushTags = {std::string(game::tags::Pedestrian),
                                                          std::string(game::tags::Musteri)};
}

// Adds to BuildDrivable what only the game's own vehicles need: tag, labels, paint and zones. The
// labels are appended, so vehicles must be built in index order: vehicle i then owns plates 2i
// (front) and 2i + 1 (rear), and company name i.
GameObject& BuildVehicle(engine::Scene& scene, game::GameManager& manager, int index,
                         const engine::Transform& parking) {
  Labels labels;
  GameObject& root = BuildDrivable(scene, index, parking, labels);
  root.SetTag(game::tags::Player);
  for (engine::Text* plate : labels.plates) manager.Plaka.emplace_back(*plate);
  for (engine::Text* name : labels.companyNames) manager.CompanyNames.emplace_back(*name);
  auto& finish = root.AddComponent<game::AracBoyasi>();
  // The same material the body's slabs wear, not a copy, so a change to it shows on the whole
  // body.
  finish.boya = labels.paint;
  finish.Kaplamalar = garage::Wraps();
  const VehicleModel& model = Models()[static_cast<std::size_t>(index)];
  AddDoorZone(root, model);
  AddBumper(root, model);
  return root;
}

// The camera that chases the vehicle, on while the player drives.
GameObject& BuildDrivingCamera(engine::Scene& scene, game::GameManager& manager) {
  GameObject& driving = scene.CreateObject(town::IndexedName("AracAktif", 0));
  driving.SetTag(engine::Camera::kMainCameraTag);
  auto& camera = driving.AddComponent<engine::Camera>();
  camera.farClipPlane = manager.farClipPlaneValue;
  camera.clearColor = kSky;
  driving.AddComponent<vehicle::VehicleCamera>();
  // Starts switched off, so the parked vehicles' camera does not draw until something activates
  // it.
  driving.SetActive(false);
  // Appended, and BuildVehicles does not clear this list, so cameras already in it keep their
  // places.
  manager.MainCam.emplace_back(camera);
  return driving;
}

}  // namespace

// The labels are dropped, so nobody fills in the plates or the name. BuildBody still adds its box
// colliders, but there is no rigid body.
void BuildStandingLook(GameObject& root, const VehicleModel& model) {
  BuildBody(root, model);
  for (int i = 0; i < 4; ++i) {
    GameObject& hub = root.scene().CreateObject("Wheel", &root.transform());
    hub.transform().SetLocalPosition(HubAt(WheelFor(model, static_cast<Corner>(i))));
    BuildWheelLook(hub, model);
  }
}

// `index` is not checked and must lie within Models(). `labels` is overwritten, not added to.
GameObject& BuildDrivable(engine::Scene& scene, int index, const engine::Transform& at,
                          Labels& labels) {
  const VehicleModel& model = Models()[static_cast<std::size_t>(index)];
  GameObject& root = scene.CreateObject(town::IndexedName("Araclar", index));
  root.transform().SetPositionAndRotation(at.position(), at.rotation());
  labels = BuildBody(root, model);
  auto& body = root.AddComponent<engine::Rigidbody>();
  body.mass = model.mass_kg;
  // Wheel radius plus 0.1 m above the vehicle's origin: 0.40 for the hatchback, 0.46 for the van.
  body.centerOfMass = {0.0f, model.wheelRadius_m + kCenterOfMassAboveAxle_m, 0.0f};
  body.interpolate = true;
  body.constraints = engine::RigidbodyConstraints::FreezeAll;  // parked
  auto& physics = root.AddComponent<engine::RaycastVehicle>();
  auto& controller = root.AddComponent<vehicle::VehicleController>();
  controller.peakTorque_Nm = model.peakTorque_Nm;
  controller.topSpeed_kmh = model.topSpeed_kmh;
  controller.chaseDistance_m = model.chaseDistance_m;
  controller.chaseHeight_m = model.chaseHeight_m;
  // Heavier vehicles get brakes and anti-roll bars to match.
  const float weight = model.mass_kg / 1000.0f;
  // These scale the controller's own defaults, which therefore stand for a vehicle of one tonne.
  // The hatchback keeps them as they are and the van gets 2.1 times as much, so force per kilogram
  // stays equal across the models.
  controller.brakeForce_N *= weight;
  controller.handBrakeForce_N *= weight;
  controller.holdBrakeForce_N *= weight;
  controller.antiRoll_Npm *= weight;
  auto& sound = root.AddComponent<engine::AudioSource>();
  sound.playOnAwake = false;
  controller.engineSound = engine::Ref<engine::AudioSource>(sound);
  controller.engineClip = EngineClip();
  controller.startClip = StartClip();
  // Comes last because it registers wheels with the physics and fills the controller's wheel
  // slots.
  AddWheels(root, model, physics, controller);
  return root;
}

void BuildVehicles(engine::Scene& scene, game::GameManager& manager) {
  manager.Araclar.clear();
  manager.Plaka.clear();
  manager.CompanyNames.clear();
  // The manager's start points must be set before this runs; all four vehicles are placed at the
  // first one.
  const engine::Transform& parking = manager.AracSpawnKonumlar.at(0)->transform();
  // kVehicleCount must not exceed the number of entries in Models(), as each i is used to index
  // it.
  for (int i = 0; i < game::GameManager::kVehicleCount; ++i) {
    manager.Araclar.emplace_back(BuildVehicle(scene, manager, i, parking));
  }
  manager.AracAktif = {game::ObjectRef(BuildDrivingCamera(scene, manager))};
  manager.gameObject().AddComponent<game::VehicleRecovery>();
}

}  // namespace content::vehicles
