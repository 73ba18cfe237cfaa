/*
 * Pairs each build index with a name and a build function, which runs when that scene is switched
 * to, not here.
 */
#include "content/Scenes.h"

#include "content/GameLevel/GameLevelScene.h"
#include "content/Garage/GarageScene.h"

namespace content {

engine::SceneRegistry BuildScenes() {
  engine::SceneRegistry registry;
  registry.Add(kGarageBuildIndex, "Garage", BuildGarage);  // a launch starts here
  registry.Add(kGameLevelBuildIndex, "GameLevel", BuildGameLevel);
  return registry;
}

}  // namespace content
