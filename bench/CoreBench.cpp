#include <benchmark/benchmark.h>

#include "engine/core/Scene.h"
#include "engine/time/Routine.h"
#include "tests/support/TestWorld.h"

namespace {

struct Ticker : engine::Component {
  void Update() override { ++ticks; }
  int ticks = 0;
};

struct Looper : engine::Component {
  engine::Routine EveryFrame() {
    for (;;) {
      ++resumes;
      co_await engine::NextFrame{};
    }
  }
  long resumes = 0;
};

// A whole headless frame of a scene with 1,000 live components that each run Update.
void BM_FrameWith1000Components(benchmark::State& state) {
  testsupport::TestWorld world;
  for (int i = 0; i < 1000; ++i) {
    world.scene().CreateObject("ticker").AddComponent<Ticker>();
  }
  world.Step();
  for (auto _ : state) world.Step();
}
BENCHMARK(BM_FrameWith1000Components);

// A whole headless frame in which one object (a customer leaving) is destroyed and another
// made, among N objects that stay: the cost should barely grow with N.
void BM_FrameReplacingOneObject(benchmark::State& state) {
  testsupport::TestWorld world;
  engine::Scene& scene = world.scene();
  for (int i = 0; i < state.range(0); ++i) {
    engine::GameObject& item = scene.CreateObject("item");
    item.AddComponent<engine::Component>();
    scene.CreateObject("part", &item.transform());
  }
  engine::GameObject* customer = &scene.CreateObject("customer");
  customer->AddComponent<Ticker>();
  world.Step();
  for (auto _ : state) {
    scene.Destroy(*customer);
    customer = &scene.CreateObject("customer");
    customer->AddComponent<Ticker>();
    world.Step();
  }
}
BENCHMARK(BM_FrameReplacingOneObject)->Arg(1000)->Arg(10000);

// Per resume of a routine waiting a frame: 1,000 routines resumed per iteration.
void BM_RoutineResume(benchmark::State& state) {
  constexpr int kRoutines = 1000;
  testsupport::TestWorld world;
  engine::Scene& scene = world.scene();
  for (int i = 0; i < kRoutines; ++i) {
    auto& looper = scene.CreateObject("looper").AddComponent<Looper>();
    looper.StartRoutine(looper.EveryFrame());
  }
  engine::Clock& clock = world.clock();
  for (auto _ : state) {
    clock.BeginFrame(1.0f / 60.0f);
    scene.routines().ResumeDue();
  }
  state.SetItemsProcessed(state.iterations() * kRoutines);
  state.counters["time_per_resume"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kRoutines,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoutineResume);

}  // namespace
