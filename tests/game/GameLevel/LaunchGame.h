#pragma once

#include <filesystem>
#include <memory>

#include "content/Scenes.h"
#include "engine/app/Application.h"

namespace gametest {

// The whole game started on `dataFolder` as a launch would: the first scene loaded and its
// start-up run.
inline std::unique_ptr<engine::Application> LaunchGame(const std::filesystem::path& dataFolder) {
  engine::ApplicationOptions options;
  options.dataFolder = dataFolder;
  engine::SceneRegistry scenes = content::BuildScenes();
  const int first = scenes.firstBuildIndex();
  auto app = std::make_unique<engine::Application>(std::move(scenes), options);
  app->LoadScene(first);
  app->Step(2);
  return app;
}

}  // namespace gametest
