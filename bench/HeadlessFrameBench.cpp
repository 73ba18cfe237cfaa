// One headless frame of the game level (no window, no rendering), as `dukkan --headless` runs
// it: store 0 empty, and furnished with 20 shelves holding 600 items. Side by side, the
// difference is what a furnished store costs every frame although nothing in it moves. The
// third case adds a full store's worth of walkers (31, half walking in circles, half standing)
// on the sales floor, from the pedestrian templates, to the town's walkers.

#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/FurnishedStore.h"
#include "content/GameLevel/GameLevelScene.h"
#include "content/Scenes.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/Pedestrians/Pedestrian.h"
#include "game/Pedestrians/PedestrianManager.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int kWarmUpFrames = 120;
constexpr int kShoppers = 31;

// Walkers on store 0's sales floor around its middle: even ones walk circles about it, odd
// ones stand.
void AddShoppers(engine::Scene& scene, int count) {
  auto* manager = scene.FindObjectOfType<game::PedestrianManager>();
  if (!manager || manager->pedestrians.empty()) return;
  const engine::Vec3 middle{-54.0f, 0.0f, 17.0f};
  engine::GameObject& centre = scene.CreateObject("SalesFloorMiddle");
  centre.transform().SetPosition(middle);
  for (int i = 0; i < count; ++i) {
    const engine::Template& recipe =
        *manager->pedestrians[static_cast<std::size_t>(i) % manager->pedestrians.size()];
    const float angle = 0.2f * static_cast<float>(i);
    const engine::Vec3 at =
        middle + engine::Vec3(std::sin(angle), 0.0f, std::cos(angle)) * (2.0f + 0.2f * i);
    engine::GameObject& shopper =
        scene.Instantiate(recipe, nullptr, at, engine::QuatFromEuler({0.0f, 90.0f, 0.0f}));
    auto* walker = shopper.GetComponent<game::Pedestrian>();
    walker->target = centre;
    if (i % 2 == 1) walker->walkSpeed = 0.0f;
  }
}

std::size_t WalkersIn(const engine::Scene& scene) {
  return scene.FindObjectsOfType<game::Pedestrian>().size();
}

void BM_HeadlessFrame(benchmark::State& state, bool furnished, int shoppers) {
  engine::Log::SetEchoToStderr(false);
  testsupport::TempDir folder;
  if (furnished) {
    if (!benchsupport::WriteFurnishedStore(folder.path())) {
      state.SkipWithError("cannot write the layout file");
      return;
    }
  } else {
    benchsupport::WriteReturningPlayer(folder.path());
  }
  engine::ApplicationOptions options;
  options.dataFolder = folder.path();
  engine::Application app(content::BuildScenes(), options);
  app.LoadScene(content::kGameLevelBuildIndex);
  app.Step(kWarmUpFrames);
  const std::size_t fixtures = app.scene()->FindGameObjectsWithTag("KayitNesne").size();
  if (fixtures != (furnished ? benchsupport::kFurnishedFixtures : 0u)) {
    state.SkipWithError("the store was not furnished as the layout says");
    return;
  }
  AddShoppers(*app.scene(), shoppers);
  app.Step();
  const std::size_t objects = app.scene()->objects().size();
  const std::size_t walkers = WalkersIn(*app.scene());
  for (auto _ : state) app.Step();
  const auto* physics = app.scene()->FindSystem<engine::PhysicsWorld>();
  const std::size_t triggerPairs = physics ? physics->triggerPairCount() : 0;
  state.counters["objects"] = static_cast<double>(objects);
  state.counters["walkers"] = static_cast<double>(walkers);
  state.counters["triggerPairs"] = static_cast<double>(triggerPairs);
  engine::Log::Clear();
}
BENCHMARK_CAPTURE(BM_HeadlessFrame, EmptyStore, false, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HeadlessFrame, FurnishedStore, true, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HeadlessFrame, FurnishedStoreWithShoppers, true, kShoppers)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
