#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "engine/app/Application.h"
#include "engine/storage/SettingsStore.h"
#include "game/Garage/GarageManager.h"
#include "tests/support/TempDir.h"

namespace garagetest {

// The real garage, launched as the game is on a private data folder, at 60 frames a second.
class GarageWorld : public ::testing::Test {
 protected:
  GarageWorld() { Launch(); }

  // Starts the game anew on the same folder; with `quit`, the last run ends as a quit does, else
  // as a kill would (no quit handling).
  void Relaunch(bool quit);
  void Step(int frames = 1) { app_->Step(frames); }
  void Click(std::string_view button);

  engine::Application& app() { return *app_; }
  engine::SettingsStore& settings() { return app_->settings(); }
  game::GarageManager& manager();
  bool Shown(std::string_view name);
  std::string Text(std::string_view name);

 private:
  void Launch();

  testsupport::TempDir folder_;
  std::unique_ptr<engine::Application> app_;
};

}  // namespace garagetest
