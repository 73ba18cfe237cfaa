// Fuzz target: the store layout file, as the game level restores it.
//
// Each input is the text of store_data.json. The level's controller restores it into the
// running level (store objects, their items, placed in the selected store) and a frame runs;
// then it saves the layout as quitting does, and the file the game wrote itself must read
// back whole. The restored objects are removed again for the next input.
//
// Building the level costs twenty times what a restore does, so one level serves a batch of
// inputs; a fresh one every kInputsPerLevel keeps what removed objects leave behind from
// adding up. A crash that does not come back when its input is run alone came from what the
// earlier inputs of its batch left behind.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Scene.h"
#include "engine/storage/JsonFile.h"
#include "engine/storage/SettingsStore.h"
#include "game/GameLevel/GameManager.h"
#include "game/GameLevel/StoreLayoutFile.h"
#include "game/Progress/Keys.h"
#include "tests/fuzz/HeadlessGame.h"
#include "tests/fuzz/ScratchFolder.h"

namespace {

namespace keys = game::keys;

constexpr int kInputsPerLevel = 64;
constexpr std::string_view kSavedTag = "KayitNesne";  // the tag the game saves objects by

// The level of a player who has been in store 0 before, started and past its first frames.
std::unique_ptr<engine::Application> StartLevel(const std::filesystem::path& folder) {
  {
    const auto setUp = fuzz::MakeGame(folder);
    engine::SettingsStore& s = setUp->settings();
    s.SetInt(keys::ilkkit, 1);
    s.SetInt(keys::ilkkitGame, 1);
    s.SetInt(keys::SeciliMagaza, 0);
    s.SetInt(keys::SonSeciliMagaza, 0);
    s.SetInt(keys::Family(keys::MagazaKilit, 0), 1);
  }
  auto level = fuzz::LaunchGame(folder);
  level->Step(2);
  return level;
}

[[noreturn]] void Broken(const std::string& what, const std::string& saved) {
  std::fprintf(stderr, "layout fuzzer: %s; the saved file:\n%s\n", what.c_str(), saved.c_str());
  std::abort();
}

// Every record of a file the game wrote must read back: none skipped, the file not refused.
void CheckSavedLayout(const std::filesystem::path& file) {
  const auto saved = engine::ReadTextFile(file);
  if (!saved) Broken("saving left no layout file", "");
  std::string error;
  int skipped = 0;
  if (!game::ReadStoreLayout(*saved, &error, &skipped)) {
    Broken("the saved layout was refused: " + error, *saved);
  }
  if (skipped > 0) Broken(std::to_string(skipped) + " saved records do not read back", *saved);
}

void RemoveRestoredObjects(engine::Scene& scene) {
  for (engine::GameObject* object : scene.FindGameObjectsWithTag(kSavedTag)) {
    scene.Destroy(*object);
  }
  scene.FlushDestroyed();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ScratchFolder folder;
  // Never destroyed: at exit the engine's coroutine frame pool may already be gone.
  static engine::Application* level = nullptr;
  static int inputs = 0;
  fuzz::QuietLog();
  if (inputs++ % kInputsPerLevel == 0) {
    delete level;
    folder.Empty();
    level = StartLevel(folder.path()).release();
  }
  const std::filesystem::path file = folder.path() / fuzz::kStoreLayoutFile;
  engine::WriteFileAtomically(file, {reinterpret_cast<const char*>(data), size});

  auto& manager = *level->scene()->FindObjectOfType<game::GameManager>(true);
  manager.LoadStoreChanges();
  level->Step(1);
  manager.SaveStoreChanges();
  CheckSavedLayout(file);
  RemoveRestoredObjects(*level->scene());
  return 0;
}
