// Frame times of the game level at 1280 x 720 with a furnished store: 20 tall display shelves
// holding 600 product items, restored from a layout file as a returning player's store is.
// Prints the time to the first drawn frame, the median and 99th percentile of 600 frames and
// the time the build menu's first showing takes.
// A second view looks at the same store on a busy day (bench/ShoppingStore.h) from across the
// avenue: the streets full of pedestrians, the customers inside seen through the open door.
// A third drives the car west along the avenue at 40 km/h through the town's 40 pedestrians,
// behind it in the chase camera.
// A fourth is the garage as a launch opens it, the camera orbiting the vehicle, with the time
// from launch to its first drawn frame and from PLAY to the game level's first drawn frame.
// `dukkan_frame_bench store`, `street`, `drive` or `garage` times one view alone (to profile it);
// `--level N` picks the graphics quality level as the settings page would (default 0, where a
// fresh install starts).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/DrivingCourse.h"
#include "bench/FurnishedStore.h"
#include "bench/ShoppingStore.h"
#include "content/GameLevel/GameLevelScene.h"
#include "content/Garage/GarageScene.h"
#include "content/Scenes.h"
#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/WindowedDriver.h"
#include "engine/render/Camera.h"
#include "engine/render/opengl/GlRenderer.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/UiEventSystem.h"
#include "game/GameLevel/GameManager.h"
#include "game/GameLevel/RafKontrol.h"
#include "game/Garage/GarageManager.h"
#include "game/Garage/MenuCamera.h"
#include "game/Pedestrians/Pedestrian.h"
#include "game/Progress/Keys.h"
#include "tests/support/TempDir.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWarmUpFrames = 60;
constexpr int kMeasuredFrames = 600;
constexpr float kFrameTime = 1.0f / 60.0f;
constexpr int kUpToSpeedFrames = 4 * 60;

// On the far sidewalk across the avenue, a little west of store 0, looking at its door: the
// customers show through the doorway, the pedestrians along both sidewalks.
constexpr engine::Vec3 kAcrossTheAvenue{-66.0f, 0.9f, -8.0f};
constexpr engine::Vec3 kDoorway{-54.0f, 0.9f, 10.0f};

// The level the game sets from its settings when the level loads.
void WriteQualityLevel(const std::filesystem::path& folder, int level) {
  auto settings = engine::SettingsStore::Open(folder / "settings.db");
  if (!settings) return;
  settings->SetInt(game::keys::qualityIndexPref, level);
  settings->Commit();
}

double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[at];
}

