// One headless frame of the game level (no window, no rendering), as `dukkan --headless` runs
// it: store 0 empty, and furnished with 20 shelves holding 600 items. Side by side, the
// difference is what a furnished store costs every frame although nothing in it moves.

#include <benchmark/benchmark.h>

#include "bench/FurnishedStore.h"
#include "content/GameLevel/GameLevelScene.h"
#include "content/Scenes.h"
#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int kWarmUpFrames = 120;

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
  const std::size_t objects = app.scene()->objects().size();
  for (auto _ : state) app.Step();
  state.counters["objects"] = static_cast<double>(objects);
  engine::Log::Clear();
}
BENCHMARK_CAPTURE(BM_HeadlessFrame, EmptyStore, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HeadlessFrame, FurnishedStore, true)->Unit(benchmark::kMicrosecond);

}  // namespace
