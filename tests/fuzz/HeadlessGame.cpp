/*
 * Assembles the game's real scenes over a given data folder and hands the caller ownership.
 * LaunchGame is MakeGame plus the scene load, so settings that must be there at start-up go in
 * before it.
 */
#include "tests/fuzz/HeadlessGame.h"

#include "content/GameLevel/GameLevelScene.h"
#include "content/Scenes.h"
#include "engine/log/Log.h"

namespace fuzz {

std::unique_ptr<engine::Application> MakeGame(const std::filesystem::path& dataFolder) {
  engine::ApplicationOptions options;
  options.dataFolder = dataFolder;
  return std::make_unique<engine::Application>(content::BuildScenes(), options);
}

std::unique_ptr<engine::Application> LaunchGame(const std::filesystem::path& dataFolder) {
  std::unique_ptr<engine::Application> app = MakeGame(dataFolder);
  app->LoadScene(content::kGameLevelBuildIndex);
  return app;
}

void QuietLog() {
  engine::Log::SetEchoToStderr(false);
  engine::Log::Clear();
}

}  // namespace fuzz