// Runs the warm-up, then times the measured frames and prints what the last one drew;
// `beforeFrame` runs untimed before each frame (a driver's foot on the throttle).
template <class BeforeFrame>
void TimeFrames(engine::WindowedDriver& driver, engine::Application& app, BeforeFrame beforeFrame) {
  for (int i = 0; i < kWarmUpFrames; ++i) {
    beforeFrame();
    driver.Frame(app, kFrameTime);
  }
  const int uiPaintsBefore = driver.uiPaints();
  std::vector<double> frames;
  frames.reserve(kMeasuredFrames);
  for (int i = 0; i < kMeasuredFrames; ++i) {
    beforeFrame();
    const Clock::time_point start = Clock::now();
    driver.Frame(app, kFrameTime);
    frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  const engine::RenderStats& drawn = driver.sceneStats();
  std::printf(
      "3D view: %dx%d, %d instances in %d draws (%d out of view, %d hidden behind "
      "others), %d triangles; %d shadow casters, %d ground shadows\n",
      drawn.renderWidth, drawn.renderHeight, drawn.instances, drawn.drawCalls, drawn.culled,
      drawn.occluded, drawn.triangles, drawn.shadowCasters, drawn.groundShadows);
  std::printf("UI: rasterized in %d of the measured frames\n", driver.uiPaints() - uiPaintsBefore);
  std::printf("frame time over %d frames: median %.2f ms, p99 %.2f ms\n", kMeasuredFrames,
              Percentile(frames, 0.5), Percentile(frames, 0.99));
}

// Scene `scene` (the game level unless told) on `folder` at graphics quality `level` in the
// window, its first frame drawn.
std::unique_ptr<engine::Application> OpenLevel(engine::WindowedDriver& driver,
                                               const std::filesystem::path& folder, int level,
                                               int scene = content::kGameLevelBuildIndex) {
  WriteQualityLevel(folder, level);
  engine::ApplicationOptions options;
  options.dataFolder = folder;
  options.frameTime = kFrameTime;
  auto app = std::make_unique<engine::Application>(content::BuildScenes(), options);
  driver.Attach(*app);
  app->LoadScene(scene);
  driver.Frame(*app, kFrameTime);
  return app;
}

// The first showing of the build menu draws its cards' pictures of the store objects; a later
// one finds them drawn. Prints both, opened and closed as a player would.
void TimeBuildMenu(engine::WindowedDriver& driver, engine::Application& app) {
  auto& events = app.scene()->System<engine::UiEventSystem>();
  const auto click = [&](const char* name) {
    if (engine::GameObject* button = app.scene()->Find(name)) events.Click(*button);
  };
  std::vector<double> shown;
  for (int time = 0; time < 2; ++time) {
    const Clock::time_point start = Clock::now();
    click("TabletAcBtn");
    driver.Frame(app, kFrameTime);
    shown.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    click("TabletKapatBtn");
    driver.Frame(app, kFrameTime);
  }
  std::printf("build menu shown: %.1f ms the first time (its pictures drawn), %.1f ms again\n",
              shown[0], shown[1]);
}

// Walkers whose chest is on screen, and of those the ones no solid stands in front of.
struct InSight {
  benchsupport::Walkers inView;
  benchsupport::Walkers unobstructed;
};

InSight WalkersInSight(engine::Scene& scene, engine::Vec2 screen) {
  InSight sight;
  const engine::Camera* camera = engine::Camera::main(scene);
  auto* physics = scene.FindSystem<engine::PhysicsWorld>();
  if (!camera || !physics) return sight;
  const engine::Vec3 eye = camera->transform().position();
  for (const game::Pedestrian* walker : scene.FindObjectsOfType<game::Pedestrian>()) {
    const engine::Vec3 chest = walker->transform().position() + engine::Vec3(0.0f, 1.2f, 0.0f);
    const engine::Vec3 at = camera->WorldToScreenPoint(chest, screen);
    if (at.z <= 0.0f || at.x < 0.0f || at.x > screen.x || at.y < 0.0f || at.y > screen.y) {
      continue;
    }
    const bool customer = walker->gameObject().CompareTag(game::tags::Musteri);
    ++(customer ? sight.inView.customers : sight.inView.pedestrians);
    const engine::Vec3 along = chest - eye;
    const float distance = glm::length(along);
    if (!physics->Raycast(eye, along / distance, distance)) {
      ++(customer ? sight.unobstructed.customers : sight.unobstructed.pedestrians);
    }
  }
  return sight;
}

// Store 0 on a busy day, seen from across the avenue. False when the day could not be set up.
bool BusyStoreView(engine::WindowedDriver& driver, int level) {
  testsupport::TempDir folder;
  if (!benchsupport::WriteShoppingStore(folder.path())) {
    std::fprintf(stderr, "frame bench: cannot write the busy store's layout file\n");
    return false;
  }
  const std::unique_ptr<engine::Application> opened = OpenLevel(driver, folder.path(), level);
  engine::Application& app = *opened;
  engine::Scene& scene = *app.scene();
  auto* manager = scene.FindObjectOfType<game::GameManager>();
  engine::GameObject* player =
      manager && !manager->PlayerAktif.empty() ? manager->PlayerAktif[0].get() : nullptr;
  if (!player) {
    std::fprintf(stderr, "frame bench: the busy store has no player\n");
    return false;
  }
  // Placed first: the streets fill around the player.
  player->transform().SetPositionAndRotation(kAcrossTheAvenue,
                                             engine::LookRotation(kDoorway - kAcrossTheAvenue));
  const std::string failure =
      benchsupport::FillStore(scene, [&] { driver.Frame(app, kFrameTime); });
  if (!failure.empty()) {
    std::fprintf(stderr, "frame bench: the busy store: %s\n", failure.c_str());
    return false;
  }
  const benchsupport::Walkers walkers = benchsupport::CountWalkers(scene);
  const engine::RenderStats& drawn = driver.sceneStats();
  const InSight sight = WalkersInSight(
      scene, {static_cast<float>(drawn.renderWidth), static_cast<float>(drawn.renderHeight)});
  std::printf("\nbusy store from across the avenue: %zu customers, %zu pedestrians\n",
              walkers.customers, walkers.pedestrians);
  std::printf("in view: %zu customers and %zu pedestrians, of them unobstructed %zu and %zu\n",
              sight.inView.customers, sight.inView.pedestrians, sight.unobstructed.customers,
              sight.unobstructed.pedestrians);
  TimeFrames(driver, app, [] {});
  app.Quit();
  return true;
}

// The car from store 0's kerb driven west along the avenue at 40 km/h, the streets kept at the
// town's pedestrian limit around it. False when there was no car or the streets did not fill.
bool DrivingView(engine::WindowedDriver& driver, int level) {
  testsupport::TempDir folder;
  benchsupport::WriteReturningPlayer(folder.path());
  const std::unique_ptr<engine::Application> opened = OpenLevel(driver, folder.path(), level);
  engine::Application& app = *opened;
  engine::Scene& scene = *app.scene();
  vehicle::VehicleController* car = benchsupport::StartDriving(scene);
  if (!car) {
    std::fprintf(stderr, "frame bench: the level has no car to drive\n");
    return false;
  }
  if (!benchsupport::FillStreets(scene, [&] { driver.Frame(app, kFrameTime); })) {
    std::fprintf(stderr, "frame bench: the streets did not fill up\n");
    return false;
  }
  const auto cruise = [&] { benchsupport::Cruise(app.input(), *car); };
  // Up to speed first: the warm-up and the measured frames then run at 40 km/h.
  for (int i = 0; i < kUpToSpeedFrames; ++i) {
    cruise();
    driver.Frame(app, kFrameTime);
  }
  std::printf("\ndriving along the avenue at %.0f km/h: %zu pedestrians\n", car->speed(),
              benchsupport::CountWalkers(scene).pedestrians);
  TimeFrames(driver, app, cruise);
  const engine::Vec3 at = car->transform().position();
  std::printf("at the end: %.0f km/h at x %.0f z %.1f, %zu pedestrians\n", car->speed(), at.x, at.z,
              benchsupport::CountWalkers(scene).pedestrians);
  app.Quit();
  return true;
}

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The garage on a fresh data folder, once its fade is over, the camera turning round the
// vehicle at 30 degrees a second; then PLAY, timed to the game level's first drawn frame.
// False when the garage or the level did not come up.
bool GarageView(engine::WindowedDriver& driver, int level) {
  testsupport::TempDir folder;
  if (auto settings = engine::SettingsStore::Open(folder.path() / "settings.db")) {
    settings->SetString("AdsTestConsent", "not-required");  // no consent form over the showroom
  }
  const Clock::time_point launch = Clock::now();
  const std::unique_ptr<engine::Application> opened =
      OpenLevel(driver, folder.path(), level, content::kGarageBuildIndex);
  engine::Application& app = *opened;
  std::printf("\ngarage: first drawn frame %.1f ms after launch\n", MillisecondsSince(launch));
  auto* camera = app.scene()->FindObjectOfType<game::MenuCamera>();
  auto* garage = app.scene()->FindObjectOfType<game::GarageManager>();
  if (!camera || !garage) {
    std::fprintf(stderr, "frame bench: the garage has no menu camera or no manager\n");
    return false;
  }
  // A first start sets its own defaults, the quality among them: chosen again as the profile
  // page would.
  garage->SetQuality(level);
  for (int i = 0; i < 90; ++i) driver.Frame(app, kFrameTime);  // the black cover fades
  float yaw = camera->velX;
  TimeFrames(driver, app, [&] {
    yaw += 30.0f * kFrameTime;
    camera->SetX(yaw);
  });
  engine::GameObject* play = app.scene()->Find("PlayBtn");
  if (!play) {
    std::fprintf(stderr, "frame bench: the garage has no PLAY button\n");
    return false;
  }
  const Clock::time_point pressed = Clock::now();
  app.scene()->System<engine::UiEventSystem>().Click(*play);
  for (int frames = 0; frames < 20 * 60; ++frames) {
    driver.Frame(app, kFrameTime);
    if (app.scene()->FindObjectOfType<game::GameManager>() != nullptr) {
      driver.Frame(app, kFrameTime);
      std::printf("garage to the game level's first drawn frame: %.1f ms (%d frames)\n",
                  MillisecondsSince(pressed), frames + 2);
      app.Quit();
      return true;
    }
  }
  std::fprintf(stderr, "frame bench: PLAY did not reach the game level\n");
  return false;
}

// The furnished store as a returning player finds it. False when the level has no game manager.
bool FurnishedStoreView(engine::WindowedDriver& driver, const std::filesystem::path& folder,
                        int level, Clock::time_point launch) {
  const std::unique_ptr<engine::Application> opened = OpenLevel(driver, folder, level);
  engine::Application& app = *opened;
  const double firstFrameMs = MillisecondsSince(launch);

  const auto* manager = app.scene()->FindObjectOfType<game::GameManager>();
  std::size_t items = 0;
  const auto placed = app.scene()->FindGameObjectsWithTag("KayitNesne");
  for (engine::GameObject* object : placed) {
    for (const auto& section : object->GetComponent<game::RafKontrol>()->Raflar) {
      items += section->transform().childCount();
    }
  }
  std::printf("store: %zu fixtures holding %zu product items\n", placed.size(), items);
  std::printf("first drawn frame: %.1f ms after launch\n", firstFrameMs);
  TimeFrames(driver, app, [] {});
  TimeBuildMenu(driver, app);
  app.Quit();
  return manager != nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  const Clock::time_point launch = Clock::now();
  std::string only;
  int level = 0;
  bool usage = false;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "--level" && i + 1 < argc) {
      const std::string value = argv[++i];
      usage = usage || value.size() != 1 || value[0] < '0' || value[0] > '9';
      level = usage ? 0 : value[0] - '0';
    } else if (only.empty() &&
               (word == "store" || word == "street" || word == "drive" || word == "garage")) {
      only = word;
    } else {
      usage = true;
    }
  }
  if (usage) {
    std::fprintf(stderr, "usage: dukkan_frame_bench [--level N] [store|street|drive|garage]\n");
    return 1;
  }
  engine::Log::SetEchoToStderr(false);
  testsupport::TempDir folder;
  if (!benchsupport::WriteFurnishedStore(folder.path())) {
    std::fprintf(stderr, "frame bench: cannot write the layout file\n");
    return 1;
  }
  std::printf("quality level %d\n", level);

  engine::WindowOptions window;
  window.vsync = false;  // measure the work, not the display's refresh
  auto driver = engine::WindowedDriver::Open(window);
  if (!driver) {
    std::fprintf(stderr, "frame bench: no window (run it under xvfb-run)\n");
    return 1;
  }
  const auto wanted = [&only](const char* view) { return only.empty() || only == view; };
  if (wanted("store") && !FurnishedStoreView(*driver, folder.path(), level, launch)) return 1;
  if (wanted("street") && !BusyStoreView(*driver, level)) return 1;
  if (wanted("drive") && !DrivingView(*driver, level)) return 1;
  return !wanted("garage") || GarageView(*driver, level) ? 0 : 1;
}
