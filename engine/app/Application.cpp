/*
 * Manages the services and scene changes around the frame loop. LoadScene switches at once outside
 * a frame and otherwise stores the index, while LoadSceneAsync returns a progress object that
 * AdvanceBackgroundLoad moves forward before switching. Direct and background loads both end in
 * SwitchScene, which destroys the old scene before building the next. Settings are committed on
 * each switch, pause and quit, and at destruction.
 */
#include "engine/app/Application.h"

#include <algorithm>

#include "engine/app/FrameLoop.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/QualitySettings.h"
#include "engine/storage/JsonFile.h"
#include "engine/storage/SettingsStore.h"

namespace engine {

// The initialisers read options_ because options has been moved from by then; options_ must stay
// declared ahead of random_ and settings_.
Application::Application(SceneRegistry scenes, ApplicationOptions options)
    : scenes_(std::move(scenes)),
      options_(std::move(options)),
      random_(options_.seed),
      input_(std::make_unique<Input>()),
      settings_(options_.dataFolder.empty()
                    ? SettingsStore::InMemory()
                    : SettingsStore::Open(options_.dataFolder / "settings.db")),
      audio_(std::make_unique<AudioSystem>()),
      quality_(std::make_unique<QualitySettings>()) {
  services_.clock = &clock_;
  services_.random = &random_;
  services_.input = input_.get();
  services_.settings = settings_.get();
  services_.audio = audio_.get();
  services_.quality = quality_.get();
  services_.culture = &options_.culture;
  services_.app = this;
  // A kill during a save leaves its temporary behind; nothing else would ever remove it.
  if (!options_.dataFolder.empty()) RemoveStaleTemporaries(options_.dataFolder);
}

Application::~Application() {
  // The scene goes first, so settings written while its objects are destroyed are still committed.
  scene_.reset();
  settings_->Commit();
}

bool Application::LoadScene(int buildIndex) {
  if (!scenes_.Find(buildIndex)) {
    Log::Error("there is no scene with build index " + std::to_string(buildIndex));
    return false;
  }
  if (inFrame_) {
    // A later call in the same frame overwrites this index, so the last request wins.
    pendingScene_ = buildIndex;
  } else {
    SwitchScene(buildIndex);
  }
  return true;
}

std::shared_ptr<const SceneLoad> Application::LoadSceneAsync(int buildIndex) {
  auto load = std::make_shared<SceneLoad>(buildIndex);
  if (!scenes_.Find(buildIndex)) {
    Log::Error("there is no scene with build index " + std::to_string(buildIndex));
    return load;  // never progresses
  }
  // Replaces any load still under way; the earlier handle then stops progressing.
  backgroundLoad_ = load;
  return load;
}

void Application::AdvanceBackgroundLoad() {
  if (!backgroundLoad_) return;
  SceneLoad& load = *backgroundLoad_;
  if (load.isDone()) {
    const int buildIndex = load.buildIndex_;  // the load may go with the reset
    backgroundLoad_.reset();
    SwitchScene(buildIndex);
    return;
  }
  // Five calls take progress from 0 to 1 in steps of 0.2; the sixth finds it done and switches.
  load.progress_ = std::min(1.0f, load.progress_ + 1.0f / kBackgroundLoadFrames);
}

// The index must be registered: the entry is used without a null check, and both load methods look
// it up before accepting a request.
void Application::SwitchScene(int buildIndex) {
  const SceneRegistry::Entry* entry = scenes_.Find(buildIndex);
  settings_->Commit();
  scene_.reset();  // the old scene's objects are disabled and destroyed first
  // Stored in scene_ before the build function runs, so code called from it can already reach the
  // new scene through scene().
  scene_ = std::make_unique<Scene>(services_, entry->name, buildIndex);
  Scene::BuildScope scope(*scene_);
  entry->build(*scene_);
}

void Application::RunFrame(float realDeltaSeconds) {
  // Qualified to reach the free function; plain RunFrame would name this member.
  engine::RunFrame(*this, realDeltaSeconds);
}

void Application::Step(int frames) {
  // Stops early once a frame has requested quitting.
  for (int i = 0; i < frames && !quitRequested_; ++i) RunFrame(options_.frameTime);
}

void Application::Quit() {
  // Broadcast before the commit, so settings that components write in response are saved; Pause
  // keeps the same order.
  if (scene_) scene_->BroadcastApplicationQuit();
  settings_->Commit();
  quitRequested_ = true;
}

void Application::Pause(bool paused) {
  if (scene_) scene_->BroadcastApplicationPause(paused);
  settings_->Commit();
}

}  // namespace engine
