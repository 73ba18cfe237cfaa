#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"
#include "tools/console/Console.h"

namespace consoletest {

// A component with one of each kind of operation and field the console passes and reads.
class Counter : public engine::Component {
  DK_COMPONENT(Counter, engine::Component)
 public:
  int count = 0;
  float weight = 0.5f;
  bool open = false;
  std::string label = "none yet";
  std::vector<int> history;
  engine::Ref<engine::GameObject> target;

  void Add(int amount);
  void SetWeight(float w) { weight = w; }
  void SetOpen(bool o) { open = o; }
  void SetLabel(std::string text) { label = std::move(text); }
  void Aim(engine::GameObject* at) { target = engine::Ref<engine::GameObject>(at); }
  int Doubled() const { return count * 2; }
};

// A console on a one-scene game: "Box" (with a Counter and children "Lid", "Base"),
// "Crate" (tagged "Cargo", a Counter) and "Shelf" (tagged "Cargo"); each frame lasts
// `frameTime` seconds.
std::unique_ptr<console::Console> MakeConsole(float frameTime = 1.0f / 60.0f);

}  // namespace consoletest
