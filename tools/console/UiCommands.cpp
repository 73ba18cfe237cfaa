// The console's UI commands: each goes through the UI event system as a player's pointer would.

#include <optional>

#include "engine/core/Scene.h"
#include "engine/ui/UiEventSystem.h"
#include "tools/console/CommandSupport.h"
#include "tools/console/Console.h"
#include "tools/console/ValueFormat.h"

namespace console {

namespace {

// Turns the event system's verdict into the command's answer: a refused action becomes a failure
// with the system's own reason, so "ok" is returned only for one that was accepted.
std::string Done(const engine::UiActionResult& result) {
  if (!result.ok) Fail(result.why);
  return "ok";
}

// Reads two words starting at `at` without a bounds check, so callers must have checked the word
// count first.
engine::Vec2 ScreenPoint(const std::vector<std::string>& w, std::size_t at) {
  return {static_cast<float>(Number(w[at], "x")), static_cast<float>(Number(w[at + 1], "y"))};
}

}  // namespace

std::string Console::ClickCommand(const Words& w) {
  Need(w, 1, 1, "click OBJECT");
  engine::GameObject& o = Object(w[1]);
  return Done(scene().System<engine::UiEventSystem>().Click(o));
}

std::string Console::TypeCommand(const Words& w) {
  Need(w, 2, 2, "type OBJECT TEXT");
  engine::GameObject& o = Object(w[1]);
  return Done(scene().System<engine::UiEventSystem>().TypeText(o, w[2]));
}

// The value is passed on as typed; no range is checked here.
std::string Console::SlideCommand(const Words& w) {
  Need(w, 2, 2, "slide OBJECT VALUE");
  engine::GameObject& o = Object(w[1]);
  const auto value = static_cast<float>(Number(w[2], "the slider value"));
  return Done(scene().System<engine::UiEventSystem>().SetSlider(o, value));
}

std::string Console::ToggleCommand(const Words& w) {
  Need(w, 2, 2, "toggle OBJECT on|off");
  // Without this check a misspelt word would count as "off", since the call below only compares
  // with "on".
  if (w[2] != "on" && w[2] != "off") Fail("a toggle is set on or off");
  engine::GameObject& o = Object(w[1]);
  return Done(scene().System<engine::UiEventSystem>().SetToggle(o, w[2] == "on"));
}

std::string Console::PressCommand(const Words& w) {
  // Need takes a lowest and a highest count, which would let three words through; here an x
  // without its y has to be refused.
  if (w.size() != 2 && w.size() != 4) Fail("usage: press OBJECT [x y]");
  engine::GameObject& o = Object(w[1]);
  // Left empty when no point was typed, which leaves the choice of the point to the event system.
  std::optional<engine::Vec2> at;
  if (w.size() == 4) at = ScreenPoint(w, 2);
  return Done(scene().System<engine::UiEventSystem>().PressAt(o, at));
}

// Press, drag and release are separate commands, and nothing about a press under way is kept here.
// Each one names its object again and hands it to the scene's event system.
std::string Console::DragCommand(const Words& w) {
  Need(w, 3, 3, "drag OBJECT x y");
  engine::GameObject& o = Object(w[1]);
  // The count check above guarantees that words 2 and 3 exist.
  return Done(scene().System<engine::UiEventSystem>().DragTo(o, ScreenPoint(w, 2)));
}

std::string Console::ReleaseCommand(const Words& w) {
  Need(w, 1, 1, "release OBJECT");
  engine::GameObject& o = Object(w[1]);
  return Done(scene().System<engine::UiEventSystem>().Release(o));
}

std::string Console::WheelCommand(const Words& w) {
  Need(w, 2, 2, "wheel OBJECT NOTCHES");
  engine::GameObject& o = Object(w[1]);
  const auto notches = static_cast<float>(Number(w[2], "the notches"));
  return Done(scene().System<engine::UiEventSystem>().Wheel(o, notches));
}

}  // namespace console
