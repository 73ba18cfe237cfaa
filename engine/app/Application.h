#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/app/MainThreadQueue.h"
#include "engine/app/SceneRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/text/Culture.h"
#include "engine/time/Clock.h"

namespace engine {

class AudioSystem;
class Input;
class QualitySettings;
class Scene;
class SettingsStore;

struct ApplicationOptions {
  // Where the settings store and saved files live; empty keeps settings in memory only.
  std::filesystem::path dataFolder;
  std::uint64_t seed = 1;
  float frameTime = 1.0f / 60.0f;  // the fixed frame time of headless runs
  // Number formats shown to the player; scripted runs pin one so their output is the same
  // on every machine.
  Culture culture = Culture::Invariant();
};

// A scene load in the background: progress rises over a few frames to 1, and the new scene
// replaces the old one at the end of the frame after, so a loading bar is drawn full once.
class SceneLoad {
 public:
  explicit SceneLoad(int buildIndex) : buildIndex_(buildIndex) {}
  int buildIndex() const { return buildIndex_; }
  float progress() const { return progress_; }
  bool isDone() const { return progress_ >= 1.0f; }

 private:
  friend class Application;
  int buildIndex_;
  float progress_ = 0.0f;
};

// Owns the services, the active scene and the scene changes; RunFrame drives it.
class Application {
 public:
  static constexpr int kBackgroundLoadFrames = 5;

  Application(SceneRegistry scenes, ApplicationOptions options);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  const Services& services() const { return services_; }
  Clock& clock() { return clock_; }
  Random& random() { return random_; }
  Input& input() { return *input_; }
  SettingsStore& settings() { return *settings_; }
  AudioSystem& audio() { return *audio_; }
  QualitySettings& quality() { return *quality_; }
  MainThreadQueue& mainThreadQueue() { return mainThread_; }
  const ApplicationOptions& options() const { return options_; }
  const SceneRegistry& scenes() const { return scenes_; }

  // The active scene, or nullptr before the first load.
  Scene* scene() { return scene_.get(); }

  // Replaces the active scene: at the end of the current frame when called during one, else
  // at once. Its components wake now and start on the next frame. False for an unknown index.
  bool LoadScene(int buildIndex);
  std::shared_ptr<const SceneLoad> LoadSceneAsync(int buildIndex);

  void RunFrame(float realDeltaSeconds);
  void Step(int frames = 1);
  // Frame step 6; the windowed driver sets it.
  void SetRenderHook(std::function<void(Scene&)> render) { render_ = std::move(render); }
  // Whether frames are drawn: what only shows on screen can be skipped otherwise.
  bool rendering() const { return static_cast<bool>(render_); }
  // Set by the windowed driver with its render hook; null turns the service off.
  void SetModelPictures(ModelPictures* pictures) { services_.modelPictures = pictures; }

  // Quit and pause events to the scene's components; both commit the settings store.
  void Quit();
  void Pause(bool paused);
  bool quitRequested() const { return quitRequested_; }

 private:
  friend void RunFrame(Application&, float);
  void SwitchScene(int buildIndex);
  void AdvanceBackgroundLoad();

  SceneRegistry scenes_;
  ApplicationOptions options_;
  Clock clock_;
  Random random_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<AudioSystem> audio_;
  std::unique_ptr<QualitySettings> quality_;
  MainThreadQueue mainThread_;
  Services services_;
  std::unique_ptr<Scene> scene_;
  std::function<void(Scene&)> render_;
  int pendingScene_ = -1;
  std::shared_ptr<SceneLoad> backgroundLoad_;
  bool inFrame_ = false;
  bool quitRequested_ = false;
};

}  // namespace engine
