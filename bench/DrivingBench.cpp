// The game level while the player drives along the avenue at 40 km/h with the town's 40
// pedestrians about. The first case times one physics step: the vehicle's wheels and body, the
// walkers moving through their waypoints and the spawn zone, the town's fixtures and zones;
// each iteration runs a frame untimed (the walkers and the vehicle move, the streets are kept
// full) and then times one more fixed step of the physics world. The second times whole
// headless frames (no rendering).

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/DrivingCourse.h"
#include "bench/FurnishedStore.h"
#include "bench/ShoppingStore.h"
#include "content/GameLevel/GameLevelScene.h"
#include "content/Scenes.h"
#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Clock.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int kUpToSpeedFrames = 4 * 60;
constexpr int kSteps = 300;  // about 140 m of the course

// The game level with the car at the start of the course, the streets full and the car up to
// speed; null (with the benchmark skipped) when it could not be set up.
std::unique_ptr<engine::Application> Driving(benchmark::State& state,
                                             const testsupport::TempDir& folder,
                                             vehicle::VehicleController*& car) {
  engine::Log::SetEchoToStderr(false);
  benchsupport::WriteReturningPlayer(folder.path());
  engine::ApplicationOptions options;
  options.dataFolder = folder.path();
  auto app = std::make_unique<engine::Application>(content::BuildScenes(), options);
  app->LoadScene(content::kGameLevelBuildIndex);
  app->Step(2);
  engine::Scene& scene = *app->scene();
  car = benchsupport::StartDriving(scene);
  if (!car) {
    state.SkipWithError("no vehicle to drive");
    return nullptr;
  }
  if (!benchsupport::FillStreets(scene, [&] { app->Step(); })) {
    state.SkipWithError("the streets did not fill up");
    return nullptr;
  }
  for (int frame = 0; frame < kUpToSpeedFrames; ++frame) {
    benchsupport::Cruise(app->input(), *car);
    app->Step();
  }
  return app;
}

void Report(benchmark::State& state, engine::Scene& scene, const vehicle::VehicleController& car) {
  const auto& physics = scene.System<engine::PhysicsWorld>();
  state.counters["speed_kmh"] = car.speed();
  state.counters["x_m"] = car.transform().position().x;
  state.counters["pedestrians"] =
      static_cast<double>(benchsupport::CountWalkers(scene).pedestrians);
  state.counters["colliders"] = static_cast<double>(physics.colliderCount());
  state.counters["triggerPairs"] = static_cast<double>(physics.triggerPairCount());
  engine::Log::Clear();
}

void BM_PhysicsStepDriving(benchmark::State& state) {
  testsupport::TempDir folder;
  vehicle::VehicleController* car = nullptr;
  const std::unique_ptr<engine::Application> app = Driving(state, folder, car);
  if (!app) return;
  engine::Scene& scene = *app->scene();
  auto& physics = scene.System<engine::PhysicsWorld>();
  for (auto _ : state) {
    benchsupport::Cruise(app->input(), *car);
    app->Step();
    const auto start = std::chrono::steady_clock::now();
    physics.Step(engine::Clock::kFixedDeltaTime);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  Report(state, scene, *car);
}
BENCHMARK(BM_PhysicsStepDriving)
    ->Iterations(kSteps)
    ->UseManualTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void BM_HeadlessFrameDriving(benchmark::State& state) {
  testsupport::TempDir folder;
  vehicle::VehicleController* car = nullptr;
  const std::unique_ptr<engine::Application> app = Driving(state, folder, car);
  if (!app) return;
  for (auto _ : state) {
    benchsupport::Cruise(app->input(), *car);
    app->Step();
  }
  Report(state, *app->scene(), *car);
}
BENCHMARK(BM_HeadlessFrameDriving)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
