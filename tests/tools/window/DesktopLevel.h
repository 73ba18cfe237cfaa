#pragma once

#include <string_view>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/platform/MouseDrag.h"
#include "tools/window/DesktopControls.h"

namespace desktoptest {

// The game level, headless, driven frame by frame as the window drives it: the desktop
// controls first, then the frame, at 60 frames a second. It starts past the start fade.
class DesktopLevel {
 public:
  static constexpr float kFrameTime = 1.0f / 60.0f;

  DesktopLevel();

  engine::Application& app() { return app_; }
  engine::Scene& scene() { return *app_.scene(); }
  engine::Input& input() { return app_.input(); }
  desktop::DesktopControls& controls() { return controls_; }
  // The object of that name, inactive ones included; a test failure when there is none.
  engine::GameObject& Named(std::string_view name);
  engine::GameObject& player();

  // Frames with `drag` the mouse's claimed drag in each.
  void Step(int frames, engine::MouseDrag drag = {});
  // Presses and releases a key, each in a frame of its own.
  void Tap(std::string_view key);

 private:
  engine::Application app_;
  desktop::DesktopControls controls_;
};

}  // namespace desktoptest
