#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/storage/SettingsStore.h"

namespace {

// One frame that changed a setting: the write plus the end-of-frame commit.
void BM_SettingsSetIntAndCommit(benchmark::State& state) {
  std::string folder = (std::filesystem::temp_directory_path() / "dukkan-bench-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("cannot create a temporary folder");
    return;
  }
  {
    auto store = engine::SettingsStore::Open(std::filesystem::path(folder) / "settings.db");
    if (!store->persistent()) state.SkipWithError("the settings store fell back to memory");
    int value = 0;
    for (auto _ : state) {
      store->SetInt("audio.volume", ++value);
      store->Commit();
    }
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_SettingsSetIntAndCommit);

}  // namespace
