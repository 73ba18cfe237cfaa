#pragma once

#include <istream>
#include <memory>
#include <ostream>
#include <string>

#include "engine/platform/WindowOptions.h"
#include "engine/platform/WindowedDriver.h"
#include "tools/console/Console.h"
#include "tools/window/DesktopControls.h"

namespace engine {
class Application;
}

namespace desktop {

// The game in a window: the driver with the desktop controls between each frame's events and
// its input step, and the console's window when a script runs there.
class WindowedGame final : public console::ConsoleWindow {
 public:
  // Nullptr, the reason logged, without a display or an OpenGL 3.3 core context.
  static std::unique_ptr<WindowedGame> Open(const engine::WindowOptions& options = {});

  // Makes `app` draw, sound and take input here; this must outlive it.
  void Attach(engine::Application& app);
  // Plays until the window closes or the game quits.
  void Play(engine::Application& app);
  // The console's script, one command per drawn frame: the window keeps drawing between
  // commands and while they step. Prints and returns as a headless run does.
  int RunScript(console::Console& console, std::istream& in, std::ostream& out);

  void RunFrames(engine::Application& app, int frames) override;
  bool SaveScreenshot(engine::Application& app, const std::string& path, std::string* why) override;

 private:
  explicit WindowedGame(std::unique_ptr<engine::WindowedDriver> driver);

  std::unique_ptr<engine::WindowedDriver> driver_;
  DesktopControls controls_;
};

}  // namespace desktop
