#include "content/Scenes.h"

#include "content/GameLevel/GameLevelScene.h"

namespace content {

engine::SceneRegistry BuildScenes() {
  engine::SceneRegistry registry;
  // The garage (build index 0) is not built yet: a launch starts in the game level.
  registry.Add(kGameLevelBuildIndex, "GameLevel", BuildGameLevel);
  return registry;
}

}  // namespace content
