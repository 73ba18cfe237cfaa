#pragma once

#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "engine/storage/SettingsStore.h"
#include "game/GameLevel/GameManager.h"
#include "tests/support/TempDir.h"

namespace gametest {

// A game level reduced to what the controller's own rules touch: the player, four store
// start points and doors, the money, warning, quality and tutorial UI, the lock overlays and
// the sound slots; no store-object templates. Settings live in a private folder, so a
// relaunch on the same fixture sees what the last run wrote.
class ManagerFixture {
 public:
  ManagerFixture();
  ~ManagerFixture();

  // Starts the level anew, as a new launch of the game would (the old run quits first).
  void Launch();
  void Step(int frames = 1) { app_->Step(frames); }
  void Wait(float seconds);

  engine::Application& app() { return *app_; }
  engine::Scene& scene() { return *app_->scene(); }
  engine::SettingsStore& settings() { return app_->settings(); }
  game::GameManager& manager();
  engine::GameObject& Object(const std::string& name);
  const std::string& TextOf(const std::string& name);

 private:
  testsupport::TempDir folder_;
  std::unique_ptr<engine::Application> app_;
};

}  // namespace gametest
