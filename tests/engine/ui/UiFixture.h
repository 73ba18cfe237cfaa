#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "engine/reflect/Reflect.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"

namespace engine::uitest {

// A target for bindings by name.
class Counter : public Component {
  DK_COMPONENT(Counter, Component)
 public:
  void Add(int amount) { total += amount; }
  void SetLevel(float value) { level = value; }
  int total = 0;
  float level = 0.0f;
};

// Writes down the pointer events it gets, like an on-screen stick would use them.
class PointerLog : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public DragHandler {
  DK_COMPONENT(PointerLog, Component)
 public:
  void OnPointerDown(const PointerEvent& e) override { Note("down", e); }
  void OnPointerUp(const PointerEvent& e) override { Note("up", e); }
  void OnBeginDrag(const PointerEvent& e) override { Note("begin", e); }
  void OnDrag(const PointerEvent& e) override { Note("drag", e); }
  void OnEndDrag(const PointerEvent& e) override { Note("end", e); }
  std::vector<std::string> events;

 private:
  void Note(const char* what, const PointerEvent& e);
};

// A scene with an Input whose screen is half the reference size, so one screen pixel is two
// canvas units, and a frame step that runs the UI the way the frame loop does.
class UiTest : public ::testing::Test {
 protected:
  static constexpr Vec2 kScreen{960.0f, 540.0f};

  UiTest();

  UiEventSystem& events() { return scene.System<UiEventSystem>(); }

  Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0);
  // A box `size` big whose bottom-left corner is `min` from its parent's bottom-left (canvas
  // units).
  GameObject& Box(const std::string& name, GameObject& parent, Vec2 min, Vec2 size);
  // A box that catches pointers.
  GameObject& Panel(const std::string& name, GameObject& parent, Vec2 min, Vec2 size);
  template <class Control>
  Control& Make(const std::string& name, GameObject& parent, Vec2 min, Vec2 size) {
    return Panel(name, parent, min, size).AddComponent<Control>();
  }

  Vec2 CenterOf(GameObject& object) { return events().ScreenCenterOf(object); }
  void Touch(int finger, Vec2 screen, TouchPhase phase) { input.FeedTouch(finger, screen, phase); }
  // Finger 0 down and up at a screen point, then a frame.
  void Tap(Vec2 screen);
  void Frame();

  Clock clock;
  Input input;
  Services services{&clock, nullptr, &input};
  Scene scene{services};
};

}  // namespace engine::uitest
