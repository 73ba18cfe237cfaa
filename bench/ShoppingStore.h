#pragma once

// Store 0 on a busy day, for the benches that time frames with walkers in them: the furnished
// store (bench/FurnishedStore.h) with a register, the shop open and a full store's worth of
// customers let in by the store's own spawner, the town's pedestrians out to their limit.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/FurnishedStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/storage/JsonFile.h"
#include "game/Common/Tags.h"
#include "game/Customers/MusteriSpawner.h"
#include "game/GameLevel/GameManager.h"
#include "game/GameLevel/StoreLayoutFile.h"
#include "game/Pedestrians/Pedestrian.h"
#include "game/Pedestrians/PedestrianTopUp.h"

namespace benchsupport {

inline constexpr int kShoppers = 31;
inline constexpr std::size_t kStreetWalkers = 40;  // the town's pedestrian limit

// The register stands left of the door under the shop window, turned to face into the store and
// served from the window side; its line runs along the front past the door, in sight from the
// street. A full store's line is longer than the store is wide: the last ones stand outside.
inline std::string ShoppingLayout() {
  std::vector<game::GameManager::StoreObjectData> records = FurnishedRecords();
  game::GameManager::StoreObjectData till;
  till.Name = "CashRegister_2";
  till.PosX = -61.0f;
  till.PosZ = 11.2f;
  till.RotY = 1.0f;  // a half turn
  till.RotW = 0.0f;
  records.push_back(std::move(till));
  return game::WriteStoreLayout(records);
}

inline bool WriteShoppingStore(const std::filesystem::path& folder) {
  WriteReturningPlayer(folder);
  return engine::WriteFileAtomically(folder / "store_data.json", ShoppingLayout());
}

struct Walkers {
  std::size_t customers = 0;
  std::size_t pedestrians = 0;
};

inline Walkers CountWalkers(const engine::Scene& scene) {
  Walkers count;
  for (const game::Pedestrian* walker : scene.FindObjectsOfType<game::Pedestrian>()) {
    if (walker->gameObject().CompareTag(game::tags::Musteri)) {
      ++count.customers;
    } else {
      ++count.pedestrians;
    }
  }
  return count;
}

// Store 0's sales floor, inside its walls.
inline bool OnSalesFloor(engine::Vec3 at) {
  return at.x > -63.0f && at.x < -45.0f && at.z > 10.3f && at.z < 24.3f;
}

inline int CustomersOnSalesFloor(const engine::Scene& scene) {
  int count = 0;
  for (const game::Pedestrian* walker : scene.FindObjectsOfType<game::Pedestrian>()) {
    if (walker->gameObject().CompareTag(game::tags::Musteri) &&
        OnSalesFloor(walker->transform().position())) {
      ++count;
    }
  }
  return count;
}

// Brings the streets to the town's pedestrian limit and keeps them there: the player's spawn
// zone tops the streets up every frame they are short instead of every few seconds, so those
// who walk out of the zone are replaced at once.
template <class RunFrame>
bool FillStreets(engine::Scene& scene, RunFrame runFrame) {
  constexpr int kMaxFrames = 60 * 60;
  auto* topUp = scene.FindObjectOfType<game::PedestrianTopUp>();
  if (!topUp) return false;
  topUp->interval = 0.0f;
  topUp->untilNext = 0.0f;
  for (int frame = 0; frame < kMaxFrames; ++frame) {
    if (CountWalkers(scene).pedestrians >= kStreetWalkers) return true;
    runFrame();
  }
  return false;
}

// Opens the shop as the register panel's button does, then lets `count` customers in through
// the store's spawner at once. The start of day is taken as done, so the day's own spawning
// adds none later. False when the shop would not open or took fewer.
inline bool OpenAndFill(engine::Scene& scene, int count) {
  auto* manager = scene.FindObjectOfType<game::GameManager>();
  game::MusteriSpawner* spawner = manager ? manager->musteriSpawner.get() : nullptr;
  if (!spawner) return false;
  manager->MusteriKota = manager->MusteriUretilicek;
  manager->DukkanAcKapat();
  if (!manager->DukkanAcikMi) return false;
  for (int i = 0; i < count; ++i) {
    // The spawner takes customers in batches; the game starts a new one as customers leave.
    if (spawner->MusteriAdet > 4) spawner->MusteriAdet = 0;
    manager->MusteriUretSpawner();
  }
  return spawner->UretilenMusteriSayac == count;
}

// From a loaded game level: the streets filled, the shop opened and filled, and the frames
// until every customer has come in from the sidewalk. The next 30 s or so the customers walk
// between the shelves, take goods and line up at the register. Empty when all went so, else
// what did not.
template <class RunFrame>
std::string FillStore(engine::Scene& scene, RunFrame runFrame) {
  constexpr int kComingInFrames = 7 * 60;
  if (!FillStreets(scene, runFrame)) return "the streets did not fill up to the town's limit";
  if (!OpenAndFill(scene, kShoppers)) return "the shop did not open or let fewer customers in";
  for (int frame = 0; frame < kComingInFrames; ++frame) runFrame();
  if (CustomersOnSalesFloor(scene) != kShoppers) return "not every customer came in";
  if (CountWalkers(scene).pedestrians < kStreetWalkers) return "the streets fell short";
  return {};
}

}  // namespace benchsupport
