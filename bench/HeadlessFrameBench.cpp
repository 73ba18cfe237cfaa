// One headless frame of the game level (no window, no rendering), as `dukkan --headless` runs
// it: store 0 empty, and furnished with 20 shelves holding 600 items. Side by side, the
// difference is what a furnished store costs every frame although nothing in it moves. The
// third case is a busy day in the furnished store: 31 customers walking between the shelves,
// taking goods and lining up at the register, with the streets outside full.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/FurnishedStore.h"
#include "bench/ShoppingStore.h"
#include "content/GameLevel/GameLevelScene.h"
#include "content/Scenes.h"
#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/Pedestrians/Pedestrian.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int kWarmUpFrames = 120;
// The busy store's frames: the customers' first 30 s inside, from walking in to a long line.
constexpr int kShoppingFrames = 30 * 60;

std::size_t WalkersIn(const engine::Scene& scene) {
  return scene.FindObjectsOfType<game::Pedestrian>().size();
}

// The game level on the data folder, past its first frames.
std::unique_ptr<engine::Application> StartGameLevel(const std::filesystem::path& folder) {
  engine::ApplicationOptions options;
  options.dataFolder = folder;
  auto app = std::make_unique<engine::Application>(content::BuildScenes(), options);
  app->LoadScene(content::kGameLevelBuildIndex);
  app->Step(kWarmUpFrames);
  return app;
}

std::size_t TriggerPairsIn(engine::Scene& scene) {
  const auto* physics = scene.FindSystem<engine::PhysicsWorld>();
  return physics ? physics->triggerPairCount() : 0;
}

void BM_HeadlessFrame(benchmark::State& state, bool furnished) {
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
  const std::unique_ptr<engine::Application> app = StartGameLevel(folder.path());
  engine::Scene& scene = *app->scene();
  const std::size_t fixtures = scene.FindGameObjectsWithTag("KayitNesne").size();
  if (fixtures != (furnished ? benchsupport::kFurnishedFixtures : 0u)) {
    state.SkipWithError("the store was not furnished as the layout says");
    return;
  }
  const std::size_t objects = scene.objects().size();
  const std::size_t walkers = WalkersIn(scene);
  for (auto _ : state) app->Step();
  state.counters["objects"] = static_cast<double>(objects);
  state.counters["walkers"] = static_cast<double>(walkers);
  state.counters["triggerPairs"] = static_cast<double>(TriggerPairsIn(scene));
  engine::Log::Clear();
}
BENCHMARK_CAPTURE(BM_HeadlessFrame, EmptyStore, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HeadlessFrame, FurnishedStore, true)->Unit(benchmark::kMicrosecond);

// The customers are the store's own, let in by its spawner, so every frame pays for what they
// do: steering round the shelves, the visits, the goods taken, the line at the register. The
// run is the same stretch of the day each time, not an open-ended loop: a store left alone
// ends with everyone standing in line.
void BM_HeadlessFrameBusyStore(benchmark::State& state) {
  engine::Log::SetEchoToStderr(false);
  testsupport::TempDir folder;
  if (!benchsupport::WriteShoppingStore(folder.path())) {
    state.SkipWithError("cannot write the layout file");
    return;
  }
  const std::unique_ptr<engine::Application> app = StartGameLevel(folder.path());
  engine::Scene& scene = *app->scene();
  const std::string failure = benchsupport::FillStore(scene, [&] { app->Step(); });
  if (!failure.empty()) {
    state.SkipWithError(failure.c_str());
    return;
  }
  const benchsupport::Walkers before = benchsupport::CountWalkers(scene);
  const std::size_t objects = scene.objects().size();
  for (auto _ : state) app->Step();
  const benchsupport::Walkers after = benchsupport::CountWalkers(scene);
  state.counters["customers"] = static_cast<double>(before.customers);
  state.counters["pedestrians"] = static_cast<double>(before.pedestrians);
  state.counters["customersAtEnd"] = static_cast<double>(after.customers);
  state.counters["pedestriansAtEnd"] = static_cast<double>(after.pedestrians);
  state.counters["objects"] = static_cast<double>(objects);
  state.counters["triggerPairs"] = static_cast<double>(TriggerPairsIn(scene));
  engine::Log::Clear();
}
BENCHMARK(BM_HeadlessFrameBusyStore)->Iterations(kShoppingFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
