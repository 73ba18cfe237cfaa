// The showroom the vehicle is shown in: a round stand under a key light and four lamps, in a
// dim hall, seen by the garage's camera; the four vehicles and the two characters.

#include <array>
#include <string>

#include "content/GameLevel/People.h"
#include "content/GameLevel/StoreParts.h"
#include "content/GameLevel/VehicleParts.h"
#include "content/Garage/GarageParts.h"
#include "content/Garage/GarageWraps.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/ui/Text.h"
#include "game/Garage/GarageManager.h"
#include "game/Garage/MenuCamera.h"
#include "game/Garage/PlakaManager.h"

namespace content::garage {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveMesh;
using engine::Vec3;

constexpr float kStandRadius_m = 3.6f;
// The drawn stand, its collider, the vehicles' spot and the characters all take their height from
// this, so they move together when it changes.
constexpr float kStandTop_m = 0.12f;
constexpr float kHall_m = 14.0f;  // half the hall's width
constexpr float kHallHeight_m = 7.0f;
// What the camera circles: the showroom's centre, a little above the stand; from far enough
// that the largest vehicle fits between the menu's cards.
constexpr Vec3 kLookAt{0.0f, 0.8f, 0.0f};
// At this distance and a pitch of 16 degrees the eye is about 12.5 m out from the centre and 3.6 m
// above kLookAt, inside the walls at 14 m; much beyond 14.5 m it would pass through them.
constexpr float kCameraDistance_m = 13.0f;
constexpr float kCameraPitch = 16.0f;

// The hall is centred on the origin with the floor's top at y 0, the level from which the heights
// of the stand and lamps are measured.
void BuildHall(engine::Scene& scene) {
  GameObject& hall = scene.CreateObject("Showroom");
  MaterialRef floor = Paint("Showroom floor", Color{0.16f, 0.17f, 0.19f, 1.0f});
  floor->SetGloss(0.6f);
  AddSolidSlab(hall, "Floor", {-kHall_m, -0.2f, -kHall_m}, {kHall_m, 0.0f, kHall_m}, floor);
  const MaterialRef wall = Paint("Showroom wall", Color{0.30f, 0.32f, 0.37f, 1.0f});
  const MaterialRef stripe = Paint("Showroom stripe", Color{0.95f, 0.62f, 0.12f, 1.0f});
  stripe->SetEmission(Color{0.5f, 0.3f, 0.05f, 1.0f});
  // Each pass adds one wall on either axis. With side 1 the first runs from z 14.0 to 14.3, so the
  // thickness lies outside and the inner face stays at kHall_m.
  for (float side : {-1.0f, 1.0f}) {
    AddSlab(hall, "Wall", {-kHall_m, 0.0f, side * kHall_m},
            {kHall_m, kHallHeight_m, side * kHall_m + side * 0.3f}, wall);
    AddSlab(hall, "Wall", {side * kHall_m, 0.0f, -kHall_m},
            {side * kHall_m + side * 0.3f, kHallHeight_m, kHall_m}, wall);
    // Reaches 2 cm into the hall, z 13.98 to 14.0 for side 1; flush with the wall's inner face,
    // the two would share a plane and flicker.
    AddSlab(hall, "Stripe", {-kHall_m, 1.6f, side * (kHall_m - 0.02f)},
            {kHall_m, 1.8f, side * kHall_m}, stripe);
    AddSlab(hall, "Stripe", {side * (kHall_m - 0.02f), 1.6f, -kHall_m},
            {side * kHall_m, 1.8f, kHall_m}, stripe);
  }
  // The stand: a pale disc with a lit rim, solid on top so the wheels rest on it.
  MaterialRef top = Paint("Stand", Color{0.78f, 0.79f, 0.82f, 1.0f});
  top->SetGloss(0.7f);
  // Centred at half its height, so the disc fills y 0 to 0.12.
  AddPart(hall, "Stand", PrimitiveMesh::Cylinder,
          {{0.0f, kStandTop_m * 0.5f, 0.0f},
           {2.0f * kStandRadius_m, kStandTop_m, 2.0f * kStandRadius_m}},
          top);
  MaterialRef rim = Paint("Stand rim", Color{0.95f, 0.95f, 1.0f, 1.0f});
  rim->SetEmission(Color{0.7f, 0.75f, 0.9f, 1.0f});
  // Only 0.1 m wider in radius than the stand and 0.04 m high, so what shows of it is a ring
  // around the stand's foot.
  AddPart(
      hall, "StandRim", PrimitiveMesh::Cylinder,
      {{0.0f, 0.02f, 0.0f}, {2.0f * kStandRadius_m + 0.2f, 0.04f, 2.0f * kStandRadius_m + 0.2f}},
      rim);
  // The collider has the same centre and extents as the disc, 7.2 by 0.12 by 7.2 m. Change both
  // together, or what rests on it will appear to float or sink.
  GameObject& standTop = scene.CreateObject("StandTop", &hall.transform());
  auto& box = standTop.AddComponent<engine::BoxCollider>();
  box.SetCenter({0.0f, kStandTop_m * 0.5f, 0.0f});
  box.SetSize({2.0f * kStandRadius_m, kStandTop_m, 2.0f * kStandRadius_m});
}

void AddLight(engine::Scene& scene, const std::string& name, Vec3 at, float intensity,
              float range) {
  GameObject& lamp = scene.CreateObject(name);
  lamp.transform().SetPosition(at);
  auto& light = lamp.AddComponent<engine::Light>();
  light.lightType = engine::LightType::Point;
  light.color = Color{1.0f, 0.97f, 0.92f, 1.0f};
  light.intensity = intensity;
  light.range = range;
}

// The key light is the one light here with castShadows set; the lamps fill in from four corners.
void BuildLights(engine::Scene& scene) {
  GameObject& key = scene.CreateObject("KeyLight");
  key.transform().SetEulerAngles({55.0f, 35.0f, 0.0f});
  auto& sun = key.AddComponent<engine::Light>();
  sun.lightType = engine::LightType::Directional;
  sun.intensity = 1.0f;
  sun.castShadows = true;
  // A square around the stand: each lamp is about 7.5 m from the middle of its top, well inside
  // the 12 m range passed below.
  const std::array<Vec3, 4> lamps{
      {{4.5f, 4.0f, 4.5f}, {-4.5f, 4.0f, 4.5f}, {4.5f, 4.0f, -4.5f}, {-4.5f, 4.0f, -4.5f}}};
  for (std::size_t i = 0; i < lamps.size(); ++i) {
    AddLight(scene, "Lamp" + std::to_string(i), lamps[i], 1.2f, 12.0f);
  }
}

// The orbit is given an object to circle, not a point, so CameraTarget is made before the eye that
// refers to it.
void BuildCamera(engine::Scene& scene) {
  GameObject& target = scene.CreateObject("CameraTarget");
  target.transform().SetPosition(kLookAt);
  GameObject& eye = scene.CreateObject("MenuCamera");
  eye.SetTag(engine::Camera::kMainCameraTag);
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.fieldOfView = 40.0f;
  auto& orbit = eye.AddComponent<game::MenuCamera>();
  orbit.target = engine::Ref<GameObject>(target);
  orbit.startDistance = kCameraDistance_m;
  orbit.startPitch = kCameraPitch;
  orbit.distanceMin = 6.0f;
  camera.clearColor = Color{0.08f, 0.09f, 0.11f, 1.0f};
}

// Builds the vehicles at one shared spot and leaves them all inactive. Index i means the same
// vehicle in Models(), Araclar and Boyanacaklar, so an entry must not be skipped or moved in one
// list alone.
void BuildVehicles(engine::Scene& scene, game::GarageManager& manager) {
  GameObject& spot = scene.CreateObject("AracKonum");
  spot.transform().SetPosition({0.0f, kStandTop_m, 0.0f});
  // The last wrap is the plain white body, so each vehicle starts out in its bare paint colour.
  const engine::TextureRef plain = Wraps().back();
  // Emptied first because the loop appends: leftover entries would shift every index.
  manager.Araclar.clear();
  manager.Boyanacaklar.clear();
  auto& plates = scene.CreateObject("PlakaManager").AddComponent<game::PlakaManager>();
  for (int i = 0; i < static_cast<int>(vehicles::Models().size()); ++i) {
    vehicles::Labels labels;
    GameObject& car = vehicles::BuildDrivable(scene, i, spot.transform(), labels);
    // BuildDrivable fills in labels, so the paint and plates can be read only after it returns.
    labels.paint->SetMainTexture(plain);
    // One PlakaManager collects the plate texts of all the vehicles, however many each one has.
    for (engine::Text* plate : labels.plates) plates.Plaka.emplace_back(*plate);
    manager.Araclar.emplace_back(car);
    manager.Boyanacaklar.push_back(labels.paint);
    car.SetActive(false);
  }
  manager.Kaplamalar = Wraps();
  // The starting wrap matches what the loop put on the bodies, and the starting paint is that of
  // vehicle 0.
  manager.SonKaplama = plain;
  manager.SonBoya = vehicles::Models()[0].paint;
}

// Both characters stand at the same point and would overlap if active together; they start
// inactive. That point is about 3.45 m from the centre, just within the stand's 3.6 m radius.
void BuildCharacters(engine::Scene& scene, game::GarageManager& manager) {
  const auto looks = people::Looks();
  manager.Karakterler.clear();
  for (int i = 0; i < 2; ++i) {
    GameObject& person = scene.CreateObject("Karakterler[" + std::to_string(i) + "]");
    // Beside the vehicle on the camera's first side, turned to the camera.
    person.transform().SetPosition({-3.4f, kStandTop_m, -0.6f});
    person.transform().SetEulerAngles({0.0f, 225.0f, 0.0f});
    // Character 0 takes look 0 and character 1 takes look 3, so Looks() must hold at least four
    // entries.
    people::BuildPerson(person, looks[static_cast<std::size_t>(i == 0 ? 0 : 3)]);
    person.SetActive(false);
    manager.Karakterler.emplace_back(person);
  }
}

}  // namespace

// Hall, lights and camera need only the scene; the last two steps also fill the manager's lists.
void BuildShowroom(engine::Scene& scene, game::GarageManager& manager) {
  BuildHall(scene);
  BuildLights(scene);
  BuildCamera(scene);
  BuildVehicles(scene, manager);
  BuildCharacters(scene, manager);
}

}  // namespace content::garage
