// Frame times of the game level at 1280 x 720 with a furnished store: 20 tall display shelves
// holding 600 product items, restored from a layout file as a returning player's store is.
// Prints the time to the first drawn frame and the median and 99th percentile of 600 frames.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "content/GameLevel/GameLevelScene.h"
#include "content/Scenes.h"
#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/platform/WindowedDriver.h"
#include "engine/render/opengl/GlRenderer.h"
#include "engine/storage/JsonFile.h"
#include "engine/storage/SettingsStore.h"
#include "game/GameLevel/GameManager.h"
#include "game/GameLevel/RafKontrol.h"
#include "game/GameLevel/StoreLayoutFile.h"
#include "game/Progress/Keys.h"
#include "tests/support/TempDir.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace keys = game::keys;

constexpr int kFixtures = 20;
constexpr int kItemsPerFixture = 30;
constexpr int kTallDisplayShelf = 5;  // 4 sections of 8
constexpr int kSectionsPerShelf = 4;
constexpr int kItemsPerSection = 8;
constexpr int kWarmUpFrames = 60;
constexpr int kMeasuredFrames = 600;
constexpr float kFrameTime = 1.0f / 60.0f;

// Store 0's sales floor: the shop front's middle is at (-54, 0, 10), the floor runs 9 m each
// way and 14 m deep; the fixtures stand in four rows of five.
std::string FurnishedLayout() {
  std::vector<game::GameManager::StoreObjectData> records;
  for (int k = 0; k < kFixtures; ++k) {
    game::GameManager::StoreObjectData r;
    r.Name = "TallShelf_" + std::to_string(kTallDisplayShelf);
    r.PosX = -54.0f - 7.0f + 2.8f * static_cast<float>(k % 5);
    r.PosZ = 10.0f + 3.0f + 2.4f * static_cast<float>(k / 5);
    for (int i = 0; i < kItemsPerFixture; ++i) {
      const int section = i / kItemsPerSection % kSectionsPerShelf;
      r.HangiRaf.push_back(section);
      r.UrunName.push_back("Urun" + std::to_string((k + i) % 33));
      r.UrunPosX.push_back(0.5f * static_cast<float>(i % kItemsPerSection));
    }
    r.ToplamUrun = kItemsPerFixture;
    records.push_back(std::move(r));
  }
  return game::WriteStoreLayout(records);
}

double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[at];
}

}  // namespace

int main() {
  const Clock::time_point launch = Clock::now();
  engine::Log::SetEchoToStderr(false);
  testsupport::TempDir folder;
  {
    // A returning player in store 0: the first runs are behind them and the layout is saved.
    auto settings = engine::SettingsStore::Open(folder.path() / "settings.db");
    settings->SetInt(keys::ilkkit, 1);
    settings->SetInt(keys::ilkkitGame, 1);
    settings->SetInt(keys::Para, 15000);
    settings->SetFloat(keys::SesDuzeyi, 0.5f);
    settings->Commit();
  }
  if (!engine::WriteFileAtomically(folder.path() / "store_data.json", FurnishedLayout())) {
    std::fprintf(stderr, "frame bench: cannot write the layout file\n");
    return 1;
  }

  engine::WindowOptions window;
  window.vsync = false;  // measure the work, not the display's refresh
  auto driver = engine::WindowedDriver::Open(window);
  if (!driver) {
    std::fprintf(stderr, "frame bench: no window (run it under xvfb-run)\n");
    return 1;
  }
  engine::ApplicationOptions options;
  options.dataFolder = folder.path();
  options.frameTime = kFrameTime;
  engine::Application app(content::BuildScenes(), options);
  driver->Attach(app);
  app.LoadScene(content::kGameLevelBuildIndex);
  driver->Frame(app, kFrameTime);
  const double firstFrameMs =
      std::chrono::duration<double, std::milli>(Clock::now() - launch).count();

  for (int i = 0; i < kWarmUpFrames; ++i) driver->Frame(app, kFrameTime);
  const int uiPaintsBefore = driver->uiPaints();
  std::vector<double> frames;
  frames.reserve(kMeasuredFrames);
  for (int i = 0; i < kMeasuredFrames; ++i) {
    const Clock::time_point start = Clock::now();
    driver->Frame(app, kFrameTime);
    frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  const auto* manager = app.scene()->FindObjectOfType<game::GameManager>();
  std::size_t items = 0;
  const auto placed = app.scene()->FindGameObjectsWithTag("KayitNesne");
  for (engine::GameObject* object : placed) {
    for (const auto& section : object->GetComponent<game::RafKontrol>()->Raflar) {
      items += section->transform().childCount();
    }
  }
  const engine::RenderStats& drawn = driver->sceneStats();
  std::printf("store: %zu fixtures holding %zu product items\n", placed.size(), items);
  std::printf(
      "3D view: %dx%d, %d instances in %d draws (%d out of view, %d hidden behind "
      "others), %d triangles\n",
      drawn.renderWidth, drawn.renderHeight, drawn.instances, drawn.drawCalls, drawn.culled,
      drawn.occluded, drawn.triangles);
  std::printf("UI: rasterized in %d of the measured frames\n", driver->uiPaints() - uiPaintsBefore);
  std::printf("first drawn frame: %.1f ms after launch\n", firstFrameMs);
  std::printf("frame time over %d frames: median %.2f ms, p99 %.2f ms\n", kMeasuredFrames,
              Percentile(frames, 0.5), Percentile(frames, 0.99));
  app.Quit();
  return manager ? 0 : 1;
}
