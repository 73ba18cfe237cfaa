#pragma once

#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/Scene.h"

namespace testsupport {

// An application with one empty scene (build index 0), loaded, settings in memory, 60 frames
// a second of simulated time. Tests that link it need dukkan_app.
class TestWorld {
 public:
  TestWorld() : app_(Registry(), engine::ApplicationOptions{}) { app_.LoadScene(0); }

  engine::Application& app() { return app_; }
  engine::Scene& scene() { return *app_.scene(); }
  engine::Clock& clock() { return app_.clock(); }
  void Step(int frames = 1) { app_.Step(frames); }
  // Enough frames to cover `seconds` of unscaled time.
  void Wait(float seconds) {
    Step(static_cast<int>(std::ceil(seconds / app_.options().frameTime - 1e-4f)));
  }

 private:
  static engine::SceneRegistry Registry() {
    engine::SceneRegistry registry;
    registry.Add(0, "Test", [](engine::Scene&) {});
    return registry;
  }

  engine::Application app_;
};

}  // namespace testsupport
