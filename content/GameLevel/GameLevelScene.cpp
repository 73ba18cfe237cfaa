/*
 * Assembles the game level in a fixed order: the manager comes first because the template, town,
 * HUD and sound steps all receive it, and its templates are assigned before the town is built.
 */
#include "content/GameLevel/GameLevelScene.h"

#include "content/GameLevel/Employees.h"
#include "content/GameLevel/GameLevelParts.h"
#include "content/Reklam/ReklamKontrol.h"
#include "engine/core/Scene.h"
#include "game/GameLevel/GameManager.h"

namespace content {

void BuildGameLevel(engine::Scene& scene) {
  auto& manager = scene.CreateObject("GameManager").AddComponent<game::GameManager>();
  AssignTemplates(manager);
  AssignEmployeeTemplates(manager);
  BuildTown(scene, manager);
  AddReklamKontrol(scene);  // before the HUD, whose advertisement buttons call it
  BuildHud(scene, manager);
  AddSounds(scene, manager);
}

}  // namespace content
