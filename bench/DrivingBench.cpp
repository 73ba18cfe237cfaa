// One physics step of the game level while the player drives along the avenue at 40 km/h with
// the town's 40 pedestrians about: the vehicle's wheels and body, the walkers moving through
// their waypoints and the spawn zone, the town's fixtures and zones. Each iteration runs a
// frame untimed (the walkers and the vehicle move, the streets are kept full) and then times
// one more fixed step of the physics world.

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

void BM_PhysicsStepDriving(benchmark::State& state) {
  engine::Log::SetEchoToStderr(false);
  testsupport::TempDir folder;
  benchsupport::WriteReturningPlayer(folder.path());
  engine::ApplicationOptions options;
  options.dataFolder = folder.path();
  engine::Application app(content::BuildScenes(), options);
  app.LoadScene(content::kGameLevelBuildIndex);
  app.Step(2);
  engine::Scene& scene = *app.scene();
  vehicle::VehicleController* car = benchsupport::StartDriving(scene);
  if (!car) {
    state.SkipWithError("no vehicle to drive");
    return;
  }
  if (!benchsupport::FillStreets(scene, [&] { app.Step(); })) {
    state.SkipWithError("the streets did not fill up");
    return;
  }
  for (int frame = 0; frame < kUpToSpeedFrames; ++frame) {
    benchsupport::Cruise(app.input(), *car);
    app.Step();
  }
  auto& physics = scene.System<engine::PhysicsWorld>();
  for (auto _ : state) {
    benchsupport::Cruise(app.input(), *car);
    app.Step();
    const auto start = std::chrono::steady_clock::now();
    physics.Step(engine::Clock::kFixedDeltaTime);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["speed_kmh"] = car->speed();
  state.counters["pedestrians"] =
      static_cast<double>(benchsupport::CountWalkers(scene).pedestrians);
  state.counters["colliders"] = static_cast<double>(physics.colliderCount());
  state.counters["triggerPairs"] = static_cast<double>(physics.triggerPairCount());
  engine::Log::Clear();
}
BENCHMARK(BM_PhysicsStepDriving)
    ->Iterations(kSteps)
    ->UseManualTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
