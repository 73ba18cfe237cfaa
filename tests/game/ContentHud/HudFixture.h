#pragma once

#include <string_view>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiEventSystem.h"
#include "game/GameLevel/GameManager.h"

namespace hudtest {

// The game level as content builds it, the scene the console and the rules see. Nothing has
// run a frame yet, so the controller has not started (no welcome, no start fade).
class HudFixture : public ::testing::Test {
 protected:
  HudFixture();

  engine::Application& app() { return app_; }
  engine::Scene& scene() { return *app_.scene(); }
  game::GameManager& manager() { return *manager_; }
  engine::UiEventSystem& events() { return scene().System<engine::UiEventSystem>(); }

  // The object of that name, inactive ones included; fails the test when there is none.
  engine::GameObject& Named(std::string_view name);
  // Clicks as a player would; fails the test with the reason when a player could not.
  void Click(std::string_view name);
  // The object a tap on the centre of the named object lands on.
  engine::GameObject* HitAt(std::string_view name);

 private:
  engine::Application app_;
  game::GameManager* manager_ = nullptr;
};

}  // namespace hudtest
