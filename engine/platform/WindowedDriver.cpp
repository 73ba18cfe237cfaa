/*
 * Runs an Application in a real window, tying together the window, renderer, UI painter, input
 * pump and sound backend. Attach comes first: it installs the render hook through which the
 * application's frames reach Draw. Each Frame then pumps events, runs the application and presents
 * the picture; Idle redraws the scene without running a frame. The drawable size is cached in
 * drawable_ whenever the viewport changes, and drawing and screenshots share it. Minimising or
 * losing focus pauses the application.
 */
#include "engine/platform/WindowedDriver.h"

#include <SDL.h>

#include <cstdio>

#include "engine/app/Application.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/platform/SdlAudioBackend.h"
#include "engine/render/opengl/GlModelPictures.h"
#include "engine/render/opengl/GlRenderer.h"
#include "engine/render/opengl/Screenshot.h"
#include "engine/render/painter/WorldCanvasPass.h"

namespace engine {

namespace {

// A minimised window waits this long for an event at a time instead of running frames.
constexpr int kMinimisedWaitMs = 100;
// Without vsync the loop would keep a core busy drawing frames nobody sees: it holds to the
// usual display rate instead.
constexpr double kUncappedFrameMs = 1000.0 / 60.0;

}  // namespace

std::unique_ptr<WindowedDriver> WindowedDriver::Open(const WindowOptions& options,
                                                     const std::filesystem::path& fontFile) {
  // Started before the window opens and copied into the driver, so the first-frame time logged in
  // Present includes the whole start-up.
  const FrameTimer sinceOpen;
  std::unique_ptr<Window> window = Window::Open(options);
  if (!window) return nullptr;
  auto renderer = std::make_unique<GlRenderer>();
  // One texture cache: a picture both the scene and the UI use is uploaded once.
  auto painter = std::make_unique<UiPainter>(fontFile, &renderer->textures());
  renderer->SetScenePass(painter->worldCanvases());
  return std::unique_ptr<WindowedDriver>(
      new WindowedDriver(sinceOpen, std::move(window), std::move(renderer), std::move(painter)));
}

// pictures_ is built from renderer_, so renderer_ must be declared before it in the class.
WindowedDriver::WindowedDriver(FrameTimer sinceOpen, std::unique_ptr<Window> window,
                               std::unique_ptr<GlRenderer> renderer,
                               std::unique_ptr<UiPainter> painter)
    : sinceOpen_(sinceOpen),
      window_(std::move(window)),
      renderer_(std::move(renderer)),
      pictures_(std::make_unique<GlModelPictures>(*renderer_)),
      painter_(std::move(painter)) {
  drawable_ = window_->drawableSize();
  pump_.SetMouseClaim([this](Vec2 screen) {
    // The pump asks this from inside Handle, while PumpEvents has pumping_ set; without an
    // application or a hook the press goes to the touch path.
    return pumping_ && hooks_.claimsMouse && hooks_.claimsMouse(*pumping_, screen);
  });
}

// The GL objects go before the context the window holds.
WindowedDriver::~WindowedDriver() {
  // The renderer lets go of the painter's pass before the painter is destroyed. The painter and
  // pictures go next, as both use the renderer; window_ is still alive throughout.
  renderer_->SetScenePass(nullptr);
  painter_.reset();
  pictures_.reset();
  renderer_.reset();
}

// The render hook captures this driver and the pictures are passed as a plain pointer, so the
// driver must outlive the application's use of them. The sound backend is handed over for good.
void WindowedDriver::Attach(Application& app) {
  app.SetRenderHook([this](Scene& scene) { Draw(scene); });
  app.SetModelPictures(pictures_.get());
  app.audio().SetBackend(std::make_unique<SdlAudioBackend>());
  pump_.Reset();
  UpdateViewport(app);
}

void WindowedDriver::Run(Application& app) {
  FrameTimer timer;
  while (!app.quitRequested()) {
    if (minimised_) {
      // With a null event SDL only waits and leaves the event in the queue, so PumpEvents still
      // sees it.
      SDL_WaitEventTimeout(nullptr, kMinimisedWaitMs);
      PumpEvents(app);
      timer.Lap();  // time spent away is not game time
      continue;
    }
    const double began = timer.ElapsedMs();
    Frame(app, timer.Lap());
    const double spent = timer.ElapsedMs() - began;
    if (!window_->vsync() && spent < kUncappedFrameMs) {
      // The cast drops the fraction: a frame that took 5.2 ms waits 11 ms, not 11.47.
      SDL_Delay(static_cast<Uint32>(kUncappedFrameMs - spent));
    }
  }
}

bool WindowedDriver::Frame(Application& app, float realDeltaSeconds) {
  PumpEvents(app);
  // Events may have asked to quit, and then no further frame is run or shown.
  if (app.quitRequested()) return false;
  if (hooks_.beforeFrame) hooks_.beforeFrame(app, realDeltaSeconds);
  app.RunFrame(realDeltaSeconds);
  Present(app);
  return !app.quitRequested();
}

bool WindowedDriver::Idle(Application& app) {
  PumpEvents(app);
  if (app.quitRequested()) return false;
  if (Scene* scene = app.scene()) Draw(*scene);
  Present(app);
  return true;
}

void WindowedDriver::PumpEvents(Application& app) {
  // Set only while events are handled, so the mouse claim can reach the application.
  pumping_ = &app;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) {
      if (!app.quitRequested()) app.Quit();
    } else if (event.type == SDL_WINDOWEVENT) {
      WindowEvent(app, event.window.event);
    } else if (event.type == SDL_KEYDOWN && !event.key.repeat) {
      ShortcutKey(event.key.keysym.scancode, event.key.keysym.mod);
    }
    // The pump gets every event, including those handled above: on focus loss the application is
    // paused first, then held keys and touches are released.
    pump_.Handle(event, app.input());
  }
  pumping_ = nullptr;
}

