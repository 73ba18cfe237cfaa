/*
 * Drives a real SDL window from end to end. The driver tests open a window, attach an Application
 * and mostly step it with Frame, after pushing made-up events into SDL's queue for that frame to
 * pick up. Results are read from the application, the window state, the saved files or the back
 * buffer. The last two tests open bare windows under changed environment variables, which a scope
 * guard puts back. A display with OpenGL is needed.
 */
#include "engine/platform/WindowedDriver.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/GameLevel/GameLevelScene.h"
#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/opengl/Screenshot.h"
#include "tests/support/TempDir.h"

namespace engine {

// Keeps the application's pause events.
class PauseRecorder : public Component {
  DK_COMPONENT(PauseRecorder, Component)
 public:
  // One entry per call, in order, so a test can compare the whole sequence at once.
  std::vector<bool> pauses;
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

DK_REFLECT(PauseRecorder) {}

namespace {

const WindowOptions kSmallWindow{.width = 640, .height = 360};

SceneRegistry Level() {
  // The level is registered under 0, the number the tests pass to LoadScene.
  SceneRegistry registry;
  registry.Add(0, "GameLevel", content::BuildGameLevel);
  return registry;
}

// Sets an environment variable (or clears it, for nullopt) until the end of the scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    // The old value is copied into a string before the change, because the pointer from getenv may
    // not survive a later setenv. An unset variable leaves old_ empty, so the destructor clears it
    // again.
    if (const char* old = std::getenv(name)) old_ = old;
    Set(value);
  }
  ~ScopedEnv() { Set(old_); }

 private:
  void Set(const std::optional<std::string>& value) {
    if (value) {
      // The 1 makes setenv replace an existing value; with 0 the old one would stay.
      setenv(name_, value->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  // Only the pointer is kept, so the name must outlive the guard; the callers here pass string
  // literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(WindowedDriver, DrawsTheGameLevelInARealWindow) {
  std::unique_ptr<WindowedDriver> driver = WindowedDriver::Open(kSmallWindow);
  ASSERT_NE(driver, nullptr) << "no window: run under xvfb-run";
  testsupport::TempDir folder;
  ApplicationOptions options;
  options.dataFolder = folder.path();
  Application app(Level(), options);
  app.LoadScene(0);
  driver->Attach(app);
  // Input has to report the drawable size in pixels, which can differ from the window size on a
  // scaled display, and it has to do so before the first frame runs.
  const PixelSize size = driver->window().drawableSize();
  EXPECT_EQ(app.input().screenWidth(), size.width);
  EXPECT_EQ(app.input().screenHeight(), size.height);

  // Ten long frames take the level past its start fade, which is black.
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(driver->Frame(app, 0.15f));
  // One driver frame is exactly one application frame, and neither LoadScene nor Attach counts as
  // one.
  EXPECT_EQ(app.clock().frameCount(), 10u);
  EXPECT_GT(driver->firstFrameMs(), 0.0);

  const std::filesystem::path shot = folder.path() / "shot.png";
  std::string why;
  ASSERT_TRUE(driver->SaveScreenshot(app, shot, &why)) << why;
  EXPECT_GT(std::filesystem::file_size(shot), 1000u);
  // The screenshot left its frame in the back buffer: the world, the HUD, many colours.
  const std::vector<std::uint8_t> pixels = ReadFramebufferRgba(size.width, size.height);
  // A 640 x 360 drawable gives 640 * 360 * 4 = 921600 bytes.
  ASSERT_EQ(pixels.size(), static_cast<std::size_t>(size.width * size.height * 4));
  std::set<std::uint32_t> colours;
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    // Packs red, green and blue into one number and leaves alpha out, so pixels that differ only
    // in alpha count once. Bytes 1, 2, 3 give 1 + 512 + 196608 = 197121.
    colours.insert(pixels[i] | pixels[i + 1] << 8 | pixels[i + 2] << 16);
  }
  EXPECT_GT(colours.size(), 50u);

  // Closing the window quits the game.
  SDL_Event close{};
  close.type = SDL_QUIT;
  SDL_PushEvent(&close);
  // A false return tells the caller's loop to stop; the application must have seen the quit
  // request as well.
  EXPECT_FALSE(driver->Frame(app, 1.0f / 60.0f));
  EXPECT_TRUE(app.quitRequested());
}

// Queues a press and its release together, so one Frame takes in both and no key stays held for
// the frames after it. SDL copies the pushed event, so a local is enough.
void PushKey(SDL_Scancode scancode, Uint16 modifiers = KMOD_NONE) {
  for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event key{};
    key.type = type;
    key.key.keysym.scancode = scancode;
    key.key.keysym.mod = modifiers;
    SDL_PushEvent(&key);
  }
}

TEST(WindowedDriver, F12SavesAScreenshotAndF11OrAltEnterSwitchFullscreen) {
  std::unique_ptr<WindowedDriver> driver = WindowedDriver::Open(kSmallWindow);
  ASSERT_NE(driver, nullptr);
  testsupport::TempDir folder;
  ApplicationOptions options;
  options.dataFolder = folder.path();
  Application app(Level(), options);
  app.LoadScene(0);
  driver->Attach(app);

  PushKey(SDL_SCANCODE_F12);
  ASSERT_TRUE(driver->Frame(app, 1.0f / 60.0f));
  std::vector<std::string> shots;
  // The name holds the time of the shot, so the folder is searched for the prefix instead of a
  // fixed path.
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("screenshot-")) shots.push_back(name);
  }
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_TRUE(shots[0].ends_with(".png")) << shots[0];
  // The digits change from run to run, but zero padding keeps the length constant, so only that is
  // compared.
  EXPECT_EQ(shots[0].size(), std::string("screenshot-20240105-070309.png").size()) << shots[0];

