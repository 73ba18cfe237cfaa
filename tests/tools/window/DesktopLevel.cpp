/*
 * Builds the game level without a window and runs it frame by frame for the desktop tests. The
 * constructor loads the level and steps past its opening fade, so a test starts with a playable
 * scene. Named, Step and Tap then find objects and feed input, and Tap is built on Step.
 */
#include "tests/tools/window/DesktopLevel.h"

#include <gtest/gtest.h>

#include "content/GameLevel/GameLevelScene.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"

namespace desktoptest {

namespace {

engine::SceneRegistry Level() {
  engine::SceneRegistry registry;
  registry.Add(0, "GameLevel", content::BuildGameLevel);
  return registry;
}

// The start fade covers the screen for a second.
constexpr int kPastTheFade = 70;

}  // namespace

DesktopLevel::DesktopLevel() : app_(Level(), engine::ApplicationOptions{}) {
  app_.LoadScene(0);
  // 70 frames at 60 a second are about 1.17 s, just over the fade's second.
  Step(kPastTheFade);
}

engine::GameObject& DesktopLevel::Named(std::string_view name) {
  engine::GameObject* object = app_.scene()->Find(name, true);
  if (!object) {
    // This failure does not stop the test, and a reference must still be returned, so an empty
    // object takes the missing one's place.
    ADD_FAILURE() << "no object named " << name;
    return app_.scene()->CreateObject("missing");
  }
  return *object;
}

engine::GameObject& DesktopLevel::player() {
  return Named("PlayerAktif[0]");
}

void DesktopLevel::Step(int frames, engine::MouseDrag drag) {
  for (int i = 0; i < frames; ++i) {
    controls_.Apply(app_, drag, kFrameTime);
    app_.RunFrame(kFrameTime);
  }
}

void DesktopLevel::Tap(std::string_view key) {
  input().SetKey(key, true);
  Step(1);
  input().SetKey(key, false);
  Step(1);
}

}  // namespace desktoptest
