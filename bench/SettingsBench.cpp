#include <benchmark/benchmark.h>

#include "engine/storage/SettingsStore.h"
#include "tests/support/TempDir.h"

namespace {

// One frame that changed a setting: the write plus the end-of-frame commit.
void BM_SettingsSetIntAndCommit(benchmark::State& state) {
  testsupport::TempDir folder;
  auto store = engine::SettingsStore::Open(folder.path() / "settings.db");
  if (!store->persistent()) state.SkipWithError("the settings store fell back to memory");
  int value = 0;
  for (auto _ : state) {
    store->SetInt("audio.volume", ++value);
    store->Commit();
  }
}
BENCHMARK(BM_SettingsSetIntAndCommit);

}  // namespace
