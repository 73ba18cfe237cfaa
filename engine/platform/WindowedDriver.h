#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/platform/FrameTimer.h"
#include "engine/platform/InputPump.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowOptions.h"
#include "engine/render/painter/UiPainter.h"

namespace engine {

class Application;
class GlModelPictures;
class GlRenderer;
struct RenderStats;
class Scene;

// Runs an application in a window: the window's events become input, each frame is drawn by
// the 3D renderer and then the UI painter, sound goes to the SDL device. Closing the window
// quits the application; minimising it or leaving it pauses the application (and a minimised
// window runs no frames). F11 and Alt+Enter switch fullscreen; F12 saves a screenshot in the
// data folder. Menus get their pictures of templates from the same renderer.
class WindowedDriver {
 public:
  // What the program on top of the driver adds to each frame.
  struct Hooks {
    // After the frame's events, before the frame: virtual input goes in here.
    std::function<void(Application&, float realDeltaSeconds)> beforeFrame;
    // InputPump::MouseClaim for the application being driven.
    std::function<bool(Application&, Vec2 screen)> claimsMouse;
  };

  // Nullptr, the reason logged, without a display or an OpenGL 3.3 core context.
  static std::unique_ptr<WindowedDriver> Open(
      const WindowOptions& options,
      const std::filesystem::path& fontFile = UiPainter::kDefaultFontFile);
  ~WindowedDriver();
  WindowedDriver(const WindowedDriver&) = delete;
  WindowedDriver& operator=(const WindowedDriver&) = delete;

  void SetHooks(Hooks hooks) { hooks_ = std::move(hooks); }
  // Makes `app` draw in this window, play through its sound device and take its input. The
  // driver must outlive the application.
  void Attach(Application& app);

  // Plays at the real frame rate until the application quits.
  void Run(Application& app);
  // One frame of `realDeltaSeconds`: the events, the hooks, the frame and its drawing, the
  // swap. False once the application has quit.
  bool Frame(Application& app, float realDeltaSeconds);
  // The events and the current frame drawn again without running one: game time stands
  // still. False once the application has quit.
  bool Idle(Application& app);

  // Draws the current frame and writes it as a PNG.
  bool SaveScreenshot(Application& app, const std::filesystem::path& path, std::string* why);
  // "screenshot-YYYYMMDD-HHMMSS.png" for a local time.
  static std::string ScreenshotName(const std::tm& localTime);

  Window& window() { return *window_; }
  InputPump& input() { return pump_; }
  // What the 3D view of the last drawn frame held.
  const RenderStats& sceneStats() const;
  // How many times the UI has been rasterized anew (it is only laid over again while unchanged).
  int uiPaints() const;
  // Milliseconds from Open to the first frame on screen; 0 before it.
  double firstFrameMs() const { return firstFrameMs_; }

 private:
  WindowedDriver(FrameTimer sinceOpen, std::unique_ptr<Window> window,
                 std::unique_ptr<GlRenderer> renderer, std::unique_ptr<UiPainter> painter);

  void PumpEvents(Application& app);
  void WindowEvent(Application& app, int event);
  void ShortcutKey(int scancode, int modifiers);
  void UpdateViewport(Application& app);
  void SetPaused(Application& app);
  void Draw(Scene& scene);
  void Present(Application& app);

  FrameTimer sinceOpen_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<GlRenderer> renderer_;
  std::unique_ptr<GlModelPictures> pictures_;
  std::unique_ptr<UiPainter> painter_;
  InputPump pump_;
  Hooks hooks_;
  Application* pumping_ = nullptr;  // the application the events of this pump go to
  PixelSize drawable_;
  bool minimised_ = false;
  bool focused_ = true;
  bool paused_ = false;
  bool screenshotAsked_ = false;
  double firstFrameMs_ = 0.0;
};

}  // namespace engine