  PushKey(SDL_SCANCODE_F11);
  ASSERT_TRUE(driver->Frame(app, 1.0f / 60.0f));
  EXPECT_TRUE(driver->window().fullscreen());
  // Alt travels in the event's modifier field, so no key event for Alt itself is pushed. The
  // window is fullscreen by now, so this switches it back.
  PushKey(SDL_SCANCODE_RETURN, KMOD_LALT);
  ASSERT_TRUE(driver->Frame(app, 1.0f / 60.0f));
  EXPECT_FALSE(driver->window().fullscreen());
  // Enter alone is only a key for the game.
  PushKey(SDL_SCANCODE_RETURN);
  ASSERT_TRUE(driver->Frame(app, 1.0f / 60.0f));
  EXPECT_FALSE(driver->window().fullscreen());
}

// Only the type and the window event code are filled in; the window ID stays 0, so the driver has
// to react without matching it to its own window.
void PushWindowEvent(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  SDL_PushEvent(&e);
}

TEST(WindowedDriver, LeavingOrMinimisingPausesAndTheHooksSeeEachFrame) {
  std::unique_ptr<WindowedDriver> driver = WindowedDriver::Open(kSmallWindow);
  ASSERT_NE(driver, nullptr);
  SceneRegistry scenes;
  scenes.Add(0, "Room",
             [](Scene& scene) { scene.CreateObject("Recorder").AddComponent<PauseRecorder>(); });
  Application app(std::move(scenes), ApplicationOptions{});
  app.LoadScene(0);
  driver->Attach(app);
  std::vector<float> frameTimes;
  std::vector<Vec2> presses;
  // Both hooks capture locals by reference, so no Frame may run once those are out of scope.
  driver->SetHooks({
      .beforeFrame =
          [&](Application& a, float dt) {
            EXPECT_EQ(&a, &app);
            frameTimes.push_back(dt);
          },
      .claimsMouse =
          [&](Application&, Vec2 screen) {
            presses.push_back(screen);
            return false;
          },
  });
  const PauseRecorder& recorder = *app.scene()->FindObjectOfType<PauseRecorder>();
  // The window's own first events (shown, focus) come in while the recorder starts.
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(driver->Frame(app, 0.02f));
  // Drops the times of the warm-up frames, so the four events below leave exactly four entries.
  // The recorder's list is not cleared: the warm-up must not have added to it.
  frameTimes.clear();

  const Uint8 events[] = {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED,
                          SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED};
  // Each event gets a frame of its own, so the pauses arrive one by one: lost gives true, gained
  // false, minimised true, restored false.
  for (Uint8 event : events) {
    PushWindowEvent(event);
    ASSERT_TRUE(driver->Frame(app, 0.02f));
  }
  EXPECT_EQ(recorder.pauses, (std::vector<bool>{true, false, true, false}));
  // The hook runs in paused frames too, and receives the frame time unchanged.
  EXPECT_EQ(frameTimes, std::vector<float>(4, 0.02f));

  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.button = SDL_BUTTON_LEFT;
  press.button.x = 10;
  press.button.y = 20;
  SDL_PushEvent(&press);
  ASSERT_TRUE(driver->Frame(app, 0.02f));
  ASSERT_EQ(presses.size(), 1u);
  const PixelSize window = driver->window().size();
  const PixelSize drawable = driver->window().drawableSize();
  // SDL gives the mouse in window units with y counted down from the top, while the hook gets
  // drawable pixels counted up from the bottom. With both sizes 360 high, y = 20 becomes 360 - 20
  // = 340.
  EXPECT_FLOAT_EQ(presses[0].y, drawable.height - 20.0f * drawable.height / window.height);
}