void WindowedDriver::WindowEvent(Application& app, int event) {
  switch (event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      UpdateViewport(app);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      minimised_ = true;
      SetPaused(app);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      minimised_ = false;
      SetPaused(app);
      UpdateViewport(app);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focused_ = false;
      SetPaused(app);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focused_ = true;
      SetPaused(app);
      break;
    default:
      break;
  }
}

void WindowedDriver::ShortcutKey(int scancode, int modifiers) {
  const bool enter = scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER;
  if (scancode == SDL_SCANCODE_F11 || (enter && (modifiers & KMOD_ALT))) {
    // The current state is read from the window, so after a failed switch the next press tries the
    // same change again.
    window_->SetFullscreen(!window_->fullscreen());
  } else if (scancode == SDL_SCANCODE_F12) {
    screenshotAsked_ = true;
  }
}

void WindowedDriver::UpdateViewport(Application& app) {
  drawable_ = window_->drawableSize();
  pump_.SetViewport(window_->size(), drawable_, app.input());
}

void WindowedDriver::SetPaused(Application& app) {
  // Either cause is enough to pause. A window that loses focus and is then minimised pauses the
  // application once, and restoring it without focus leaves it paused.
  const bool paused = minimised_ || !focused_;
  if (paused == paused_) return;
  paused_ = paused;
  app.Pause(paused);
}

const RenderStats& WindowedDriver::sceneStats() const {
  return renderer_->lastFrame();
}

int WindowedDriver::uiPaints() const {
  return painter_->layerPaints();
}

void WindowedDriver::Draw(Scene& scene) {
  // The UI's layer is painted before the 3D view, so laying it over costs the frame no wait.
  painter_->Prepare(scene, drawable_.width, drawable_.height);
  renderer_->Draw(scene, drawable_.width, drawable_.height);
  painter_->Overlay();
}

void WindowedDriver::Present(Application& app) {
  if (screenshotAsked_) {
    // Cleared before saving, so a failed screenshot is reported once and not tried again every
    // frame.
    screenshotAsked_ = false;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::filesystem::path path = app.options().dataFolder / ScreenshotName(local);
    std::string why;
    // The picture is read before the swap, since the back buffer's contents are undefined
    // afterwards.
    if (SaveFramebufferPng(path, drawable_.width, drawable_.height, &why)) {
      Log::Info("screenshot saved as " + path.string());
    } else {
      Log::Warning("screenshot not saved: " + why);
    }
  }
  window_->Swap();
  // Zero stands for no frame shown yet, so the time is taken and logged only at the first swap.
  if (firstFrameMs_ == 0.0) {
    firstFrameMs_ = sinceOpen_.ElapsedMs();
    Log::Info("window: first frame on screen " + std::to_string(static_cast<int>(firstFrameMs_)) +
              " ms after the window began to open");
  }
}

// Draws the scene afresh and saves it without swapping, so nothing new appears on screen. `why`
// must not be null: it is written directly when no scene is loaded.
bool WindowedDriver::SaveScreenshot(Application& app, const std::filesystem::path& path,
                                    std::string* why) {
  Scene* scene = app.scene();
  if (!scene) {
    *why = "no scene is loaded, so there is nothing to draw";
    return false;
  }
  Draw(*scene);
  return SaveFramebufferPng(path, drawable_.width, drawable_.height, why);
}

std::string WindowedDriver::ScreenshotName(const std::tm& localTime) {
  char name[64];
  // std::tm counts years from 1900 and months from 0, so tm_year 124 prints as 2024 and tm_mon 0
  // as 01. Zero padding makes names sort by time.
  std::snprintf(name, sizeof name, "screenshot-%04d%02d%02d-%02d%02d%02d.png",
                localTime.tm_year + 1900, localTime.tm_mon + 1, localTime.tm_mday,
                localTime.tm_hour, localTime.tm_min, localTime.tm_sec);
  return name;
}

}  // namespace engine
