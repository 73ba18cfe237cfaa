#pragma once

#include <filesystem>
#include <memory>

#include "content/GameLevel/GameLevelScene.h"
#include "content/Scenes.h"
#include "engine/app/Application.h"

namespace gametest {

// The game level started on `dataFolder` as a launch into it would: the level loaded and its
// start-up run.
inline std::unique_ptr<engine::Application> LaunchGame(const std::filesystem::path& dataFolder) {
  engine::ApplicationOptions options;
  options.dataFolder = dataFolder;
  engine::SceneRegistry scenes = content::BuildScenes();
  const int first = content::kGameLevelBuildIndex;
  auto app = std::make_unique<engine::Application>(std::move(scenes), options);
  app->LoadScene(first);
  app->Step(2);
  return app;
}

}  // namespace gametest
