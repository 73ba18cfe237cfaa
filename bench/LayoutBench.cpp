// Saving and restoring a full store: 100 shelves holding 3,000 product items.

#include <benchmark/benchmark.h>

#include "engine/log/Log.h"
#include "tests/game/GameLevel/Layout/StoreFixture.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int kObjects = 100;
constexpr int kItemsPerSection = 10;  // 100 objects x 3 sections x 10 items

// Shelves stand on a 10 by 10 grid, 2 m apart. Object 37, being odd, is a box shelf at x 14, z 6,
// turned 90 degrees. Display shelves get turns of 0 or 180 only, box shelves 90 or 270.
void FillStore(layouttest::StoreWorld& world) {
  for (int i = 0; i < kObjects; ++i) {
    const int type = i % 2 == 0 ? layouttest::kDisplayShelf : layouttest::kBoxShelf;
    const engine::Vec3 position{static_cast<float>(i % 10) * 2.0f, 0.0f,
                                static_cast<float>(i / 10) * 2.0f};
    engine::GameObject& shelf = world.Place(
        type, position, engine::QuatFromEuler({0.0f, 90.0f * static_cast<float>(i % 4), 0.0f}));
    for (int j = 0; j < layouttest::kSections; ++j) {
      for (int k = 0; k < kItemsPerSection; ++k) {
        // The shelf index shifts the product sequence, so neighbouring shelves start on different
        // products; the modulo keeps the index below kProducts.
        world.PutItem(shelf, j, (i + k) % layouttest::kProducts);
      }
    }
  }
}

void BM_SaveStoreLayout(benchmark::State& state) {
  engine::Log::SetEchoToStderr(false);
  testsupport::TempDir folder;
  layouttest::StoreWorld world(folder.path());
  FillStore(world);
  for (auto _ : state) world.manager().SaveStoreChanges();
  engine::Log::Clear();
}
BENCHMARK(BM_SaveStoreLayout)->Unit(benchmark::kMillisecond);

void BM_LoadStoreLayout(benchmark::State& state) {
  engine::Log::SetEchoToStderr(false);
  testsupport::TempDir folder;
  layouttest::StoreWorld world(folder.path());
  FillStore(world);
  // Saved once before the store is cleared, so that the timed loads have a full layout to restore.
  world.manager().SaveStoreChanges();
  world.ClearStore();
  for (auto _ : state) {
    world.manager().LoadStoreChanges();
    state.PauseTiming();
    // Clearing stays off the clock, and each load then starts from a cleared store, as the first
    // one did.
    world.ClearStore();
    state.ResumeTiming();
  }
  engine::Log::Clear();
}
BENCHMARK(BM_LoadStoreLayout)->Unit(benchmark::kMillisecond);

}  // namespace
