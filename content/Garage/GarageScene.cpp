/*
 * Creates the GarageManager before anything else, since the three builders that follow are each
 * handed a reference to it.
 */
#include "content/Garage/GarageScene.h"

#include "content/Garage/GarageParts.h"
#include "engine/core/Scene.h"
#include "game/Garage/GarageManager.h"

namespace content {

void BuildGarage(engine::Scene& scene) {
  auto& manager = scene.CreateObject("GarageManager").AddComponent<game::GarageManager>();
  garage::BuildShowroom(scene, manager);
  garage::BuildGarageHud(scene, manager);
  garage::AddGarageSounds(scene, manager);
}

}  // namespace content
