#include "tests/game/ContentHud/HudFixture.h"

#include "content/GameLevel/GameLevelScene.h"

namespace hudtest {

namespace {

engine::SceneRegistry HudScene() {
  engine::SceneRegistry registry;
  registry.Add(0, "GameLevel", content::BuildGameLevel);
  return registry;
}

}  // namespace

HudFixture::HudFixture() : app_(HudScene(), engine::ApplicationOptions{}) {
  app_.LoadScene(0);
  manager_ = scene().FindObjectOfType<game::GameManager>();
}

engine::GameObject& HudFixture::Named(std::string_view name) {
  engine::GameObject* object = scene().Find(name, true);
  if (!object) {
    ADD_FAILURE() << "no object named " << name;
    return scene().CreateObject("missing");
  }
  return *object;
}

void HudFixture::Click(std::string_view name) {
  const engine::UiActionResult result = events().Click(Named(name));
  EXPECT_TRUE(result) << "click on " << name << ": " << result.why;
}

engine::GameObject* HudFixture::HitAt(std::string_view name) {
  return events().Raycast(events().ScreenCenterOf(Named(name)));
}

}  // namespace hudtest
