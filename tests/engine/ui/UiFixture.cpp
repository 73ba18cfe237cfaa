/*
 * Implements the shared UI test fixture: it sets the screen size, builds canvases and boxes
 * through common helpers, and steps frames by hand. Input fed by a test waits until the next frame
 * hands it to the event system.
 */
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/UiBoxes.h"

namespace engine::uitest {

DK_REFLECT(Counter) {
  DK_OP(Add);
  DK_OP(SetLevel);
  DK_FIELD(total);
}

DK_REFLECT(PointerLog) {}

void PointerLog::Note(const char* what, const PointerEvent& e) {
  // The casts drop the fraction, so a position of 12.7 is written as 12.
  events.push_back(std::string(what) + " " + std::to_string(static_cast<int>(e.position.x)) + "," +
                   std::to_string(static_cast<int>(e.position.y)));
}

UiTest::UiTest() {
  input.SetScreenSize(static_cast<int>(kScreen.x), static_cast<int>(kScreen.y));
}

Canvas& UiTest::MakeCanvas(const std::string& name, int sortingOrder) {
  return testsupport::MakeCanvas(scene, name, sortingOrder);
}

GameObject& UiTest::Box(const std::string& name, GameObject& parent, Vec2 min, Vec2 size) {
  return testsupport::Box(scene, name, parent, min, size);
}

GameObject& UiTest::Panel(const std::string& name, GameObject& parent, Vec2 min, Vec2 size) {
  GameObject& object = Box(name, parent, min, size);
  object.AddComponent<Image>();
  return object;
}

void UiTest::Tap(Vec2 screen) {
  // Both phases are fed before the frame, so the press and the release are handled within one
  // step.
  Touch(0, screen, TouchPhase::Began);
  Touch(0, screen, TouchPhase::Ended);
  Frame();
}

void UiTest::Frame() {
  events().Process(input);
  scene.RunStarts();
  scene.RunUpdates();
  scene.RunLateUpdates();
  scene.FlushDestroyed();
  // Comes last, so that input fed before the call is still there for the event system and the
  // updates.
  input.BeginFrame();
}

}  // namespace engine::uitest
