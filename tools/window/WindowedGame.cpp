/*
 * Wraps a windowed driver so the same window can serve live play or a console script. Open builds
 * the driver first, and the constructor hooks the desktop controls into it. Play then hands the
 * loop to the driver, while RunScript lets the console drive and call back into RunFrames and
 * SaveScreenshot.
 */
#include "tools/window/WindowedGame.h"

#include "engine/app/Application.h"
#include "tools/console/ScriptRunner.h"

namespace desktop {

std::unique_ptr<WindowedGame> WindowedGame::Open(const engine::WindowOptions& options) {
  std::unique_ptr<engine::WindowedDriver> driver = engine::WindowedDriver::Open(options);
  if (!driver) return nullptr;
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<WindowedGame>(new WindowedGame(std::move(driver)));
}

WindowedGame::WindowedGame(std::unique_ptr<engine::WindowedDriver> driver)
    : driver_(std::move(driver)) {
  // Both hooks capture `this`, so they rely on the object staying at one address; Open keeps it on
  // the heap.
  driver_->SetHooks({
      .beforeFrame = [this](
                         engine::Application& app,
                         float dt) { controls_.Apply(app, driver_->input().TakeMouseDrag(), dt); },
      .claimsMouse = [this](engine::Application& app,
                            engine::Vec2 screen) { return controls_.ClaimsPress(app, screen); },
  });
}

void WindowedGame::Attach(engine::Application& app) {
  driver_->Attach(app);
}

void WindowedGame::Play(engine::Application& app) {
  driver_->Run(app);
}

int WindowedGame::RunScript(console::Console& console, std::istream& in, std::ostream& out) {
  console.SetWindow(this);
  // The callback passes Idle's result back to the script runner.
  const int exitCode =
      console::RunScript(console, in, out, [&] { return driver_->Idle(console.app()); });
  // The console belongs to the caller and may outlive this window, so it must not keep the
  // pointer.
  console.SetWindow(nullptr);
  return exitCode;
}

void WindowedGame::RunFrames(engine::Application& app, int frames) {
  // Each step uses the app's configured frame time, not measured time.
  const float frameTime = app.options().frameTime;
  for (int i = 0; i < frames; ++i) {
    // A false from Frame ends the run early: if the second of 3 calls returns false, the third is
    // never made.
    if (!driver_->Frame(app, frameTime)) return;
  }
}

bool WindowedGame::SaveScreenshot(engine::Application& app, const std::string& path,
                                  std::string* why) {
  return driver_->SaveScreenshot(app, path, why);
}

}  // namespace desktop
