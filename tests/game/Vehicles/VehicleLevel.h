#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Math.h"
#include "engine/storage/SettingsStore.h"
#include "game/GameLevel/GameManager.h"
#include "packages/vehicle/VehicleController.h"
#include "tests/support/TempDir.h"

namespace engine {
class Rigidbody;
}

namespace minimap {
class Minimap;
}

namespace vehicletest {

// The real game level, launched on a private data folder and run at 60 frames a second,
// with the player standing beside the driver's door of the selected vehicle.
class VehicleLevel : public ::testing::Test {
 protected:
  VehicleLevel();

  // Starts the game anew on the same folder (settings written since are read at start-up).
  void Relaunch();
  void Step(int frames = 1) { app_->Step(frames); }
  void Wait(float seconds);

  engine::Scene& scene() { return *app_->scene(); }
  engine::SettingsStore& settings() { return app_->settings(); }
  engine::Application& app() { return *app_; }
  game::GameManager& manager();
  engine::GameObject& vehicle();
  vehicle::VehicleController& controller();
  engine::Rigidbody& body();
  engine::GameObject& player();
  minimap::Minimap& map();
  // Where the player stands to get in: beside the driver's door, outside the body.
  engine::Vec3 Door();
  bool Driving() { return manager().Suruyor(); }
  // Gets in through the door, as the get-in button does.
  void GetIn();
  // Moving at `speed_kmh` along the vehicle's heading.
  void Roll(float speed_kmh);

 private:
  testsupport::TempDir folder_;
  std::unique_ptr<engine::Application> app_;
};

}  // namespace vehicletest
