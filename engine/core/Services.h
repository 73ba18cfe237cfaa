#pragma once

namespace engine {

class Application;
class AudioSystem;
class Clock;
class Culture;
class Input;
class ModelPictures;
class QualitySettings;
class Random;
class SettingsStore;

// The process-wide services a scene's components reach through Component::services(). The
// application (or a test world) owns them; any pointer may be null where a test does not need
// that service.
struct Services {
  Clock* clock = nullptr;
  Random* random = nullptr;
  Input* input = nullptr;
  SettingsStore* settings = nullptr;
  AudioSystem* audio = nullptr;
  QualitySettings* quality = nullptr;
  const Culture* culture = nullptr;  // how the player reads numbers
  Application* app = nullptr;
  ModelPictures* modelPictures = nullptr;  // null where nothing is drawn
};

}  // namespace engine
