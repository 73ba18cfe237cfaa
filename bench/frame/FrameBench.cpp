// Frame times of the game level at 1280 x 720 with a furnished store: 20 tall display shelves
// holding 600 product items, restored from a layout file as a returning player's store is.
// Prints the time to the first drawn frame and the median and 99th percentile of 600 frames.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/FurnishedStore.h"
#include "content/GameLevel/GameLevelScene.h"
#include "content/Scenes.h"
#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/platform/WindowedDriver.h"
#include "engine/render/opengl/GlRenderer.h"
#include "game/GameLevel/GameManager.h"
#include "game/GameLevel/RafKontrol.h"
#include "tests/support/TempDir.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWarmUpFrames = 60;
constexpr int kMeasuredFrames = 600;
constexpr float kFrameTime = 1.0f / 60.0f;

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
  if (!benchsupport::WriteFurnishedStore(folder.path())) {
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
