/*
 * Runs the game's own scenes on the fixture's private folder and lets tests press buttons and read
 * labels by name. A relaunch commits the settings, drops the application and builds a new one, so
 * only what lies in the folder passes from run to run. Objects are looked up afresh on each call
 * because a relaunch destroys them.
 */
#include "tests/game/Garage/GarageWorld.h"

#include "content/Garage/GarageScene.h"
#include "content/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace garagetest {

void GarageWorld::Launch() {
  engine::ApplicationOptions options;
  options.dataFolder = folder_.path();
  app_ = std::make_unique<engine::Application>(content::BuildScenes(), options);
  app_->LoadScene(content::kGarageBuildIndex);
  app_->Step(2);
}

void GarageWorld::Relaunch(bool quit) {
  // Comes before the commit, so that whatever the quit handling writes is saved too.
  if (quit) app_->Quit();
  app_->settings().Commit();
  // A kill: the scene goes without its quit handling; what was committed is what is left.
  app_.reset();
  Launch();
}

game::GarageManager& GarageWorld::manager() {
  return *app_->scene()->FindObjectOfType<game::GarageManager>();
}

void GarageWorld::Click(std::string_view button) {
  engine::GameObject* object = app_->scene()->Find(button);
  // A fatal failure here leaves only Click; the calling test goes on.
  ASSERT_NE(object, nullptr) << button;
  object->GetComponent<engine::Button>()->onClick.Invoke();
}

bool GarageWorld::Shown(std::string_view name) {
  const engine::GameObject* object = app_->scene()->Find(name, true);
  return object && object->activeInHierarchy();
}

std::string GarageWorld::Text(std::string_view name) {
  const engine::GameObject* object = app_->scene()->Find(name, true);
  const engine::Text* label = object ? object->GetComponent<engine::Text>() : nullptr;
  // Tells a missing object or label from one whose text is empty.
  return label ? std::string(label->text()) : "(none)";
}

}  // namespace garagetest
