// Start-up with a big store layout, where every store object stands at one spot: the worst
// case for the physics broadphase, which used to make start-up grow with the square of the
// layout's size. The physics part is also measured alone.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/FurnishedStore.h"
#include "content/GameLevel/GameLevelScene.h"
#include "content/Scenes.h"
#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/JsonFile.h"
#include "engine/time/Clock.h"
#include "game/GameLevel/GameManager.h"
#include "game/GameLevel/StoreLayoutFile.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Vec3;

// Where the player starts in store 0 (shop front middle at (-54, 0, 10), 4 m in): the stack
// stands around the player, who touches every shelf's zones from the first step on.
constexpr float kStackX = -54.0f;
constexpr float kStackZ = 14.0f;

std::string StackedLayout(int records) {
  std::vector<game::GameManager::StoreObjectData> layout(static_cast<std::size_t>(records));
  for (auto& record : layout) {
    record.Name = "SmallShelf_0";
    record.PosX = kStackX;
    record.PosZ = kStackZ;
  }
  return game::WriteStoreLayout(layout);
}

// One run of the game as `dukkan --headless` with `step 2` and `quit` does it: the level and
// its layout loaded, two frames, the settings saved and everything torn down.
void BM_StartUpWithStackedLayout(benchmark::State& state) {
  const int records = static_cast<int>(state.range(0));
  engine::Log::SetEchoToStderr(false);
  testsupport::TempDir folder;
  benchsupport::WriteReturningPlayer(folder.path());
  const std::string layout = StackedLayout(records);
  engine::ApplicationOptions options;
  options.dataFolder = folder.path();
  for (auto _ : state) {
    state.PauseTiming();
    // Quitting saves the layout; every run starts from the same file.
    if (!engine::WriteFileAtomically(folder.path() / "store_data.json", layout)) {
      state.SkipWithError("cannot write the layout file");
      break;
    }
    engine::Log::Clear();
    state.ResumeTiming();
    {
      engine::Application app(content::BuildScenes(), options);
      app.LoadScene(content::kGameLevelBuildIndex);
      app.Step(2);
      state.PauseTiming();
      const std::size_t placed = app.scene()->FindGameObjectsWithTag("KayitNesne").size();
      if (placed != static_cast<std::size_t>(records)) {
        state.SkipWithError("the layout was not restored in full");
        break;
      }
      state.ResumeTiming();
      app.Quit();
    }
  }
  engine::Log::Clear();
}
BENCHMARK(BM_StartUpWithStackedLayout)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The physics of the same: N fixtures at one spot, each a solid box and a zone, with a walker
// standing among them; one step, then the scene torn down.
void BM_FixturesAtOneSpot(benchmark::State& state) {
  const int fixtures = static_cast<int>(state.range(0));
  for (auto _ : state) {
    engine::Clock clock;
    engine::Services services{&clock};
    engine::Scene scene(services);
    engine::PhysicsWorld& physics = scene.System<engine::PhysicsWorld>();
    engine::GameObject& walker = scene.CreateObject("Walker");
    walker.AddComponent<engine::CapsuleCollider>();
    walker.AddComponent<engine::Rigidbody>().isKinematic = true;
    for (int i = 0; i < fixtures; ++i) {
      engine::GameObject& shelf = scene.CreateObject("Shelf");
      shelf.AddComponent<engine::BoxCollider>().SetSize(Vec3(1.2f, 2.0f, 0.5f));
      auto& zone = shelf.AddComponent<engine::BoxCollider>();
      zone.SetSize(Vec3(1.8f, 2.3f, 1.1f));
      zone.SetTrigger(true);
    }
    physics.Step(engine::Clock::kFixedDeltaTime);
    if (physics.triggerPairCount() != static_cast<std::size_t>(fixtures)) {
      state.SkipWithError("the walker does not stand in every zone");
      break;
    }
  }
}
BENCHMARK(BM_FixturesAtOneSpot)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

}  // namespace
