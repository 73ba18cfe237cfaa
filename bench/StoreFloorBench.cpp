// The store floor's grid: a rebuild after a layout change, a way across a furnished store and
// the line test every walking customer makes each frame.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/FurnishedStore.h"
#include "content/GameLevel/GameLevelScene.h"
#include "content/Scenes.h"
#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "game/Customers/StoreFloor.h"
#include "game/Customers/StoreFloorGrid.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Aabb;
using engine::Vec3;

Aabb Box(float x0, float z0, float x1, float z1) {
  return {{x0, 0.0f, z0}, {x1, 2.0f, z1}};
}

// An 18 x 14 m sales floor with its stock room, as the town's stores have, and 20 shelves of
// 2.2 x 0.6 m in four rows of five.
const Aabb kFloor{{-9.0f, 0.0f, 0.15f}, {9.0f, 3.2f, 14.3f}};

std::vector<Aabb> FurnishedStore() {
  std::vector<Aabb> boxes{Box(-9.3f, 0.0f, -9.0f, 14.6f), Box(9.0f, 0.0f, 9.3f, 14.6f),
                          Box(-9.3f, 14.3f, 9.3f, 14.6f), Box(-9.3f, 0.0f, -1.5f, 0.3f),
                          Box(1.5f, 0.0f, 9.3f, 0.3f),    Box(4.5f, 10.3f, 6.0f, 10.45f),
                          Box(7.4f, 10.3f, 9.0f, 10.45f), Box(4.5f, 10.45f, 4.65f, 14.3f)};
  for (int k = 0; k < 20; ++k) {
    const float x = -7.0f + 2.8f * static_cast<float>(k % 5);
    const float z = 3.0f + 2.4f * static_cast<float>(k / 5);
    boxes.push_back(Box(x - 1.1f, z - 0.3f, x + 1.1f, z + 0.3f));
  }
  return boxes;
}

void BM_StoreFloorRebuild(benchmark::State& state) {
  const std::vector<Aabb> boxes = FurnishedStore();
  game::StoreFloorGrid grid;
  for (auto _ : state) benchmark::DoNotOptimize(grid.Rebuild(kFloor, boxes));
}
BENCHMARK(BM_StoreFloorRebuild)->Unit(benchmark::kMicrosecond);

// What a layout change costs in the town: every store's floor rebuilt from the scene, store 0
// furnished with 20 shelves.
void BM_TownStoreFloorsRebuild(benchmark::State& state) {
  engine::Log::SetEchoToStderr(false);
  testsupport::TempDir folder;
  if (!benchsupport::WriteFurnishedStore(folder.path())) {
    state.SkipWithError("cannot write the layout file");
    return;
  }
  engine::ApplicationOptions options;
  options.dataFolder = folder.path();
  engine::Application app(content::BuildScenes(), options);
  app.LoadScene(content::kGameLevelBuildIndex);
  app.Step(2);
  for (auto _ : state) game::StoreFloor::RebuildAll(*app.scene());
  engine::Log::Clear();
}
BENCHMARK(BM_TownStoreFloorsRebuild)->Unit(benchmark::kMicrosecond);

void BM_StoreFloorPath(benchmark::State& state, Vec3 from, Vec3 to) {
  game::StoreFloorGrid grid;
  grid.Rebuild(kFloor, FurnishedStore());
  for (auto _ : state) benchmark::DoNotOptimize(grid.FindPath(from, to));
  state.counters["turns"] = static_cast<double>(grid.FindPath(from, to).size());
}
// From inside the door to the far corner by the stock room, weaving through the shelf rows.
BENCHMARK_CAPTURE(BM_StoreFloorPath, Across, Vec3{0.0f, 0.0f, 1.0f}, Vec3{-8.0f, 0.0f, 13.5f})
    ->Unit(benchmark::kMicrosecond);
// A shelf's customer point from the other side of its row: the customer's usual case.
BENCHMARK_CAPTURE(BM_StoreFloorPath, RoundARow, Vec3{0.0f, 0.0f, 6.5f}, Vec3{0.0f, 0.0f, 4.3f})
    ->Unit(benchmark::kMicrosecond);

void BM_StoreFloorLineTest(benchmark::State& state, Vec3 from, Vec3 to) {
  game::StoreFloorGrid grid;
  grid.Rebuild(kFloor, FurnishedStore());
  for (auto _ : state) benchmark::DoNotOptimize(grid.Blocked(from, to));
}
BENCHMARK_CAPTURE(BM_StoreFloorLineTest, Across, Vec3{0.0f, 0.0f, 1.0f}, Vec3{-8.0f, 0.0f, 13.5f})
    ->Unit(benchmark::kNanosecond);
// Towards a point 0.15 m in front of a first-row shelf, in its margin: the test first looks for
// the free cell nearest it.
BENCHMARK_CAPTURE(BM_StoreFloorLineTest, IntoAMargin, Vec3{0.0f, 0.0f, 1.0f},
                  Vec3{-1.4f, 0.0f, 2.55f})
    ->Unit(benchmark::kNanosecond);

}  // namespace
