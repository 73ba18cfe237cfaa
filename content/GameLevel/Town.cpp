#include "content/GameLevel/GameLevelParts.h"
#include "content/GameLevel/TownParts.h"
#include "content/GameLevel/VehicleParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "game/GameLevel/GameManager.h"

namespace content {

namespace {

// A late-morning sun from the south-east, so shop fronts facing the avenue are lit.
constexpr engine::Vec3 kSunAngles{50.0f, 330.0f, 0.0f};
constexpr engine::Color kSunlight{1.0f, 0.96f, 0.88f, 1.0f};

void AddSun(engine::Scene& scene) {
  engine::GameObject& sun = scene.CreateObject("Sun");
  sun.transform().SetEulerAngles(kSunAngles);
  auto& light = sun.AddComponent<engine::Light>();
  light.lightType = engine::LightType::Directional;
  light.color = kSunlight;
  light.intensity = 1.1f;
  light.castShadows = true;
}

}  // namespace

void BuildTown(engine::Scene& scene, game::GameManager& manager) {
  town::BuildStreets(scene);
  manager.Magazalar.clear();
  manager.PlayerSpawnKonumlar.clear();
  manager.AracSpawnKonumlar.clear();
  manager.TeslimKonumlar.clear();
  manager.MusteriSpawnerKonumlar.clear();
  manager.MagazaKapaliKapilar.clear();
  manager.MagazaAcikKapilar.clear();
  for (int i = 0; i < game::GameManager::kStoreCount; ++i) {
    const town::StoreObjects store = town::BuildStore(scene, manager, i);
    manager.Magazalar.emplace_back(store.store);
    manager.PlayerSpawnKonumlar.emplace_back(store.playerSpawn);
    manager.AracSpawnKonumlar.emplace_back(store.vehicleSpawn);
    manager.TeslimKonumlar.emplace_back(store.delivery);
    manager.MusteriSpawnerKonumlar.emplace_back(store.customerSpawner);
    manager.MagazaKapaliKapilar.emplace_back(store.closedDoor);
    manager.MagazaAcikKapilar.emplace_back(store.openDoor);
  }
  manager.TeslimKonumlar.emplace_back(&town::BuildWholesaler(scene, manager));
  town::BuildParkingSpots(scene, manager);
  town::BuildFuelStations(scene);
  AddSun(scene);

  // The game moves the player to the selected store's start point; until then it stands at
  // the first store's.
  const engine::Transform& start = manager.PlayerSpawnKonumlar[0]->transform();
  town::BuildPlayer(scene, manager, start);
  // The marker follows whoever the player controls, on foot or driving, and the pedestrians'
  // spawn zone with it; its body makes the zone a moving one.
  engine::GameObject& marker = scene.CreateObject("PAracKonum");
  marker.transform().SetPositionAndRotation(start.position(), start.rotation());
  auto& carrier = marker.AddComponent<engine::Rigidbody>();
  carrier.isKinematic = true;
  carrier.useGravity = false;
  manager.PAracKonum = game::ObjectRef(marker);
  town::BuildWalkways(scene, marker);
  vehicles::BuildVehicles(scene, manager);
}

}  // namespace content