TEST(WindowedDriver, ScreenshotWithoutASceneSaysWhy) {
  std::unique_ptr<WindowedDriver> driver = WindowedDriver::Open(kSmallWindow);
  ASSERT_NE(driver, nullptr);
  Application app(SceneRegistry{}, ApplicationOptions{});
  driver->Attach(app);
  std::string why;
  // This path is no good either, so the reason must name the missing scene and not the file.
  EXPECT_FALSE(driver->SaveScreenshot(app, "/nowhere/shot.png", &why));
  EXPECT_NE(why.find("no scene"), std::string::npos) << why;
}

TEST(Window, WithoutADisplayOrOpenGlOpeningFailsWithAReason) {
  struct Case {
    const char* what;
    const char* variable;
    std::optional<std::string> value;
    const char* logged;
  };
  const Case cases[] = {
      {"no X display", "DISPLAY", std::nullopt, "window: no display"},
      {"a video driver without OpenGL", "SDL_VIDEODRIVER", "dummy", "window: cannot open"},
  };
  for (const Case& c : cases) {
    // Both guards end with each pass, so the next case and the final open start from the original
    // environment.
    const ScopedEnv env(c.variable, c.value);
    // Without this, a Wayland session could still supply a display after DISPLAY is cleared.
    const ScopedEnv noWayland("WAYLAND_DISPLAY", std::nullopt);
    Log::Clear();
    EXPECT_EQ(Window::Open(kSmallWindow), nullptr) << c.what;
    EXPECT_TRUE(Log::Contains(c.logged)) << c.what;
  }
  // And a display again opens one.
  EXPECT_NE(Window::Open(kSmallWindow), nullptr);
}

TEST(Window, GivesTheSoftwareRasterizerAThreadMoreThanCoresUnlessTold) {
  EXPECT_GE(Window::SoftwareRasterizerThreads(), 2);
  // The first pass clears the variable and expects opening a window to fill it in; the second sets
  // 1 and expects that to be left alone. The guard also removes what opening wrote.
  for (const std::optional<std::string>& told : {std::optional<std::string>{}, {"1"}}) {
    const ScopedEnv threads("LP_NUM_THREADS", told);
    ASSERT_NE(Window::Open(kSmallWindow), nullptr);
    EXPECT_STREQ(
        std::getenv("LP_NUM_THREADS"),
        told ? told->c_str() : std::to_string(Window::SoftwareRasterizerThreads()).c_str());
  }
}

}  // namespace
}  // namespace engine
