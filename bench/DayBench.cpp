// A whole scripted day at store 0, headless, as `dukkan --headless --seed 1 --script FILE`
// plays it: start-up, building and stocking a register and two shelves, five customers served
// by card and cash, the finish panel. `speedup` is simulated time over wall time.
//
// On disk, the day's saves wait for the disk to sync (36 times); with the data folder in memory
// (/dev/shm) the same day shows what the game itself costs, whatever the disk.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>

#include "content/GameLevel/GameLevelScene.h"
#include "content/Scenes.h"
#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "tests/support/TempDir.h"
#include "tools/console/Console.h"
#include "tools/console/ScriptRunner.h"

namespace {

constexpr const char* kDayScript = DUKKAN_SCENARIOS "/day-at-store-0.txt";
constexpr const char* kMemoryFolder = "/dev/shm";

int Expectations(const std::string& script) {
  std::istringstream lines(script);
  int count = 0;
  for (std::string line; std::getline(lines, line);) count += line.starts_with("expect ") ? 1 : 0;
  return count;
}

// The first answer that failed, or the summary line when none did.
std::string FirstFailure(const std::string& answers) {
  std::istringstream lines(answers);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.starts_with("FAIL") || line.starts_with("error")) return line;
  }
  return line;
}

enum class DataFolder { OnDisk, InMemory };

void BM_DayAtStore0(benchmark::State& state, DataFolder where) {
  engine::Log::SetEchoToStderr(false);
  std::ifstream file(kDayScript);
  if (!file) {
    state.SkipWithError("cannot read the day's script");
    return;
  }
  std::stringstream read;
  read << file.rdbuf();
  const std::string script = read.str();
  const int expectations = Expectations(script);
  if (std::error_code error;
      where == DataFolder::InMemory && !std::filesystem::is_directory(kMemoryFolder, error)) {
    state.SkipWithError("this machine has no /dev/shm");
    return;
  }
  std::uint64_t frames = 0;
  double simulatedSeconds = 0.0;
  for (auto _ : state) {
    const testsupport::TempDir folder = where == DataFolder::InMemory
                                            ? testsupport::TempDir(kMemoryFolder)
                                            : testsupport::TempDir();
    engine::ApplicationOptions options;
    options.dataFolder = folder.path();
    options.seed = 1;
    options.frameTime = 1.0f / 60.0f;
    console::Console console([&] {
      engine::SceneRegistry scenes = content::BuildScenes();
      const int first = content::kGameLevelBuildIndex;
      auto app = std::make_unique<engine::Application>(std::move(scenes), options);
      app->LoadScene(first);
      return app;
    });
    std::istringstream in(script);
    std::ostringstream answers;
    if (console::RunScript(console, in, answers) != 0 || console.passed() != expectations) {
      state.SkipWithError(("the day's script failed: " + FirstFailure(answers.str())).c_str());
      break;
    }
    frames += console.app().clock().frameCount();
    simulatedSeconds += console.app().clock().unscaledTime();
    engine::Log::Clear();
  }
  state.counters["frames"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  state.counters["simulated_s"] =
      benchmark::Counter(simulatedSeconds, benchmark::Counter::kAvgIterations);
  state.counters["speedup"] = benchmark::Counter(simulatedSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_DayAtStore0, OnDisk, DataFolder::OnDisk)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_DayAtStore0, InMemory, DataFolder::InMemory)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
